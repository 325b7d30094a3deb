#include "UserPlay.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <map>

namespace gui::testing {

namespace {

constexpr std::chrono::milliseconds kStepTimeout{5000};

std::string SafeFileName(std::string text) {
  for (char& c : text) {
    if (c == '/' || c == ' ') c = '-';
  }
  return text;
}
constexpr std::chrono::milliseconds kPoll{10};

std::string TestName() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name =
      info != nullptr ? std::string(info->test_suite_name()) + "." + info->name() : "gui";
  return SafeFileName(name);
}

}  // namespace

void Snapshot(QWidget& widget, const std::string& name) {
  static std::map<std::string, int> shots;
  QString folder = qEnvironmentVariable("TORVA_GUI_ARTIFACTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  std::string test = TestName();
  int n = ++shots[test];
  QString file = QStringLiteral("%1/%2-%3-%4.png")
                     .arg(folder, QString::fromStdString(test))
                     .arg(n, 2, 10, QLatin1Char('0'))
                     .arg(QString::fromStdString(SafeFileName(name)));
  EXPECT_TRUE(widget.grab().save(file)) << file.toStdString();
}

void WhenShown(const std::function<bool(QWidget&)>& isIt, std::function<void(QWidget&)> answer) {
  auto deadline = std::chrono::steady_clock::now() + kStepTimeout;
  auto* timer = new QTimer(qApp);
  timer->setInterval(kPoll);
  QObject::connect(timer, &QTimer::timeout, [timer, isIt, answer = std::move(answer), deadline] {
    QWidget* shown = QApplication::activePopupWidget();
    if (shown == nullptr) shown = QApplication::activeModalWidget();
    if (shown != nullptr && shown->isVisible() && isIt(*shown)) {
      timer->stop();
      timer->deleteLater();
      answer(*shown);
      return;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "the dialog the test waits for did not come up";
    }
  });
  timer->start();
}

UserPlay::UserPlay(QtDriver& driver) : driver_(driver), context_(std::make_unique<QObject>()) {
  QObject::connect(&driver_, &QtDriver::WaitingForUser, context_.get(),
                   [this](runtime::Window* window) { Waiting(window); });
}

UserPlay::~UserPlay() {
  EXPECT_EQ(steps_.size(), 0u) << "steps left unplayed, the first: " +
                                      (steps_.empty() ? std::string() : steps_.front().name);
}

UserPlay& UserPlay::Then(std::string name, Step step) {
  steps_.push_back({std::move(name), std::move(step)});
  return *this;
}

void UserPlay::Waiting(runtime::Window* window) {
  size_t wait = ++waits_;
  QPointer<QDialog> dialog = driver_.DialogOf(*window);
  // The step runs once the nested loop is running, as a user acts on a shown window.
  QTimer::singleShot(0, context_.get(), [this, wait, dialog] { Play(wait, dialog); });
}

void UserPlay::Play(size_t wait, QPointer<QDialog> dialog) {
  // A wait that has ended meanwhile (the window took the focus on coming up, say) has
  // its step played at the next one.
  if (dialog == nullptr || wait != waits_) return;
  if (!dialog->isActiveWindow()) {
    if (!QTest::qWaitForWindowActive(dialog)) ADD_FAILURE() << "the window did not come up";
    QTimer::singleShot(0, context_.get(), [this, wait, dialog] { Play(wait, dialog); });
    return;
  }
  if (steps_.empty()) {
    ADD_FAILURE() << "window \"" << dialog->windowTitle().toStdString()
                  << "\" waits for the user, but the play has ended";
    dialog->close();
    return;
  }
  Named next = std::move(steps_.front());
  steps_.pop_front();
  Snapshot(*dialog, next.name);
  next.step(*dialog);
  QTimer::singleShot(kStepTimeout, context_.get(), [this, wait, dialog, name = next.name] {
    if (dialog == nullptr || waits_ != wait) return;
    ADD_FAILURE() << "step \"" << name << "\" left the window waiting";
    dialog->close();
  });
}

}  // namespace gui::testing
