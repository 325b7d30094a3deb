#pragma once
// What the write-off routines share: the type they write documents of, the limits a rest must keep
// to be written off (its home amount at most an amount, its share of its document's or line's net
// amount at most a percentage, each when ticked), and the period they write in with its closing
// rate and last day. Stateless values and a read on the caller's connection.

#include <string>

#include "platform/core/Decimal.h"
#include "platform/core/Result.h"
#include "server/drivers/Connection.h"

namespace server::tax {

struct WriteOffLimits {
  bool byAmount = false, byPercent = false;
  core::Decimal amount, percent;

  // The rest (its home amount home) of a document or line of net amount net is written off.
  bool Hold(const core::Decimal& home, const core::Decimal& rest, const core::Decimal& net) const;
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

// A failure ("Closing rate for period p is not available.") when the period has none or
// does not exist.
core::Result<WriteOffPeriod> ReadWriteOffPeriod(Connection& db, long long period);

}  // namespace server::tax
