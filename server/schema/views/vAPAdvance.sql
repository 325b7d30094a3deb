-- One row per advance line (an item of a G/L group with X 1) of a document that is not
-- void: a positive line is an advance that later lines use up, a negative one takes
-- advances. Its NetAmt is the line's taxable amount, what the advance windows of a line
-- show alike. Paid is what its advance allocations have used (of an advance) or brought
-- (to a taking line); Discrepancy what is still open: NetAmt - Paid, or NetAmt + Paid.
CREATE VIEW vAPAdvance AS
SELECT H.SiteID, H.Sys, H.TrNo AS TRNo, H.TrDate AS TRDate, H.EntityID, H.SuppID, D.LineNo,
       D.Taxable AS NetAmt, D.Remarks,
       CASE WHEN D.Taxable < 0 THEN coalesce(T.Paid, 0) ELSE coalesce(U.Paid, 0) END AS Paid,
       round(CAST(CASE WHEN D.Taxable < 0 THEN D.Taxable + coalesce(T.Paid, 0)
                       ELSE D.Taxable - coalesce(U.Paid, 0) END AS NUMERIC), 4) AS Discrepancy,
       H.TrManualRef, H.CurrencyID, D.OrderNo, H.TaxCalc, D.ProjectID, H.PeriodID, H.Approved,
       D.ItemID
FROM RPTransDtl D
JOIN RPTransHdr H ON H.SiteID = D.SiteID AND H.Sys = D.Sys
JOIN INItem I ON I.ItemID = D.ItemID
JOIN INGLGroup G ON G.ID = I.GL_GroupID AND G.X = 1
LEFT JOIN (SELECT AdvTrNo, AdvLineNo, sum(Amount) AS Paid FROM RPAdvAllocation
           GROUP BY AdvTrNo, AdvLineNo) U ON U.AdvTrNo = H.TrNo AND U.AdvLineNo = D.LineNo
LEFT JOIN (SELECT SiteID, Sys, LineNo, sum(Amount) AS Paid FROM RPAdvAllocation
           GROUP BY SiteID, Sys, LineNo) T
       ON T.SiteID = D.SiteID AND T.Sys = D.Sys AND T.LineNo = D.LineNo
WHERE H.Void_ = 0
