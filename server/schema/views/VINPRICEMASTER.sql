-- The price lists of the inventory module, purchase ("P") and sales ("S") alike.
CREATE VIEW VINPRICEMASTER AS
SELECT PriceID, Description, SP
FROM INPriceMaster
