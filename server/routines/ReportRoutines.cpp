// The report routines of the database, over its registry of print-button reports
// (PX_PrintButtonReportFile): the report file of a report identifier, the caption of the
// buttons that print it, and the print permission a document print hands to the preview.
// The module sends the identifier blank-padded to its 32 characters; the registry keys it
// without the blanks.

#include <optional>
#include <string>

#include "platform/core/Text.h"
#include "server/routines/RoutineRegistry.h"

namespace server {
namespace {

// The column of the identifier's registry row, or nothing when there is no such row.
core::Result<std::optional<SqlValue>> RegistryColumn(RoutineCall& call, const char* column) {
  using R = core::Result<std::optional<SqlValue>>;
  Connection& db = call.connection;
  std::string sql = "SELECT " + db.QuoteIdentifier(column) + " FROM " +
                    db.QuoteIdentifier("PX_PrintButtonReportFile") + " WHERE " +
                    db.QuoteIdentifier("ReportID") + " = ?";
  std::vector<SqlValue> key{SqlValue::Text(std::string(core::Trim(call.Argument(0).AsText())))};
  auto found = db.Query(sql, key);
  if (!found) return R::Failure(found.Error());
  if (found->rows.empty()) return R(std::nullopt);
  return R(found->rows[0][0]);
}

core::Result<SqlValue> RegistryText(RoutineCall& call, const char* column) {
  auto value = RegistryColumn(call, column);
  if (!value) return core::Result<SqlValue>::Failure(value.Error());
  if (!*value) return SqlValue::Null();
  return SqlValue::Text(std::string(core::Clip((*value)->AsText())));
}

// The report file the engine prints the report from.
core::Result<SqlValue> PX_CallReportID(RoutineCall& call) {
  return RegistryText(call, "ReportFile");
}

// The caption of the print buttons that print the report.
core::Result<SqlValue> PX_LabelReportID(RoutineCall& call) {
  return RegistryText(call, "Label");
}

// The print permission of a document print: the registry keeps one per report, for
// every document, application and print kind (2 the first form, 3 the others); a report
// without a row may not be printed from its preview (0).
core::Result<SqlValue> PX_PermissionReportID(RoutineCall& call) {
  auto value = RegistryColumn(call, "Permission");
  if (!value) return core::Result<SqlValue>::Failure(value.Error());
  return SqlValue::Integer(*value ? (*value)->AsInteger() : 0);
}

const RoutineRegistration kCallReportID({
    .name = "PX_CallReportID",
    .parameters = {"ReportID"},
    .body = &PX_CallReportID,
});

const RoutineRegistration kLabelReportID({
    .name = "PX_LabelReportID",
    .parameters = {"ReportID"},
    .body = &PX_LabelReportID,
});

const RoutineRegistration kPermissionReportID({
    .name = "PX_PermissionReportID",
    .parameters = {"ReportID", "TrNo", "App", "PrintKind"},
    .body = &PX_PermissionReportID,
});

}  // namespace
}  // namespace server
