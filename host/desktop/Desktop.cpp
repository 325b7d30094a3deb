#include "host/desktop/Desktop.h"

#include <QApplication>
#include <QMessageBox>

#include "host/DemoSetUp.h"
#include "host/HostTexts.h"
#include "host/desktop/LoginDialog.h"
#include "host/desktop/NewDatabaseDialog.h"

namespace host::desktop {

Desktop::Desktop(ModuleSession& session, HostTranslator& translator, gui::QtDriver* driver,
                 StartPasswords passwords)
    : session_(session),
      translator_(translator),
      driver_(driver),
      passwords_(std::move(passwords)) {}

Desktop::~Desktop() {
  window_.reset();
  if (login_) login_->Close();
}

std::optional<Language> Desktop::SavedLanguage(const classlib::INIClass& settings) {
  std::string saved = settings.Fetch(kSettingsSection, kLanguageEntry);
  if (saved == "en") return Language::English;
  if (saved == "id") return Language::Indonesian;
  return std::nullopt;
}

void Desktop::Tell(std::string_view title, const std::string& message) const {
  QMessageBox::critical(nullptr, QString::fromStdString(translator_.Translate(title)),
                        QString::fromStdString(translator_.Translate(message)));
}

Desktop::SetUp Desktop::SetUpIfNew() {
  auto isNew = IsNewDatabase();
  if (!isNew) {
    Tell(kErrorTitle, isNew.Error());
    return SetUp::Failed;
  }
  if (!*isNew) {
    // A database with logins needs no password from the run.
    passwords_ = StartPasswords();
    return SetUp::Ready;
  }
  std::optional<std::string> password = passwords_.TakeAdministrator();
  if (!password) {
    NewDatabaseDialog ask(translator_);
    if (ask.exec() != QDialog::Accepted) return SetUp::Declined;
    password = ask.TakePassword();
  }
  std::string clerk = passwords_.TakeClerk().value_or("");
  QApplication::setOverrideCursor(Qt::WaitCursor);
  server::Status written = SetUpDemoCompany(std::move(*password), std::move(clerk));
  QApplication::restoreOverrideCursor();
  if (!written) {
    Tell(kNewDatabaseTitle, written.Message());
    return SetUp::Failed;
  }
  return SetUp::Ready;
}

bool Desktop::LogIn(core::Date today) {
  LoginDialog dialog(translator_, today);
  if (dialog.exec() != QDialog::Accepted || !dialog.Login()) return false;
  login_ = *dialog.Login();
  if (auto applied = dialog.Context().Apply(); !applied) {
    Tell(kErrorTitle, applied.Error());
    return false;
  }
  window_ = std::make_unique<MainWindow>(session_.Exports(), translator_, dialog.Summary(),
                                         login_->Session(), driver_);
  QObject::connect(window_.get(), &MainWindow::LanguageChosen, [this](Language language) {
    session_.Ini().Update(kSettingsSection, kLanguageEntry,
                          language == Language::Indonesian ? "id" : "en");
  });
  window_->show();
  return true;
}

}  // namespace host::desktop
