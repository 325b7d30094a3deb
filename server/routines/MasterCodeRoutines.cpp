// The routines of the database that guard and draw the codes of the suite's master tables:
// PX_CheckPunctuation(code) answers 1 when a code holds a character the suite does not
// allow in codes (the apostrophe, the double quote, the blank), else 0; and
// PXGetNewMasterID(master, entity, site, name, code, group A, group B, -, -, tree A,
// tree B, ten more) draws the next automatic code of a master table by its scheme, the
// row of PXSetupAutomaticID for the master.
//
// A scheme is up to five segments, each a name and a length (0: no length), written one
// after the other:
//   - a segment named like tree A or tree B (the hierarchy's captions) holds the group
//     number of that tree, with leading zeros up to its length;
//   - "Entity", "Site", "Name" and "Code" hold the entity, the site, the name's letters and
//     digits in capitals, and the code given by the caller, cut to the length;
//   - a segment without a name holds the running number of the codes that share what comes
//     before it, with leading zeros up to its length (more digits when it has run past);
//   - any other name is written as it stands, cut to the length (a fixed prefix).
// The running number lives in PXMasterIDCounter and is drawn in one statement, so that
// two clerks drawing at the same moment never get the same code, on either engine; a code
// that the master table holds already (typed by hand) is skipped.

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Text.h"
#include "server/drivers/Counter.h"
#include "server/routines/RoutineRegistry.h"

namespace server {
namespace {

using R = core::Result<SqlValue>;

constexpr size_t kSegments = 5;
// A running number gives up after this many codes in a row that exist already.
constexpr int kMostSkipped = 1000;

bool HasForbiddenCharacter(std::string_view code) {
  return core::Clip(code).find_first_of("'\" ") != std::string_view::npos;
}

R PX_CheckPunctuation(RoutineCall& call) {
  return R(SqlValue::Integer(HasForbiddenCharacter(call.Argument(0).AsText()) ? 1 : 0));
}

const RoutineRegistration kCheckPunctuation({
    .name = "PX_CheckPunctuation",
    .parameters = {"Code"},
    .body = &PX_CheckPunctuation,
});

// The master tables whose drawn codes are checked against the codes they hold.
struct MasterTable {
  std::string_view masterID;
  std::string_view table;
  std::string_view codeColumn;
};
constexpr MasterTable kMasterTables[] = {{"APSupplier", "APSupplier", "SuppID"}};

struct Segment {
  std::string name;
  long long length = 0;
};

// What the caller knows of the new row, by the arguments' places.
struct NewRow {
  std::string masterID, entity, site, name, code, groupA, groupB, treeA, treeB;
};

NewRow RowOf(const RoutineCall& call) {
  auto text = [&call](size_t i) { return std::string(core::Clip(call.Argument(i).AsText())); };
  return NewRow{text(0), text(1), text(2), text(3), text(4), text(5), text(6), text(9), text(10)};
}

core::Result<std::vector<Segment>> SchemeOf(Connection& db, const std::string& masterID) {
  using S = core::Result<std::vector<Segment>>;
  std::string columns;
  for (size_t i = 1; i <= kSegments; ++i) {
    columns += (i > 1 ? ", " : "") + db.QuoteIdentifier("SegmentName" + std::to_string(i)) + ", " +
               db.QuoteIdentifier("SegmentLength" + std::to_string(i));
  }
  std::vector<SqlValue> key{SqlValue::Text(masterID)};
  auto scheme = db.Query("SELECT " + columns + " FROM " + db.QuoteIdentifier("PXSetupAutomaticID") +
                             " WHERE " + db.QuoteIdentifier("masterID") + " = ?",
                         key);
  if (!scheme) return S::Failure(scheme.Error());
  if (scheme->rows.empty()) {
    return S::Failure("PXGetNewMasterID: there is no automatic numbering scheme for " + masterID);
  }
  std::vector<Segment> segments;
  const SqlRow& row = scheme->rows[0];
  for (size_t i = 0; i < kSegments; ++i) {
    Segment segment{std::string(core::Clip(row[2 * i].AsText())), row[2 * i + 1].AsInteger()};
    if (segment.name.empty() && segment.length <= 0) continue;  // an unused segment
    segments.push_back(std::move(segment));
  }
  return S(std::move(segments));
}

std::string WithZeros(const std::string& digits, long long length) {
  if (static_cast<long long>(digits.size()) >= length) return digits;
  return std::string(static_cast<size_t>(length) - digits.size(), '0') + digits;
}

std::string CutTo(const std::string& text, long long length) {
  return length > 0 ? core::Sub(text, 1, static_cast<int>(length)) : text;
}

std::string LettersAndDigits(const std::string& text) {
  std::string kept;
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      kept += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  return kept;
}

// The text of a segment that is no running number.
std::string FixedText(const Segment& segment, const NewRow& row) {
  if (!row.treeA.empty() && core::TextEqual(segment.name, row.treeA)) {
    return WithZeros(row.groupA, segment.length);
  }
  if (!row.treeB.empty() && core::TextEqual(segment.name, row.treeB)) {
    return WithZeros(row.groupB, segment.length);
  }
  if (core::EqualsIgnoreCase(segment.name, "Entity")) return CutTo(row.entity, segment.length);
  if (core::EqualsIgnoreCase(segment.name, "Site")) return CutTo(row.site, segment.length);
  if (core::EqualsIgnoreCase(segment.name, "Name")) {
    return CutTo(LettersAndDigits(row.name), segment.length);
  }
  if (core::EqualsIgnoreCase(segment.name, "Code")) return CutTo(row.code, segment.length);
  return CutTo(segment.name, segment.length);
}

core::Result<bool> CodeIsUsed(Connection& db, const std::string& masterID,
                              const std::string& code) {
  for (const MasterTable& master : kMasterTables) {
    if (!core::EqualsIgnoreCase(master.masterID, masterID)) continue;
    std::vector<SqlValue> key{SqlValue::Text(code)};
    auto used = db.Query("SELECT count(*) FROM " + db.QuoteIdentifier(master.table) + " WHERE " +
                             db.QuoteIdentifier(master.codeColumn) + " = ?",
                         key);
    if (!used) return core::Result<bool>::Failure(used.Error());
    return !used->rows.empty() && used->rows[0][0].AsInteger() > 0;
  }
  return false;
}

R PXGetNewMasterID(RoutineCall& call) {
  Connection& db = call.connection;
  NewRow row = RowOf(call);
  auto scheme = SchemeOf(db, row.masterID);
  if (!scheme) return R::Failure(scheme.Error());
  // The texts before and after the running number; a scheme without segments is a running
  // number alone.
  std::string before, after;
  const Segment* running = nullptr;
  Segment whole{"", 0};
  if (scheme->empty()) running = &whole;
  for (const Segment& segment : *scheme) {
    if (segment.name.empty() && !running) {
      running = &segment;
    } else {
      (running ? after : before) += FixedText(segment, row);
    }
  }
  if (!running) {
    auto used = CodeIsUsed(db, row.masterID, before);
    if (!used) return R::Failure(used.Error());
    if (*used) {
      return R::Failure("PXGetNewMasterID: the code " + before + " of " + row.masterID +
                        " exists already, and its scheme has no running number");
    }
    return R(SqlValue::Text(before));
  }
  const CounterTable counters{"PXMasterIDCounter", "NextNo", {"MasterID", "Prefix"}};
  std::vector<SqlValue> key{SqlValue::Text(row.masterID), SqlValue::Text(before)};
  for (int skipped = 0; skipped < kMostSkipped; ++skipped) {
    auto number = DrawCounter(db, counters, key);
    if (!number) return R::Failure(number.Error());
    std::string code = before + WithZeros(std::to_string(*number), running->length) + after;
    auto used = CodeIsUsed(db, row.masterID, code);
    if (!used) return R::Failure(used.Error());
    if (!*used) return R(SqlValue::Text(code));
  }
  return R::Failure("PXGetNewMasterID: the next " + std::to_string(kMostSkipped) + " codes of " +
                    row.masterID + " after " + before + " exist already");
}

std::vector<std::string> NewMasterIDParameters() {
  std::vector<std::string> names = {"MasterID", "EntityID", "SiteID",  "Name",  "Code", "GroupA",
                                    "GroupB",   "Unused1",  "Unused2", "TreeA", "TreeB"};
  for (int i = 1; i <= 10; ++i) names.push_back("Spare" + std::to_string(i));
  return names;
}

const RoutineRegistration kNewMasterID({
    .name = "PXGetNewMasterID",
    .parameters = NewMasterIDParameters(),
    .body = &PXGetNewMasterID,
});

}  // namespace
}  // namespace server
