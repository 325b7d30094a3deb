// The desktop run of the host: the Qt application, the module started, the Qt driver and
// the report preview for the GUI thread, the language, and the desktop's login and main
// window until the user ends the program.

#include "host/RunDesktop.h"

#include <QApplication>
#include <QMessageBox>

#include "gui/QtDriver.h"
#include "gui/ReportPreviewScope.h"
#include "host/DataFolder.h"
#include "host/desktop/Desktop.h"
#include "platform/runtime/UiDriver.h"

namespace host {

int RunDesktop(int argc, char** argv, const HostOptions& options, StartPasswords passwords) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("TORVA");
  // The INI files of the host and of the module live in the data folder.
  if (auto folder = DataFolder()) classlib::INIClass::SetFolder(*folder);
  auto session = ModuleSession::Start(ModuleLibrary::DefaultPath());
  if (!session) {
    QMessageBox::critical(nullptr, "TORVA", QString::fromStdString(session.Error()));
    return 1;
  }
  ModuleSession& module = **session;
  HostTranslator translator(module.Translator());
  translator.SetLanguage(options.language.value_or(
      desktop::Desktop::SavedLanguage(module.Ini()).value_or(Language::English)));
  gui::QtDriver driver;
  runtime::DriverScope scope(driver);
  gui::ReportPreviewScope preview(&translator);
  desktop::Desktop desktop(module, translator, &driver, std::move(passwords));
  if (desktop::Desktop::SetUp setUp = desktop.SetUpIfNew();
      setUp != desktop::Desktop::SetUp::Ready) {
    return setUp == desktop::Desktop::SetUp::Failed ? 1 : 0;
  }
  if (!desktop.LogIn(core::Date::Today())) return 0;
  return app.exec();
}

}  // namespace host
