#include "torva/hierarchy/GroupTrees.h"

#include "platform/quarn/records/AP.h"
#include "torva/hierarchy/HierarchyWindows.h"

namespace torva {
namespace {

// Both lists print under tree A's title. The supplier's field naming its group of a tree
// is called as the group number is (APSupplier.GroupA_ID).
constexpr GroupTree kTreeA{SupplierTree::A,
                           "TAPSupplierGroupA",
                           "torva$torva002",
                           "fAPSupplierGroupA",
                           "torva$torva003",
                           "APSUPPLIERGROUPA",
                           "APS2",
                           "GroupA_ID",
                           "1010028",
                           "Master Supplier Group A",
                           false,
                           &FAPSUPPLIERGROUPA};
constexpr GroupTree kTreeB{SupplierTree::B,
                           "TAPSupplierGroupB",
                           "torva$torva014",
                           "fAPSupplierGroupB",
                           "torva$torva015",
                           "APSUPPLIERGROUPB",
                           "APS3",
                           "GroupB_ID",
                           "1010029",
                           "Master Supplier Group A",
                           true,
                           &FAPSUPPLIERGROUPB};

}  // namespace

const GroupTree& GroupTreeOf(SupplierTree tree) {
  return tree == SupplierTree::A ? kTreeA : kTreeB;
}

core::LONG& GroupNumberOf(SupplierTree tree) {
  return tree == SupplierTree::A ? quarn::APS2().GroupA_ID : quarn::APS3().GroupB_ID;
}

}  // namespace torva
