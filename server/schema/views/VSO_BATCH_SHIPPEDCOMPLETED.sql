-- The purchase orders received in full: orders that are not void each of whose items is
-- received, by the approved receivings (Transcode 1) that name the order and are not void,
-- in at least the quantity ordered. One row per order.
CREATE VIEW VSO_BATCH_SHIPPEDCOMPLETED AS
SELECT o.SiteID, o.Sys, o.TrNo AS TRNo, o.TrDate AS TRDate, o.TransCode, o.ProjectID
FROM PSTransHdr o
WHERE o.TransCode = 51 AND coalesce(o.Void_, 0) = 0
  AND EXISTS (SELECT 1 FROM PSTransDtl l WHERE l.SiteID = o.SiteID AND l.Sys = o.Sys)
  AND NOT EXISTS (
    SELECT 1 FROM PSTransDtl l
    WHERE l.SiteID = o.SiteID AND l.Sys = o.Sys
      AND (SELECT sum(l2.QT) FROM PSTransDtl l2
           WHERE l2.SiteID = l.SiteID AND l2.Sys = l.Sys AND l2.ItemID = l.ItemID)
        > (SELECT coalesce(sum(r.QT), 0) FROM INTransDtl r
           JOIN INTransHdr h ON h.SiteID = r.SiteID AND h.Sys = r.Sys
           WHERE h.OrderNo = o.TrNo AND h.Transcode = 1 AND h.Approved = 1
             AND coalesce(h.Void_, 0) = 0 AND r.ItemID = l.ItemID))
