// The demo's items with what they are counted and booked by: units, unit sets with their
// conversion factors, and the items' G/L groups.

#include "demo/DemoFacts.h"
#include "demo/DemoItems.h"
#include "demo/DemoRows.h"
#include "demo/DemoWriters.h"
#include "platform/quarn/records/IN.h"

namespace demo {
namespace {

// Fills the item master in the order its rows refer to each other: units, the unit sets built from
// them, the G/L groups, and last the items that name a set, a unit and a group by ID. WriteItems
// drives that sequence. WriteSpecialItem adds one more item together with a group of its own and
// relies on unit sets stored earlier, so it belongs after WriteItems. Every row goes through
// AddRow, and the first failing status ends the work and is handed to the caller.
server::Status WriteUnits() {
  struct {
    std::string_view id, description;
  } const units[] = {{"PCS", "Pieces"}, {"BOX", "Box"},  {"KG", "Kilogram"},
                     {"G", "Gram"},     {"RIM", "Ream"}, {"JOB", "Job"}};
  for (const auto& u : units) {
    quarn::INUnit unit;
    unit.UnitID = u.id;
    unit.Description = u.description;
    if (server::Status s = AddRow("INUNIT", unit); !s) return s;
  }
  // Each set's first unit is its base; a factor says how many of the unit make one base
  // unit (twelve pieces make a box).
  struct {
    std::string_view set, description, unit;
    int factor;
  } const sets[] = {{"PCS", "Pieces", "PCS", 1},       {"BOX12", "Box of 12", "BOX", 1},
                    {"BOX12", "Box of 12", "PCS", 12}, {"KG", "Weight", "KG", 1},
                    {"KG", "Weight", "G", 1000},       {"RIM", "Ream", "RIM", 1},
                    {"JOB", "Service", "JOB", 1}};
  std::string_view previous;
  for (const auto& s : sets) {
    // The set's own row is written only when the name changes, so rows of one set must stay next
    // to each other in the table. BOX12 gives one INUNITSET row and two details, BOX with 1 and
    // PCS with 12; a KG row placed between them would make BOX12 be added twice.
    if (s.set != previous) {
      quarn::INUnitSet set;
      set.UnitSetID = s.set;
      set.Description = s.description;
      if (server::Status st = AddRow("INUNITSET", set); !st) return st;
      previous = s.set;
    }
    quarn::INUnitSetDtl detail;
    detail.UnitSetID = s.set;
    detail.UnitID = s.unit;
    detail.Factor = s.factor;
    if (server::Status st = AddRow("INUNITSETDTL", detail); !st) return st;
  }
  return server::Status::Ok();
}

server::Status WriteGroups() {
  struct {
    std::string_view id, description;
    int kind;
  } const groups[] = {{"STOCK", "Stock items", 0},
                      {"SUPPLY", "Office supplies", 0},
                      {"SERVICE", "Services", 0},
                      {"FREIGHT", "Shipping costs", 4},
                      {"ADVANCE", "Advances to suppliers", 1}};
  for (const auto& g : groups) {
    quarn::INGLGroup group;
    group.ID = g.id;
    group.Description = g.description;
    group.X = static_cast<core::SHORT>(g.kind);
    if (server::Status s = AddRow("INGLGROUP", group); !s) return s;
  }
  return server::Status::Ok();
}

}  // namespace

server::Status WriteItems() {
  if (server::Status s = WriteUnits(); !s) return s;
  if (server::Status s = WriteGroups(); !s) return s;
  for (const DemoItem& i : kItems) {
    quarn::INItem item;
    item.ItemID = i.itemID;
    item.Description = i.description;
    item.ItemType = static_cast<core::SHORT>(i.itemType);
    item.UnitSetID = i.unitSetID;
    item.UnitID = i.unitID;
    // Items are bought in the unit they are counted in, so the price below is per that unit and
    // needs no conversion factor.
    item.PurchaseUnit = i.unitID;
    item.PurchasePrice = core::Decimal(i.priceRupiah);
    item.PurchaseCcy = kHomeCurrency;
    item.GL_GroupID = i.glGroup;
    item.Tax_GroupID = i.taxGroup;
    if (server::Status s = AddRow("INITEM", item); !s) return s;
  }
  return server::Status::Ok();
}

// The group is added before the item that points to it. Each call adds its group anew, so two
// special items cannot share a groupID without adding that row twice. No purchase price is set
// here.
server::Status WriteSpecialItem(const SpecialItem& special) {
  quarn::INGLGroup group;
  group.ID = special.groupID;
  group.Description = special.groupDescription;
  group.X = special.kind;
  if (server::Status s = AddRow("INGLGROUP", group); !s) return s;
  quarn::INItem item;
  item.ItemID = special.itemID;
  item.Description = special.itemDescription;
  item.ItemType = kServiceItem;
  // The unit's ID doubles as the set's ID, which fits only units that have a set of the same name:
  // JOB or PCS work, while BOX does not, as its set is called BOX12.
  item.UnitSetID = special.unitID;
  item.UnitID = special.unitID;
  item.PurchaseUnit = special.unitID;
  item.GL_GroupID = special.groupID;
  item.PurchaseCcy = kHomeCurrency;
  item.Tax_GroupID = special.taxGroup;
  return AddRow("INITEM", item);
}

}  // namespace demo
