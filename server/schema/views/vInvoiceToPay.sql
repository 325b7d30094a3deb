-- The instalments of the invoices and credit adjustments that are not void, with what the
-- allocations of payers that are not void have paid on each, approved or not (so that
-- nothing is allocated twice), what is still open, the part paid by payers not yet
-- approved, and the orders and receipts behind the invoice. An instalment is open for
-- payment (PaymentCloseFlag 0) only while the invoice is approved and its own flag is 0.
-- What is paid, and the orders and receipts, are read per instalment through the indexes
-- of the allocations and the lines, so that a list of one supplier's instalments reads
-- only that supplier's rows.
-- The invoice's tax is a number of the engine's arithmetic (* 1.0), so that the module's
-- tax share (tax / netamt * amount) divides as decimals on SQLite too, where two amounts
-- that are whole numbers would otherwise divide as integers.
CREATE VIEW vInvoiceToPay AS
SELECT S.SiteID, S.Sys, S.No_, H.EntityID, H.PeriodID, H.TrDate AS TRDate, H.TrNo AS TRNo,
       S.DueDate AS Duedate, H.TrManualRef AS TRManualRef, H.TrManualRef2 AS TRManualRef2,
       H.CurrencyID, H.NetAmt, H.Tax * 1.0 AS Tax, S.Amount,
       (SELECT coalesce(sum(A.Amount), 0) FROM RPPmtAllocation A
        WHERE A.SchSiteID = S.SiteID AND A.SchSys = S.Sys AND A.SchNo_ = S.No_
          AND NOT EXISTS (SELECT 1 FROM RPTransHdr V WHERE V.TrNo = A.TrNo AND V.Void_ = 1))
           AS AmtPaid,
       round(CAST(S.Amount - (SELECT coalesce(sum(A.Amount), 0) FROM RPPmtAllocation A
                              WHERE A.SchSiteID = S.SiteID AND A.SchSys = S.Sys
                                AND A.SchNo_ = S.No_
                                AND NOT EXISTS (SELECT 1 FROM RPTransHdr V
                                                WHERE V.TrNo = A.TrNo AND V.Void_ = 1))
                  AS NUMERIC), 4) AS Discrepancy,
       (SELECT dba_list(L.OrderNo)
        FROM (SELECT DISTINCT D.OrderNo FROM RPTransDtl D
              WHERE D.SiteID = S.SiteID AND D.Sys = S.Sys AND D.OrderNo <> '') L) AS OrderNo,
       (SELECT dba_list(L.ShipmentTRNo)
        FROM (SELECT DISTINCT D.ShipmentTRNo FROM RPTransDtl D
              WHERE D.SiteID = S.SiteID AND D.Sys = S.Sys AND D.ShipmentTRNo <> '') L)
           AS ShipNo,
       (SELECT coalesce(sum(A.Amount), 0) FROM RPPmtAllocation A
        WHERE A.SchSiteID = S.SiteID AND A.SchSys = S.Sys AND A.SchNo_ = S.No_
          AND NOT EXISTS (SELECT 1 FROM RPTransHdr V WHERE V.TrNo = A.TrNo AND V.Void_ = 1)
          AND EXISTS (SELECT 1 FROM RPTransHdr U WHERE U.TrNo = A.TrNo AND U.Void_ = 0
                      AND U.Approved = 0)) AS UnapprovePayment,
       S.Remarks,
       CASE WHEN H.Approved = 1 AND S.PaymentCloseFlag = 0 THEN 0 ELSE 1 END AS PaymentCloseFlag,
       H.SuppID, H.TransCode, H.XRPeriod
FROM RPPmtSch S
JOIN RPTransHdr H ON H.SiteID = S.SiteID AND H.Sys = S.Sys
WHERE H.TransCode IN (1, 11) AND H.Void_ = 0
