-- The supplier statement: one row per ledger document (posted, not void, of kinds 1, 2,
-- 11, 12 and 32) and one per booked statement allocation (FromMovt 1), in three bases:
-- the supplier's currency (no suffix), the home currency (1) and the second currency (2).
-- A document's row has its amount as credit (invoices, credit adjustments) or debit,
-- the realised differences (FXGL) and reversals of unrealised differences (UFXGL) of the
-- allocations its own journal booked, split by sign (a credit raises the payable), what
-- the counted allocations (booked, both documents in the ledger) paid at its own rates,
-- its open rest and its advance lines. A statement allocation's row stands in its
-- effective period under the payer's number and carries only its differences.
-- The supplier's currency basis is basis 1 or 2 when the supplier's currency is a home
-- currency; otherwise a document in another currency is converted to it through the home
-- currency at the document's rate (its home amount divided by the supplier currency's
-- rate), without differences. The union beneath (U) holds only the rows' own columns and
-- the settings; the rates, differences, paid amounts, advances and cash documents are
-- looked up above it, by the rows' keys, so that a query over the view makes only the
-- lookups its columns need (SQLite runs a union under an aggregate or a join row by row
-- with all its columns). A payment's CaTrno and PmtType are the number and transaction
-- type of the cash or bank document (CATRHdr, not void) its allocations name. Discrepancy_,
-- Discrepancy1_ and Discrepancy2_ are the open rest in the document's currency and in
-- each home currency, as the outstanding list's totals test them: one difference with the
-- side (1 for invoices, -1 for payers) on each term, so that each amount, with the look-ups
-- it is made of, appears once in a query that reads the rest. trmanualref2
-- and CurrencyID are the second reference and the currency of the movement's document.
CREATE VIEW vAPMov AS
SELECT M.siteid, M.sys, M.trdate, M.trno, M.entityid, M.trmanualref, M.PeriodID, M.transcode,
       M.suppid, M.desc_eng, M.TransCcy, M.NetAmt,
       CASE WHEN M.SuppCcy = M.Ccy1 THEN M.Debet1 WHEN M.SuppCcy = M.Ccy2 THEN M.Debet2
            ELSE M.Debet0 END AS debet,
       CASE WHEN M.SuppCcy = M.Ccy1 THEN M.Kredit1 WHEN M.SuppCcy = M.Ccy2 THEN M.Kredit2
            ELSE M.Kredit0 END AS kredit,
       CASE WHEN M.SuppCcy = M.Ccy1 THEN M.debet_FXGL1 WHEN M.SuppCcy = M.Ccy2 THEN M.debet_FXGL2
            ELSE 0 END AS debet_FXGL,
       CASE WHEN M.SuppCcy = M.Ccy1 THEN M.Credit_FXGL1 WHEN M.SuppCcy = M.Ccy2 THEN M.Credit_FXGL2
            ELSE 0 END AS Credit_FXGL,
       CASE WHEN M.SuppCcy = M.Ccy1 THEN M.Debit_UFXGL1 WHEN M.SuppCcy = M.Ccy2 THEN M.Debit_UFXGL2
            ELSE 0 END AS Debit_UFXGL,
       CASE WHEN M.SuppCcy = M.Ccy1 THEN M.Credit_UFXGL1 WHEN M.SuppCcy = M.Ccy2 THEN M.Credit_UFXGL2
            ELSE 0 END AS Credit_UFXGL,
       CASE WHEN M.SuppCcy = M.Ccy1 THEN M.amt_paid1 WHEN M.SuppCcy = M.Ccy2 THEN M.Amt_Paid2
            ELSE M.PaidS END AS amt_paid,
       CASE WHEN M.SuppCcy = M.Ccy1 THEN M.Discrepancy1 WHEN M.SuppCcy = M.Ccy2 THEN M.Discrepancy2
            ELSE M.Discrepancy0 END AS Discrepancy,
       M.Discrepancy0 AS Discrepancy_, M.Discrepancy1 AS Discrepancy1_,
       M.Discrepancy2 AS Discrepancy2_,
       CASE WHEN M.Paid0 = 0 THEN 'Open' WHEN M.Paid0 < M.NetAmt THEN 'Part' ELSE 'Full' END
         AS allocated,
       M.Debet1, M.Kredit1, M.debet_FXGL1, M.Credit_FXGL1, M.Debit_UFXGL1, M.Credit_UFXGL1,
       M.amt_paid1, M.Discrepancy1,
       M.Debet2, M.Kredit2, M.debet_FXGL2, M.Credit_FXGL2, M.Debit_UFXGL2, M.Credit_UFXGL2,
       M.Amt_Paid2, M.Discrepancy2,
       CASE WHEN M.SuppCcy = M.Ccy1 THEN M.Advance1 WHEN M.SuppCcy = M.Ccy2 THEN M.Advance2
            ELSE M.AdvanceS END AS Advance,
       M.Advance1, M.Advance2, coalesce(M.CaTrnoFound, '') AS CaTrno,
       coalesce(M.PmtTypeFound, '') AS PmtType, M.RowKind,
       (SELECT X.TrManualRef2 FROM RPTransHdr X WHERE X.SiteID = M.siteid AND X.Sys = M.sys)
         AS trmanualref2,
       M.TransCcy AS CurrencyID
FROM (
  SELECT B.*,
         CASE WHEN B.Invoice = 1 THEN 0 ELSE B.HomeS END AS Debet0,
         CASE WHEN B.Invoice = 1 THEN B.HomeS ELSE 0 END AS Kredit0,
         CASE WHEN B.Invoice = 1 THEN 0 ELSE B.Home1 END AS Debet1,
         CASE WHEN B.Invoice = 1 THEN B.Home1 ELSE 0 END AS Kredit1,
         CASE WHEN B.Invoice = 1 THEN 0 ELSE B.Home2 END AS Debet2,
         CASE WHEN B.Invoice = 1 THEN B.Home2 ELSE 0 END AS Kredit2,
         CASE WHEN B.FX1 < 0 THEN -B.FX1 ELSE 0 END AS debet_FXGL1,
         CASE WHEN B.FX1 > 0 THEN B.FX1 ELSE 0 END AS Credit_FXGL1,
         CASE WHEN B.REV1 < 0 THEN -B.REV1 ELSE 0 END AS Debit_UFXGL1,
         CASE WHEN B.REV1 > 0 THEN B.REV1 ELSE 0 END AS Credit_UFXGL1,
         CASE WHEN B.FX2 < 0 THEN -B.FX2 ELSE 0 END AS debet_FXGL2,
         CASE WHEN B.FX2 > 0 THEN B.FX2 ELSE 0 END AS Credit_FXGL2,
         CASE WHEN B.REV2 < 0 THEN -B.REV2 ELSE 0 END AS Debit_UFXGL2,
         CASE WHEN B.REV2 > 0 THEN B.REV2 ELSE 0 END AS Credit_UFXGL2,
         B.Paid1 AS amt_paid1, B.Paid2 AS Amt_Paid2,
         round(CAST(B.Side * B.HomeS - B.Side * B.PaidS AS NUMERIC), 4) AS Discrepancy0,
         round(CAST(B.Side * B.Home1 - B.Side * B.Paid1 AS NUMERIC), 4) AS Discrepancy1,
         round(CAST(B.Side * B.Home2 - B.Side * B.Paid2 AS NUMERIC), 4) AS Discrepancy2
  FROM (
    SELECT E.*,
           coalesce(CASE WHEN E.TransCcy = E.Ccy2 THEN E.NetAmt
                         ELSE MoneyByRate(E.Conv1, E.Rate2) END, 0) AS Home2,
           coalesce(CASE WHEN E.TransCcy = E.SuppCcy THEN E.NetAmt
                         ELSE MoneyByRate(E.Conv1, E.RateS) END, 0) AS HomeS,
           coalesce(CASE WHEN E.TransCcy = E.SuppCcy THEN E.Paid0
                         ELSE MoneyByRate(E.Paid1, E.RateS) END, 0) AS PaidS,
           coalesce(E.Conv1, 0) AS Home1,
           coalesce(E.AdvConv1, 0) AS Advance1,
           coalesce(CASE WHEN E.TransCcy = E.Ccy2 THEN E.Advance0
                         ELSE MoneyByRate(E.AdvConv1, E.Rate2) END, 0) AS Advance2,
           coalesce(CASE WHEN E.TransCcy = E.SuppCcy THEN E.Advance0
                         ELSE MoneyByRate(E.AdvConv1, E.RateS) END, 0) AS AdvanceS
    FROM (
      SELECT D.*,
             CASE WHEN D.TransCcy = D.Ccy1 THEN D.NetAmt ELSE MoneyTimesRate(D.NetAmt, D.Rate1) END
               AS Conv1,
             CASE WHEN D.TransCcy = D.Ccy1 THEN D.Advance0
                  ELSE MoneyTimesRate(D.Advance0, D.Rate1) END AS AdvConv1
      FROM (
    SELECT U.*,
           (SELECT R.Rate FROM PXXRate R WHERE R.XRPeriod = U.XRPeriod AND R.Ccy1 = U.Ccy1
            AND R.Ccy2 = U.TransCcy) AS Rate1,
           (SELECT R.Rate FROM PXXRate R WHERE R.XRPeriod = U.XRPeriod AND R.Ccy1 = U.Ccy1
            AND R.Ccy2 = U.Ccy2) AS Rate2,
           (SELECT R.Rate FROM PXXRate R WHERE R.XRPeriod = U.XRPeriod AND R.Ccy1 = U.Ccy1
            AND R.Ccy2 = U.SuppCcy) AS RateS,
           CASE WHEN U.RowKind = 1 THEN U.BookedFX1 ELSE
             coalesce((SELECT sum(F.PayHome1 - F.InvHome1) FROM RPPmtAllocation F
                       WHERE F.BookedSiteID = U.siteid AND F.BookedSys = U.sys AND F.Booked = 1
                       AND F.FromMovt <> 1), 0) END AS FX1,
           CASE WHEN U.RowKind = 1 THEN U.BookedREV1 ELSE
             coalesce((SELECT sum(F.PayCarry1 - F.PayHome1 - F.InvCarry1 + F.InvHome1)
                       FROM RPPmtAllocation F WHERE F.BookedSiteID = U.siteid
                       AND F.BookedSys = U.sys AND F.Booked = 1 AND F.FromMovt <> 1), 0) END
             AS REV1,
           CASE WHEN U.RowKind = 1 THEN U.BookedFX2 ELSE
             coalesce((SELECT sum(F.PayHome2 - F.InvHome2) FROM RPPmtAllocation F
                       WHERE F.BookedSiteID = U.siteid AND F.BookedSys = U.sys AND F.Booked = 1
                       AND F.FromMovt <> 1), 0) END AS FX2,
           CASE WHEN U.RowKind = 1 THEN U.BookedREV2 ELSE
             coalesce((SELECT sum(F.PayCarry2 - F.PayHome2 - F.InvCarry2 + F.InvHome2)
                       FROM RPPmtAllocation F WHERE F.BookedSiteID = U.siteid
                       AND F.BookedSys = U.sys AND F.Booked = 1 AND F.FromMovt <> 1), 0) END
             AS REV2,
           CASE WHEN U.RowKind = 1 THEN 0 WHEN U.Invoice = 1 THEN
             coalesce((SELECT sum(A.Amount) FROM RPPmtAllocation A WHERE A.SchSiteID = U.siteid
                       AND A.SchSys = U.sys AND A.Booked = 1 AND EXISTS (SELECT 1 FROM RPTransHdr P
                       WHERE P.TrNo = A.TrNo AND P.Posted = 1 AND P.Void_ = 0
                       AND P.TransCode IN (2, 12, 32))), 0)
           ELSE
             coalesce((SELECT sum(A.Amount) FROM RPPmtAllocation A WHERE A.TrNo = U.trno
                       AND A.Booked = 1 AND EXISTS (SELECT 1 FROM RPTransHdr I
                       WHERE I.SiteID = A.SchSiteID AND I.Sys = A.SchSys AND I.Posted = 1
                       AND I.Void_ = 0 AND I.TransCode IN (1, 11))), 0) END AS Paid0,
           CASE WHEN U.RowKind = 1 THEN 0 WHEN U.Invoice = 1 THEN
             coalesce((SELECT sum(A.InvHome1) FROM RPPmtAllocation A WHERE A.SchSiteID = U.siteid
                       AND A.SchSys = U.sys AND A.Booked = 1 AND EXISTS (SELECT 1 FROM RPTransHdr P
                       WHERE P.TrNo = A.TrNo AND P.Posted = 1 AND P.Void_ = 0
                       AND P.TransCode IN (2, 12, 32))), 0)
           ELSE
             coalesce((SELECT sum(A.PayHome1) FROM RPPmtAllocation A WHERE A.TrNo = U.trno
                       AND A.Booked = 1 AND EXISTS (SELECT 1 FROM RPTransHdr I
                       WHERE I.SiteID = A.SchSiteID AND I.Sys = A.SchSys AND I.Posted = 1
                       AND I.Void_ = 0 AND I.TransCode IN (1, 11))), 0) END AS Paid1,
           CASE WHEN U.RowKind = 1 THEN 0 WHEN U.Invoice = 1 THEN
             coalesce((SELECT sum(A.InvHome2) FROM RPPmtAllocation A WHERE A.SchSiteID = U.siteid
                       AND A.SchSys = U.sys AND A.Booked = 1 AND EXISTS (SELECT 1 FROM RPTransHdr P
                       WHERE P.TrNo = A.TrNo AND P.Posted = 1 AND P.Void_ = 0
                       AND P.TransCode IN (2, 12, 32))), 0)
           ELSE
             coalesce((SELECT sum(A.PayHome2) FROM RPPmtAllocation A WHERE A.TrNo = U.trno
                       AND A.Booked = 1 AND EXISTS (SELECT 1 FROM RPTransHdr I
                       WHERE I.SiteID = A.SchSiteID AND I.Sys = A.SchSys AND I.Posted = 1
                       AND I.Void_ = 0 AND I.TransCode IN (1, 11))), 0) END AS Paid2,
           CASE WHEN U.RowKind = 1 THEN 0 ELSE
             coalesce((SELECT sum(D.NetAmt) FROM RPTransDtl D JOIN INItem I ON I.ItemID = D.ItemID
                       JOIN INGLGroup G ON G.ID = I.GL_GroupID AND G.X = 1
                       WHERE D.SiteID = U.siteid AND D.Sys = U.sys), 0) END AS Advance0,
           CASE WHEN U.RowKind = 0 AND U.transcode = 12 THEN (SELECT C.TRNo FROM RPPmtAllocation A
                     JOIN CATRHdr C ON C.SiteID = A.SiteID AND C.CATRSys = A.CATRSys
                     AND C.Void_ = 0 WHERE A.TrNo = U.trno AND A.CATRSys <> 0 ORDER BY C.TRNo
                     LIMIT 1)
           END AS CaTrnoFound,
           CASE WHEN U.RowKind = 0 AND U.transcode = 12 THEN (SELECT C.TRType
                     FROM RPPmtAllocation A JOIN CATRHdr C ON C.SiteID = A.SiteID
                     AND C.CATRSys = A.CATRSys AND C.Void_ = 0 WHERE A.TrNo = U.trno
                     AND A.CATRSys <> 0 ORDER BY C.TRNo LIMIT 1)
           END AS PmtTypeFound
    FROM (
    SELECT H.SiteID AS siteid, H.Sys AS sys, H.TrDate AS trdate, H.TrNo AS trno,
           H.EntityID AS entityid, H.TrManualRef AS trmanualref, H.PeriodID, H.TransCode AS transcode,
           H.SuppID AS suppid,
           CASE H.TransCode WHEN 1 THEN 'Purchase Invoice' WHEN 2 THEN 'Purchase Return'
                WHEN 11 THEN 'Credit Adjustment' WHEN 12 THEN 'Payment'
                ELSE 'Debit Adjustment' END AS desc_eng,
           H.CurrencyID AS TransCcy, H.NetAmt, S.CurrencyID AS SuppCcy,
           (SELECT C.Value FROM PXConfig C WHERE C.Name = 'HomeCurrency' AND C.Scope1 = 'G'
            AND C.Scope2 = 'G') AS Ccy1,
           (SELECT C.Value FROM PXConfig C WHERE C.Name = 'SecondCurrency' AND C.Scope1 = 'G'
            AND C.Scope2 = 'G') AS Ccy2,
           CASE WHEN H.TransCode IN (1, 11) THEN 1 ELSE 0 END AS Invoice,
           CASE WHEN H.TransCode IN (1, 11) THEN 1 ELSE -1 END AS Side,
           H.XRPeriod, NULL AS BookedFX1, NULL AS BookedREV1, NULL AS BookedFX2, NULL AS BookedREV2,
           0 AS RowKind
    FROM RPTransHdr H
    LEFT JOIN APSupplier S ON S.SuppID = H.SuppID
    WHERE H.Posted = 1 AND H.Void_ = 0 AND H.TransCode IN (1, 2, 11, 12, 32)
    UNION ALL
    SELECT P.SiteID, P.Sys, P.TrDate, P.TrNo, coalesce(J.EntityID, P.EntityID), P.TrManualRef,
           A.BookedPeriodID, P.TransCode, P.SuppID, 'Realized Forex', P.CurrencyID, 0,
           S.CurrencyID, (SELECT C.Value FROM PXConfig C WHERE C.Name = 'HomeCurrency' AND C.Scope1 = 'G'
            AND C.Scope2 = 'G'),
           (SELECT C.Value FROM PXConfig C WHERE C.Name = 'SecondCurrency' AND C.Scope1 = 'G'
            AND C.Scope2 = 'G'), 0, -1, NULL,
           A.PayHome1 - A.InvHome1, A.PayCarry1 - A.PayHome1 - A.InvCarry1 + A.InvHome1,
           A.PayHome2 - A.InvHome2, A.PayCarry2 - A.PayHome2 - A.InvCarry2 + A.InvHome2, 1
    FROM RPPmtAllocation A
    JOIN RPTransHdr P ON P.TrNo = A.TrNo AND P.Void_ = 0
    LEFT JOIN GLTRHdr J ON J.JournalNo = A.GLJournalNo
    LEFT JOIN APSupplier S ON S.SuppID = P.SuppID
    WHERE A.Booked = 1 AND A.FromMovt = 1
    ) U
      ) D
    ) E
  ) B
) M
