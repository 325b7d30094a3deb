#include "server/lines/TaxLineWrites.h"

namespace server::lines {

std::vector<TaxLineWrite> TaxLineWrites(const std::vector<TaxLinePlan>& plan,
                                        const std::map<std::string, core::Decimal>& existing,
                                        ZeroTaxLines zeros) {
  std::vector<TaxLineWrite> writes;
  for (const TaxLinePlan& type : plan) {
    auto found = existing.find(type.typeID);
    if (found != existing.end()) {
      if (found->second != type.amount) {
        writes.push_back({TaxLineWrite::Kind::Update, type.typeID, type.amount});
      }
    } else if (!type.amount.IsZero() || zeros == ZeroTaxLines::Inserted) {
      writes.push_back({TaxLineWrite::Kind::Insert, type.typeID, type.amount});
    }
  }
  return writes;
}

}  // namespace server::lines
