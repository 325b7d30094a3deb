#pragma once
// Clerks on their own threads and connections playing one window at once: each thread
// opens its own session, makes the clerk's buffers ready and plays the clerk's script;
// before each step the steps name, the clerks meet and go on together, so that both
// have chosen before either saves.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/access/Sessions.h"
#include "platform/quarn/Globals.h"
#include "tests/support/ScriptPlayer.h"

namespace torvatest {

// The clerks' threads meet before a step and go on together; a clerk whose play ended
// early lets the others go after a while rather than keep them waiting.
class Meeting {
 public:
  explicit Meeting(size_t clerks) : clerks_(clerks) {}
  void Meet() {
    std::unique_lock lock(mutex_);
    size_t round = round_;
    if (++arrived_ == clerks_) {
      arrived_ = 0;
      ++round_;
      met_.notify_all();
      return;
    }
    met_.wait_for(lock, std::chrono::seconds(10), [&] { return round_ != round; });
  }

 private:
  size_t clerks_;
  size_t arrived_ = 0, round_ = 0;
  std::mutex mutex_;
  std::condition_variable met_;
};

class TwoClerks {
 public:
  // `meetAt`: the steps ("press ?Save") before which the clerks meet.
  TwoClerks(std::vector<std::string> scripts, std::vector<std::string> meetAt)
      : scripts_(std::move(scripts)), meetAt_(std::move(meetAt)) {}

  // Plays each clerk's script on the procedure with the request, as the login in a session
  // of its own, after `ready(clerk)` has set the thread's other globals and buffers; the
  // failures of each play.
  std::vector<std::vector<std::string>> Run(const std::string& login,
                                            const std::function<void()>& procedure, int request,
                                            const std::function<void(size_t)>& ready) {
    Meeting meeting(scripts_.size());
    std::vector<std::vector<std::string>> failures(scripts_.size());
    std::vector<std::thread> clerks;
    for (size_t clerk = 0; clerk < scripts_.size(); ++clerk) {
      clerks.emplace_back([&, clerk] {
        quarn::GLO_CurrentLogin() = login;
        quarn::AppNumQueue() = accesslib::OpenSession(login);
        ready(clerk);
        testsupport::ScriptPlayer player(scripts_[clerk]);
        player.SetLog([&](const std::string& line) {
          for (const std::string& step : meetAt_)
            if (line.find(step) != std::string::npos) meeting.Meet();
        });
        failures[clerk] = player.Play(procedure, request);
        accesslib::CloseSession(quarn::AppNumQueue());
        quarn::AppNumQueue() = 0;
      });
    }
    for (std::thread& clerk : clerks) clerk.join();
    return failures;
  }

  // How many of the clerks were told something their script did not expect.
  static size_t Told(const std::vector<std::vector<std::string>>& failures) {
    size_t told = 0;
    for (const std::vector<std::string>& f : failures) told += f.empty() ? 0 : 1;
    return told;
  }

 private:
  std::vector<std::string> scripts_;
  std::vector<std::string> meetAt_;
};

}  // namespace torvatest
