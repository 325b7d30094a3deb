#pragma once
// The ten segment masters of the supplier trees, segments 1 to 5 of tree A and of tree
// B, as one table of their particulars: the master table and its record prefix (which do
// not follow the segments' numbers), the list's own name, resource, rights key and
// report, the form's own name and resource, whether the segment's codes stand for cost
// centres, and the member's form. Constant data; thread-safe.

#include <span>
#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/records/AP.h"
#include "torva/hierarchy/HierarchyNames.h"

namespace torva {

struct SegmentMember {
  SupplierTree tree;
  int segment;              // 1 to 5
  std::string_view file;    // "APGROUPA1"
  std::string_view prefix;  // "APG4"
  std::string_view list;    // the list's own name, "TAPGroupA1"
  std::string_view listResource;
  std::string_view rightsKey;  // shared by several lists
  std::string_view reportID;
  std::string_view reportTitle;
  std::string_view form;  // the form's own name, "fTAPGroupA1"
  std::string_view formResource;
  bool costCentre;  // the codes are chosen among the cost centres of the linked name
  void (*showForm)(core::SHORT costCentreName);
};

std::span<const SegmentMember> SegmentMembers();
// The member of the tree's segment (1 to 5).
const SegmentMember& SegmentMemberOf(SupplierTree tree, int segment);
// Its place in the table, from 0.
size_t IndexOf(const SegmentMember& member);

// This thread's record buffer of the member's table.
quarn::SegmentCodeFields& CodesOf(const SegmentMember& member);

}  // namespace torva
