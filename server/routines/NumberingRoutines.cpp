// The numbering routines of the database: RPChangeTRNo(old, new, kind, login) gives an AP
// document another number, in its header and in every row that refers to the document
// by its number (its own allocations follow the header's number by its guard; a journal
// the ledger has not posted follows it here), all in the routine's one transaction. A
// new number that another document carries already is refused, and so is a posted
// document, whose journal carries its number; then nothing changes.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Text.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"

namespace server {
namespace {

constexpr size_t kDocumentNumberLength = 15;  // RPTransHdr.TrNo

// A column that refers to a document by its number. When kinds are named, only the rows
// of those document kinds (the table's TransCode) hold a document number there; the
// column means something else in the others.
struct NumberReference {
  std::string_view table;
  std::string_view column;
  std::vector<int> kinds;
};

// Every place a document number is kept besides the document's own header. A table that
// refers to documents by number adds its columns here.
const std::vector<NumberReference>& NumberReferences() {
  static const std::vector<NumberReference> references = {
      // A purchase return names the invoice whose goods went back.
      {"RPTransHdr", "FromInvoiceNo", {2}},
      // A credit or debit adjustment names the invoice it adjusts, or its couple.
      {"RPTransHdr", "TrManualRef", {11, 32}},
  };
  return references;
}

core::Result<SqlValue> Refused(const std::string& why) {
  return core::Result<SqlValue>::Failure("RPChangeTRNo: " + why);
}

Status RenumberReference(Connection& db, const NumberReference& reference, const std::string& oldNo,
                         const std::string& newNo) {
  std::string column = db.QuoteIdentifier(reference.column);
  std::string sql = "UPDATE " + db.QuoteIdentifier(reference.table) + " SET " + column +
                    " = ? WHERE " + column + " = ?";
  if (!reference.kinds.empty()) {
    std::string kinds;
    for (int kind : reference.kinds) kinds += (kinds.empty() ? "" : ", ") + std::to_string(kind);
    sql += " AND " + db.QuoteIdentifier("TransCode") + " IN (" + kinds + ")";
  }
  std::vector<SqlValue> values{SqlValue::Text(newNo), SqlValue::Text(oldNo)};
  return db.Execute(sql, values);
}

// A journal the ledger has not posted yet is known by its document's number too, in its
// header, lines and their cost-centre splits; a posted one keeps the number it was
// posted under.
Status RenumberJournal(Connection& db, const SqlValue& siteID, const SqlValue& sys,
                       const std::string& oldNo, const std::string& newNo) {
  static const SqlText kJournal(
      "SELECT count(*) FROM {GLTRHdr} WHERE {JournalNo} = ? AND {SourceApp} = 'AP' AND "
      "{SourceSiteID} = ? AND {SourceSys} = ? AND {Posted} = 0");
  std::vector<SqlValue> source{SqlValue::Text(oldNo), siteID, sys};
  auto found = db.Query(kJournal.For(db), source);
  if (!found) return Status::Failure(found.Error());
  if (found->rows.empty() || found->rows[0][0].AsInteger() == 0) return Status::Ok();
  std::vector<SqlValue> numbers{SqlValue::Text(newNo), SqlValue::Text(oldNo)};
  for (const char* table : {"GLTRDtlCC", "GLTRDtl", "GLTRHdr"}) {
    std::string column = db.QuoteIdentifier("JournalNo");
    if (Status s = db.Execute("UPDATE " + db.QuoteIdentifier(table) + " SET " + column +
                                  " = ? WHERE " + column + " = ?",
                              numbers);
        !s) {
      return s;
    }
  }
  return Status::Ok();
}

// The site, Sys and Posted flag of the one document of that number and kind.
core::Result<std::vector<SqlValue>> FindDocument(Connection& db, const std::string& number,
                                                 long long kind) {
  using R = core::Result<std::vector<SqlValue>>;
  std::vector<SqlValue> key{SqlValue::Text(number), SqlValue::Integer(kind)};
  auto documents = db.Query(
      "SELECT " + db.QuoteIdentifier("SiteID") + ", " + db.QuoteIdentifier("Sys") + ", " +
          db.QuoteIdentifier("Posted") + " FROM " +
          db.QuoteIdentifier("RPTransHdr") + " WHERE " + db.QuoteIdentifier("TrNo") + " = ? AND " +
          db.QuoteIdentifier("TransCode") + " = ?",
      key);
  if (!documents) return R::Failure(documents.Error());
  std::string described = "number " + number + " of kind " + std::to_string(kind);
  if (documents->rows.empty()) return R::Failure("there is no document with " + described);
  // Rows refer to a document by its number alone, so two documents of one number could
  // not be told apart in them.
  if (documents->rows.size() > 1) {
    return R::Failure(std::to_string(documents->rows.size()) + " documents carry " + described);
  }
  return R(documents->rows[0]);
}

core::Result<bool> NumberIsUsed(Connection& db, const std::string& number) {
  std::vector<SqlValue> key{SqlValue::Text(number)};
  auto used = db.Query("SELECT count(*) FROM " + db.QuoteIdentifier("RPTransHdr") + " WHERE " +
                           db.QuoteIdentifier("TrNo") + " = ?",
                       key);
  if (!used) return core::Result<bool>::Failure(used.Error());
  return !used->rows.empty() && used->rows[0][0].AsInteger() > 0;
}

core::Result<SqlValue> RPChangeTRNo(RoutineCall& call) {
  using R = core::Result<SqlValue>;
  Connection& db = call.connection;
  std::string oldNo(core::Clip(call.Argument(0).AsText()));
  std::string newNo(core::Clip(call.Argument(1).AsText()));
  long long kind = call.Argument(2).AsInteger();
  std::string login(core::Clip(call.Argument(3).AsText()));
  if (newNo.empty()) return Refused("no new number given");
  if (newNo.size() > kDocumentNumberLength) {
    return Refused("the new number " + newNo + " is longer than " +
                   std::to_string(kDocumentNumberLength) + " characters");
  }

  // Two users giving documents the same new number at one moment: the second waits here
  // and then finds the number taken.
  if (Status locked = db.LockNamed("RPTransHdr.TrNo"); !locked) return R::Failure(locked.Message());
  auto document = FindDocument(db, oldNo, kind);
  if (!document) return Refused(document.Error());
  if ((*document)[2].AsInteger() != 0) {
    return Refused("document " + oldNo + " is posted; it keeps its number until it is unposted");
  }
  if (core::TextEqual(oldNo, newNo)) return SqlValue::Null();
  auto used = NumberIsUsed(db, newNo);
  if (!used) return R::Failure(used.Error());
  if (*used) return Refused("number " + newNo + " is used by another document");

  for (const NumberReference& reference : NumberReferences()) {
    if (Status s = RenumberReference(db, reference, oldNo, newNo); !s) {
      return R::Failure(std::string(reference.table) + "." + std::string(reference.column) + ": " +
                        s.Message());
    }
  }
  if (Status s = RenumberJournal(db, (*document)[0], (*document)[1], oldNo, newNo); !s) {
    return R::Failure("GLTRHdr.JournalNo: " + s.Message());
  }
  std::vector<SqlValue> header{SqlValue::Text(newNo), SqlValue::Text(login), (*document)[0],
                               (*document)[1]};
  Status renumbered = db.Execute(
      "UPDATE " + db.QuoteIdentifier("RPTransHdr") + " SET " + db.QuoteIdentifier("TrNo") +
          " = ?, " + db.QuoteIdentifier("Changed_by") + " = ? WHERE " +
          db.QuoteIdentifier("SiteID") + " = ? AND " + db.QuoteIdentifier("Sys") + " = ?",
      header);
  if (!renumbered) return R::Failure(renumbered.Message());
  return SqlValue::Null();
}

const RoutineRegistration kChangeTRNo({
    .name = "RPChangeTRNo",
    .parameters = {"OldTrNo", "NewTrNo", "TransCode", "LoginID"},
    .body = &RPChangeTRNo,
});

}  // namespace
}  // namespace server
