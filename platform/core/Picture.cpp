#include "platform/core/Picture.h"

#include <array>
#include <cctype>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Text.h"
#include "platform/core/TextFit.h"
#include "platform/core/Utf8.h"
#include "platform/core/ValueError.h"

namespace core {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int ReadNumber(std::string_view text, size_t& pos) {
  int n = 0;
  while (pos < text.size() && IsDigit(text[pos])) {
    n = n * 10 + (text[pos] - '0');
    if (n > 100000) return -1;
    ++pos;
  }
  return n;
}

constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
// Indonesian abbreviations that differ from the English ones, so that users may type either.
constexpr std::array<const char*, 12> kIndonesianMonths = {"jan", "feb", "mar", "apr", "mei", "jun",
                                                           "jul", "agu", "sep", "okt", "nov", "des"};

// The elements of a date as a picture writes them.
enum class DateElement { D, M, Y2, Y4, MonthShort, MonthLong };

// Date forms: the order of day, month and year and how each is written.
struct DateForm {
  std::vector<DateElement> elements;
  bool compact = false;  // no separators at all (yymmdd)
  bool words = false;    // month by name
};

DateForm DateFormOf(int form) {
  using E = DateElement;
  switch (form) {
    case 1: return {{E::M, E::D, E::Y2}};
    case 2: return {{E::M, E::D, E::Y4}};
    case 3: return {{E::MonthShort, E::D, E::Y4}, false, true};
    case 4: return {{E::MonthLong, E::D, E::Y4}, false, true};
    case 5: return {{E::D, E::M, E::Y2}};
    case 6: case 17: return {{E::D, E::M, E::Y4}};
    case 7: return {{E::D, E::MonthShort, E::Y2}, false, true};
    case 8: return {{E::D, E::MonthShort, E::Y4}, false, true};
    case 9: return {{E::Y2, E::M, E::D}};
    case 10: return {{E::Y4, E::M, E::D}};
    case 11: return {{E::Y2, E::M, E::D}, true};
    case 12: return {{E::Y4, E::M, E::D}, true};
    case 13: return {{E::M, E::Y2}};
    case 14: return {{E::M, E::Y4}};
    case 15: return {{E::Y2, E::M}};
    case 16: return {{E::Y4, E::M}};
    case 18: return {{E::D, E::MonthLong, E::Y4}, false, true};
    default: return {};
  }
}

int ElementWidth(DateElement element) {
  switch (element) {
    case DateElement::Y4: return 4;
    case DateElement::MonthShort: return 3;
    case DateElement::MonthLong: return 9;
    default: return 2;
  }
}

bool IsDateSeparator(char c) { return c == '/' || c == '-' || c == '.' || c == ',' || c == ' '; }

// A typed date is its digits, the month's name in the forms that spell it, and separators
// between them; any other text, before, inside or after the date, makes it no date.
bool HasOnlyDateText(std::string_view text, bool words) {
  if (text.empty() || IsDateSeparator(text.front()) || IsDateSeparator(text.back())) return false;
  int names = 0;
  bool inName = false;
  for (char c : text) {
    bool letter = std::isalpha(static_cast<unsigned char>(c)) != 0;
    if (letter && !inName) ++names;
    inName = letter;
    if (!letter && !IsDigit(c) && !IsDateSeparator(c)) return false;
  }
  return names == (words ? 1 : 0);
}

// Two-digit years: below 50 are this century, the rest the last.
int ExpandYear(int yy) { return yy < 50 ? 2000 + yy : 1900 + yy; }

std::string TwoDigits(int n) {
  std::string s = std::to_string(n % 100);
  return s.size() < 2 ? "0" + s : s;
}

std::string Grouped(const std::string& digits, char grouping) {
  if (grouping == 0 || digits.size() <= 3) return digits;
  std::string s;
  size_t lead = digits.size() % 3;
  if (lead == 0) lead = 3;
  s = digits.substr(0, lead);
  for (size_t i = lead; i < digits.size(); i += 3) {
    s += grouping;
    s += digits.substr(i, 3);
  }
  return s;
}

// A typed number without its grouping, in the form Decimal::Parse reads ("1234.56"); nothing
// when a grouping character stands after the point or where the grouping does not put it,
// so that "12,5" never reads as 125, nor "1.234,56" as 1.23, whatever the clerk meant.
std::optional<std::string> UngroupedNumber(std::string_view text, char decimalPoint,
                                           std::string_view groupings) {
  size_t point = text.find(decimalPoint);
  std::string_view whole = text.substr(0, point);
  std::string_view decimals = point == std::string_view::npos ? "" : text.substr(point + 1);
  std::string digits;
  char grouping = 0;
  for (char c : whole) {
    if (IsDigit(c)) {
      digits += c;
    } else if (grouping == 0 && groupings.find(c) != std::string_view::npos) {
      grouping = c;
    } else if (c != grouping) {
      return std::nullopt;
    }
  }
  if (grouping != 0 && Grouped(digits, grouping) != whole) return std::nullopt;
  for (char c : decimals) {
    if (!IsDigit(c)) return std::nullopt;
  }
  if (point == std::string_view::npos) return digits;
  return digits + "." + std::string(decimals);
}

// Splits "12/03/2024", "12-3-24", "12 03 2024" into its digit groups.
std::vector<std::string> DigitGroups(std::string_view text) {
  std::vector<std::string> groups;
  std::string current;
  for (char c : text) {
    if (IsDigit(c)) {
      current += c;
    } else if (!current.empty()) {
      groups.push_back(current);
      current.clear();
    }
  }
  if (!current.empty()) groups.push_back(current);
  return groups;
}

int MonthFromName(std::string_view word) {
  if (word.size() < 3) return 0;
  std::string w = Lower(word.substr(0, 3));
  for (int m = 0; m < 12; ++m) {
    if (Lower(std::string_view(kMonthNames[m]).substr(0, 3)) == w || kIndonesianMonths[m] == w) {
      return m + 1;
    }
  }
  return 0;
}

}  // namespace

Result<Picture> Picture::Parse(std::string_view text) {
  auto fail = [&](const char* why) {
    return Result<Picture>::Failure("bad picture \"" + std::string(text) + "\": " + why);
  };
  if (text.size() < 2 || text[0] != '@') return fail("a picture starts with @");
  Picture p;
  p.text_ = std::string(text);
  char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text[1])));
  size_t pos = 2;

  if (letter == 'n') {
    p.kind_ = Kind::Number;
    auto readCurrency = [&](std::string& into) {
      if (pos < text.size() && text[pos] == '$') {
        into = "$";
        ++pos;
      } else if (pos < text.size() && text[pos] == '~') {
        size_t end = text.find('~', pos + 1);
        if (end == std::string_view::npos) return false;
        into = std::string(text.substr(pos + 1, end - pos - 1));
        pos = end + 1;
      }
      return true;
    };
    if (!readCurrency(p.currencyBefore_)) return fail("unclosed currency text");
    if (pos < text.size() && text[pos] == '-') {
      p.sign_ = Sign::Leading;
      ++pos;
    } else if (pos < text.size() && text[pos] == '(') {
      p.sign_ = Sign::Parens;
      ++pos;
    }
    if (pos + 1 < text.size() && (text[pos] == '0' || text[pos] == '_') && IsDigit(text[pos + 1])) {
      p.fill_ = text[pos] == '0' ? '0' : ' ';
      ++pos;
      p.grouping_ = 0;
    } else if (pos < text.size() && text[pos] == '*') {
      p.fill_ = '*';
      ++pos;
      p.grouping_ = ',';
    } else {
      p.grouping_ = ',';
    }
    p.width_ = ReadNumber(text, pos);
    if (p.width_ <= 0) return fail("a number picture needs its width");
    // Grouping symbol after the width, then the decimals.
    if (pos < text.size()) {
      char c = text[pos];
      if (c == '.' && pos + 1 < text.size() && text[pos + 1] == '`') {
        p.grouping_ = '.';
        ++pos;
      } else if (c == '_') {
        p.grouping_ = ' ';
        ++pos;
      } else if (c == '-' && pos + 1 < text.size() && (text[pos + 1] == '.' || text[pos + 1] == '`')) {
        p.grouping_ = '-';
        ++pos;
      }
    }
    if (pos < text.size() && (text[pos] == '.' || text[pos] == '`')) {
      p.decimalPoint_ = text[pos] == '.' ? '.' : ',';
      if (p.decimalPoint_ == ',' && p.grouping_ == ',') p.grouping_ = '.';
      ++pos;
      if (pos >= text.size() || !IsDigit(text[pos])) return fail("decimals expected after the point");
      p.places_ = ReadNumber(text, pos);
      if (p.places_ > Decimal::kScale) return fail("too many decimals");
    }
    if (pos < text.size() && text[pos] == '-' && p.sign_ == Sign::None) {
      p.sign_ = Sign::Trailing;
      ++pos;
    } else if (pos < text.size() && text[pos] == ')') {
      if (p.sign_ != Sign::Parens) return fail("')' without '('");
      ++pos;
    } else if (p.sign_ == Sign::Parens) {
      return fail("'(' without ')'");
    }
    if (!readCurrency(p.currencyAfter_)) return fail("unclosed currency text");
    if (pos < text.size() && (text[pos] == 'B' || text[pos] == 'b')) {
      p.blankWhenZero_ = true;
      ++pos;
    }
    if (pos != text.size()) return fail("unexpected characters");
    if (p.places_ > 0 && p.width_ < p.places_ + 2) return fail("width too small for its decimals");
    return p;
  }

  if (letter == 'd' || letter == 't') {
    p.kind_ = letter == 'd' ? Kind::Date : Kind::Time;
    if (pos < text.size() && text[pos] == '0') ++pos;  // leading zeros are always shown
    p.form_ = ReadNumber(text, pos);
    int maxForm = letter == 'd' ? 18 : 8;
    if (p.form_ < 1 || p.form_ > maxForm) return fail("unknown form");
    p.separator_ = letter == 'd' ? '/' : ':';
    if (pos < text.size()) {
      switch (text[pos]) {
        case '.': p.separator_ = '.'; ++pos; break;
        case '-': p.separator_ = '-'; ++pos; break;
        case '_': p.separator_ = ' '; ++pos; break;
        case '\'': p.separator_ = ','; ++pos; break;
        default: break;
      }
    }
    if (pos < text.size() && (text[pos] == '<' || text[pos] == '>')) ++pos;
    if (pos < text.size() && (text[pos] == 'B' || text[pos] == 'b')) {
      p.blankWhenZero_ = true;
      ++pos;
    }
    if (pos != text.size()) return fail("unexpected characters");
    if (p.kind_ == Kind::Date) {
      DateForm f = DateFormOf(p.form_);
      int w = 0;
      for (auto element : f.elements) w += ElementWidth(element);
      if (!f.compact) w += static_cast<int>(f.elements.size()) - 1 + (f.words ? 1 : 0);
      p.width_ = w;
    } else {
      static constexpr int kWidths[] = {0, 5, 4, 7, 8, 6, 10, 5, 8};
      p.width_ = kWidths[p.form_];
    }
    return p;
  }

  if (letter == 's') {
    p.kind_ = Kind::String;
    p.width_ = ReadNumber(text, pos);
    if (p.width_ <= 0 || pos != text.size()) return fail("a string picture is @s and its length");
    return p;
  }

  if (letter == 'p') {
    p.kind_ = Kind::Pattern;
    if (text.size() < 4 || (text.back() != 'P' && text.back() != 'p')) {
      return fail("a pattern picture ends with P");
    }
    p.text_ = std::string(text);
    p.width_ = static_cast<int>(text.size()) - 3;
    return p;
  }
  return fail("unknown picture kind");
}

Picture Picture::Of(std::string_view text) {
  Result<Picture> p = Parse(text);
  if (!p) throw ValueError(p.Error());
  return std::move(p).Value();
}

std::string Picture::FailureText(std::string_view input) const {
  return "\"" + std::string(input) + "\" is not valid for the picture " + text_;
}

std::string Picture::Format(const Decimal& value) const {
  if (kind_ == Kind::Pattern) return Format(std::string_view(value.Abs().ToString(0)));
  if (kind_ == Kind::String) return Format(std::string_view(value.ToString()));
  if (kind_ == Kind::Date) return Format(core::Date(static_cast<int32_t>(value.ToInteger())));
  if (kind_ == Kind::Time) return Format(core::Time(static_cast<int32_t>(value.ToInteger())));

  Decimal rounded = value.Round(places_);
  if (rounded.IsZero() && blankWhenZero_) return std::string(static_cast<size_t>(width_), ' ');
  bool negative = rounded.Sign() < 0;
  std::string fixed = rounded.Abs().ToString(places_);
  std::string intDigits = places_ > 0 ? fixed.substr(0, fixed.size() - places_ - 1) : fixed;
  std::string decimals = places_ > 0 ? fixed.substr(fixed.size() - places_) : "";

  std::string prefix = currencyBefore_;
  std::string suffix;
  if (negative) {
    // A picture without a sign still shows a negative value as negative rather than lie.
    if (sign_ == Sign::Parens) {
      prefix = "(" + prefix;
      suffix = ")";
    } else if (sign_ == Sign::Trailing) {
      suffix = "-";
    } else {
      prefix = "-" + prefix;
    }
  }
  std::string tail = (places_ > 0 ? std::string(1, decimalPoint_) + decimals : "") + currencyAfter_ + suffix;

  std::string body = Grouped(intDigits, grouping_);
  int used = static_cast<int>(prefix.size() + body.size() + tail.size());
  if (used > width_) return std::string(static_cast<size_t>(width_), '#');
  if (fill_ == '0' || fill_ == '*') {
    body.insert(0, static_cast<size_t>(width_ - used), fill_);
    return prefix + body + tail;
  }
  std::string s = prefix + body + tail;
  s.insert(0, static_cast<size_t>(width_ - used), ' ');
  return s;
}

std::string Picture::Format(core::Date date) const {
  if (kind_ != Kind::Date) return Format(Decimal(static_cast<long long>(date.DayNumber())));
  if (date.IsEmpty()) return "";
  DateForm f = DateFormOf(form_);
  std::string s;
  for (size_t i = 0; i < f.elements.size(); ++i) {
    if (i > 0 && !f.compact) {
      // Month names are set off by blanks, the year after a day by a comma (form 3, 4).
      if (f.words && (form_ == 3 || form_ == 4) && i == 2) {
        s += form_ == 4 ? ", " : ",";
      } else {
        s += f.words ? ' ' : separator_;
      }
    }
    switch (f.elements[i]) {
      case DateElement::D: s += TwoDigits(date.Day()); break;
      case DateElement::M: s += TwoDigits(date.Month()); break;
      case DateElement::Y2: s += TwoDigits(date.Year()); break;
      case DateElement::Y4: s += std::to_string(date.Year()); break;
      case DateElement::MonthShort:
        s += std::string(kMonthNames[date.Month() - 1]).substr(0, 3);
        break;
      case DateElement::MonthLong: s += kMonthNames[date.Month() - 1]; break;
    }
  }
  return s;
}

std::string Picture::Format(core::Time time) const {
  if (kind_ != Kind::Time) return Format(Decimal(static_cast<long long>(time.Value())));
  if (time.IsEmpty()) return "";
  int h = time.Hour();
  bool twelve = form_ == 3 || form_ == 6;
  std::string suffix;
  if (twelve) {
    suffix = h >= 12 ? "PM" : "AM";
    h = h % 12 == 0 ? 12 : h % 12;
  }
  bool withSeconds = form_ == 4 || form_ == 5 || form_ == 6 || form_ == 8;
  bool compact = form_ == 2 || form_ == 5;
  std::string sep = compact ? "" : std::string(1, separator_);
  std::string s = TwoDigits(h) + sep + TwoDigits(time.Minute());
  if (withSeconds) s += sep + TwoDigits(time.Second());
  return s + suffix;
}

std::string Picture::Format(std::string_view text) const {
  if (kind_ == Kind::String) {
    return std::string(FirstCharacters(text, static_cast<size_t>(width_)));
  }
  if (kind_ == Kind::Pattern) {
    // Digits fill the '#' and '<' places from the right; '<' shows a blank where the
    // value has no digit left.
    std::string digits;
    for (char c : text) {
      if (IsDigit(c)) digits += c;
    }
    std::string pattern = text_.substr(2, text_.size() - 3);
    std::string out(pattern.size(), ' ');
    int next = static_cast<int>(digits.size()) - 1;
    for (int i = static_cast<int>(pattern.size()) - 1; i >= 0; --i) {
      char c = pattern[static_cast<size_t>(i)];
      if (c == '#' || c == '<') {
        if (next >= 0) {
          out[static_cast<size_t>(i)] = digits[static_cast<size_t>(next--)];
        } else {
          out[static_cast<size_t>(i)] = c == '#' ? '0' : ' ';
        }
      } else {
        out[static_cast<size_t>(i)] = c;
      }
    }
    return out;
  }
  if (kind_ == Kind::Number) {
    auto d = Decimal::Parse(Trim(text));
    return d ? Format(*d) : std::string(static_cast<size_t>(width_), '#');
  }
  return std::string(text);
}

Result<Decimal> Picture::ParseNumber(std::string_view input) const {
  std::string_view text = Trim(input);
  if (text.empty()) return Decimal();
  if (kind_ == Kind::Date) {
    auto d = ParseDate(text);
    if (!d) return Result<Decimal>::Failure(d.Error());
    return Decimal(static_cast<long long>(d->DayNumber()));
  }
  if (kind_ == Kind::Time) {
    auto t = ParseTime(text);
    if (!t) return Result<Decimal>::Failure(t.Error());
    return Decimal(static_cast<long long>(t->Value()));
  }
  if (kind_ == Kind::Pattern) {
    auto s = ParseString(text);
    if (!s) return Result<Decimal>::Failure(s.Error());
    auto d = Decimal::Parse(s->empty() ? "0" : *s);
    if (!d) return Result<Decimal>::Failure(FailureText(input));
    return *d;
  }
  std::string s(text);
  auto strip = [&](const std::string& what) {
    if (what.empty()) return;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what)) s.erase(at, what.size());
  };
  strip(currencyBefore_);
  strip(currencyAfter_);
  std::string_view t = Trim(s);
  s = std::string(t);
  // Every picture reads back the leading minus it shows for a negative value, a picture
  // without a sign of its own too; the trailing minus and the parentheses belong to the
  // pictures that show them.
  bool negative = false;
  bool leadingMinus = false;
  if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
    negative = true;
    s = s.substr(1, s.size() - 2);
  } else if (!s.empty() && s.front() == '-') {
    negative = leadingMinus = true;
    s.erase(0, 1);
  } else if (!s.empty() && s.back() == '-') {
    negative = true;
    s.pop_back();
  }
  if (negative && !leadingMinus && sign_ == Sign::None) {
    return Result<Decimal>::Failure(FailureText(input) +
                                    " (a negative number takes a leading minus)");
  }
  if (fill_ == '*') s.erase(0, s.find_first_not_of('*'));
  char groupingChar = grouping_ != 0 ? grouping_ : (decimalPoint_ == '.' ? ',' : '.');
  std::string groupings(1, groupingChar);
  if (decimalPoint_ == '.' && groupingChar != ',') groupings += ',';
  std::optional<std::string> plain = UngroupedNumber(s, decimalPoint_, groupings);
  std::optional<Decimal> d = plain ? Decimal::Parse(*plain) : std::nullopt;
  std::optional<Decimal> rounded = d ? d->TryRound(places_) : std::nullopt;
  if (!rounded) return Result<Decimal>::Failure(FailureText(input));
  Decimal value = negative ? -*rounded : *rounded;
  if (Format(value).find('#') != std::string::npos) {
    return Result<Decimal>::Failure(FailureText(input) + " (too large)");
  }
  return value;
}

Result<core::Date> Picture::ParseDate(std::string_view input) const {
  std::string_view text = Trim(input);
  if (text.empty()) return core::Date();
  if (kind_ != Kind::Date) return Result<core::Date>::Failure(FailureText(input));
  DateForm f = DateFormOf(form_);
  if (!HasOnlyDateText(text, f.words)) return Result<core::Date>::Failure(FailureText(input));
  int day = 1, month = 0, year = 0;
  bool twoDigitYear = false;
  std::vector<std::string> groups = DigitGroups(text);

  if (f.words) {
    std::string word;
    for (char c : text) {
      if (std::isalpha(static_cast<unsigned char>(c))) {
        word += c;
      } else if (!word.empty()) {
        break;
      }
    }
    month = MonthFromName(word);
    if (month == 0 || groups.size() != 2) return Result<core::Date>::Failure(FailureText(input));
    day = std::stoi(groups[0]);
    year = std::stoi(groups[1]);
    twoDigitYear = groups[1].size() <= 2;
  } else {
    // One run of digits is read by the widths of the form's elements (31122024 for @d6).
    if (groups.size() == 1 && f.elements.size() > 1) {
      std::string all = groups[0];
      int need = 0;
      for (auto element : f.elements) need += ElementWidth(element);
      std::vector<std::string> split;
      size_t at = 0;
      std::vector<DateElement> elements = f.elements;
      if (static_cast<int>(all.size()) == need - 2) {
        for (auto& element : elements) {
          if (element == DateElement::Y4) element = DateElement::Y2;
        }
        need -= 2;
      }
      if (static_cast<int>(all.size()) != need) return Result<core::Date>::Failure(FailureText(input));
      for (auto element : elements) {
        split.push_back(all.substr(at, static_cast<size_t>(ElementWidth(element))));
        at += static_cast<size_t>(ElementWidth(element));
      }
      groups = split;
    }
    if (groups.size() != f.elements.size()) return Result<core::Date>::Failure(FailureText(input));
    for (size_t i = 0; i < f.elements.size(); ++i) {
      if (groups[i].size() > 4) return Result<core::Date>::Failure(FailureText(input));
      int n = std::stoi(groups[i]);
      switch (f.elements[i]) {
        case DateElement::D: day = n; break;
        case DateElement::M: month = n; break;
        case DateElement::Y2:
        case DateElement::Y4:
          year = n;
          twoDigitYear = groups[i].size() <= 2;
          break;
        default: break;
      }
    }
  }
  if (twoDigitYear) year = ExpandYear(year);
  auto date = core::Date::FromYmd(year, month, day);
  if (!date) return Result<core::Date>::Failure(FailureText(input));
  return *date;
}

Result<core::Time> Picture::ParseTime(std::string_view input) const {
  std::string_view text = Trim(input);
  if (text.empty()) return core::Time();
  if (kind_ != Kind::Time) return Result<core::Time>::Failure(FailureText(input));
  std::string upper = Upper(text);
  bool pm = upper.find("PM") != std::string::npos;
  bool am = upper.find("AM") != std::string::npos;
  std::vector<std::string> groups = DigitGroups(text);
  if (groups.size() == 1 && groups[0].size() >= 3) {
    std::string all = groups[0];
    groups.clear();
    for (size_t at = 0; at < all.size(); at += 2) groups.push_back(all.substr(at, 2));
  }
  if (groups.empty() || groups.size() > 3) return Result<core::Time>::Failure(FailureText(input));
  int hms[3] = {0, 0, 0};
  for (size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].size() > 2) return Result<core::Time>::Failure(FailureText(input));
    hms[i] = std::stoi(groups[i]);
  }
  if (pm || am) {
    if (hms[0] < 1 || hms[0] > 12) return Result<core::Time>::Failure(FailureText(input));
    hms[0] = hms[0] % 12 + (pm ? 12 : 0);
  }
  auto t = core::Time::FromHms(hms[0], hms[1], hms[2]);
  if (!t) return Result<core::Time>::Failure(FailureText(input));
  return *t;
}

Result<std::string> Picture::ParseString(std::string_view input) const {
  if (kind_ == Kind::String) {
    TextFit fit = TextFit::Of(input, static_cast<size_t>(width_));
    if (fit.status == TextFit::Status::InvalidUtf8) {
      return Result<std::string>::Failure(InvalidUtf8Text(input));
    }
    if (fit.status == TextFit::Status::TooLong) {
      return Result<std::string>::Failure(FailureText(input) + " (longer than " +
                                          std::to_string(width_) + " characters)");
    }
    return std::string(Clip(input));
  }
  if (kind_ == Kind::Pattern) {
    std::string digits;
    int places = 0;
    for (char c : text_.substr(2, text_.size() - 3)) {
      if (c == '#' || c == '<') ++places;
    }
    for (char c : input) {
      if (IsDigit(c)) {
        digits += c;
      } else if (c != ' ' && text_.find(c, 2) == std::string::npos) {
        return Result<std::string>::Failure(FailureText(input));
      }
    }
    if (static_cast<int>(digits.size()) > places) return Result<std::string>::Failure(FailureText(input));
    return digits;
  }
  if (kind_ == Kind::Number) {
    auto d = ParseNumber(input);
    if (!d) return Result<std::string>::Failure(d.Error());
    return d->ToString();
  }
  return std::string(input);
}

namespace {
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};
}  // namespace

const Picture& CachedPicture(std::string_view picture) {
  thread_local std::unordered_map<std::string, Picture, TextHash, std::equal_to<>> cache;
  auto it = cache.find(picture);
  if (it == cache.end()) it = cache.emplace(std::string(picture), Picture::Of(picture)).first;
  return it->second;
}

std::string Format(const Decimal& value, std::string_view picture) {
  return CachedPicture(picture).Format(value);
}
std::string Format(long long value, std::string_view picture) {
  return CachedPicture(picture).Format(Decimal(value));
}
std::string Format(int value, std::string_view picture) {
  return CachedPicture(picture).Format(Decimal(value));
}
std::string Format(core::Date date, std::string_view picture) {
  return CachedPicture(picture).Format(date);
}
std::string Format(core::Time time, std::string_view picture) {
  return CachedPicture(picture).Format(time);
}
std::string FormatText(std::string_view text, std::string_view picture) {
  return CachedPicture(picture).Format(text);
}

}  // namespace core
