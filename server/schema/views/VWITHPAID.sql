-- One row per allocation of a payer that is not void: the payer, the invoice and the
-- instalment it pays, and the amount. The paid-with list reads it by the paid document
-- (SiteID, Sys): the payer's number (trno_RP) and date (trdate), the cash or bank
-- document (CATRHdr, not void) behind the allocation (trno_CA, its type as PmtType) and
-- the amount paid.
CREATE VIEW VWITHPAID AS
SELECT P.SiteID AS PmtSiteID, P.Sys AS PmtSys, P.TrNo AS PmtNo, P.TrDate AS PmtDate,
       P.TransCode AS PmtTransCode, P.Approved AS PmtApproved, P.Posted AS PmtPosted,
       A.No_ AS AllocNo, A.FromMovt, A.GLJournalNo, A.DateAllocated, A.Amount,
       I.SiteID, I.Sys, I.TrNo, I.TrDate AS InvDate, I.TrManualRef, I.TransCode, I.SuppID,
       I.EntityID, I.CurrencyID, A.SchNo_, S.DueDate, S.Amount AS SchAmount,
       P.TrNo AS trno_RP, P.TrDate AS trdate, coalesce(C.TRNo, '') AS trno_CA,
       coalesce(C.TRType, '') AS PmtType
FROM RPPmtAllocation A
JOIN RPTransHdr P ON P.TrNo = A.TrNo AND P.SiteID = A.SiteID AND P.Void_ = 0
JOIN RPTransHdr I ON I.SiteID = A.SchSiteID AND I.Sys = A.SchSys
LEFT JOIN RPPmtSch S ON S.SiteID = A.SchSiteID AND S.Sys = A.SchSys AND S.No_ = A.SchNo_
LEFT JOIN CATRHdr C ON C.SiteID = A.SiteID AND C.CATRSys = A.CATRSys AND A.CATRSys <> 0
     AND C.Void_ = 0
