#pragma once
// A text of a report band with fields in braces: "Supplier {SuppID}", "Page {Page} of
// {Pages}", "{StartDate:@d6-}". A name is a parameter, a column of the query or one of
// the engine's own values (Title, Page, Pages, PrintDate, Count); a picture after a colon
// formats the value. A brace that opens no field is printed as it is. Immutable.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Picture.h"
#include "platform/core/Result.h"
#include "platform/report/DataValue.h"

namespace report {

class BandText {
 public:
  struct Segment {
    std::string literal;  // printed as it is when `name` is empty
    std::string name;
    std::optional<core::Picture> picture;
  };

  BandText() = default;
  // `element` names the text in error messages ("groups[0].header"). Fails on a field
  // whose picture does not parse.
  static core::Result<BandText> Parse(std::string_view text, std::string element);

  bool IsEmpty() const { return segments_.empty(); }
  const std::string& Element() const { return element_; }
  const std::vector<Segment>& Segments() const { return segments_; }

  // The text with each field's value, formatted with its picture. A value that does not
  // read under its picture is an error naming the element.
  core::Result<std::string> Render(
      const std::function<DataValue(const std::string& name)>& value) const;

 private:
  std::string element_;
  std::vector<Segment> segments_;
};

}  // namespace report
