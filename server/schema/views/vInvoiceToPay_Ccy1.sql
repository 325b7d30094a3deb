-- The rows of vInvoiceToPay with the open rest in the home currency: as it stands for a
-- document of that currency, else converted at the document's rate period (the books'
-- conversion, 0 when the rate is missing).
CREATE VIEW vInvoiceToPay_Ccy1 AS
SELECT V.SiteID, V.Sys, V.No_, V.TRDate AS TrDate, V.TRNo AS TrNo, V.TRManualRef AS TrManualRef,
       V.SuppID, V.EntityID, V.CurrencyID, V.Duedate AS DueDate, V.Amount, V.AmtPaid,
       V.Discrepancy, coalesce(MoneyConv1(V.Discrepancy, V.CurrencyID, V.XRPeriod), 0) AS Discrepancy1,
       V.PeriodID, V.TRManualRef2 AS TrManualRef2, V.NetAmt, V.Tax, V.OrderNo, V.ShipNo,
       V.UnapprovePayment, V.Remarks, V.PaymentCloseFlag, V.TransCode, V.XRPeriod
FROM vInvoiceToPay V
