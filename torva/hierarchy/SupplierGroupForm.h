#pragma once
// The update form of one group of a supplier tree, as the forms of trees A and B share
// it: the group number and description, and one code of each named segment chosen from
// the segment's master (a segment without a name is hidden, so a new group leaves its code
// empty). OK refuses a number longer than the suite's scheme for supplier codes allows
// for the tree; a group that suppliers still belong to is not deleted. Tree B's form asks
// before cancelling an altered group, tree A's does not. Runs on the calling thread.

#include "torva/hierarchy/HierarchyNames.h"

namespace torva {

void ShowSupplierGroupForm(SupplierTree tree);

}  // namespace torva
