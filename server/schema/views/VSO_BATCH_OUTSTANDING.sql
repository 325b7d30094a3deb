-- The purchase orders with items still to receive: orders that are not void with an item
-- ordered in a larger quantity than the approved receivings (Transcode 1) that name the
-- order and are not void have received. NetAmt is the taxable amount of what is still to
-- receive, each line's taxable in the share of its quantity not yet received (receipts of
-- an item go to its lines in line order). One row per order.
CREATE VIEW VSO_BATCH_OUTSTANDING AS
SELECT o.SiteID, o.Sys, o.TrNo AS TRNo, o.TransCode,
       round(CAST(sum(CASE WHEN l.QT <= 0 THEN 0
                           WHEN l.OrderedBefore + l.QT <= l.Received THEN 0
                           WHEN l.OrderedBefore >= l.Received THEN l.Taxable
                           ELSE l.Taxable * (l.OrderedBefore + l.QT - l.Received) / l.QT END)
                  AS NUMERIC), 4) AS NetAmt
FROM PSTransHdr o
JOIN (SELECT d.SiteID, d.Sys, d.QT, d.Taxable,
             (SELECT coalesce(sum(e.QT), 0) FROM PSTransDtl e
              WHERE e.SiteID = d.SiteID AND e.Sys = d.Sys AND e.ItemID = d.ItemID
                AND e.LineNo < d.LineNo) AS OrderedBefore,
             (SELECT coalesce(sum(r.QT), 0) FROM INTransDtl r
              JOIN INTransHdr h ON h.SiteID = r.SiteID AND h.Sys = r.Sys
              JOIN PSTransHdr p ON p.SiteID = d.SiteID AND p.Sys = d.Sys
              WHERE h.OrderNo = p.TrNo AND h.Transcode = 1 AND h.Approved = 1
                AND coalesce(h.Void_, 0) = 0 AND r.ItemID = d.ItemID) AS Received
      FROM PSTransDtl d) l ON l.SiteID = o.SiteID AND l.Sys = o.Sys
WHERE o.TransCode = 51 AND coalesce(o.Void_, 0) = 0
GROUP BY o.SiteID, o.Sys, o.TrNo, o.TransCode
HAVING sum(CASE WHEN l.OrderedBefore + l.QT > l.Received THEN 1 ELSE 0 END) > 0
