#include "platform/quarn/DummyTotalsView.h"

#include <stdexcept>

#include "platform/quarn/PassThroughCarrier.h"
#include "platform/quarn/records/PX.h"
#include "platform/records/FieldRef.h"
#include "platform/records/FileDefinition.h"
#include "platform/records/Record.h"
#include "server/PassThrough.h"

namespace quarn {
namespace {

const records::FileDefinition& Carrier() {
  static const records::FileDefinition* file = records::FindFile("DUMMYTOTALS");
  return *file;
}

// The column's value as the projected field takes it; empty when the field keeps its
// cleared value (a null), or the reason when the value does not fit.
bool Assign(int field, const server::SqlValue& value, std::string& error) {
  if (value.IsNull()) return true;
  DummyTotals& dum = DUM();
  switch (field) {
    case dummy::kText:
      // The carrier holds 254 characters of a longer text, as its field does.
      dum.String1.AssignCut(value.AsText());
      return true;
    case dummy::kDate: {
      std::optional<core::Date> date = core::Date::FromIso(value.AsText());
      if (!date) {
        error = "DUM:Date1: '" + value.AsText() + "' is not a date";
        return false;
      }
      dum.Date1 = *date;
      return true;
    }
    default: {
      const records::FileDefinition& file = Carrier();
      core::Value number =
          value.IsText() ? core::Value(value.AsText()) : core::Value(value.AsDecimal());
      return records::FieldRef(file, field - 1).Set(number, error);
    }
  }
}

}  // namespace

DummyTotalsView::DummyTotalsView(std::initializer_list<int> fields) : fields_(fields) {
  int count = static_cast<int>(Carrier().layout->Fields().size());
  for (int f : fields_) {
    if (f < 1 || f > count) {
      throw std::invalid_argument("DummyTotals has no field " + std::to_string(f));
    }
  }
}

bool DummyTotalsView::Query(std::string_view sql, const SqlFailure& failure) const {
  return QueryEach(sql, [] {}, failure, true);
}

bool DummyTotalsView::QueryEach(std::string_view sql, const std::function<void()>& row,
                                const SqlFailure& failure) const {
  return QueryEach(sql, row, failure, false);
}

bool DummyTotalsView::QueryEach(std::string_view sql, const std::function<void()>& each,
                                const SqlFailure& failure, bool firstOnly) const {
  PassThroughCarrier carrier;
  records::ClearRecord(DUM());
  if (!carrier.Ready()) return false;
  auto result = server::PassThrough::Query(sql);
  if (!result) {
    failure.Show(result.Error());
    return false;
  }
  for (const server::SqlRow& row : result->rows) {
    records::ClearRecord(DUM());
    for (size_t i = 0; i < fields_.size() && i < row.size(); ++i) {
      std::string error;
      if (!Assign(fields_[i], row[i], error)) {
        records::ClearRecord(DUM());
        failure.Show(error);
        return false;
      }
    }
    each();
    if (firstOnly) break;
  }
  return true;
}

}  // namespace quarn
