// The batch print's routine: RP_BatchPrint(session, site from, site to, entity from,
// entity to, period, login, kind, date from, date to, number from, number to, form-set
// flag, form number, report file, report identifier) gives the session's rows of the work
// table PXBatchPrint: one per document of the kind in the period that lies within every
// range (sites, entities, dates and numbers, both ends included) and is not void, with
// the report file to print it from. With the form-set flag 1 that is the printout form
// of the supplier's form set for the document's entity and type under the form number;
// otherwise the report file passed. A document without a file gets "-", so that the
// dialog can tell the user. Each row names the document by its number and its key (site
// and Sys), as numbers repeat across sites and kinds.

#include <string>
#include <vector>

#include "platform/core/Text.h"
#include "server/routines/RoutineRegistry.h"

namespace server {
namespace {

constexpr const char* kNoPrintoutForm = "-";

enum Argument : size_t {
  kSession,
  kSiteFrom,
  kSiteTo,
  kEntityFrom,
  kEntityTo,
  kPeriod,
  kLogin,
  kKind,
  kDateFrom,
  kDateTo,
  kNumberFrom,
  kNumberTo,
  kUseFormSet,
  kFormNo,
  kReportFile,
  kReportID,
};

// Codes and names travel blank-padded where the module holds them in fixed fields; the
// blanks are padding.
SqlValue ClippedText(const RoutineCall& call, size_t argument) {
  return SqlValue::Text(std::string(core::Clip(call.Argument(argument).AsText())));
}

core::Result<SqlValue> RP_BatchPrint(RoutineCall& call) {
  using R = core::Result<SqlValue>;
  Connection& db = call.connection;
  auto column = [&db](const char* alias, const char* name) {
    return std::string(alias) + "." + db.QuoteIdentifier(name);
  };
  std::string select =
      "SELECT " + column("h", "TrNo") + ", " + column("h", "SiteID") + ", " + column("h", "Sys") +
      ", " + column("f", "ReportFile") + " FROM " + db.QuoteIdentifier("RPTransHdr") +
      " h LEFT JOIN " + db.QuoteIdentifier("APSupplier") + " s ON " + column("s", "SuppID") +
      " = " + column("h", "SuppID") + " LEFT JOIN " + db.QuoteIdentifier("PXForm") + " f ON " +
      column("f", "FormSetID") + " = " + column("s", "FormSetID") + " AND " +
      column("s", "FormSetID") + " <> '' AND " + column("f", "EntityID") + " = " +
      column("h", "EntityID") + " AND " + column("f", "TrType") + " = " + column("h", "TrType") +
      " AND " + column("f", "FormNo") + " = ? WHERE " + column("h", "TransCode") + " = ? AND " +
      column("h", "PeriodID") + " = ? AND coalesce(" + column("h", "Void_") + ", 0) = 0 AND " +
      column("h", "SiteID") + " BETWEEN ? AND ? AND " + column("h", "EntityID") +
      " BETWEEN ? AND ? AND " + column("h", "TrDate") + " BETWEEN ? AND ? AND " +
      column("h", "TrNo") + " BETWEEN ? AND ? ORDER BY " + column("h", "TrNo") + ", " +
      column("h", "SiteID") + ", " + column("h", "Sys");
  std::vector<SqlValue> filters{
      SqlValue::Integer(call.Argument(kFormNo).AsInteger()),
      SqlValue::Integer(call.Argument(kKind).AsInteger()),
      SqlValue::Integer(call.Argument(kPeriod).AsInteger()),
      ClippedText(call, kSiteFrom),
      ClippedText(call, kSiteTo),
      ClippedText(call, kEntityFrom),
      ClippedText(call, kEntityTo),
      ClippedText(call, kDateFrom),
      ClippedText(call, kDateTo),
      ClippedText(call, kNumberFrom),
      ClippedText(call, kNumberTo),
  };
  auto documents = db.Query(select, filters);
  if (!documents) return R::Failure(documents.Error());

  bool useFormSet = call.Argument(kUseFormSet).AsInteger() == 1;
  std::string reportFile(core::Clip(call.Argument(kReportFile).AsText()));
  std::string insert = "INSERT INTO " + db.QuoteIdentifier("PXBatchPrint") + " (" +
                       db.QuoteIdentifier("SessionID") + ", " + db.QuoteIdentifier("TRNo") + ", " +
                       db.QuoteIdentifier("SiteID") + ", " + db.QuoteIdentifier("ReportFile") +
                       ", " + db.QuoteIdentifier("Sys") + ") VALUES (?, ?, ?, ?, ?)";
  for (const SqlRow& document : documents->rows) {
    std::string file = useFormSet ? std::string(core::Clip(document[3].AsText())) : reportFile;
    std::vector<SqlValue> row{SqlValue::Integer(call.Argument(kSession).AsInteger()),
                              SqlValue::Text(std::string(core::Clip(document[0].AsText()))),
                              SqlValue::Text(std::string(core::Clip(document[1].AsText()))),
                              SqlValue::Text(file.empty() ? kNoPrintoutForm : file),
                              SqlValue::Integer(document[2].AsInteger())};
    if (Status s = db.Execute(insert, row); !s) return R::Failure(s.Message());
  }
  return SqlValue::Null();
}

const RoutineRegistration kBatchPrint({
    .name = "RP_BatchPrint",
    .parameters = {"SessionID", "SiteID1", "SiteID2", "Entity1", "Entity2", "PeriodID", "LoginID",
                   "TransCode", "FromDate", "ToDate", "FromTrNo", "ToTrNo", "UseFormSet", "FormNo",
                   "ReportFile", "ReportID"},
    .body = &RP_BatchPrint,
});

}  // namespace
}  // namespace server
