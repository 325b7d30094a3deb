#pragma once
// The level names of the supplier trees as the hierarchy's windows read them from the one
// row of APTableNames (its APT buffer): the name of each tree, of each tree's five
// segments, and the cost-centre name each segment is linked to. A blank name (empty or
// only blanks) is a tree or segment that is not used. On the calling thread's buffer.

#include <string>
#include <string_view>

#include "platform/core/FieldTypes.h"

namespace torva {

enum class SupplierTree { A, B };

inline constexpr int kSegmentsPerTree = 5;

// The first row of the table in the buffer; false, with the buffer cleared, when the
// table holds none or cannot be read.
bool ReadFirstHierarchyNames();
// The row with ID 1, read by its key; false when it cannot be read.
bool ReadHierarchyNamesRow();

bool IsBlankName(std::string_view name);

// In the APT buffer; segment from 1 to 5.
core::CSTRING<26>& TreeName(SupplierTree tree);
core::CSTRING<26>& SegmentName(SupplierTree tree, int segment);
core::LONG& SegmentLink(SupplierTree tree, int segment);

// "A" or "B", as the trees' fields and tables are named.
std::string_view TreeLetter(SupplierTree tree);

}  // namespace torva
