-- A project's budget per item: the quantity of all the item's cost-sheet lines, its
-- description, unit and lowest unit price, and the budget of all its lines.
CREATE VIEW VPRPROJECTITEMCS_ITEMGROUPID AS
SELECT PROJECTID, ItemID, min(Description) AS Description, min(Purchase_Unit) AS Purchase_Unit,
       sum(QT) AS QT, min(Unit_Price) AS Unit_Price, sum(Budget) AS Budget
FROM VPRPROJECTITEMCS
GROUP BY PROJECTID, ItemID
