#include "DesktopTestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <chrono>

#include "UserPlay.h"
#include "host/DemoSetUp.h"
#include "host/LoginContext.h"
#include "platform/classlib/INIClass.h"
#include "platform/records/Schema.h"
#include "platform/runtime/NamedGlobals.h"
#include "platform/runtime/Window.h"

namespace host::testing {
namespace {

class DesktopTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QApplication>(argc_, argv_);
    auto session = ModuleSession::Start(ModuleLibrary::DefaultPath());
    ASSERT_TRUE(session) << session.Error();
    session_ = std::move(session).Value();
  }
  void TearDown() override {
    session_.reset();
    app_.reset();
  }
  ModuleSession& Session() { return *session_; }

 private:
  int argc_ = 1;
  char name_[20] = "host_desktop_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
  std::unique_ptr<ModuleSession> session_;
};

DesktopTestEnvironment* const kEnvironment = static_cast<DesktopTestEnvironment*>(
    ::testing::AddGlobalTestEnvironment(new DesktopTestEnvironment));

}  // namespace

ModuleSession& Module() {
  return kEnvironment->Session();
}

void TourImage(QWidget& widget, const std::string& name) {
  gui::testing::Snapshot(widget, name);
  QString folder = qEnvironmentVariable("TORVA_TOUR_IMAGES");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  QString file = folder + "/" + QString::fromStdString(name) + ".png";
  EXPECT_TRUE(widget.grab().save(file)) << file.toStdString();
}

void DesktopTest::SetUp() {
  database_ =
      std::make_unique<server::TemporaryDatabase>(server::Engine::SQLite, &records::CreateSchema);
  static QTemporaryDir settings;
  settingsFolder_ = settings.path();
  classlib::INIClass::SetFolder(settingsFolder_.toStdString());
  translator_ = std::make_unique<HostTranslator>(Module().Translator());
  translator_->SetLanguage(Language::English);
  // No login yet: the context globals stand empty, as a new process has them.
  ASSERT_TRUE(LoginContext().Apply());
  driver_ = std::make_unique<gui::QtDriver>();
  scope_ = std::make_unique<runtime::DriverScope>(*driver_);
}

void DesktopTest::TearDown() {
  scope_.reset();
  driver_.reset();
  translator_->SetLanguage(Language::English);
  translator_.reset();
  database_.reset();
}

void WaitForTheWindows(const gui::testing::UserPlay& play) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while ((play.Left() > 0 || !runtime::OpenWindows().empty()) &&
         std::chrono::steady_clock::now() < deadline) {
    QTest::qWait(20);
  }
  EXPECT_EQ(play.Left(), 0u);
  EXPECT_TRUE(runtime::OpenWindows().empty());
}

void DesktopTest::WriteDemoCompany() {
  ASSERT_TRUE(SetUpDemoCompany(kAdminPassword, ""));
}

std::string DesktopTest::Global(const char* name) {
  auto value = runtime::NamedGlobals::Instance().Get(name);
  return value ? std::string(core::Clip(value->AsText())) : "(none)";
}

}  // namespace host::testing
