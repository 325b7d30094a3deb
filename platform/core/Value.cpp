#include "platform/core/Value.h"

#include "platform/core/Text.h"

namespace core {

Decimal Value::AsNumber() const {
  if (isNumber_) return number_;
  auto d = Decimal::Parse(Trim(text_));
  return d ? *d : Decimal();
}

std::string Value::AsText() const { return isNumber_ ? number_.ToString() : text_; }

bool Value::IsTrue() const { return isNumber_ ? !number_.IsZero() : !Clip(text_).empty(); }

bool Value::LooksNumeric() const {
  return isNumber_ || Decimal::Parse(Trim(text_)).has_value();
}

}  // namespace core
