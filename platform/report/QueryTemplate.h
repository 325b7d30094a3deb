#pragma once
// A data query as a report writes it: SQL text with named parameter places, {Name} or
// :Name. Parsing finds the places with a small tokenizer (quoted texts, quoted names and
// comments are left alone, "::" casts are no places), so that the engine binds values at
// those places and never writes them into the text. Immutable after parsing.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "platform/report/BoundQuery.h"

namespace report {

class QueryTemplate {
 public:
  // Fails on a quoted text or comment that is not closed.
  static core::Result<QueryTemplate> Parse(std::string_view sql);

  const std::string& Sql() const { return sql_; }
  // The parameter names at the places, in order, as written (a name may repeat).
  const std::vector<std::string>& Names() const { return names_; }
  // Names written as {Name} inside a quoted text: not places, and a likely mistake when
  // they name a parameter (the value would never reach the query).
  const std::vector<std::string>& NamesInQuotedText() const { return quotedNames_; }

  // The query with the value of each place, given its name, ready for a row source.
  BoundQuery Bind(const std::function<BoundParameter(const std::string& name)>& value) const;

 private:
  std::string sql_;
  std::vector<std::string> pieces_;
  std::vector<std::string> names_;
  std::vector<std::string> quotedNames_;
};

}  // namespace report
