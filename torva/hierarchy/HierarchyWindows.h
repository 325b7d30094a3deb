#pragma once
// The windows of the supplier hierarchy: the level names of the two supplier trees, the
// groups of each tree, and the master lists of the trees' ten segments with their forms.
// Each is a window procedure that runs on the calling thread and leaves its outcome in
// GlobalResponse.

#include "platform/core/FieldTypes.h"

namespace torva {

// The one row of names of the trees and their segments, and its form (which always edits
// that row, inserting it when the table is empty).
void TAPTABLENAMES();
void FAPTABLENAMES();

// The groups of tree A and of tree B, and their update forms for the request in
// GlobalRequest (the group in the tree's group buffer).
void TAPSUPPLIERGROUPA();
void FAPSUPPLIERGROUPA();
void TAPSUPPLIERGROUPB();
void FAPSUPPLIERGROUPB();

// The codes of segments 1 to 5 of tree A and of tree B.
void TAPGROUPA1();
void TAPGROUPA2();
void TAPGROUPA3();
void TAPGROUPA4();
void TAPGROUPA5();
void TAPGROUPB1();
void TAPGROUPB2();
void TAPGROUPB3();
void TAPGROUPB4();
void TAPGROUPB5();

// The update forms of one code of a segment, with the number of the cost-centre name the
// level names link to the segment, as its list hands it over (a SHORT).
void FTAPGROUPA1(core::SHORT costCentreName);
void FTAPGROUPA2(core::SHORT costCentreName);
void FTAPGROUPA3(core::SHORT costCentreName);
void FTAPGROUPA4(core::SHORT costCentreName);
void FTAPGROUPA5(core::SHORT costCentreName);
void FTAPGROUPB1(core::SHORT costCentreName);
void FTAPGROUPB2(core::SHORT costCentreName);
void FTAPGROUPB3(core::SHORT costCentreName);
void FTAPGROUPB4(core::SHORT costCentreName);
void FTAPGROUPB5(core::SHORT costCentreName);

}  // namespace torva
