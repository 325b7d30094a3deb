-- The cash-module transaction types that a run's payable lines of each payment type
-- carry (Cash, Bank and AP Checks lines), which the creation of payments offers.
CREATE VIEW VAPCollectionTrType AS
SELECT DISTINCT L.SiteID, L.Sys, L.Type_, L.TRType
FROM VAPCollectionPayable L
WHERE L.Type_ IN (1, 2, 3)
