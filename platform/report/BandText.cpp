#include "platform/report/BandText.h"

#include "platform/report/FormatValue.h"
#include "platform/report/ReportNames.h"

namespace report {

core::Result<BandText> BandText::Parse(std::string_view text, std::string element) {
  BandText band;
  band.element_ = std::move(element);
  std::string literal;
  size_t i = 0;
  while (i < text.size()) {
    size_t close = text[i] == '{' ? text.find('}', i) : std::string_view::npos;
    size_t nameEnd = i + 1;
    while (close != std::string_view::npos && nameEnd < close && IsNameChar(text[nameEnd])) {
      ++nameEnd;
    }
    bool isField = close != std::string_view::npos && i + 1 < text.size() &&
                   IsNameStart(text[i + 1]) && (text[nameEnd] == '}' || text[nameEnd] == ':');
    if (!isField) {
      literal += text[i++];
      continue;
    }
    if (!literal.empty()) band.segments_.push_back(Segment{std::move(literal), {}, {}});
    literal.clear();
    Segment field{{}, std::string(text.substr(i + 1, nameEnd - i - 1)), std::nullopt};
    if (text[nameEnd] == ':') {
      auto picture = core::Picture::Parse(text.substr(nameEnd + 1, close - nameEnd - 1));
      if (!picture) {
        return core::Result<BandText>::Failure(band.element_ + ": {" + field.name +
                                               "}: " + picture.Error());
      }
      field.picture = *picture;
    }
    band.segments_.push_back(std::move(field));
    i = close + 1;
  }
  if (!literal.empty()) band.segments_.push_back(Segment{std::move(literal), {}, {}});
  return band;
}

core::Result<std::string> BandText::Render(
    const std::function<DataValue(const std::string& name)>& value) const {
  std::string text;
  for (const Segment& segment : segments_) {
    if (segment.name.empty()) {
      text += segment.literal;
      continue;
    }
    auto formatted =
        FormatValue(value(segment.name), segment.picture ? &*segment.picture : nullptr);
    if (!formatted) {
      return core::Result<std::string>::Failure(element_ + ": {" + segment.name +
                                                "}: " + formatted.Error());
    }
    text += *formatted;
  }
  return text;
}

}  // namespace report
