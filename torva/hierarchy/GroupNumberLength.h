#pragma once
// The longest group number a supplier tree may have: the suite draws supplier codes from
// up to five named segments of fixed lengths (the scheme row "APSupplier" of
// PXSetupAutomaticID), and the first scheme segment that bears the tree's name and is
// shorter than the number written out (a minus sign counts) limits it. Names compare with
// letter case, trailing blanks aside; a length of 0 limits nothing. Runs on the calling
// thread's buffers.

#include <optional>
#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/records/PX.h"
#include "torva/hierarchy/HierarchyNames.h"

namespace torva {

// The length of the scheme segment the number exceeds, if any.
std::optional<int> ExceededSchemeLength(const quarn::PXSetupAutomaticID& scheme,
                                        std::string_view treeName, core::LONG number);

// The same with the scheme row and the names row read now; a missing scheme row is a
// scheme without segments, and without a names row there is nothing to check.
std::optional<int> ExceededGroupNumberLength(SupplierTree tree, core::LONG number);

}  // namespace torva
