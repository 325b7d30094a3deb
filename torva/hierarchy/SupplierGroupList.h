#pragma once
// The list of the groups of one supplier tree, as the lists of trees A and B share it:
// the group number, its description and its five segment codes, the tree's name as the
// caption and each segment's name as the header of its column (a segment without a name
// has its column hidden), Insert, Change and Delete through the tree's form, and Print.
// The names are read once, when the list opens. Runs on the calling thread.

#include "torva/hierarchy/HierarchyNames.h"

namespace torva {

void ShowSupplierGroupList(SupplierTree tree);

}  // namespace torva
