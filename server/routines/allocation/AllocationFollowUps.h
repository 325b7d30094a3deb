#pragma once
// The kinds of work the guards of the allocations leave for the end of the writing
// transaction, as the follow-up queue names them, and the journals' source kinds.

#include <string_view>

namespace server {

namespace followup {
// Remove the journals of statement allocations deleted meanwhile: SiteID and Sys name the
// allocation (PMA:SiteID, PMA:No_) or the settled document of an advance allocation.
inline constexpr std::string_view kStatementJournal = "STMTJOURNAL";
inline constexpr std::string_view kAdvanceJournal = "ADVJOURNAL";
}  // namespace followup

// GLTRHdr.SourceKind of the journals of statement allocations (realised exchange
// differences) and of advance allocations.
inline constexpr int kRealisedSourceKind = 90;
inline constexpr int kAdvanceSourceKind = 91;

}  // namespace server
