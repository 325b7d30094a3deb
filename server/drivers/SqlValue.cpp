#include "server/drivers/SqlValue.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Text.h"
#include "server/drivers/NumberText.h"
#include "server/drivers/RealDecimal.h"

namespace server {

SqlValue SqlValue::Integer(long long value) {
  SqlValue v;
  v.kind_ = Kind::Integer;
  v.integer_ = value;
  return v;
}

SqlValue SqlValue::Real(double value) {
  SqlValue v;
  v.kind_ = Kind::Real;
  v.real_ = value;
  return v;
}

SqlValue SqlValue::Number(const core::Decimal& value) {
  SqlValue v;
  v.kind_ = Kind::Decimal;
  v.decimal_ = value;
  return v;
}

SqlValue SqlValue::Text(std::string value) {
  SqlValue v;
  v.kind_ = Kind::Text;
  v.text_ = std::move(value);
  return v;
}

long long SqlValue::AsInteger() const {
  switch (kind_) {
    case Kind::Integer:
      return integer_;
    case Kind::Real:
      return static_cast<long long>(real_);
    case Kind::Decimal:
      return decimal_.ToInteger();
    case Kind::Text: {
      std::string_view t = core::Trim(text_);
      long long n = 0;
      auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
      if (ec == std::errc() && end == t.data() + t.size()) return n;
      auto d = core::Decimal::Parse(t);
      return d ? d->ToInteger() : 0;
    }
    case Kind::Null:
      break;
  }
  return 0;
}

double SqlValue::AsReal() const {
  switch (kind_) {
    case Kind::Integer:
      return static_cast<double>(integer_);
    case Kind::Real:
      return real_;
    case Kind::Decimal:
      return decimal_.ToDouble();
    case Kind::Text: {
      std::string t(core::Trim(text_));
      char* end = nullptr;
      double d = std::strtod(t.c_str(), &end);
      return end == t.c_str() + t.size() ? d : 0.0;
    }
    case Kind::Null:
      break;
  }
  return 0;
}

core::Decimal SqlValue::AsDecimal() const {
  switch (kind_) {
    case Kind::Integer:
      return core::Decimal(integer_);
    case Kind::Real:
      if (std::optional<core::Decimal> d = DecimalOfReal(real_)) return *d;
      throw core::DecimalError("decimal overflow converting a real number");
    case Kind::Decimal:
      return decimal_;
    case Kind::Text: {
      std::optional<NumberText> number = NumberText::Scan(text_);
      std::optional<core::Decimal> d = number ? number->ToDecimal() : std::nullopt;
      return d ? *d : core::Decimal();
    }
    case Kind::Null:
      break;
  }
  return core::Decimal();
}

std::string SqlValue::AsText() const {
  switch (kind_) {
    case Kind::Integer:
      return std::to_string(integer_);
    case Kind::Real: {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.15g", real_);
      return buf;
    }
    case Kind::Decimal:
      return decimal_.ToString();
    case Kind::Text:
      return text_;
    case Kind::Null:
      break;
  }
  return "";
}

bool operator==(const SqlValue& a, const SqlValue& b) {
  if (a.kind_ != b.kind_) return false;
  switch (a.kind_) {
    case SqlValue::Kind::Null:
      return true;
    case SqlValue::Kind::Integer:
      return a.integer_ == b.integer_;
    case SqlValue::Kind::Real:
      return a.real_ == b.real_;
    case SqlValue::Kind::Decimal:
      return a.decimal_ == b.decimal_;
    case SqlValue::Kind::Text:
      return a.text_ == b.text_;
  }
  return false;
}

}  // namespace server
