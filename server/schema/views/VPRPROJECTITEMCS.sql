-- The lines of the projects' cost sheets with their budgets: quantity times unit price,
-- in the project's budget currency.
CREATE VIEW VPRPROJECTITEMCS AS
SELECT ProjectID AS PROJECTID, LineNo, ItemID, Description, Purchase_Unit, QT, Unit_Price,
       round(CAST(QT * Unit_Price AS NUMERIC), 4) AS Budget
FROM PRProjectItemCS
