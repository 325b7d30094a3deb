#include <gtest/gtest.h>

#include "platform/classlib/ErrorClass.h"
#include "platform/classlib/INIClass.h"
#include "platform/quarn/QuarnModule.h"

namespace {

TEST(QuarnModule, TheWindowsReportThroughTheManagersTheSuiteHandsOver) {
  EXPECT_EQ(&quarn::QuarnErrors(), &classlib::ErrorClass::Standard());
  EXPECT_EQ(quarn::QuarnIni().FileName(), "quarn.INI");
  classlib::ErrorClass errors;
  classlib::INIClass ini;
  ini.Init("torva.INI");
  quarn::QUARN_INIT(nullptr, &ini);
  EXPECT_EQ(&quarn::QuarnErrors(), &classlib::ErrorClass::Standard()) << "null keeps the own one";
  EXPECT_EQ(&quarn::QuarnIni(), &ini);
  quarn::QUARN_INIT(&errors, nullptr);
  EXPECT_EQ(&quarn::QuarnErrors(), &errors);
  EXPECT_EQ(&quarn::QuarnIni(), &ini);
  quarn::QUARN_KILL();
  EXPECT_FALSE(quarn::QuarnModule().Started());
}

TEST(QuarnModule, AfterItsStopTheWindowsReportThroughTheirOwnManagersAgain) {
  {
    // The host releases its managers once the module has stopped.
    classlib::ErrorClass errors;
    classlib::INIClass ini;
    ini.Init("torva.INI");
    quarn::QUARN_INIT(&errors, &ini);
    quarn::QUARN_KILL();
  }
  EXPECT_EQ(&quarn::QuarnErrors(), &classlib::ErrorClass::Standard());
  EXPECT_EQ(quarn::QuarnIni().FileName(), "quarn.INI");
}

}  // namespace
