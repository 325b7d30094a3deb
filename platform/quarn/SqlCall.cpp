#include "platform/quarn/SqlCall.h"

#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"

namespace quarn {

SqlCall& SqlCall::Add(const std::string& argument) {
  arguments_ += (any_ ? "," : "") + argument;
  any_ = true;
  return *this;
}

SqlCall& SqlCall::Text(std::string_view value) {
  return Add(core::SqlString(value));
}

SqlCall& SqlCall::Number(long long value) {
  return Add(core::SqlNumber(value));
}

SqlCall& SqlCall::Number(const core::Decimal& value) {
  return Add(core::SqlNumber(value));
}

SqlCall& SqlCall::Date(core::Date date) {
  return Add(core::SqlDate(date));
}

SqlCall& SqlCall::Login() {
  return Text(CurrentLoginText());
}

SqlCall& SqlCall::LoginAsHeld() {
  return Text(GLO_CurrentLogin().View());
}

}  // namespace quarn
