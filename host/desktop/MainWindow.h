#pragma once
// The host's main window: the menus of the module's procedures (MenuTable.h) beside the
// File menu, where the language is switched and passwords are changed (one's own, and a
// supervisor's for any login, offered to a supervisor only), and Help; the login's site,
// entity and period in the middle and on the status bar. Each menu entry calls its
// procedure by its exported name, on the GUI thread once the menu has closed, so that the
// procedure's windows run in the Qt driver's nested loops; a procedure that ends the
// program closes the window. Used on the GUI thread.

#include <QMainWindow>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/HostTranslator.h"
#include "host/MenuTable.h"
#include "host/desktop/LoginSummary.h"
#include "platform/core/Exports.h"
#include "platform/core/FieldTypes.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;

namespace gui {
class QtDriver;
}

namespace host::desktop {

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The session is the access library's handle of the login. The driver (which may be
  // none) is told when the language changes, so that open windows show their texts again.
  MainWindow(const core::ExportTable& exports, HostTranslator& translator, LoginSummary summary,
             core::LONG session, gui::QtDriver* driver = nullptr, QWidget* parent = nullptr);
  ~MainWindow() override;

  void SetLanguage(Language language);

 signals:
  void LanguageChosen(host::Language language);

 private:
  struct TranslatedAction {
    QAction* action;
    std::string caption;
  };
  struct TranslatedMenu {
    QMenu* menu;
    std::string caption;
  };

  QMenu* AddMenu(QMenu* parent, std::string_view caption);
  QAction* AddAction(QMenu* menu, std::string_view caption);
  void BuildMenus();
  void AddPasswordEntries(QMenu* file);
  // The supervisor's entries shown only while the login is a supervisor.
  void ShowSupervisorEntries();
  // Runs the work once the menu has closed, as its windows take over the loop.
  void RunLater(std::function<void()> work);
  // Runs the work; a window that ends the program closes this one, a failure is shown.
  void Run(const std::function<void()>& work);
  void Call(const MenuEntry& entry);
  void ShowTexts();
  void ShowAbout();
  QString Text(std::string_view english) const;

  const core::ExportTable& exports_;
  HostTranslator& translator_;
  LoginSummary summary_;
  core::LONG session_;
  gui::QtDriver* driver_;
  QLabel* heading_;
  QLabel* status_;
  QActionGroup* languages_;
  QAction* loginPassword_ = nullptr;
  std::vector<TranslatedMenu> menus_;
  std::vector<TranslatedAction> actions_;
};

}  // namespace host::desktop
