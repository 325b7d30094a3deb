#pragma once
// What every test of the host's windows shares, made once per test program as the host
// program makes it once: the QApplication on Qt's offscreen platform and the module's
// session (the module starts once per process). A test fixture adds a fresh demo
// database, the translator and the Qt driver.

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <string>

#include "gui/QtDriver.h"
#include "host/HostTranslator.h"
#include "host/ModuleSession.h"
#include "platform/runtime/UiDriver.h"
#include "server/TemporaryDatabase.h"

class QWidget;

namespace gui::testing {
class UserPlay;
}

namespace host::testing {

inline constexpr const char* kAdminPassword = "demo administrator";

ModuleSession& Module();

// Saves the widget under its tour name (login.png ...) in the folder TORVA_TOUR_IMAGES
// names, for the README; also as a test artefact.
void TourImage(QWidget& widget, const std::string& name);

// Lets the event loop run until the windows of the runtime are closed and the play is
// over; fails the test when that takes more than 30 seconds.
void WaitForTheWindows(const gui::testing::UserPlay& play);

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The demo company in the test's database (the fixture's database starts new).
  void WriteDemoCompany();
  // A global's value by name, "(none)" when no global has the name.
  static std::string Global(const char* name);

  std::unique_ptr<server::TemporaryDatabase> database_;
  std::unique_ptr<HostTranslator> translator_;
  std::unique_ptr<gui::QtDriver> driver_;
  std::unique_ptr<runtime::DriverScope> scope_;
  QString settingsFolder_;
};

}  // namespace host::testing
