#pragma once
// What keeps a group or a segment code of a supplier tree from being deleted: a supplier
// that still belongs to the group, or a group of the tree that still combines the code.
// The refusal names the first of them (by code or number) and how many more there are.
// Asks the database through the pass-through on the calling thread.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/FieldTypes.h"
#include "torva/hierarchy/HierarchyNames.h"

namespace torva {

// The refusal's text, or none when nothing uses it.
std::optional<std::string> GroupInUse(SupplierTree tree, core::LONG group);
std::optional<std::string> SegmentCodeInUse(SupplierTree tree, int segment, std::string_view code);

// Shows the refusal; the update form then ends its delete request cancelled.
void RefuseDelete(const std::string& refusal);

}  // namespace torva
