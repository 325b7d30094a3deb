#include "gui/ShowMessage.h"

#include <QMessageBox>
#include <QPushButton>
#include <map>

#include "gui/QtText.h"

namespace gui {

namespace {

namespace button = runtime::button;

QMessageBox::Icon IconOf(const std::string& name) {
  if (name == runtime::icon::kExclamation) return QMessageBox::Warning;
  if (name == runtime::icon::kQuestion) return QMessageBox::Question;
  if (name == runtime::icon::kHand) return QMessageBox::Critical;
  if (name == runtime::icon::kAsterisk) return QMessageBox::Information;
  return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole RoleOf(int value) {
  switch (value) {
    case button::kYes:
      return QMessageBox::YesRole;
    case button::kNo:
      return QMessageBox::NoRole;
    case button::kAbort:
    case button::kCancel:
      return QMessageBox::RejectRole;
    case button::kHelp:
      return QMessageBox::HelpRole;
    default:
      return QMessageBox::AcceptRole;
  }
}

// Escape gives the button that backs out: Cancel, else No; a box of one button closes
// with it. A box of other buttons has no way out but a choice.
int EscapeOf(const std::vector<int>& values) {
  for (int wanted : {button::kCancel, button::kNo}) {
    for (int v : values) {
      if (v == wanted) return v;
    }
  }
  return values.size() == 1 ? values.front() : 0;
}

}  // namespace

int ShowMessage(const runtime::MessageBox& box, QWidget* parent) {
  QMessageBox dialog(parent);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setWindowTitle(ToQString(box.caption));
  // A message may carry what a user typed: it is shown as text, never read as markup.
  dialog.setTextFormat(Qt::PlainText);
  QStringList lines;
  for (const std::string& line : box.Lines()) lines << ToQString(line);
  dialog.setText(lines.join(u'\n'));
  dialog.setIcon(IconOf(box.icon));

  std::vector<int> values = box.Buttons();
  std::map<QAbstractButton*, int> valueOf;
  int escape = EscapeOf(values);
  for (size_t i = 0; i < values.size(); ++i) {
    std::string text = i < box.buttonTexts.size() ? box.buttonTexts[i]
                                                  : std::string(runtime::ButtonName(values[i]));
    QPushButton* b = dialog.addButton(ToQString(text), RoleOf(values[i]));
    valueOf[b] = values[i];
    if (values[i] == box.defaultButton) dialog.setDefaultButton(b);
    if (values[i] == escape) dialog.setEscapeButton(b);
  }
  dialog.exec();
  auto chosen = valueOf.find(dialog.clickedButton());
  return chosen != valueOf.end() ? chosen->second : box.defaultButton;
}

}  // namespace gui
