#include "platform/report/FormatValue.h"

#include <optional>

#include "platform/core/Text.h"

namespace report {

namespace {

using Kind = DataValue::Kind;
using PictureKind = core::Picture::Kind;

core::Result<std::string> Trimmed(std::string text) {
  return std::string(core::Trim(text));
}

// A number value that is a whole number from 0 to `last`, as day numbers and times are.
std::optional<int32_t> WholeNumber(const DataValue& value, int32_t last) {
  if (value.GetKind() != Kind::Number) return std::nullopt;
  const core::Decimal& number = value.AsNumber();
  if (number != number.Truncate(0) || number < core::Decimal(0) || number > core::Decimal(last)) {
    return std::nullopt;
  }
  return static_cast<int32_t>(number.ToInteger());
}

core::Result<std::string> DoesNotRead(const DataValue& value, const core::Picture& picture,
                                      const char* what) {
  return core::Result<std::string>::Failure("'" + value.ToString() + "' is not " + what + " for " +
                                            picture.Text());
}

core::Result<std::string> FormatNumber(const DataValue& value, const core::Picture& picture) {
  if (value.GetKind() == Kind::Number) return Trimmed(picture.Format(value.AsNumber()));
  if (value.GetKind() == Kind::Text) {
    if (auto number = core::Decimal::Parse(core::Trim(value.AsText()))) {
      return Trimmed(picture.Format(*number));
    }
  }
  return DoesNotRead(value, picture, "a number");
}

core::Result<std::string> FormatDate(const DataValue& value, const core::Picture& picture) {
  switch (value.GetKind()) {
    case Kind::Date:
      return Trimmed(picture.Format(value.AsDate()));
    case Kind::Number:
      // The runtime keeps dates as day numbers.
      if (auto day = WholeNumber(value, core::Date::kLastDay)) {
        return Trimmed(picture.Format(core::Date(*day)));
      }
      break;
    case Kind::Text:
      if (auto date = core::Date::FromIso(core::Trim(value.AsText()))) {
        return Trimmed(picture.Format(*date));
      }
      break;
    case Kind::Null:
      break;
  }
  return DoesNotRead(value, picture, "a date");
}

core::Result<std::string> FormatTime(const DataValue& value, const core::Picture& picture) {
  if (auto time = WholeNumber(value, core::Time::kLastHundredth)) {
    return Trimmed(picture.Format(core::Time(*time)));
  }
  if (value.GetKind() == Kind::Text) {
    if (auto time = core::Time::FromIso(core::Trim(value.AsText()))) {
      return Trimmed(picture.Format(*time));
    }
  }
  return DoesNotRead(value, picture, "a time");
}

}  // namespace

core::Result<std::string> FormatValue(const DataValue& value, const core::Picture* picture) {
  if (value.IsNull()) return std::string();
  if (picture == nullptr) {
    if (value.GetKind() == Kind::Date) {
      return Trimmed(core::CachedPicture("@d6-").Format(value.AsDate()));
    }
    return std::string(core::Clip(value.ToString()));
  }
  switch (picture->GetKind()) {
    case PictureKind::Number:
      return FormatNumber(value, *picture);
    case PictureKind::Date:
      return FormatDate(value, *picture);
    case PictureKind::Time:
      return FormatTime(value, *picture);
    case PictureKind::String:
    case PictureKind::Pattern:
      break;
  }
  std::string text = value.GetKind() == Kind::Date
                         ? core::CachedPicture("@d6-").Format(value.AsDate())
                         : value.ToString();
  return std::string(core::Clip(picture->Format(text)));
}

}  // namespace report
