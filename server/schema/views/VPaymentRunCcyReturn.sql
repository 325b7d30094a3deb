-- The currencies in which a supplier has payable Return lines in a payment run.
CREATE VIEW VPaymentRunCcyReturn AS
SELECT DISTINCT L.SiteID, L.Sys, L.SuppID, L.CurrencyID
FROM VAPCollectionPayable L
WHERE L.Type_ = 4
