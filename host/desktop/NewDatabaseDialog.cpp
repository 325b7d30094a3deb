#include "host/desktop/NewDatabaseDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "host/DemoSetUp.h"
#include "host/HostTexts.h"
#include "host/WipeSecret.h"

namespace host::desktop {

NewDatabaseDialog::NewDatabaseDialog(const HostTranslator& translator, QWidget* parent)
    : QDialog(parent), translator_(translator) {
  setObjectName("NewDatabaseDialog");
  setWindowTitle(Text(kNewDatabaseTitle));
  setMinimumWidth(440);
  auto* explanation = new QLabel(Text(kNewDatabaseText), this);
  explanation->setWordWrap(true);
  password_ = new QLineEdit(this);
  password_->setObjectName("password");
  repeated_ = new QLineEdit(this);
  repeated_->setObjectName("repeated");
  refusal_ = new QLabel(this);
  for (QLineEdit* field : {password_, repeated_}) {
    field->setEchoMode(QLineEdit::Password);
    connect(field, &QLineEdit::textEdited, refusal_, &QLabel::clear);
  }
  refusal_->setObjectName("refusal");
  refusal_->setStyleSheet("color: #b00020");
  auto* form = new QFormLayout;
  form->addRow(Text(kPasswordPrompt), password_);
  form->addRow(Text(kRepeatPasswordPrompt), repeated_);
  form->addRow(refusal_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(Text("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(Text("Cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &NewDatabaseDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &NewDatabaseDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(explanation);
  layout->addLayout(form);
  layout->addWidget(buttons);
  password_->setFocus();
}

NewDatabaseDialog::~NewDatabaseDialog() {
  WipeSecret(chosen_);
}

QString NewDatabaseDialog::Text(std::string_view english) const {
  return QString::fromStdString(translator_.Translate(english));
}

void NewDatabaseDialog::accept() {
  std::string password = password_->text().toStdString();
  bool same = password_->text() == repeated_->text();
  password_->clear();
  repeated_->clear();
  std::optional<std::string_view> refusal =
      same ? PasswordRefusal(password) : std::optional<std::string_view>(kPasswordsDiffer);
  if (refusal) {
    WipeSecret(password);
    refusal_->setText(Text(*refusal));
    password_->setFocus();
    return;
  }
  chosen_ = std::move(password);
  QDialog::accept();
}

std::string NewDatabaseDialog::TakePassword() {
  return std::exchange(chosen_, std::string());
}

}  // namespace host::desktop
