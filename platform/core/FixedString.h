#pragma once
// STRING(n) of record layouts: exactly n characters, blank padded, so a five-character
// type code keeps its trailing blanks in keys and in SQL text. A plain value type.

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Text.h"
#include "platform/core/ValueError.h"

namespace core {

template <size_t N>
class STRING {
  static_assert(N > 0);

 public:
  static constexpr size_t kSize = N;

  STRING() { chars_.fill(' '); }
  STRING(std::string_view text) { Assign(text); }
  STRING(const char* text) { Assign(text); }
  STRING(const std::string& text) { Assign(text); }

  STRING& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
  STRING& operator=(const char* text) { return *this = std::string_view(text); }
  STRING& operator=(const std::string& text) { return *this = std::string_view(text); }

  // Keeps the first n characters of a longer text, where a layout says to cut.
  void AssignCut(std::string_view text) { Assign(text.substr(0, std::min(text.size(), N))); }

  // All n characters, padding included.
  std::string_view View() const { return std::string_view(chars_.data(), N); }
  std::string Padded() const { return std::string(View()); }
  std::string Clipped() const { return std::string(Clip(View())); }
  bool IsBlank() const { return Clip(View()).empty(); }
  operator std::string_view() const { return View(); }

  // A value fits when its text without trailing blanks has at most n characters.
  static bool Fits(std::string_view text) { return Clip(text).size() <= N; }

  friend bool operator==(const STRING& a, std::string_view b) { return TextEqual(a.View(), b); }
  friend bool operator==(const STRING& a, const char* b) { return TextEqual(a.View(), b); }
  friend bool operator==(const STRING& a, const std::string& b) { return TextEqual(a.View(), b); }
  friend bool operator==(const STRING& a, const STRING& b) { return a.chars_ == b.chars_; }
  friend bool operator<(const STRING& a, const STRING& b) {
    return TextCompare(a.View(), b.View()) < 0;
  }

 private:
  void Assign(std::string_view text) {
    std::string_view value = text.size() > N ? Clip(text) : text;
    if (value.size() > N) {
      throw ValueError("text of " + std::to_string(value.size()) + " characters does not fit STRING(" +
                       std::to_string(N) + ")");
    }
    chars_.fill(' ');
    value.copy(chars_.data(), value.size());
  }
  std::array<char, N> chars_;
};

}  // namespace core
