#include "platform/report/DataValue.h"

namespace report {

std::string DataValue::ToString() const {
  switch (GetKind()) {
    case Kind::Null:
      return {};
    case Kind::Text:
      return AsText();
    case Kind::Number:
      return AsNumber().ToString();
    case Kind::Date:
      return AsDate().ToIso();
  }
  return {};
}

}  // namespace report
