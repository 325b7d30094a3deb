-- The lines of the inventory transactions, named by their header (SiteID, Sys), as the
-- purchase history shows them under it.
CREATE VIEW vINTransDtlHistory AS
SELECT D.SiteID, D.Sys, D.LineNo, D.ItemID, D.QT, D.UnitID, D.UnitPrice, D.NetAmt, D.GrossAmt,
       D.TaxAmt
FROM INTransDtl D
