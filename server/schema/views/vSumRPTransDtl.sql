-- The line totals of each document header: the gross amount of its lines, and what lies
-- between the gross and the net (line discounts, the share of the header discount and
-- the rounding), so that gross - DiscRnd + tax = net.
CREATE VIEW vSumRPTransDtl AS
SELECT SiteID, Sys, sum(GrossAmt) AS GrossAmt, sum(GrossAmt + TaxAmt - NetAmt) AS DiscRnd
FROM RPTransDtl
GROUP BY SiteID, Sys
