-- The cost-centre numbers each ledger account is analysed by, with the number's name.
CREATE VIEW vCCDtl AS
SELECT d.COAID AS coaid, d.CC_No AS cc_no, coalesce(n.Description, '') AS description
FROM GLCOACCDTL d
LEFT JOIN GLCostCenterNames n ON n.No_ = d.CC_No
