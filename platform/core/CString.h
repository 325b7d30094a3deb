#pragma once
// CSTRING(n) of record layouts: a text of at most n - 1 characters, kept as given (no
// padding). A plain value type.

#include <string>
#include <string_view>

#include "platform/core/Text.h"
#include "platform/core/ValueError.h"

namespace core {

template <size_t N>
class CSTRING {
  static_assert(N > 1);

 public:
  static constexpr size_t kSize = N;
  static constexpr size_t kMaxLength = N - 1;

  CSTRING() = default;
  CSTRING(std::string_view text) { Assign(text); }
  CSTRING(const char* text) { Assign(text); }
  CSTRING(const std::string& text) { Assign(text); }

  CSTRING& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
  CSTRING& operator=(const char* text) { return *this = std::string_view(text); }
  CSTRING& operator=(const std::string& text) { return *this = std::string_view(text); }

  // Keeps the first n - 1 characters of a longer text, where a layout says to cut.
  void AssignCut(std::string_view text) { text_ = std::string(text.substr(0, std::min(text.size(), kMaxLength))); }

  const std::string& Str() const { return text_; }
  std::string_view View() const { return text_; }
  std::string Clipped() const { return std::string(Clip(text_)); }
  bool IsBlank() const { return Clip(text_).empty(); }
  size_t Length() const { return text_.size(); }
  operator std::string_view() const { return text_; }

  // A longer text fits when what exceeds the limit is only trailing blanks.
  static bool Fits(std::string_view text) { return Clip(text).size() <= kMaxLength; }

  friend bool operator==(const CSTRING& a, std::string_view b) { return TextEqual(a.text_, b); }
  friend bool operator==(const CSTRING& a, const char* b) { return TextEqual(a.text_, b); }
  friend bool operator==(const CSTRING& a, const std::string& b) { return TextEqual(a.text_, b); }
  friend bool operator==(const CSTRING& a, const CSTRING& b) { return TextEqual(a.text_, b.text_); }
  friend bool operator<(const CSTRING& a, const CSTRING& b) {
    return TextCompare(a.text_, b.text_) < 0;
  }

 private:
  void Assign(std::string_view text) {
    std::string_view value = text.size() > kMaxLength ? Clip(text) : text;
    if (value.size() > kMaxLength) {
      throw ValueError("text of " + std::to_string(value.size()) + " characters does not fit CSTRING(" +
                       std::to_string(N) + ")");
    }
    text_ = std::string(value);
  }
  std::string text_;
};

}  // namespace core
