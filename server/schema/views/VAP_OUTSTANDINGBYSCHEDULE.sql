-- What is outstanding per instalment of the ledger's invoices and credit adjustments
-- (posted, not void): the instalment's amount less the counted allocations (booked, the
-- payer in the ledger), and in each home currency its home amount less the allocations'
-- home amounts at the invoice's rate. An instalment's home amount is its amount
-- converted, but the last instalment's is the document's converted amount less the
-- others', so that the instalments add up exactly to the document. Rows with No_ 0: the
-- ledger's payers (negative: what they have not yet allocated) and the invoices without a
-- schedule. UnapprovedPymtAlc and PaymentNo: allocations of payers that are not void and
-- not yet in the ledger.
CREATE VIEW VAP_OUTSTANDINGBYSCHEDULE AS
SELECT I.SiteID, I.Sys, I.No_, I.TrNo, I.TrDate, I.TrManualRef, I.SuppID, I.EntityID,
       I.PeriodID, I.TransCode, I.CurrencyID, I.DueDate, I.Amount,
       round(CAST(I.Amount - coalesce(C.Paid0, 0) AS NUMERIC), 4) AS Discrepancy_,
       round(CAST(I.Home1 - coalesce(C.Paid1, 0) AS NUMERIC), 4) AS Discrepancy1_,
       round(CAST(I.Home2 - coalesce(C.Paid2, 0) AS NUMERIC), 4) AS Discrepancy2_,
       coalesce(U.Unapproved0, 0) AS UnapprovedPymtAlc,
       coalesce(U.Unapproved1, 0) AS UnapprovedPymtAlc1,
       coalesce(U.Unapproved2, 0) AS UnapprovedPymtAlc2, U.PaymentNo
FROM (
  SELECT H.SiteID, H.Sys, S.No_, H.TrNo, H.TrDate, H.TrManualRef, H.SuppID, H.EntityID,
         H.PeriodID, H.TransCode, H.CurrencyID, H.XRPeriod, S.DueDate, S.Amount,
         CASE WHEN S.No_ = (SELECT max(L.No_) FROM RPPmtSch L WHERE L.SiteID = S.SiteID AND L.Sys = S.Sys)
              THEN MoneyConv1(H.NetAmt, H.CurrencyID, H.XRPeriod)
                   - coalesce((SELECT sum(MoneyConv1(O.Amount, H.CurrencyID, H.XRPeriod)) FROM RPPmtSch O
                               WHERE O.SiteID = S.SiteID AND O.Sys = S.Sys AND O.No_ < S.No_), 0)
              ELSE MoneyConv1(S.Amount, H.CurrencyID, H.XRPeriod) END AS Home1,
         CASE WHEN S.No_ = (SELECT max(L.No_) FROM RPPmtSch L WHERE L.SiteID = S.SiteID AND L.Sys = S.Sys)
              THEN MoneyConv2(H.NetAmt, H.CurrencyID, H.XRPeriod)
                   - coalesce((SELECT sum(MoneyConv2(O.Amount, H.CurrencyID, H.XRPeriod)) FROM RPPmtSch O
                               WHERE O.SiteID = S.SiteID AND O.Sys = S.Sys AND O.No_ < S.No_), 0)
              ELSE MoneyConv2(S.Amount, H.CurrencyID, H.XRPeriod) END AS Home2
  FROM RPPmtSch S JOIN RPTransHdr H ON H.SiteID = S.SiteID AND H.Sys = S.Sys
  WHERE H.Posted = 1 AND H.Void_ = 0 AND H.TransCode IN (1, 11)
  UNION ALL
  SELECT H.SiteID, H.Sys, 0, H.TrNo, H.TrDate, H.TrManualRef, H.SuppID, H.EntityID, H.PeriodID,
         H.TransCode, H.CurrencyID, H.XRPeriod, H.TrDate,
         CASE WHEN H.TransCode IN (1, 11) THEN H.NetAmt ELSE -H.NetAmt END,
         CASE WHEN H.TransCode IN (1, 11) THEN 1 ELSE -1 END * MoneyConv1(H.NetAmt, H.CurrencyID, H.XRPeriod),
         CASE WHEN H.TransCode IN (1, 11) THEN 1 ELSE -1 END * MoneyConv2(H.NetAmt, H.CurrencyID, H.XRPeriod)
  FROM RPTransHdr H
  WHERE H.Posted = 1 AND H.Void_ = 0 AND (H.TransCode IN (2, 12, 32) OR (H.TransCode IN (1, 11)
        AND NOT EXISTS (SELECT 1 FROM RPPmtSch S WHERE S.SiteID = H.SiteID AND S.Sys = H.Sys)))
) I
LEFT JOIN (
  -- The counted allocations: to an instalment at the invoice's rate, of a payer (negative
  -- on its row) at the payer's rate, of an invoice without schedule on its row.
  SELECT A.SchSiteID AS SiteID, A.SchSys AS Sys, A.SchNo_ AS No_, sum(A.Amount) AS Paid0,
         sum(A.InvHome1) AS Paid1, sum(A.InvHome2) AS Paid2
  FROM RPPmtAllocation A
  WHERE A.Booked = 1 AND EXISTS (SELECT 1 FROM RPTransHdr P WHERE P.TrNo = A.TrNo AND P.Posted = 1
        AND P.Void_ = 0 AND P.TransCode IN (2, 12, 32))
    AND EXISTS (SELECT 1 FROM RPPmtSch S WHERE S.SiteID = A.SchSiteID AND S.Sys = A.SchSys)
  GROUP BY A.SchSiteID, A.SchSys, A.SchNo_
  UNION ALL
  SELECT P.SiteID, P.Sys, 0, -sum(A.Amount), -sum(A.PayHome1), -sum(A.PayHome2)
  FROM RPPmtAllocation A
  JOIN RPTransHdr P ON P.TrNo = A.TrNo AND P.Posted = 1 AND P.Void_ = 0 AND P.TransCode IN (2, 12, 32)
  WHERE A.Booked = 1 AND EXISTS (SELECT 1 FROM RPTransHdr I WHERE I.SiteID = A.SchSiteID
        AND I.Sys = A.SchSys AND I.Posted = 1 AND I.Void_ = 0 AND I.TransCode IN (1, 11))
  GROUP BY P.SiteID, P.Sys
) C ON C.SiteID = I.SiteID AND C.Sys = I.Sys AND C.No_ = I.No_
LEFT JOIN (
  SELECT A.SchSiteID AS SiteID, A.SchSys AS Sys, A.SchNo_ AS No_, sum(A.Amount) AS Unapproved0,
         sum(coalesce(MoneyConv1(A.Amount, P.CurrencyID, P.XRPeriod), 0)) AS Unapproved1,
         sum(coalesce(MoneyConv2(A.Amount, P.CurrencyID, P.XRPeriod), 0)) AS Unapproved2,
         dba_list(A.TrNo) AS PaymentNo
  FROM RPPmtAllocation A
  JOIN RPTransHdr P ON P.TrNo = A.TrNo AND P.Void_ = 0 AND P.Posted = 0
  GROUP BY A.SchSiteID, A.SchSys, A.SchNo_
) U ON U.SiteID = I.SiteID AND U.Sys = I.Sys AND U.No_ = I.No_
