#include "platform/core/Time.h"

#include <cstdio>
#include <ctime>
#include <sys/time.h>

namespace core {

std::optional<Time> Time::FromHms(int hour, int minute, int second, int hundredths) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      hundredths < 0 || hundredths > 99) {
    return std::nullopt;
  }
  return Time(((hour * 60 + minute) * 60 + second) * 100 + hundredths + 1);
}

Time Time::Now() {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  std::tm local{};
  time_t secs = tv.tv_sec;
  localtime_r(&secs, &local);
  return *FromHms(local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(tv.tv_usec / 10000));
}

std::optional<Time> Time::FromIso(std::string_view text) {
  if (text.empty()) return Time();
  int h = 0, m = 0, s = 0, cs = 0;
  auto two = [&](size_t at, int& out) {
    if (at + 2 > text.size() || text[at] < '0' || text[at] > '9' || text[at + 1] < '0' ||
        text[at + 1] > '9') {
      return false;
    }
    out = (text[at] - '0') * 10 + (text[at + 1] - '0');
    return true;
  };
  if (!two(0, h) || text.size() < 5 || text[2] != ':' || !two(3, m)) return std::nullopt;
  size_t at = 5;
  if (at < text.size()) {
    if (text[at] != ':' || !two(at + 1, s)) return std::nullopt;
    at += 3;
    if (at < text.size()) {
      if (text[at] != '.' || !two(at + 1, cs)) return std::nullopt;
      at += 3;
      // Finer fractions from an engine are dropped below the hundredth.
      while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
      if (at != text.size()) return std::nullopt;
    }
  }
  return FromHms(h, m, s, cs);
}

std::string Time::ToIso() const {
  if (value_ == 0) return "";
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", Hour(), Minute(), Second());
  return buf;
}

}  // namespace core
