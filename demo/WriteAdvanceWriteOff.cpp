// What the advance windows open on in the demo company: a G/L group of the write-off kind
// with its service item, and the advance rounding write-off's settings (both limits, the
// first entity's purchase invoice type, that item).

#include <string>
#include <utility>

#include "demo/DemoFacts.h"
#include "demo/DemoRows.h"
#include "demo/DemoWriters.h"

namespace demo {

server::Status WriteAdvanceWriteOff() {
  if (server::Status s = WriteSpecialItem(
          {"WRITEOFF", "Advance rounding write-offs", 6, "SRV-ADVROUND", "Advance rounding"});
      !s)
    return s;
  const DemoEntity& first = kEntities[0];
  for (auto [key, value] :
       {std::pair<std::string, std::string>{"APFixAdv_UseAmt", "1"},
        {"APFixAdv_LimitAmt", "1000"},
        {"APFixAdv_UsePct", "1"},
        {"APFixAdv_LimitPct", "10"},
        {"APFixAdv_TrType_" + std::string(first.entityID), TypeCode("PI", first)},
        {"APFixAdv_Item_", "SRV-ADVROUND"}}) {
    if (server::Status s = WriteSetting(key, value); !s) return s;
  }
  return server::Status::Ok();
}

}  // namespace demo
