-- Per document and cost-centre number, the sums of the document's cost-centre rows: the
-- percentages and the amounts in the document currency. A number without rows has none.
CREATE VIEW vSumRPCCDtl AS
SELECT SiteID, Sys, CC_No, sum(Pct) AS Pct, sum(Amount) AS Amount
FROM RPTRCCDtl
GROUP BY SiteID, Sys, CC_No
