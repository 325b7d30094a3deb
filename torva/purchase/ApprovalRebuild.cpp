/*
 * Formats the header's key, its type and the net total into one procedure call, and passes on
 * whether it went through.
 */
#include "torva/purchase/ApprovalRebuild.h"

#include <string>

#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/SqlPassThrough.h"

namespace torva {

// SiteID is clipped but TrType is not, and both are escaped so a quote inside them stays within
// its literal.
bool RebuildInvoiceApprovals(const quarn::RPTransHdr& header, const core::Decimal& netHome) {
  // The type goes as stored, five characters with its padding.
  return quarn::SendStatement("NoResultCall \"DBA\".RPCreate_RPTransHdr_Approval('" +
                              core::SqlEscape(core::Clip(header.SiteID.View())) + "'," +
                              std::to_string(header.Sys) + ",'" +
                              core::SqlEscape(header.TrType.View()) + "','" +
                              netHome.ToString() + "')");
}

}  // namespace torva
