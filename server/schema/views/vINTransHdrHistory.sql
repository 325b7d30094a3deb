-- The inventory transactions of every kind (1 goods receiving, 2 purchase return ...) with
-- their supplier (SUPPID), the number of the AP document that bills each (InvoiceNo) and
-- the purchase order it was received on, as the purchase history lists them.
CREATE VIEW vINTransHdrHistory AS
SELECT H.SiteID, H.Sys, H.Transcode AS TransCode, H.TrNo, H.TrManualRef, H.TrDate, H.TOP_ID,
       H.CurrencyID, H.InvoiceNo, H.OrderNo, H.NetAmt, H.SuppID AS SUPPID
FROM INTransHdr H
