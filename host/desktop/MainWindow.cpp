#include "host/desktop/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <stdexcept>

#include "gui/QtDriver.h"
#include "host/HostTexts.h"
#include "host/MenuTable.h"
#include "platform/access/Access.h"
#include "platform/access/AccessTables.h"
#include "platform/access/Passwords.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "platform/ledger/SiblingExports.h"

namespace host::desktop {
namespace {

struct LanguageEntry {
  Language language;
  const char* name;  // each language named in its own words, in either language
  const char* objectName;
};
constexpr LanguageEntry kLanguages[] = {{Language::English, "English", "language-en"},
                                        {Language::Indonesian, "Bahasa Indonesia", "language-id"}};

}  // namespace

MainWindow::MainWindow(const core::ExportTable& exports, HostTranslator& translator,
                       LoginSummary summary, core::LONG session, gui::QtDriver* driver,
                       QWidget* parent)
    : QMainWindow(parent),
      exports_(exports),
      translator_(translator),
      summary_(std::move(summary)),
      session_(session),
      driver_(driver) {
  setObjectName("MainWindow");
  resize(860, 520);
  auto* centre = new QWidget(this);
  auto* layout = new QVBoxLayout(centre);
  heading_ = new QLabel(centre);
  heading_->setObjectName("heading");
  heading_->setAlignment(Qt::AlignCenter);
  heading_->setWordWrap(true);
  QFont font = heading_->font();
  font.setPointSizeF(font.pointSizeF() * 1.6);
  heading_->setFont(font);
  layout->addStretch();
  layout->addWidget(heading_);
  layout->addStretch();
  setCentralWidget(centre);
  status_ = new QLabel(this);
  status_->setObjectName("status");
  statusBar()->addWidget(status_);
  BuildMenus();
  ShowTexts();
}

MainWindow::~MainWindow() = default;

QString MainWindow::Text(std::string_view english) const {
  return QString::fromStdString(translator_.Translate(english));
}

QMenu* MainWindow::AddMenu(QMenu* parent, std::string_view caption) {
  QMenu* menu = parent != nullptr ? parent->addMenu(QString()) : menuBar()->addMenu(QString());
  menu->setObjectName(QString::fromUtf8(caption.data(), static_cast<int>(caption.size())));
  menus_.push_back({menu, std::string(caption)});
  return menu;
}

QAction* MainWindow::AddAction(QMenu* menu, std::string_view caption) {
  QAction* action = menu->addAction(QString());
  actions_.push_back({action, std::string(caption)});
  return action;
}

void MainWindow::BuildMenus() {
  QMenu* file = AddMenu(nullptr, "&File");
  QMenu* language = AddMenu(file, "Set &Language");
  languages_ = new QActionGroup(this);
  for (const LanguageEntry& l : kLanguages) {
    QAction* choice = language->addAction(QString::fromUtf8(l.name));
    choice->setObjectName(l.objectName);
    choice->setCheckable(true);
    choice->setChecked(translator_.GetLanguage() == l.language);
    languages_->addAction(choice);
    connect(choice, &QAction::triggered, this, [this, l] {
      SetLanguage(l.language);
      emit LanguageChosen(l.language);
    });
  }
  AddPasswordEntries(file);
  file->addSeparator();
  QAction* exit = AddAction(file, "E&xit");
  exit->setObjectName("exit");
  connect(exit, &QAction::triggered, this, &QMainWindow::close);

  for (const OfferedMenu& offered : OfferedMenus(exports_, siblings::SiblingExports())) {
    QMenu* menu = AddMenu(nullptr, MenuCaption(offered.menu));
    std::map<std::string_view, QMenu*> submenus;
    for (const MenuEntry* entry : offered.entries) {
      QMenu* into = menu;
      if (!entry->submenu.empty()) {
        QMenu*& submenu = submenus[entry->submenu];
        if (submenu == nullptr) submenu = AddMenu(menu, entry->submenu);
        into = submenu;
      }
      QAction* action = AddAction(into, entry->caption);
      action->setObjectName(QString::fromStdString(std::string(entry->exportedName)));
      connect(action, &QAction::triggered, this,
              [this, entry] { RunLater([this, entry] { Call(*entry); }); });
    }
  }

  QMenu* help = AddMenu(nullptr, "&Help");
  QAction* about = AddAction(help, "&About...");
  about->setObjectName("about");
  connect(about, &QAction::triggered, this, &MainWindow::ShowAbout);
}

void MainWindow::AddPasswordEntries(QMenu* file) {
  file->addSeparator();
  QAction* own = AddAction(file, kChangePasswordEntry);
  own->setObjectName("change-password");
  connect(own, &QAction::triggered, this,
          [this] { RunLater([this] { accesslib::ChangeOwnPassword(session_); }); });
  loginPassword_ = AddAction(file, kSetLoginPasswordEntry);
  loginPassword_->setObjectName("set-login-password");
  connect(loginPassword_, &QAction::triggered, this,
          [this] { RunLater([this] { accesslib::SetLoginPassword(session_); }); });
  // A level changed while the program runs counts the next time the menu opens.
  connect(file, &QMenu::aboutToShow, this, &MainWindow::ShowSupervisorEntries);
  ShowSupervisorEntries();
}

void MainWindow::ShowSupervisorEntries() {
  loginPassword_->setVisible(accesslib::ds_CurrentLevel(session_) == accesslib::kSupervisorLevel);
}

void MainWindow::RunLater(std::function<void()> work) {
  QTimer::singleShot(0, this, [this, work = std::move(work)] { Run(work); });
}

void MainWindow::Call(const MenuEntry& entry) {
  const core::ExportedProcedure* procedure =
      EntryProcedure(entry, exports_, siblings::SiblingExports());
  if (procedure != nullptr) procedure->entry({});
}

void MainWindow::Run(const std::function<void()>& work) {
  try {
    work();
  } catch (const runtime::ProgramStop&) {
    close();
  } catch (const std::exception& e) {
    QMessageBox::critical(this, Text(kErrorTitle),
                          Text(kProcedureFailed) + "\n" + QString::fromStdString(e.what()));
  }
}

void MainWindow::SetLanguage(Language language) {
  translator_.SetLanguage(language);
  for (QAction* choice : languages_->actions()) {
    choice->setChecked(choice->objectName() ==
                       (language == Language::English ? "language-en" : "language-id"));
  }
  ShowTexts();
  runtime::RefreshAllWindows();
  if (driver_ != nullptr) driver_->RefreshTexts();
}

void MainWindow::ShowTexts() {
  setWindowTitle("TORVA - " + QString::fromStdString(summary_.login));
  for (const TranslatedMenu& m : menus_) m.menu->setTitle(Text(m.caption));
  for (const TranslatedAction& a : actions_) a.action->setText(Text(a.caption));
  auto line = [this](std::string_view prompt, const std::string& value) {
    return Text(prompt) + " " + QString::fromStdString(value);
  };
  heading_->setText(QString::fromStdString(summary_.entity) + "\n" +
                    QString::fromStdString(summary_.site) + "\n" +
                    QString::fromStdString(summary_.period));
  status_->setText(line("Login ID:", summary_.login) + "    " + line("Site ID:", summary_.site) +
                   "    " + line("Entity ID:", summary_.entity) + "    " +
                   line("Period:", summary_.period));
}

void MainWindow::ShowAbout() {
  QMessageBox::about(this, Text("&About...").remove('&'), Text(kAboutText));
}

}  // namespace host::desktop
