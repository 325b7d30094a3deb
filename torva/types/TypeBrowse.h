#pragma once
// The SQL browse of the transaction-type lists: the rows of RPTRType under the list's
// side filter, in the columns both lists share (type, description, document kind,
// approval set, tax calculation, system flag, entity), with the numbering method and,
// for the list of both sides, the side kept beside them; the search entry and the update,
// Select and Exit buttons. The record buffer follows the selected row, so the list's
// buttons read the selected type from RPT1. Plain data; thread-safe.

#include <string>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/browse/BrowseProfile.h"

namespace torva {

quarn::BrowseProfile TypeBrowseProfile(bool withSide, std::string globalFilter);

// Whether the type's numbering draws numbers (every method but manual).
bool DrawsNumbers(const core::STRING<1>& numbering);

}  // namespace torva
