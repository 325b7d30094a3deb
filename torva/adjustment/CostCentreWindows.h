#pragma once
// The windows both adjustment forms open for the document in the RPTransHdr buffer: the
// cost-centre split of its contra account with its line form, choice window and pickers,
// the change of a stored adjustment's taxable amount, and the filtered contra-account
// picker. Each runs on the calling thread and uses its record buffers.

#include "platform/core/FieldTypes.h"

namespace torva {

// The split of the document's taxable amount over the cost centres of its contra account
// (GLCOA buffer), by cost-centre number; edit flag 0 only shows it.
void APTrCCDtl(core::SHORT editFlag);
// The update form of one line of the split, for the request in GlobalRequest.
void fAPTRCCDtl(core::SHORT editFlag);
// The choice of the cost-centre IDs of the highlighted number with their shares, over the
// document's work rows.
void fShowAllCCID_AP();
// The cost-centre templates of the contra account, and the open IDs of a number.
void SelectPXCCTpl2_ap();
void SelectCCID_AP();
// A new taxable amount for a stored credit or debit adjustment, with its tax and net.
void fAPChgAmount();
// The contra accounts an adjustment may post against.
void Select_ContraAccList_AP_Filter(core::SHORT sortColumn, core::SHORT noLocate);

}  // namespace torva
