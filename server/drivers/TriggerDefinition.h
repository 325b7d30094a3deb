#pragma once
// A row trigger of one table as the engines make it: when it fires (before or after an
// insert, an update of some columns, or a delete) and what it does, step by step: refuse
// the write with a message, or run a statement. Conditions, messages and statements are
// SQL valid on both engines, naming the row as NEW and OLD. Each driver writes the
// engine's own trigger from it (Connection::TriggerTexts). A plain value type.

#include <string>
#include <vector>

namespace server {

struct TriggerStep {
  enum class Kind { Refuse, RefuseFound, Run };
  Kind kind = Kind::Run;
  // Refuse: the write fails with the text `message` evaluates to (an SQL expression)
  // when `condition` holds. RefuseFound: the write fails with the text `message`
  // evaluates to unless it is null, so that one look-up finds both whether and why
  // (a statement costs the engine its start-up however little it reads).
  std::string condition = {};
  std::string message = {};
  // Run: an INSERT, UPDATE or DELETE statement.
  std::string sql = {};

  static TriggerStep Refusal(std::string condition, std::string message) {
    return {Kind::Refuse, std::move(condition), std::move(message), {}};
  }
  static TriggerStep RefusalFound(std::string message) {
    return {Kind::RefuseFound, {}, std::move(message), {}};
  }
  static TriggerStep Statement(std::string sql) { return {Kind::Run, {}, {}, std::move(sql)}; }
};

struct TriggerDefinition {
  enum class Timing { Before, After };
  enum class Event { Insert, Update, Delete };

  std::string name;   // unique in the schema: "torva_h1_before_update"
  std::string table;  // as the records name it: "RPTransHdr"
  Timing timing = Timing::Before;
  Event event = Event::Insert;
  // An update trigger fires when a statement sets one of these columns (all when empty).
  std::vector<std::string> columns = {};
  std::vector<TriggerStep> steps = {};
};

}  // namespace server
