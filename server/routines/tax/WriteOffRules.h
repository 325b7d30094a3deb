#pragma once
// What the write-off routines share: the type they write documents of, the limits a rest must keep
// to be written off (its home amount at most an amount, its share of its document's or line's net
// amount at most a percentage, each when ticked), and the period they write in with its closing
// rate and last day. Stateless values and a read on the caller's connection.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/core/Result.h"
#include "server/drivers/Connection.h"
#include "server/routines/Routine.h"
#include "server/routines/ledger/Money.h"

namespace server::tax {

struct WriteOffLimits {
  bool byAmount = false, byPercent = false;
  core::Decimal amount, percent;

  // The rest (its home amount home) of a document or line of net amount net is written off.
  bool Hold(const core::Decimal& home, const core::Decimal& rest, const core::Decimal& net) const;
};

// The arguments every write-off routine begins with: (0, p, e, useAmt, amt, usePct, pct).
struct WriteOffRequest {
  long long period = 0;
  std::string entity;
  WriteOffLimits limits;

  static WriteOffRequest Of(const RoutineCall& call);
  // The entity and the period, bound in that order by the queries of the open rests.
  std::vector<SqlValue> Scope() const;
};

struct WriteOffPeriod {
  long long closingRate = 0;
  std::string end;  // 'yyyy-mm-dd'
};

// A failure unless the type is one of the kind (1 purchase invoice, 11 credit or 32 debit
// adjustment) of the AP side that numbers itself, is no system type, and belongs to the
// entity or to every entity.
Status CheckWriteOffType(Connection& db, const std::string& type, long long kind,
                         const std::string& entity);

// A failure when the period is closed (RefuseClosedPeriod's text), or has no closing rate
// or does not exist ("Closing rate for period p is not available.").
core::Result<WriteOffPeriod> ReadWriteOffPeriod(Connection& db, long long period);

// A run of a write-off once its settings have passed: the period it writes in and the
// rests it may write off, each converted to the home currency at the period's closing rate.
// One per routine call, on its connection.
class WriteOffRun {
 public:
  // Fails as ReadWriteOffPeriod does, or when the home currencies cannot be read.
  static core::Result<WriteOffRun> Open(Connection& db, const WriteOffRequest& request);

  const WriteOffPeriod& Period() const { return period_; }
  // The rest, in its currency, of a document or line of net amount net is written off.
  bool Takes(const core::Decimal& rest, const std::string& currency, const core::Decimal& net);

 private:
  WriteOffRun(WriteOffPeriod period, WriteOffLimits limits, Money money)
      : period_(std::move(period)), limits_(limits), money_(std::move(money)) {}

  WriteOffPeriod period_;
  WriteOffLimits limits_;
  Money money_;
};

}  // namespace server::tax
