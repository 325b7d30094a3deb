-- One row per allocation and the instalment it pays: the payer's number (PmtNo), the
-- instalment's amount (org_amt) and what the allocation pays on it (amt_in_ccy), with the
-- invoice it belongs to, its currency (CCY1), what payers that are not void have paid on the
-- instalment in all (AmtPaid) and what it still owes (Discrepancy).
CREATE VIEW VAP_OUTSTANDING AS
SELECT S.SiteID, S.Sys, S.No_, H.TrNo, H.TrDate, H.SuppID, H.EntityID, H.PeriodID, H.CurrencyID,
       S.DueDate, A.TrNo AS PmtNo, A.TrDate AS PmtDate, A.SiteID AS PmtSiteID, A.No_ AS AllocNo,
       A.FromMovt, S.Amount AS org_amt, A.Amount AS amt_in_ccy, H.CurrencyID AS CCY1,
       coalesce(P.AmtPaid, 0) AS AmtPaid,
       round(CAST(S.Amount - coalesce(P.AmtPaid, 0) AS NUMERIC), 4) AS Discrepancy
FROM RPPmtAllocation A
JOIN RPPmtSch S ON S.SiteID = A.SchSiteID AND S.Sys = A.SchSys AND S.No_ = A.SchNo_
JOIN RPTransHdr H ON H.SiteID = S.SiteID AND H.Sys = S.Sys
LEFT JOIN (SELECT Q.SchSiteID, Q.SchSys, Q.SchNo_, sum(Q.Amount) AS AmtPaid
           FROM RPPmtAllocation Q
           WHERE NOT EXISTS (SELECT 1 FROM RPTransHdr V WHERE V.TrNo = Q.TrNo AND V.Void_ = 1)
           GROUP BY Q.SchSiteID, Q.SchSys, Q.SchNo_) P
       ON P.SchSiteID = S.SiteID AND P.SchSys = S.Sys AND P.SchNo_ = S.No_
