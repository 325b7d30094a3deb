-- The payable lines of the payment runs: lines selected with an amount above 0 whose
-- instalment is still open for payment (its invoice approved and not void, the
-- instalment's own flag 0, something left to pay after the allocations of payers that
-- are not void) and that no standing history row has paid already. The runs' views and
-- the routines that pay a run read the lines through it, so that a line part-paid or
-- paid by another run never counts again. With the invoice's site, number, supplier,
-- currency and entity, and the instalment's open amount (Discrepancy).
CREATE VIEW VAPCollectionPayable AS
SELECT P.* FROM (
  SELECT D.SiteID, D.Sys, D.InvoiceNo, D.SchNo, D.Type_, D.TRType, D.ListID, D.Amount,
         H.SiteID AS InvSiteID, H.Sys AS InvSys, H.SuppID, H.CurrencyID, H.EntityID,
         round(CAST(S.Amount - (SELECT coalesce(sum(A.Amount), 0) FROM RPPmtAllocation A
                                WHERE A.SchSiteID = S.SiteID AND A.SchSys = S.Sys
                                  AND A.SchNo_ = S.No_
                                  AND NOT EXISTS (SELECT 1 FROM RPTransHdr V
                                                  WHERE V.TrNo = A.TrNo AND V.Void_ = 1))
                    AS NUMERIC), 4) AS Discrepancy
  FROM APCollectionDtl D
  JOIN RPTransHdr H ON H.TrNo = D.InvoiceNo AND H.TransCode IN (1, 11) AND H.Void_ = 0
  JOIN RPPmtSch S ON S.SiteID = H.SiteID AND S.Sys = H.Sys AND S.No_ = D.SchNo
  WHERE D.Selected = 1 AND D.Amount + 0 > 0 AND H.Approved = 1 AND S.PaymentCloseFlag = 0
    AND NOT EXISTS (SELECT 1 FROM APCollectionDtlHistory X
                    WHERE X.SiteID = D.SiteID AND X.Sys = D.Sys AND X.InvoiceNo = D.InvoiceNo
                      AND X.SchNo = D.SchNo AND X.Status = 0)) P
WHERE P.Discrepancy > 0
