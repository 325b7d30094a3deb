-- The purchase invoices of the ledger (posted and not void) that a purchase return may be
-- made against: the return form compares their site, entity, supplier, tax method and
-- currency with the return's and takes their tax rate period; its picker lists them with
-- their number, date, currency and net amount.
CREATE VIEW vRPInvoice2Return AS
SELECT H.SiteID, H.Sys, H.TrNo AS TRNo, H.TrDate AS TRDate, H.TransCode, H.EntityID, H.SuppID,
       H.TaxCalc, H.CurrencyID, H.NetAmt, H.Tax, H.XRPeriodTax
FROM RPTransHdr H
WHERE H.TransCode = 1 AND H.Posted = 1 AND H.Void_ = 0
