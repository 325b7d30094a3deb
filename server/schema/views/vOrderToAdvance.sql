-- The purchase orders that advances may still be invoiced for: orders that are not void
-- whose lines' taxable total is above the taxable of the advance lines (lines of an
-- advance item) that documents which are not void hold for them.
CREATE VIEW vOrderToAdvance AS
SELECT o.SiteID, o.Sys, o.TransCode, o.TrNo, o.TrDate AS Trdate, o.TrManualRef AS TRManualref,
       o.SuppID, s.SuppName, o.CurrencyID, o.EntityID, o.ProjectID
FROM PSTransHdr o
LEFT JOIN APSupplier s ON s.SuppID = o.SuppID
WHERE o.Void_ = 0
  AND (SELECT coalesce(sum(l.Taxable), 0) FROM PSTransDtl l
       WHERE l.SiteID = o.SiteID AND l.Sys = o.Sys)
    - (SELECT coalesce(sum(d.Taxable), 0) FROM RPTransDtl d
       JOIN RPTransHdr h ON h.SiteID = d.SiteID AND h.Sys = d.Sys
       JOIN INItem i ON i.ItemID = d.ItemID
       JOIN INGLGroup g ON g.ID = i.GL_GroupID
       WHERE g.X = 1 AND d.OrderNo = o.TrNo AND h.Void_ = 0) > 0
