#include "host/desktop/LoginDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "host/HostTexts.h"
#include "host/WipeSecret.h"

namespace host::desktop {
namespace {

QString Choices(const Choice& choice) {
  QString id = QString::fromStdString(choice.id);
  return choice.description.empty() ? id : id + "  " + QString::fromStdString(choice.description);
}

void Fill(QComboBox& box, const std::vector<Choice>& choices) {
  box.clear();
  for (const Choice& c : choices) box.addItem(Choices(c));
}

}  // namespace

LoginDialog::LoginDialog(const HostTranslator& translator, core::Date today, QWidget* parent)
    : QDialog(parent), translator_(translator), today_(today) {
  setObjectName("LoginDialog");
  setMinimumWidth(420);
  pages_ = new QStackedWidget(this);

  auto* credentialsPage = new QWidget(pages_);
  auto* credentials = new QFormLayout(credentialsPage);
  loginField_ = new QLineEdit(credentialsPage);
  loginField_->setObjectName("login");
  passwordField_ = new QLineEdit(credentialsPage);
  passwordField_->setObjectName("password");
  passwordField_->setEchoMode(QLineEdit::Password);
  refusal_ = new QLabel(credentialsPage);
  refusal_->setObjectName("refusal");
  refusal_->setWordWrap(true);
  refusal_->setStyleSheet("color: #b00020");
  AddRow(credentials, "Login ID:", loginField_);
  AddRow(credentials, kPasswordPrompt, passwordField_);
  credentials->addRow(refusal_);
  for (QLineEdit* field : {loginField_, passwordField_}) {
    connect(field, &QLineEdit::textEdited, refusal_, &QLabel::clear);
  }
  pages_->addWidget(credentialsPage);

  auto* contextPage = new QWidget(pages_);
  auto* context = new QFormLayout(contextPage);
  sites_ = new QComboBox(contextPage);
  sites_->setObjectName("site");
  entities_ = new QComboBox(contextPage);
  entities_->setObjectName("entity");
  periods_ = new QComboBox(contextPage);
  periods_->setObjectName("period");
  AddRow(context, "Site ID:", sites_);
  AddRow(context, "Entity ID:", entities_);
  AddRow(context, "Period:", periods_);
  pages_->addWidget(contextPage);

  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons_, &QDialogButtonBox::accepted, this, &LoginDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &LoginDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addWidget(buttons_);
  ShowTexts();
  loginField_->setFocus();
}

LoginDialog::~LoginDialog() = default;

QString LoginDialog::Text(std::string_view english) const {
  return QString::fromStdString(translator_.Translate(english));
}

void LoginDialog::AddRow(QFormLayout* form, std::string_view prompt, QWidget* field) {
  auto* label = new QLabel(form->parentWidget());
  label->setBuddy(field);
  form->addRow(label, field);
  prompts_.emplace_back(label, prompt);
}

void LoginDialog::ShowTexts() {
  setWindowTitle(Text(kLoginTitle));
  for (const auto& [label, prompt] : prompts_) label->setText(Text(prompt));
  buttons_->button(QDialogButtonBox::Ok)->setText(Text("OK"));
  buttons_->button(QDialogButtonBox::Cancel)->setText(Text("Cancel"));
}

void LoginDialog::accept() {
  if (pages_->currentIndex() == 0) {
    CheckPassword();
    return;
  }
  QDialog::accept();
}

void LoginDialog::reject() {
  if (login_) login_->Close();
  login_.reset();
  QDialog::reject();
}

void LoginDialog::CheckPassword() {
  std::string password = passwordField_->text().toStdString();
  passwordField_->clear();
  auto opened = UserLogin::Open(loginField_->text().trimmed().toStdString(), password);
  WipeSecret(password);
  if (!opened) {
    refusal_->setText(Text(opened.Error()));
    passwordField_->setFocus();
    return;
  }
  login_ = std::move(opened).Value();
  OfferChoices();
}

void LoginDialog::OfferChoices() {
  const LoginChoices& choices = login_->Choices();
  Fill(*sites_, choices.sites);
  Fill(*entities_, choices.entities);
  periods_->clear();
  for (const PeriodChoice& p : choices.periods) {
    periods_->addItem(QString::number(p.id) + "  " + QString::fromStdString(p.description));
  }
  periods_->setCurrentIndex(static_cast<int>(choices.PeriodFor(today_)));
  refusal_->clear();
  pages_->setCurrentIndex(1);
  sites_->setFocus();
}

LoginContext LoginDialog::Context() const {
  return login_->Context(static_cast<size_t>(sites_->currentIndex()),
                         static_cast<size_t>(entities_->currentIndex()),
                         static_cast<size_t>(periods_->currentIndex()), today_);
}

LoginSummary LoginDialog::Summary() const {
  return {login_->Login(), sites_->currentText().toStdString(),
          entities_->currentText().toStdString(), periods_->currentText().toStdString()};
}

}  // namespace host::desktop
