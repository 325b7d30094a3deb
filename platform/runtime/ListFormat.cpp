#include "platform/runtime/ListFormat.h"

#include <algorithm>
#include <cctype>

namespace runtime {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

class FormatReader {
 public:
  explicit FormatReader(std::string_view text) : text_(text) {}

  core::Result<ListFormat> Read(ListFormat format) {
    size_t nextField = 1;
    while (pos_ < text_.size()) {
      ListColumn column;
      if (!ReadNumber(column.width)) return Fail("a column starts with its width");
      if (pos_ >= text_.size()) return Fail("the column has no alignment");
      char a = Upper(text_[pos_]);
      if (a != 'L' && a != 'R' && a != 'C' && a != 'D') return Fail("unknown alignment");
      column.alignment = a;
      ++pos_;
      if (!ReadIndent(column.indent)) return Fail("unclosed indent");
      size_t explicitField = 0;
      while (pos_ < text_.size() && !IsDigit(text_[pos_])) {
        char c = text_[pos_];
        switch (Upper(c)) {
          case '|':
            column.rightBorder = true;
            ++pos_;
            break;
          case 'M':
            column.resizable = true;
            ++pos_;
            break;
          case 'F':
            column.fixed = true;
            ++pos_;
            break;
          case '_':
            column.underline = true;
            ++pos_;
            break;
          case '*':
            column.colours = true;
            ++pos_;
            break;
          case 'I':
            column.icon = true;
            ++pos_;
            break;
          case 'J':
            column.icon = column.transparentIcon = true;
            ++pos_;
            break;
          case 'T':
            column.tree = true;
            ++pos_;
            break;
          case 'Y':
            column.style = true;
            ++pos_;
            break;
          case 'P':
            column.tip = true;
            ++pos_;
            break;
          case '?':
            column.locator = true;
            ++pos_;
            break;
          case '/':
            ++pos_;
            break;
          case '~': {
            size_t end = text_.find('~', pos_ + 1);
            if (end == std::string_view::npos) return Fail("unclosed header");
            column.header = std::string(text_.substr(pos_ + 1, end - pos_ - 1));
            pos_ = end + 1;
            if (pos_ < text_.size() &&
                std::string_view("LRCD").find(Upper(text_[pos_])) != std::string_view::npos) {
              column.headerAlignment = Upper(text_[pos_]);
              ++pos_;
              int headerIndent = 0;
              if (!ReadIndent(headerIndent)) return Fail("unclosed header indent");
            }
            break;
          }
          case '@': {
            size_t end = text_.find('@', pos_ + 1);
            if (end == std::string_view::npos) return Fail("unclosed picture");
            column.picture = std::string(text_.substr(pos_, end - pos_));
            pos_ = end + 1;
            break;
          }
          case '#': {
            ++pos_;
            int n = 0;
            if (!ReadNumber(n) || pos_ >= text_.size() || text_[pos_] != '#' || n < 1) {
              return Fail("bad field number");
            }
            ++pos_;
            explicitField = static_cast<size_t>(n);
            break;
          }
          case 'Z':
          case 'S': {
            ++pos_;
            int ignored = 0;
            if (!ReadIndent(ignored)) return Fail("unclosed parenthesis");
            break;
          }
          default:
            return Fail(std::string("unknown modifier '") + c + "'");
        }
      }
      if (explicitField != 0) nextField = explicitField;
      column.valueField = nextField++;
      if (column.colours) {
        column.colourField = nextField;
        nextField += 4;
      }
      if (column.icon) column.iconField = nextField++;
      if (column.tree) column.treeField = nextField++;
      if (column.style) column.styleField = nextField++;
      if (column.tip) column.tipField = nextField++;
      format.Columns().push_back(std::move(column));
    }
    if (format.Columns().empty()) return Fail("no columns");
    return format;
  }

 private:
  static char Upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }

  bool ReadNumber(int& n) {
    size_t start = pos_;
    n = 0;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) n = n * 10 + (text_[pos_++] - '0');
    return pos_ > start;
  }
  bool ReadIndent(int& n) {
    if (pos_ >= text_.size() || text_[pos_] != '(') return true;
    ++pos_;
    bool negative = pos_ < text_.size() && text_[pos_] == '-';
    if (negative) ++pos_;
    if (!ReadNumber(n) || pos_ >= text_.size() || text_[pos_] != ')') return false;
    if (negative) n = -n;
    ++pos_;
    return true;
  }
  core::Result<ListFormat> Fail(const std::string& why) const {
    return core::Result<ListFormat>::Failure("bad list format \"" + std::string(text_) + "\" at " +
                                             std::to_string(pos_ + 1) + ": " + why);
  }

  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

core::Result<ListFormat> ListFormat::Parse(std::string_view text) {
  return FormatReader(text).Read(ListFormat());
}

size_t ListFormat::FieldsUsed() const {
  size_t most = 0;
  for (const auto& c : columns_) {
    most = std::max({most, c.valueField, c.colourField ? c.colourField + 3 : 0, c.iconField,
                     c.treeField, c.styleField, c.tipField});
  }
  return most;
}

std::string ListFormat::Text() const {
  std::string s;
  for (const auto& c : columns_) {
    s += std::to_string(c.width) + c.alignment;
    if (c.indent != 0) s += "(" + std::to_string(c.indent) + ")";
    if (c.rightBorder) s += '|';
    if (c.resizable) s += 'M';
    if (c.fixed) s += 'F';
    if (c.underline) s += '_';
    if (c.colours) s += '*';
    if (c.icon) s += c.transparentIcon ? 'J' : 'I';
    if (c.tree) s += 'T';
    if (c.style) s += 'Y';
    if (c.tip) s += 'P';
    if (c.locator) s += '?';
    s += '~' + c.header + '~';
    if (c.headerAlignment) s += c.headerAlignment;
    if (!c.picture.empty()) s += c.picture + '@';
    s += '#' + std::to_string(c.valueField) + '#';
  }
  return s;
}

}  // namespace runtime
