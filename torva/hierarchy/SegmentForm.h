#pragma once
// The update form of one code of a segment of a supplier tree, as the ten segment forms
// share it: the code and its description, and for a tree's first segment the cost centre
// the code stands for, chosen among the open cost centres of the cost-centre name the
// code belongs to. A new code belongs to the cost-centre name the level names link to the
// segment, whole as they hold it (the SHORT a list hands over cannot carry every number,
// so it counts only when the table has no names row); a code that a group of the tree
// still combines is not deleted. The tab shows the segment's name. Runs on the calling
// thread.

#include "platform/core/FieldTypes.h"
#include "torva/hierarchy/HierarchyNames.h"

namespace torva {

void ShowSegmentForm(SupplierTree tree, int segment, core::SHORT costCentreName);

}  // namespace torva
