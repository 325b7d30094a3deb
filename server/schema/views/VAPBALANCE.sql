-- The ending payable of each supplier balance row: the beginning less the returns,
-- payments and debit adjustments, plus the purchases and credit adjustments of the period,
-- computed exactly.
CREATE VIEW VAPBALANCE AS
SELECT SuppID, PeriodID, EntityID,
       AP_BalanceEnding(Beginning, Purch_Return, Payment, DB_Adjust, Purchase, CR_Adjust) AS Ending
FROM APBalance
