-- What is outstanding per instalment of the ledger's invoices and credit adjustments
-- (posted, not void): the instalment's amount less the counted allocations (booked, the
-- payer in the ledger), and in each home currency its home amount less the allocations'
-- home amounts at the invoice's rate. An instalment's home amount is its amount
-- converted, but the last instalment's is the document's converted amount less the
-- others', so that the instalments add up exactly to the document. Rows with No_ 0: the
-- ledger's payers (negative: what they have not yet allocated, at their own rate) and the
-- invoices without a schedule. UnapprovedPymtAlc_ (1_, 2_ in the home currencies) and
-- PaymentNo: allocations of payers that are not void and not yet in the ledger.
-- The union beneath (U) holds only the rows' own columns and two marks of each
-- instalment, each found by one probe: Alone (the document has no other instalment, so
-- its home amount is the document's) and Allocated (an allocation of any payer names it).
-- The settings (read once per query) and the documents' rates are joined to it once per
-- row (MoneyTimesRate, MoneyByRate read nothing); the home amounts of instalments and the
-- paid and unapproved amounts are looked up above it, and only for an instalment with
-- allocations, so that a row the list's filter drops at its first test makes only the
-- lookups of that test and an open instalment nothing is allocated to makes none (SQLite
-- runs a union row by row with all its columns, and repeats a column in each filter it is
-- pushed into; a column above it is evaluated where the query reads it).
CREATE VIEW VAP_OUTSTANDINGBYSCHEDULE AS
SELECT I.SiteID, I.Sys, I.No_, I.TrNo, I.TrDate, I.TrManualRef, I.SuppID, I.EntityID,
       I.PeriodID, I.TransCode, I.CurrencyID, I.DueDate, I.Amount,
       round(CAST(I.Amount - I.Paid0 AS NUMERIC), 4) AS Discrepancy_,
       round(CAST(I.Home1 - I.Paid1 AS NUMERIC), 4) AS Discrepancy1_,
       round(CAST(I.Home2 - I.Paid2 AS NUMERIC), 4) AS Discrepancy2_,
       CASE WHEN I.Allocated = 0 THEN 0 ELSE
         coalesce((SELECT sum(A.Amount) FROM RPPmtAllocation A JOIN RPTransHdr P ON P.TrNo = A.TrNo
                   AND P.Void_ = 0 AND P.Posted = 0 WHERE A.SchSiteID = I.SiteID
                   AND A.SchSys = I.Sys AND A.SchNo_ = I.No_), 0) END AS UnapprovedPymtAlc_,
       CASE WHEN I.Allocated = 0 THEN 0 ELSE
         coalesce((SELECT sum(MoneyConv1(A.Amount, P.CurrencyID, P.XRPeriod)) FROM RPPmtAllocation A
                   JOIN RPTransHdr P ON P.TrNo = A.TrNo AND P.Void_ = 0 AND P.Posted = 0
                   WHERE A.SchSiteID = I.SiteID AND A.SchSys = I.Sys AND A.SchNo_ = I.No_), 0) END
         AS UnapprovedPymtAlc1_,
       CASE WHEN I.Allocated = 0 THEN 0 ELSE
         coalesce((SELECT sum(MoneyConv2(A.Amount, P.CurrencyID, P.XRPeriod)) FROM RPPmtAllocation A
                   JOIN RPTransHdr P ON P.TrNo = A.TrNo AND P.Void_ = 0 AND P.Posted = 0
                   WHERE A.SchSiteID = I.SiteID AND A.SchSys = I.Sys AND A.SchNo_ = I.No_), 0) END
         AS UnapprovedPymtAlc2_,
       CASE WHEN I.Allocated = 1 THEN
         (SELECT dba_list(A.TrNo) FROM RPPmtAllocation A JOIN RPTransHdr P ON P.TrNo = A.TrNo
          AND P.Void_ = 0 AND P.Posted = 0 WHERE A.SchSiteID = I.SiteID AND A.SchSys = I.Sys
          AND A.SchNo_ = I.No_) END AS PaymentNo
FROM (
  SELECT K.SiteID, K.Sys, K.No_, K.TrNo, K.TrDate, K.TrManualRef, K.SuppID, K.EntityID,
         K.PeriodID, K.TransCode, K.CurrencyID, K.DueDate, K.Amount, K.Allocated,
         CASE WHEN K.Scheduled = 0
              THEN K.Sign * CASE WHEN K.CurrencyID = K.Ccy1 THEN K.NetAmt ELSE MoneyTimesRate(K.NetAmt, K.Rate1) END
              WHEN K.Alone = 1 OR K.No_ = (SELECT max(L.No_) FROM RPPmtSch L WHERE L.SiteID = K.SiteID AND L.Sys = K.Sys)
              THEN CASE WHEN K.CurrencyID = K.Ccy1 THEN K.NetAmt ELSE MoneyTimesRate(K.NetAmt, K.Rate1) END
                   - CASE WHEN K.Alone = 1 THEN 0 ELSE
                     coalesce((SELECT sum(CASE WHEN K.CurrencyID = K.Ccy1 THEN O.Amount ELSE MoneyTimesRate(O.Amount, K.Rate1) END) FROM RPPmtSch O
                               WHERE O.SiteID = K.SiteID AND O.Sys = K.Sys AND O.No_ < K.No_), 0) END
              ELSE CASE WHEN K.CurrencyID = K.Ccy1 THEN K.Amount ELSE MoneyTimesRate(K.Amount, K.Rate1) END END AS Home1,
         CASE WHEN K.Scheduled = 0
              THEN K.Sign * CASE WHEN K.CurrencyID = K.Ccy2 THEN K.NetAmt ELSE MoneyByRate(CASE WHEN K.CurrencyID = K.Ccy1 THEN K.NetAmt ELSE MoneyTimesRate(K.NetAmt, K.Rate1) END, K.Rate2) END
              WHEN K.Alone = 1 OR K.No_ = (SELECT max(L.No_) FROM RPPmtSch L WHERE L.SiteID = K.SiteID AND L.Sys = K.Sys)
              THEN CASE WHEN K.CurrencyID = K.Ccy2 THEN K.NetAmt ELSE MoneyByRate(CASE WHEN K.CurrencyID = K.Ccy1 THEN K.NetAmt ELSE MoneyTimesRate(K.NetAmt, K.Rate1) END, K.Rate2) END
                   - CASE WHEN K.Alone = 1 THEN 0 ELSE
                     coalesce((SELECT sum(CASE WHEN K.CurrencyID = K.Ccy2 THEN O.Amount ELSE MoneyByRate(CASE WHEN K.CurrencyID = K.Ccy1 THEN O.Amount ELSE MoneyTimesRate(O.Amount, K.Rate1) END, K.Rate2) END) FROM RPPmtSch O
                               WHERE O.SiteID = K.SiteID AND O.Sys = K.Sys AND O.No_ < K.No_), 0) END
              ELSE CASE WHEN K.CurrencyID = K.Ccy2 THEN K.Amount ELSE MoneyByRate(CASE WHEN K.CurrencyID = K.Ccy1 THEN K.Amount ELSE MoneyTimesRate(K.Amount, K.Rate1) END, K.Rate2) END END AS Home2,
         CASE WHEN K.Scheduled = 1 THEN
           CASE WHEN K.Allocated = 0 THEN 0 ELSE
           coalesce((SELECT sum(A.Amount) FROM RPPmtAllocation A WHERE A.SchSiteID = K.SiteID
                     AND A.SchSys = K.Sys AND A.SchNo_ = K.No_ AND A.Booked = 1 AND EXISTS (SELECT 1
                     FROM RPTransHdr P WHERE P.TrNo = A.TrNo AND P.Posted = 1 AND P.Void_ = 0
                     AND P.TransCode IN (2, 12, 32))), 0) END
         WHEN K.TransCode IN (1, 11) THEN 0 ELSE
           -coalesce((SELECT sum(A.Amount) FROM RPPmtAllocation A WHERE A.TrNo = K.TrNo
                      AND A.Booked = 1 AND EXISTS (SELECT 1 FROM RPTransHdr V WHERE V.SiteID = A.SchSiteID
                      AND V.Sys = A.SchSys AND V.Posted = 1 AND V.Void_ = 0 AND V.TransCode IN (1, 11))), 0) END AS Paid0,
         CASE WHEN K.Scheduled = 1 THEN
           CASE WHEN K.Allocated = 0 THEN 0 ELSE
           coalesce((SELECT sum(A.InvHome1) FROM RPPmtAllocation A WHERE A.SchSiteID = K.SiteID
                     AND A.SchSys = K.Sys AND A.SchNo_ = K.No_ AND A.Booked = 1 AND EXISTS (SELECT 1
                     FROM RPTransHdr P WHERE P.TrNo = A.TrNo AND P.Posted = 1 AND P.Void_ = 0
                     AND P.TransCode IN (2, 12, 32))), 0) END
         WHEN K.TransCode IN (1, 11) THEN 0 ELSE
           -coalesce((SELECT sum(A.PayHome1) FROM RPPmtAllocation A WHERE A.TrNo = K.TrNo
                      AND A.Booked = 1 AND EXISTS (SELECT 1 FROM RPTransHdr V WHERE V.SiteID = A.SchSiteID
                      AND V.Sys = A.SchSys AND V.Posted = 1 AND V.Void_ = 0 AND V.TransCode IN (1, 11))), 0) END AS Paid1,
         CASE WHEN K.Scheduled = 1 THEN
           CASE WHEN K.Allocated = 0 THEN 0 ELSE
           coalesce((SELECT sum(A.InvHome2) FROM RPPmtAllocation A WHERE A.SchSiteID = K.SiteID
                     AND A.SchSys = K.Sys AND A.SchNo_ = K.No_ AND A.Booked = 1 AND EXISTS (SELECT 1
                     FROM RPTransHdr P WHERE P.TrNo = A.TrNo AND P.Posted = 1 AND P.Void_ = 0
                     AND P.TransCode IN (2, 12, 32))), 0) END
         WHEN K.TransCode IN (1, 11) THEN 0 ELSE
           -coalesce((SELECT sum(A.PayHome2) FROM RPPmtAllocation A WHERE A.TrNo = K.TrNo
                      AND A.Booked = 1 AND EXISTS (SELECT 1 FROM RPTransHdr V WHERE V.SiteID = A.SchSiteID
                      AND V.Sys = A.SchSys AND V.Posted = 1 AND V.Void_ = 0 AND V.TransCode IN (1, 11))), 0) END AS Paid2
  FROM (
    SELECT U.*, G.Ccy1, G.Ccy2, R1.Rate AS Rate1, R2.Rate AS Rate2
    FROM (
      SELECT H.SiteID, H.Sys, S.No_, H.TrNo, H.TrDate, H.TrManualRef, H.SuppID, H.EntityID,
             H.PeriodID, H.TransCode, H.CurrencyID, S.DueDate, S.Amount, H.NetAmt, H.XRPeriod,
             1 AS Sign, 1 AS Scheduled,
             CASE WHEN EXISTS (SELECT 1 FROM RPPmtSch O WHERE O.SiteID = S.SiteID
                               AND O.Sys = S.Sys AND O.No_ <> S.No_) THEN 0 ELSE 1 END AS Alone,
             CASE WHEN EXISTS (SELECT 1 FROM RPPmtAllocation A WHERE A.SchSiteID = S.SiteID
                               AND A.SchSys = S.Sys AND A.SchNo_ = S.No_) THEN 1 ELSE 0 END
               AS Allocated
      FROM RPPmtSch S JOIN RPTransHdr H ON H.SiteID = S.SiteID AND H.Sys = S.Sys
      WHERE H.Posted = 1 AND H.Void_ = 0 AND H.TransCode IN (1, 11)
      UNION ALL
      SELECT H.SiteID, H.Sys, 0, H.TrNo, H.TrDate, H.TrManualRef, H.SuppID, H.EntityID,
             H.PeriodID, H.TransCode, H.CurrencyID, H.TrDate,
             CASE WHEN H.TransCode IN (1, 11) THEN H.NetAmt ELSE -H.NetAmt END, H.NetAmt,
             H.XRPeriod, CASE WHEN H.TransCode IN (1, 11) THEN 1 ELSE -1 END, 0, 1, 1
      FROM RPTransHdr H
      WHERE H.Posted = 1 AND H.Void_ = 0 AND (H.TransCode IN (2, 12, 32) OR (H.TransCode IN (1, 11)
            AND NOT EXISTS (SELECT 1 FROM RPPmtSch S WHERE S.SiteID = H.SiteID AND S.Sys = H.Sys)))
    ) U
    CROSS JOIN (SELECT (SELECT C.Value FROM PXConfig C WHERE C.Name = 'HomeCurrency'
                        AND C.Scope1 = 'G' AND C.Scope2 = 'G') AS Ccy1,
                       (SELECT C.Value FROM PXConfig C WHERE C.Name = 'SecondCurrency'
                        AND C.Scope1 = 'G' AND C.Scope2 = 'G') AS Ccy2) G
    LEFT JOIN PXXRate R1 ON R1.XRPeriod = U.XRPeriod AND R1.Ccy1 = G.Ccy1 AND R1.Ccy2 = U.CurrencyID
    LEFT JOIN PXXRate R2 ON R2.XRPeriod = U.XRPeriod AND R2.Ccy1 = G.Ccy1 AND R2.Ccy2 = G.Ccy2
  ) K
) I
