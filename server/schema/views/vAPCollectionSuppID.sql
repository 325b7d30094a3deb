-- The suppliers that have payable lines of a payment type in a payment run.
CREATE VIEW vAPCollectionSuppID AS
SELECT DISTINCT L.SiteID, L.Sys, L.Type_, L.SuppID
FROM VAPCollectionPayable L
