// dba_list(x), the aggregate the views write where the suite's database has list(x): the
// group's values that are not null, without trailing blanks, joined by commas in the
// order the rows come.

#include <memory>
#include <string>

#include "platform/core/Text.h"
#include "server/routines/RoutineRegistry.h"

namespace server {
namespace {

class ListState : public AggregateState {
 public:
  Status Step(std::span<const SqlValue> arguments) override {
    if (arguments.empty() || arguments[0].IsNull()) return Status::Ok();
    if (any_) list_ += ',';
    list_ += core::Clip(arguments[0].AsText());
    any_ = true;
    return Status::Ok();
  }
  core::Result<SqlValue> Finish() override {
    return any_ ? SqlValue::Text(list_) : SqlValue::Null();
  }

 private:
  std::string list_;
  bool any_ = false;
};

const char* kPostgresStep = R"sql(
CREATE OR REPLACE FUNCTION dba_list_step(text, text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN $2 IS NULL THEN $1 WHEN $1 IS NULL THEN rtrim($2) ELSE $1 || ',' || rtrim($2) END
$$)sql";

const char* kPostgresAggregate = R"sql(
CREATE OR REPLACE AGGREGATE dba_list(text) (SFUNC = dba_list_step, STYPE = text))sql";

const AggregateRegistration kList({
    .name = "dba_list",
    .argumentCount = 1,
    .start = [] { return std::make_unique<ListState>(); },
    .postgresDefinitions = {kPostgresStep, kPostgresAggregate},
});

}  // namespace
}  // namespace server
