#pragma once
// What the supplier inquiries' windows share: the drop lists of the period (every period)
// and the entity (the login's entities), each writing its choice to the window's
// Loc:PeriodID or Loc:EntityID; the supplier read again by the key its caller left; the
// descriptions the drop lists show for a choice; and the amount columns of the currency
// basis shown at their width, the others' hidden. On the window's thread.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FieldTypes.h"
#include "torva/frame/WindowProfile.h"

namespace runtime {
class Control;
}

namespace torva {

std::vector<DropListProfile> PeriodAndEntityDropLists(std::string_view periodControl,
                                                      std::string_view entityControl);

// The supplier in the APSupplier buffer read again by its SuppID; a failed read keeps what
// the caller left.
void ReadSupplierAgain();

// The descriptions of the period and the entity, or "" for one without a row.
std::string PeriodDescription(core::LONG period);
std::string EntityDescription(std::string_view entity);

// The columns (numbered from 1) of each basis, the first basis first: those of `basis`
// (from 1) at the width, the others at 0, all of them in the amount picture.
void ShowBasisColumns(runtime::Control& list, int basis,
                      const std::vector<std::vector<size_t>>& columnsOfBasis, int width = 80);

}  // namespace torva
