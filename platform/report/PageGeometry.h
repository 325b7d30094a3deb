#pragma once
// Where things go on a report page: margins, the line pitch of the standard font, the page
// header with the column captions under it, the page footer, and the lines of body
// between them. Layout and drawing both measure from it, so they agree. A plain value type.

#include <cstddef>

#include "platform/report/ReportDefinition.h"

namespace report {

struct PageGeometry {
  static constexpr double kMargin = 36;  // half an inch on every side
  static constexpr double kFontSize = 9;
  static constexpr double kLineHeight = 12;
  static constexpr double kDescent = 3;      // baseline above the bottom of its line
  static constexpr double kCellPadding = 2;  // inside each column, left and right
  static constexpr double kBandGap = 6;      // around the body

  double width = 0;
  double height = 0;
  size_t headerLines = 0;
  size_t footerLines = 0;

  static PageGeometry Of(const ReportDefinition& definition);

  double PrintableWidth() const { return width - 2 * kMargin; }
  double HeaderBaseline(size_t line) const;
  double CaptionBaseline() const;
  // The rule between the captions and the body.
  double CaptionRule() const;
  double BodyLineTop(size_t line) const;
  double BodyBaseline(size_t line) const { return BodyLineTop(line + 1) + kDescent; }
  double FooterBaseline(size_t line) const;
  // Lines of body that fit between the captions and the footer.
  size_t BodyLines() const;

 private:
  double CaptionTop() const;
  double BodyBottom() const;
};

}  // namespace report
