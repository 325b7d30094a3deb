#pragma once
// Builds the text of a call of one of the database's routines with the module's quoting:
// SqlCall("NoResultCall DBA.RPChangeTRNo").Text(old).Text(now).Number(kind).Login()
// gives "NoResultCall DBA.RPChangeTRNo('PI-001','PI-002',1,'ANN')". Texts go between
// single quotes with every quote inside doubled, codes of fixed width as stored (with
// their trailing blanks), dates as 'yyyy-mm-dd' or null, numbers bare. A plain value.

#include <string>
#include <string_view>

#include "platform/core/Date.h"
#include "platform/core/Decimal.h"
#include "platform/core/FixedString.h"

namespace quarn {

class SqlCall {
 public:
  // What stands before the arguments' parenthesis: "NoResultCall DBA.RP_CheckUnapprove",
  // "select DBA.PX_CallReportID", "call DBA.RP_BatchPrint".
  explicit SqlCall(std::string_view head) : text_(head) {}

  // The text as given (the caller clips where the value is clipped).
  SqlCall& Text(std::string_view value);
  // A fixed-width code with all its characters.
  template <size_t N>
  SqlCall& Code(const core::STRING<N>& code) {
    return Text(code.View());
  }
  SqlCall& Number(long long value);
  SqlCall& Number(const core::Decimal& value);
  // 'yyyy-mm-dd', or null for no date.
  SqlCall& Date(core::Date date);
  // GLO:CurrentLogin without its trailing blanks, or as held, all twelve characters.
  SqlCall& Login();
  SqlCall& LoginAsHeld();

  // The head, then the arguments in parentheses.
  std::string Str() const { return text_ + "(" + arguments_ + ")"; }
  operator std::string() const { return Str(); }

 private:
  SqlCall& Add(const std::string& argument);

  std::string text_;
  std::string arguments_;
  bool any_ = false;
};

}  // namespace quarn
