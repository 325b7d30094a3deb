-- The lines of the inventory's purchase returns, under the AP purchase return that bills
-- them: RETURNNO is their header's invoice number (empty while no return bills them).
CREATE VIEW VReturnDtl AS
SELECT coalesce(H.InvoiceNo, '') AS RETURNNO, H.TrDate AS TRDATE, H.TrManualRef AS TRMANUALREF,
       H.TrNo AS trno, D.LineNo, D.ItemID, D.LocationID, D.QT,
       coalesce(I.Description, '') AS Description, D.UnitPrice, D.GrossAmt, D.UnitID AS UnitCalc
FROM INTransHdr H
JOIN INTransDtl D ON D.SiteID = H.SiteID AND D.Sys = H.Sys
LEFT JOIN INItem I ON I.ItemID = D.ItemID
WHERE H.Transcode = 2 AND coalesce(H.Void_, 0) = 0 AND D.LineType = 'N'
