#pragma once
// STRING(n) of record layouts: exactly n characters of any script, blank padded, so a
// five-character type code keeps its trailing blanks in keys and in SQL text. A plain
// value type.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Result.h"
#include "platform/core/Text.h"
#include "platform/core/TextFit.h"
#include "platform/core/Utf8.h"
#include "platform/core/ValueError.h"

namespace core {

template <size_t N>
class STRING {
  static_assert(N > 0);

 public:
  static constexpr size_t kSize = N;
  // Characters (Unicode code points) the field holds.
  static constexpr size_t kMaxLength = N;
  // Bytes of storage: n characters of up to four bytes each in UTF-8.
  static constexpr size_t kCapacity = 4 * N;

  STRING() : used_(N) { std::memset(bytes_, ' ', N); }
  STRING(std::string_view text) { Assign(text); }
  STRING(const char* text) { Assign(text); }
  STRING(const std::string& text) { Assign(text); }
  // Copies the bytes in use, not the whole capacity: a code of plain letters costs no
  // more to copy than its own few bytes.
  STRING(const STRING& other) : used_(other.used_) { std::memcpy(bytes_, other.bytes_, used_); }
  STRING& operator=(const STRING& other) {
    if (this != &other) {
      used_ = other.used_;
      std::memcpy(bytes_, other.bytes_, used_);
    }
    return *this;
  }

  STRING& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
  STRING& operator=(const char* text) { return *this = std::string_view(text); }
  STRING& operator=(const std::string& text) { return *this = std::string_view(text); }

  // Takes the text when it fits; otherwise says why and leaves the field as it was.
  Result<bool> TryAssign(std::string_view text) {
    TextFit fit = TextFit::Of(text, N);
    if (!fit.Ok()) return Result<bool>::Failure(fit.Refusal(TypeName()));
    Store(fit);
    return true;
  }
  // Keeps the first n characters of a longer text, where a layout says to cut.
  void AssignCut(std::string_view text) {
    if (!IsValidUtf8(text)) throw ValueError(InvalidUtf8Text(text));
    Assign(FirstCharacters(text, N));
  }

  // All n characters, padding included.
  std::string_view View() const { return std::string_view(bytes_, used_); }
  std::string Padded() const { return std::string(View()); }
  std::string Clipped() const { return std::string(Clip(View())); }
  bool IsBlank() const { return Clip(View()).empty(); }
  operator std::string_view() const { return View(); }

  // A value fits when it is UTF-8 and its text without trailing blanks has at most n
  // characters.
  static bool Fits(std::string_view text) { return TextFit::Of(text, N).Ok(); }
  static std::string TypeName() { return "STRING(" + std::to_string(N) + ")"; }

  friend bool operator==(const STRING& a, std::string_view b) { return TextEqual(a.View(), b); }
  friend bool operator==(const STRING& a, const char* b) { return TextEqual(a.View(), b); }
  friend bool operator==(const STRING& a, const std::string& b) { return TextEqual(a.View(), b); }
  friend bool operator==(const STRING& a, const STRING& b) { return a.View() == b.View(); }
  friend bool operator<(const STRING& a, const STRING& b) {
    return TextCompare(a.View(), b.View()) < 0;
  }

 private:
  using Length =
      std::conditional_t<kCapacity <= UINT8_MAX, uint8_t,
                         std::conditional_t<kCapacity <= UINT16_MAX, uint16_t, uint32_t>>;

  void Assign(std::string_view text) {
    if (auto taken = TryAssign(text); !taken) throw ValueError(taken.Error());
  }
  // The kept text and a blank for each character it lacks. The text may be this field's
  // own, so it is moved rather than copied.
  void Store(const TextFit& fit) {
    size_t bytes = fit.kept.size();
    size_t padding = N - fit.characters;
    // An empty view may point nowhere, which memmove must not be given.
    if (bytes > 0) std::memmove(bytes_, fit.kept.data(), bytes);
    std::memset(bytes_ + bytes, ' ', padding);
    used_ = static_cast<Length>(bytes + padding);
  }

  char bytes_[kCapacity];
  Length used_ = 0;  // bytes, padding included
};

}  // namespace core
