-- The journals the AP side has written, each with its debit and credit total in the home
-- currency, as the ledger's list of AP journals shows them.
CREATE VIEW vGLAPJournal AS
SELECT h.JournalNo, h.JournalDate, h.JournalType, h.PeriodID, h.EntityID, h.SourceKind,
       h.Posted,
       coalesce((SELECT sum(d.Amount1) FROM GLTRDtl d
                 WHERE d.JournalNo = h.JournalNo AND d.Amount1 > 0), 0) AS Debit1,
       coalesce((SELECT -sum(d.Amount1) FROM GLTRDtl d
                 WHERE d.JournalNo = h.JournalNo AND d.Amount1 < 0), 0) AS Credit1
FROM GLTRHdr h
WHERE h.SourceApp = 'AP'
