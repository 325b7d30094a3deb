#pragma once
// The windows of approval, posting and the period end: the pending-approval list, the
// posting of one document and its toggle, the batch posting and unposting dialogs, the
// period close, balance transfer, reopen and the unrealised exchange run. Each is a
// window procedure that runs on the calling thread and leaves its outcome in
// GlobalResponse.

namespace torva {

// The documents of the login's sites, entities and current period that wait for its
// approval, approved one at a time through the checks or all at once.
void TAPAPPROVAL();

// Posts the document in the RPTransHdr buffer into a G/L batch the user picks.
void POSTBATCH_AP();
// Posts the buffered document when it is unposted, unposts it when it is posted and
// approved.
void POST_OR_UNPOST_AP();
// Post (unpost) every ready document of the current period in the ranges the user gives.
void APPRE_BATCHPOST();
void APPRE_BATCHUNPOST();
// Close the current period (or close it permanently), carry its balances on, reopen it.
void CLOSE_PRD_AP();
void APTRANSFERBALANCE();
void REOPENPERIOD_AP();
void PRE_REOPENPERIOD_AP();
// The unrealised exchange calculation of the current period.
void FAPUFX();

}  // namespace torva
