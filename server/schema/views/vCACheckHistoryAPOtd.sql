-- The cheques the cash module has written to suppliers and the bank has not paid yet.
CREATE VIEW vCACheckHistoryAPOtd AS
SELECT ChkNo, Effective, Amount1, SupplierID
FROM CACHECKS
WHERE SupplierID <> '' AND Cleared = 0
