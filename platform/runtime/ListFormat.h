#pragma once
// The column format of a list control, as its resource writes it:
// "40L(2)|M~Type~@s5@80L(2)|M~Description~@s40@". Each column names its width,
// alignment, header and picture, and which queue fields it reads: the value, then four
// colour fields when marked '*', an icon number when marked 'I' or 'J', a tree level
// ('T'), a style ('Y') and a tip ('P'). An immutable value once parsed.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace runtime {

struct ListColumn {
  int width = 0;
  char alignment = 'L';  // L left, R right, C centre, D decimal
  int indent = 0;
  std::string header;
  char headerAlignment = 0;  // 0: as the column
  std::string picture;       // "" shows the value as it is
  bool rightBorder = false;  // '|'
  bool resizable = false;    // 'M'
  bool fixed = false;        // 'F'
  bool underline = false;    // '_'
  bool colours = false;  // '*': foreground, background, selected foreground, selected background
  bool icon = false;     // 'I' or 'J'
  bool transparentIcon = false;  // 'J'
  bool tree = false;             // 'T'
  bool style = false;            // 'Y'
  bool tip = false;              // 'P'
  bool locator = false;          // '?'
  // 1-based queue field numbers; 0 where the column has no such field.
  size_t valueField = 0;
  size_t colourField = 0;  // the first of the four
  size_t iconField = 0;
  size_t treeField = 0;
  size_t styleField = 0;
  size_t tipField = 0;
};

// Columns first to last (from 1) shown under one header above theirs ("Amount to Pay"); a
// group may have no header, and then only sets its columns apart.
struct ListColumnGroup {
  size_t first = 0;
  size_t last = 0;
  std::string header;

  bool operator==(const ListColumnGroup&) const = default;
};

class ListFormat {
 public:
  static core::Result<ListFormat> Parse(std::string_view text);

  const std::vector<ListColumn>& Columns() const { return columns_; }
  std::vector<ListColumn>& Columns() { return columns_; }
  // Queue fields the columns read, the highest field number.
  size_t FieldsUsed() const;
  // The format text with the columns as they now stand.
  std::string Text() const;

 private:
  std::vector<ListColumn> columns_;
};

}  // namespace runtime
