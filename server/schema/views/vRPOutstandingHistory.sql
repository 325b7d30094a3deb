-- The history behind each line of VAP_OUTSTANDINGBYSCHEDULE: an instalment of a ledger
-- invoice or credit adjustment gives its amount as a debit and a credit per counted
-- allocation to it; a ledger payer gives its amount as a credit and a debit per counted
-- allocation it made. So a line's debits less its credits are its Discrepancy_. SiteID,
-- Sys and No_ (also as SchSiteID, SchSys, SchNo_) name the line; RefSiteID and RefSys the
-- document of the movement (RefNo, RefDate, Transcode), with its type's name, currency,
-- net amount, references and, for a payer, the cash or bank document (CATRHdr, not void)
-- its allocations name.
CREATE VIEW vRPOutstandingHistory AS
SELECT L.SiteID, L.Sys, L.No_, L.TrNo, L.TrDate, L.SuppID, L.EntityID, L.PeriodID, L.CurrencyID,
       L.RefNo, L.RefDate, L.RefTransCode, L.Debit, L.Credit, L.SiteID AS SchSiteID,
       L.Sys AS SchSys, L.No_ AS SchNo_, M.SiteID AS RefSiteID, M.Sys AS RefSys,
       M.TransCode AS Transcode,
       CASE M.TransCode WHEN 1 THEN 'Purchase Invoice' WHEN 2 THEN 'Purchase Return'
            WHEN 11 THEN 'Credit Adjustment' WHEN 12 THEN 'Payment'
            ELSE 'Debit Adjustment' END AS desc_eng,
       M.CurrencyID AS RefCurrencyID, M.NetAmt, M.TrManualRef AS TRManualRef,
       M.TrManualRef2 AS TRManualRef2,
       coalesce((SELECT C.TRNo FROM RPPmtAllocation A JOIN CATRHdr C ON C.SiteID = A.SiteID
                 AND C.CATRSys = A.CATRSys AND C.Void_ = 0 WHERE A.TrNo = M.TrNo
                 AND A.CATRSys <> 0 ORDER BY C.TRNo LIMIT 1), '') AS CATRNo,
       coalesce((SELECT C.TRType FROM RPPmtAllocation A JOIN CATRHdr C ON C.SiteID = A.SiteID
                 AND C.CATRSys = A.CATRSys AND C.Void_ = 0 WHERE A.TrNo = M.TrNo
                 AND A.CATRSys <> 0 ORDER BY C.TRNo LIMIT 1), '') AS PmtType
FROM (
  SELECT H.SiteID, H.Sys, S.No_, H.TrNo, H.TrDate, H.SuppID, H.EntityID, H.PeriodID,
         H.CurrencyID, H.TrNo AS RefNo, H.TrDate AS RefDate, H.TransCode AS RefTransCode,
         S.Amount AS Debit, 0 AS Credit, H.SiteID AS RefSiteID, H.Sys AS RefSys
  FROM RPPmtSch S JOIN RPTransHdr H ON H.SiteID = S.SiteID AND H.Sys = S.Sys
  WHERE H.Posted = 1 AND H.Void_ = 0 AND H.TransCode IN (1, 11)
  UNION ALL
  SELECT H.SiteID, H.Sys, 0, H.TrNo, H.TrDate, H.SuppID, H.EntityID, H.PeriodID, H.CurrencyID,
         H.TrNo, H.TrDate, H.TransCode,
         CASE WHEN H.TransCode IN (1, 11) THEN H.NetAmt ELSE 0 END,
         CASE WHEN H.TransCode IN (1, 11) THEN 0 ELSE H.NetAmt END, H.SiteID, H.Sys
  FROM RPTransHdr H
  WHERE H.Posted = 1 AND H.Void_ = 0 AND (H.TransCode IN (2, 12, 32) OR (H.TransCode IN (1, 11)
        AND NOT EXISTS (SELECT 1 FROM RPPmtSch S WHERE S.SiteID = H.SiteID AND S.Sys = H.Sys)))
  UNION ALL
  SELECT I.SiteID, I.Sys, CASE WHEN EXISTS (SELECT 1 FROM RPPmtSch S WHERE S.SiteID = I.SiteID
                                            AND S.Sys = I.Sys) THEN A.SchNo_ ELSE 0 END,
         I.TrNo, I.TrDate, I.SuppID, I.EntityID, I.PeriodID, I.CurrencyID, P.TrNo, P.TrDate,
         P.TransCode, 0, A.Amount, P.SiteID, P.Sys
  FROM RPPmtAllocation A
  JOIN RPTransHdr I ON I.SiteID = A.SchSiteID AND I.Sys = A.SchSys AND I.Posted = 1
       AND I.Void_ = 0 AND I.TransCode IN (1, 11)
  JOIN RPTransHdr P ON P.TrNo = A.TrNo AND P.Posted = 1 AND P.Void_ = 0
       AND P.TransCode IN (2, 12, 32)
  WHERE A.Booked = 1
  UNION ALL
  SELECT P.SiteID, P.Sys, 0, P.TrNo, P.TrDate, P.SuppID, P.EntityID, P.PeriodID, P.CurrencyID,
         I.TrNo, I.TrDate, I.TransCode, A.Amount, 0, I.SiteID, I.Sys
  FROM RPPmtAllocation A
  JOIN RPTransHdr I ON I.SiteID = A.SchSiteID AND I.Sys = A.SchSys AND I.Posted = 1
       AND I.Void_ = 0 AND I.TransCode IN (1, 11)
  JOIN RPTransHdr P ON P.TrNo = A.TrNo AND P.Posted = 1 AND P.Void_ = 0
       AND P.TransCode IN (2, 12, 32)
  WHERE A.Booked = 1
) L
JOIN RPTransHdr M ON M.SiteID = L.RefSiteID AND M.Sys = L.RefSys
