#pragma once
// CSTRING(n) of record layouts: a text of at most n - 1 characters of any script, kept as
// given (no padding). A plain value type.

#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "platform/core/Text.h"
#include "platform/core/TextFit.h"
#include "platform/core/Utf8.h"
#include "platform/core/ValueError.h"

namespace core {

template <size_t N>
class CSTRING {
  static_assert(N > 1);

 public:
  static constexpr size_t kSize = N;
  // Characters (Unicode code points) the field holds.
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

  // Takes the text when it fits; otherwise says why and leaves the field as it was.
  Result<bool> TryAssign(std::string_view text) {
    TextFit fit = TextFit::Of(text, kMaxLength);
    if (!fit.Ok()) return Result<bool>::Failure(fit.Refusal(TypeName()));
    text_.assign(fit.kept);
    return true;
  }
  // Keeps the first n - 1 characters of a longer text, where a layout says to cut.
  void AssignCut(std::string_view text) {
    if (!IsValidUtf8(text)) throw ValueError(InvalidUtf8Text(text));
    Assign(FirstCharacters(text, kMaxLength));
  }

  const std::string& Str() const { return text_; }
  std::string_view View() const { return text_; }
  std::string Clipped() const { return std::string(Clip(text_)); }
  bool IsBlank() const { return Clip(text_).empty(); }
  // Characters, not bytes.
  size_t Length() const { return CharacterCount(text_); }
  operator std::string_view() const { return text_; }

  // A longer text fits when what exceeds the limit is only trailing blanks; the text
  // must be UTF-8.
  static bool Fits(std::string_view text) { return TextFit::Of(text, kMaxLength).Ok(); }
  static std::string TypeName() { return "CSTRING(" + std::to_string(N) + ")"; }

  friend bool operator==(const CSTRING& a, std::string_view b) { return TextEqual(a.text_, b); }
  friend bool operator==(const CSTRING& a, const char* b) { return TextEqual(a.text_, b); }
  friend bool operator==(const CSTRING& a, const std::string& b) { return TextEqual(a.text_, b); }
  friend bool operator==(const CSTRING& a, const CSTRING& b) { return TextEqual(a.text_, b.text_); }
  friend bool operator<(const CSTRING& a, const CSTRING& b) {
    return TextCompare(a.text_, b.text_) < 0;
  }

 private:
  void Assign(std::string_view text) {
    if (auto taken = TryAssign(text); !taken) throw ValueError(taken.Error());
  }
  std::string text_;
};

}  // namespace core
