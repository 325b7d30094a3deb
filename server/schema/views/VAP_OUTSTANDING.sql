-- One row per allocation and the instalment it pays: the payer's number (PmtNo), the
-- instalment's amount (org_amt) and what the allocation pays on it (amt_in_ccy), with the
-- invoice it belongs to.
CREATE VIEW VAP_OUTSTANDING AS
SELECT S.SiteID, S.Sys, S.No_, H.TrNo, H.TrDate, H.SuppID, H.EntityID, H.PeriodID, H.CurrencyID,
       S.DueDate, A.TrNo AS PmtNo, A.TrDate AS PmtDate, A.SiteID AS PmtSiteID, A.No_ AS AllocNo,
       A.FromMovt, S.Amount AS org_amt, A.Amount AS amt_in_ccy
FROM RPPmtAllocation A
JOIN RPPmtSch S ON S.SiteID = A.SchSiteID AND S.Sys = A.SchSys AND S.No_ = A.SchNo_
JOIN RPTransHdr H ON H.SiteID = S.SiteID AND H.Sys = S.Sys
