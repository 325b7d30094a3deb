-- The order lines still to be received: each line of a non-void order document (TransCode
-- the order's kind, 51 a purchase order) with its quantity in the item's calculation unit
-- (QtyCalc, UnitCalc), what approved, non-void receiving lines naming the line brought
-- (QtyShippedCalc), what is still outstanding (QtyOutstandingCalc; only lines above 0
-- appear) and the line's net amount pro rata to what is outstanding, four places.
CREATE VIEW vSO_Outstanding AS
SELECT O.SiteID, O.Sys, O.LineNo, O.TRNo, O.TRDate, O.TRManualRef2, O.TransCode, O.CurrencyID,
       O.SUPPID, O.QtyCalc, O.UnitCalc, O.Shipped AS QtyShippedCalc,
       O.QtyCalc - O.Shipped AS QtyOutstandingCalc,
       round(CAST(O.Taxable * (O.QtyCalc - O.Shipped) / O.QtyCalc AS NUMERIC), 4) AS NetAmtOS
FROM (
  SELECT H.SiteID, H.Sys, D.LineNo, H.TrNo AS TRNo, H.TrDate AS TRDate,
         H.TrManualRef2 AS TRManualRef2, H.TransCode, H.CurrencyID, H.SuppID AS SUPPID,
         D.Qty AS QtyCalc, coalesce(I.UnitID, D.UnitID) AS UnitCalc, D.Taxable,
         coalesce((SELECT sum(R.QT) FROM INTransDtl R JOIN INTransHdr RH ON RH.SiteID = R.SiteID
                   AND RH.Sys = R.Sys AND RH.Approved = 1 AND RH.Void_ = 0
                   WHERE R.OrderSiteID = D.SiteID AND R.OrderSys = D.Sys
                   AND R.OrderLineNo = D.LineNo), 0) AS Shipped
  FROM PSTransDtl D
  JOIN PSTransHdr H ON H.SiteID = D.SiteID AND H.Sys = D.Sys AND H.Void_ = 0
  LEFT JOIN INItem I ON I.ItemID = D.ItemID
) O
WHERE O.QtyCalc - O.Shipped > 0
