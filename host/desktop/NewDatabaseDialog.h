#pragma once
// The first run's question: a new database is set up as the demo company, and the user
// chooses the password of its administrator, typed twice. A password that is too short
// or typed differently the second time is refused in the window. The fields are emptied
// once read. Used on the GUI thread.

#include <QDialog>
#include <string>

#include "host/HostTranslator.h"

class QLabel;
class QLineEdit;

namespace host::desktop {

class NewDatabaseDialog : public QDialog {
  Q_OBJECT

 public:
  explicit NewDatabaseDialog(const HostTranslator& translator, QWidget* parent = nullptr);
  ~NewDatabaseDialog() override;

  // After the dialog was accepted; taking it leaves the dialog without it.
  std::string TakePassword();

  void accept() override;

 private:
  QString Text(std::string_view english) const;

  const HostTranslator& translator_;
  QLineEdit* password_;
  QLineEdit* repeated_;
  QLabel* refusal_;
  std::string chosen_;
};

}  // namespace host::desktop
