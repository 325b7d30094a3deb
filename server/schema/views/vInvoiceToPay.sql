-- The instalments of the invoices and credit adjustments that are not void, with what the
-- allocations of payers that are not void have paid on each, approved or not (so that
-- nothing is allocated twice), what is still open, the part paid by payers not yet
-- approved, and the orders and receipts behind the invoice. An instalment is open for
-- payment (PaymentCloseFlag 0) only while the invoice is approved and its own flag is 0.
-- The invoice's tax is a number of the engine's arithmetic (* 1.0), so that the module's
-- tax share (tax / netamt * amount) divides as decimals on SQLite too, where two amounts
-- that are whole numbers would otherwise divide as integers.
CREATE VIEW vInvoiceToPay AS
SELECT S.SiteID, S.Sys, S.No_, H.EntityID, H.PeriodID, H.TrDate AS TRDate, H.TrNo AS TRNo,
       S.DueDate AS Duedate, H.TrManualRef AS TRManualRef, H.TrManualRef2 AS TRManualRef2,
       H.CurrencyID, H.NetAmt, H.Tax * 1.0 AS Tax, S.Amount, coalesce(P.AmtPaid, 0) AS AmtPaid,
       round(CAST(S.Amount - coalesce(P.AmtPaid, 0) AS NUMERIC), 4) AS Discrepancy,
       O.OrderNo, R.ShipNo, coalesce(P.Unapproved, 0) AS UnapprovePayment, S.Remarks,
       CASE WHEN H.Approved = 1 AND S.PaymentCloseFlag = 0 THEN 0 ELSE 1 END AS PaymentCloseFlag,
       H.SuppID, H.TransCode, H.XRPeriod
FROM RPPmtSch S
JOIN RPTransHdr H ON H.SiteID = S.SiteID AND H.Sys = S.Sys
LEFT JOIN (SELECT A.SchSiteID, A.SchSys, A.SchNo_, sum(A.Amount) AS AmtPaid,
                  sum(CASE WHEN EXISTS (SELECT 1 FROM RPTransHdr U WHERE U.TrNo = A.TrNo
                                        AND U.Void_ = 0 AND U.Approved = 0)
                           THEN A.Amount ELSE 0 END) AS Unapproved
           FROM RPPmtAllocation A
           WHERE NOT EXISTS (SELECT 1 FROM RPTransHdr V WHERE V.TrNo = A.TrNo AND V.Void_ = 1)
           GROUP BY A.SchSiteID, A.SchSys, A.SchNo_) P
       ON P.SchSiteID = S.SiteID AND P.SchSys = S.Sys AND P.SchNo_ = S.No_
LEFT JOIN (SELECT L.SiteID, L.Sys, dba_list(L.OrderNo) AS OrderNo
           FROM (SELECT DISTINCT SiteID, Sys, OrderNo FROM RPTransDtl WHERE OrderNo <> '') L
           GROUP BY L.SiteID, L.Sys) O ON O.SiteID = S.SiteID AND O.Sys = S.Sys
LEFT JOIN (SELECT L.SiteID, L.Sys, dba_list(L.ShipmentTRNo) AS ShipNo
           FROM (SELECT DISTINCT SiteID, Sys, ShipmentTRNo FROM RPTransDtl
                 WHERE ShipmentTRNo <> '') L
           GROUP BY L.SiteID, L.Sys) R ON R.SiteID = S.SiteID AND R.Sys = S.Sys
WHERE H.TransCode IN (1, 11) AND H.Void_ = 0
