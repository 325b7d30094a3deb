-- One row per allocation of a payer that is not void: the payer, the invoice and the
-- instalment it pays, and the amount.
CREATE VIEW VWITHPAID AS
SELECT P.SiteID AS PmtSiteID, P.Sys AS PmtSys, P.TrNo AS PmtNo, P.TrDate AS PmtDate,
       P.TransCode AS PmtTransCode, P.Approved AS PmtApproved, P.Posted AS PmtPosted,
       A.No_ AS AllocNo, A.FromMovt, A.GLJournalNo, A.DateAllocated, A.Amount,
       I.SiteID, I.Sys, I.TrNo, I.TrDate, I.TrManualRef, I.TransCode, I.SuppID, I.EntityID,
       I.CurrencyID, A.SchNo_, S.DueDate, S.Amount AS SchAmount
FROM RPPmtAllocation A
JOIN RPTransHdr P ON P.TrNo = A.TrNo AND P.SiteID = A.SiteID AND P.Void_ = 0
JOIN RPTransHdr I ON I.SiteID = A.SchSiteID AND I.Sys = A.SchSys
LEFT JOIN RPPmtSch S ON S.SiteID = A.SchSiteID AND S.Sys = A.SchSys AND S.No_ = A.SchNo_
