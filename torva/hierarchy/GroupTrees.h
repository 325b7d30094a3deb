#pragma once
// The two supplier trees' group windows as one table of their particulars: the list's
// and the form's own names and resources, the group table with its record prefix, the
// group number's field and the supplier's field that names a group, the report, whether
// the form asks before a cancel, and the tree's form. Constant data; thread-safe.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "torva/hierarchy/HierarchyNames.h"

namespace torva {

struct GroupTree {
  SupplierTree tree;
  std::string_view list;  // own name and rights key, "TAPSupplierGroupA"
  std::string_view listResource;
  std::string_view form;  // own name, "fAPSupplierGroupA"
  std::string_view formResource;
  std::string_view file;    // "APSUPPLIERGROUPA"
  std::string_view prefix;  // "APS2"
  std::string_view number;  // the group number's field, "GroupA_ID"
  std::string_view reportID;
  std::string_view reportTitle;
  bool confirmCancel;
  void (*showForm)();
};

const GroupTree& GroupTreeOf(SupplierTree tree);
// The group number in this thread's group buffer of the tree.
core::LONG& GroupNumberOf(SupplierTree tree);

}  // namespace torva
