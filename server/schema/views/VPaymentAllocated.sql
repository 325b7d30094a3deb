-- The purchase returns of the ledger (posted, not void) with what is allocated under
-- their number (every allocation they make as payer) and what is still open of them.
CREATE VIEW VPaymentAllocated AS
SELECT R.SiteID, R.Sys, R.EntityID, R.TRDate, R.TRNo, R.Transcode, R.SuppID, R.CurrencyID,
       R.NetAmt, R.AllocatedAmt, round(CAST(R.NetAmt - R.AllocatedAmt AS NUMERIC), 4) AS Discrepancy
FROM (SELECT H.SiteID, H.Sys, H.EntityID, H.TrDate AS TRDate, H.TrNo AS TRNo,
             H.TransCode AS Transcode, H.SuppID, H.CurrencyID, H.NetAmt,
             (SELECT coalesce(sum(A.Amount), 0) FROM RPPmtAllocation A WHERE A.TrNo = H.TrNo)
                 AS AllocatedAmt
      FROM RPTransHdr H
      WHERE H.TransCode = 2 AND H.Posted = 1 AND H.Void_ = 0) R
