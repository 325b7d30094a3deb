-- Each document line's quantity in its item's calculation unit: the dimension unit of an
-- item measured by its dimensions, else the item's unit (the line's own when the item is
-- gone).
CREATE VIEW vRPTransDtlQtyCalc AS
SELECT d.SiteID, d.Sys, d.LineNo, d.Qty AS QtyCalc,
       CASE WHEN i.UseDimension = 1 THEN i.DimensionUnit
            ELSE coalesce(i.UnitID, d.UnitID) END AS UnitCalc
FROM RPTransDtl d
LEFT JOIN INItem i ON i.ItemID = d.ItemID
