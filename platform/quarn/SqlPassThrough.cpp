#include "platform/quarn/SqlPassThrough.h"

#include "platform/quarn/DummyTotalsView.h"
#include "platform/quarn/PassThroughCarrier.h"
#include "platform/quarn/records/PX.h"
#include "platform/records/Record.h"
#include "server/PassThrough.h"

namespace quarn {

bool SendStatement(std::string_view sql, const SqlFailure& failure) {
  PassThroughCarrier carrier;
  records::ClearRecord(DUM());
  if (!carrier.Ready()) return false;
  server::Status status = server::PassThrough::Execute(sql);
  if (!status) {
    failure.Show(status.Message());
    return false;
  }
  return true;
}

core::LONG QueryCount(std::string_view sql, const SqlFailure& failure) {
  DummyTotalsView({dummy::kCount}).Query(sql, failure);
  return DUM().Long1;
}

std::optional<core::LONG> AskCount(std::string_view sql, const SqlFailure& failure) {
  if (!DummyTotalsView({dummy::kCount}).Query(sql, failure)) return std::nullopt;
  return DUM().Long1;
}

std::optional<std::vector<core::LONG>> AskCounts(std::string_view sql,
                                                  const SqlFailure& failure) {
  std::vector<core::LONG> counts;
  if (!DummyTotalsView({dummy::kCount}).QueryEach(sql, [&counts] { counts.push_back(DUM().Long1); },
                                                  failure))
    return std::nullopt;
  return counts;
}

std::string QueryText(std::string_view sql, const SqlFailure& failure) {
  DummyTotalsView({dummy::kText}).Query(sql, failure);
  return DUM().String1.Str();
}

core::Decimal QueryNumber(std::string_view sql, const SqlFailure& failure) {
  DummyTotalsView({dummy::kNumber}).Query(sql, failure);
  return DUM().Decimal1;
}

core::Date QueryDate(std::string_view sql, const SqlFailure& failure) {
  DummyTotalsView({dummy::kDate}).Query(sql, failure);
  return DUM().Date1;
}

}  // namespace quarn
