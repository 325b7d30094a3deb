#pragma once
// Display pictures of the runtime: @n numbers, @d dates, @t times, @s strings and @p
// patterns, formatting values for screens, reports and document numbers and parsing what
// users type. A parsed Picture is an immutable value; safe to share between threads.

#include <string>
#include <string_view>

#include "platform/core/Date.h"
#include "platform/core/Decimal.h"
#include "platform/core/Result.h"
#include "platform/core/Time.h"

namespace core {

class Picture {
 public:
  enum class Kind { Number, Date, Time, String, Pattern };

  // "@n-21.2", "@N05", "@d6-", "@s40", "@t4", "@P###-####P"; case of the letter is free.
  static Result<Picture> Parse(std::string_view text);
  // For pictures fixed in code: a picture that does not parse is a programming error.
  static Picture Of(std::string_view text);

  Kind GetKind() const { return kind_; }
  const std::string& Text() const { return text_; }
  // Characters the picture displays (its width); for @s the string's length, counted in
  // characters of any script (code points), not bytes.
  int Width() const { return width_; }
  // Decimals of a number picture.
  int Places() const { return places_; }

  // Numbers: right-aligned in the width, rounded half away from zero to the picture's
  // decimals; a value too wide for the picture shows as '#' characters.
  std::string Format(const Decimal& value) const;
  std::string Format(long long value) const { return Format(Decimal(value)); }
  std::string Format(int value) const { return Format(Decimal(value)); }
  std::string FormatReal(double value) const { return Format(Decimal::FromDouble(value)); }
  // Dates and times: empty text for no date or no time.
  std::string Format(core::Date date) const;
  std::string Format(core::Time time) const;
  // Strings and patterns; @s keeps the text's first n characters, never part of one.
  std::string Format(std::string_view text) const;

  // What a user typed, read back under the picture; a text that does not read is an
  // error naming the picture, never a silent zero. Empty text is 0, no date, no time.
  Result<Decimal> ParseNumber(std::string_view text) const;
  Result<core::Date> ParseDate(std::string_view text) const;
  Result<core::Time> ParseTime(std::string_view text) const;
  Result<std::string> ParseString(std::string_view text) const;

 private:
  Picture() = default;
  std::string FailureText(std::string_view input) const;

  Kind kind_ = Kind::String;
  std::string text_;
  int width_ = 0;
  // Numbers
  int places_ = 0;
  char fill_ = ' ';        // ' ', '0', '*'
  char grouping_ = 0;      // 0 none, ',', '.', ' ', '-'
  char decimalPoint_ = '.';
  enum class Sign { None, Leading, Trailing, Parens } sign_ = Sign::None;
  std::string currencyBefore_, currencyAfter_;
  bool blankWhenZero_ = false;
  // Dates and times
  int form_ = 0;
  char separator_ = 0;
};

// Formats with a picture text; the parsed pictures are cached per thread.
std::string Format(const Decimal& value, std::string_view picture);
std::string Format(long long value, std::string_view picture);
std::string Format(int value, std::string_view picture);
std::string Format(core::Date date, std::string_view picture);
std::string Format(core::Time time, std::string_view picture);
std::string FormatText(std::string_view text, std::string_view picture);
const Picture& CachedPicture(std::string_view picture);

}  // namespace core
