-- The open instalments of the invoices and credit adjustments that are not void, with
-- what their allocations by payers that are not void have paid, and the open rest in the
-- home currency (the company's HomeCurrency setting): as it stands in a document of that
-- currency, else at the document's rate period, rounded to four places.
CREATE VIEW vInvoiceToPay_Ccy1 AS
SELECT S.SiteID, S.Sys, S.No_, H.TrDate, H.TrNo, H.TrManualRef, H.SuppID, H.EntityID,
       H.CurrencyID, S.DueDate, S.Amount, coalesce(P.AmtPaid, 0) AS AmtPaid,
       S.Amount - coalesce(P.AmtPaid, 0) AS Discrepancy,
       CASE WHEN H.CurrencyID = C.Value THEN S.Amount - coalesce(P.AmtPaid, 0)
            ELSE round(CAST((S.Amount - coalesce(P.AmtPaid, 0)) * coalesce(R.Rate, 0) AS NUMERIC), 4)
       END AS Discrepancy1
FROM RPPmtSch S
JOIN RPTransHdr H ON H.SiteID = S.SiteID AND H.Sys = S.Sys
LEFT JOIN (SELECT A.SchSiteID, A.SchSys, A.SchNo_, sum(A.Amount) AS AmtPaid
           FROM RPPmtAllocation A
           WHERE NOT EXISTS (SELECT 1 FROM RPTransHdr V WHERE V.TrNo = A.TrNo AND V.Void_ = 1)
           GROUP BY A.SchSiteID, A.SchSys, A.SchNo_) P
       ON P.SchSiteID = S.SiteID AND P.SchSys = S.Sys AND P.SchNo_ = S.No_
LEFT JOIN PXConfig C ON C.Name = 'HomeCurrency' AND C.Scope1 = 'G' AND C.Scope2 = 'G'
LEFT JOIN PXXRate R ON R.XRPeriod = H.XRPeriod AND R.Ccy1 = C.Value AND R.Ccy2 = H.CurrencyID
WHERE H.TransCode IN (1, 11) AND coalesce(H.Void_, 0) = 0
