-- The line totals of each document header: the gross amount of its lines, what lies
-- between the gross and the taxable (line discounts and the shares of the header
-- discount, less the rounding) shown as the invoice's discount and rounding, the line
-- discounts alone, and the net in the home currency at the header's rate period (the
-- net itself for a document in the home currency; 0 without a rate).
CREATE VIEW vSumRPTransDtl AS
SELECT s.SiteID, s.Sys, s.GrossAmt, s.DiscRnd, s.LineDiscAmt,
       CASE WHEN h.CurrencyID = rtrim(c.Value) THEN s.NetAmt
            ELSE coalesce(round(CAST(s.NetAmt * r.Rate AS NUMERIC), 4), 0) END AS NetAmt1
FROM (SELECT SiteID, Sys, sum(GrossAmt) AS GrossAmt,
             sum(DiscAmt + INVDISCAMT - Rounding) AS DiscRnd, sum(DiscAmt) AS LineDiscAmt,
             sum(NetAmt) AS NetAmt
      FROM RPTransDtl
      GROUP BY SiteID, Sys) s
LEFT JOIN RPTransHdr h ON h.SiteID = s.SiteID AND h.Sys = s.Sys
LEFT JOIN PXConfig c ON c.Name = 'HomeCurrency' AND c.Scope1 = 'G' AND c.Scope2 = 'G'
LEFT JOIN PXXRate r ON r.XRPeriod = h.XRPeriod AND r.Ccy1 = rtrim(c.Value) AND r.Ccy2 = h.CurrencyID
