#pragma once
// The login window: the login and its password, checked by the access library; then the
// site, entity and period to work in, chosen from what the login may see. A wrong
// password is refused in the window itself, which stays open for another try and opens
// nothing else; cancelling after the password was accepted closes the session again.
// The password field is emptied as soon as it has been read. Used on the GUI thread.

#include <QDialog>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "host/HostTranslator.h"
#include "host/UserLogin.h"
#include "host/desktop/LoginSummary.h"
#include "platform/core/Date.h"

class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QStackedWidget;

namespace host::desktop {

class LoginDialog : public QDialog {
  Q_OBJECT

 public:
  // The period the date falls in is offered first.
  LoginDialog(const HostTranslator& translator, core::Date today, QWidget* parent = nullptr);
  ~LoginDialog() override;

  // After the dialog was accepted: the login and the context chosen.
  const std::optional<UserLogin>& Login() const { return login_; }
  LoginContext Context() const;
  // The login with the site, entity and period as the window shows them.
  LoginSummary Summary() const;

  void accept() override;
  void reject() override;

 private:
  void AddRow(QFormLayout* form, std::string_view prompt, QWidget* field);
  void CheckPassword();
  void OfferChoices();
  void ShowTexts();
  QString Text(std::string_view english) const;

  const HostTranslator& translator_;
  core::Date today_;
  std::optional<UserLogin> login_;
  QStackedWidget* pages_;
  std::vector<std::pair<QLabel*, std::string_view>> prompts_;
  QLineEdit* loginField_;
  QLineEdit* passwordField_;
  QLabel* refusal_;
  QComboBox* sites_;
  QComboBox* entities_;
  QComboBox* periods_;
  QDialogButtonBox* buttons_;
};

}  // namespace host::desktop
