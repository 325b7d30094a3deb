#pragma once
// A report page laid out and ready to draw: every text with its place and alignment, the
// lines counted from the top of their band (PageGeometry turns them into positions).
// Plain value types.

#include <string>
#include <vector>

#include "platform/report/ReportDefinition.h"

namespace report {

struct PlacedText {
  double x = 0;  // left edge of the room the text has
  double width = 0;
  Align align = Align::Left;
  std::string text;  // UTF-8
  // A number is shown whole, or as '#' when it does not fit, never cut short.
  bool isNumber = false;
};

// A horizontal rule over part of a line, as above a total.
struct Rule {
  double x = 0;
  double width = 0;
};

struct LaidOutLine {
  std::vector<PlacedText> texts;
  bool bold = false;
  std::vector<Rule> rulesAbove;
};

struct LaidOutPage {
  std::vector<LaidOutLine> header;
  LaidOutLine captions;  // with a rule under it
  std::vector<LaidOutLine> body;
  std::vector<LaidOutLine> footer;
};

}  // namespace report
