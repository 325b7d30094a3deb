-- A project's budget per G/L group of the items on its cost sheet.
CREATE VIEW VPRPROJECTITEMCS_ITEMGROUP AS
SELECT c.PROJECTID, i.GL_GroupID, sum(c.Budget) AS Budget
FROM VPRPROJECTITEMCS c
JOIN INItem i ON i.ItemID = c.ItemID
GROUP BY c.PROJECTID, i.GL_GroupID
