#pragma once
// The list of the codes of one segment of a supplier tree, as the ten segment lists share
// it: the code and its description (and for a tree's first segment the cost centre it
// stands for), the segment's name as the caption, Insert, Change and Delete through the
// segment's form, which gets the segment's cost-centre name from the level names, and
// Print. The names are read once, when the list opens. Runs on the calling thread.

#include "torva/hierarchy/HierarchyNames.h"

namespace torva {

void ShowSegmentList(SupplierTree tree, int segment);

}  // namespace torva
