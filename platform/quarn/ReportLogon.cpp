#include "platform/quarn/ReportLogon.h"

#include <string.h>

#include <string>

namespace quarn {
namespace {

// A text that wipes its characters before it lets go of them.
class WipedText {
 public:
  WipedText() = default;
  WipedText(const WipedText&) = delete;
  WipedText& operator=(const WipedText&) = delete;
  ~WipedText() { Wipe(); }

  void Assign(std::string_view text) {
    Wipe();
    text_.assign(text.data(), text.size());
  }
  void Wipe() {
    if (!text_.empty()) explicit_bzero(text_.data(), text_.size());
    text_.clear();
  }
  std::string_view View() const { return text_; }

 private:
  std::string text_;
};

struct Credentials {
  WipedText dsn, uid, pwd;
  bool set = false;
};

Credentials& ThisThreads() {
  thread_local Credentials credentials;
  return credentials;
}

}  // namespace

void ReportLogon::Set(std::string_view dsn, std::string_view uid, std::string_view pwd) {
  Credentials& c = ThisThreads();
  c.dsn.Assign(dsn);
  c.uid.Assign(uid);
  c.pwd.Assign(pwd);
  c.set = true;
}

void ReportLogon::Clear() {
  Credentials& c = ThisThreads();
  c.dsn.Wipe();
  c.uid.Wipe();
  c.pwd.Wipe();
  c.set = false;
}

bool ReportLogon::IsSet() {
  return ThisThreads().set;
}

void ReportLogon::Use(const LogOn& logOn) {
  const Credentials& c = ThisThreads();
  logOn(c.dsn.View(), c.uid.View(), c.pwd.View());
}

}  // namespace quarn
