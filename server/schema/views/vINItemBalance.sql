-- The balance of an item at a location in a period: what it began with, plus what came
-- in, less what went out.
CREATE VIEW vINItemBalance AS
SELECT ItemID, LocationID, PeriodID, BeginQty + QtyIn - QtyOut AS Balance
FROM INItemBalance
