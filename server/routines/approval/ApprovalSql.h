#pragma once
// The approval rules as SQL, written once for the routines, the guards and the functions
// SQL text calls: which band governs a document's chain (its approval key), when a group
// of its approvers is complete, and the document's approved state derived from them.
//   complete chain: not Partial, every row approved; Partial, at least max(1, Minimal)
//                   rows approved; Partial and ByGroup, in each group at least
//                   min(max(1, Minimal), the group's size)
//   approved:       0 when void; with approval rows, the chain is complete; without
//                   rows, the number is final (not empty, not starting with ':')
// The fragments name the document by SQL expressions for its site and Sys, and use the
// names in braces of SqlText. Stateless.

#include <string>

namespace server::approval {

// A column of the band that governs the document's chain (PXApprovalSetDtl through
// RPTrHdrApprovalKey), null when none does.
std::string BandColumn(const std::string& column, const std::string& site,
                       const std::string& sys);

// A condition that holds when a group of the document's approvers (all of them as one
// group unless the band runs by group) is not complete; `rows` narrows the rows counted
// ("a.{GroupNo} < 3"), with the approval rows as `a`.
std::string IncompleteGroup(const std::string& site, const std::string& sys,
                            const std::string& rows = "");

// The document's approved state, 0 or 1, from its void mark and number (expressions of
// the header row) and its site and Sys (expressions the subqueries compare with; inside
// a trigger, SQLite lets them name the written row only as NEW or OLD).
std::string DerivedApproved(const std::string& voided, const std::string& number,
                            const std::string& site, const std::string& sys);

// The statement that sets the document's Approved to its derived value where it differs,
// for the header row whose site and Sys the two expressions give.
std::string RecomputeApproved(const std::string& site, const std::string& sys);

}  // namespace server::approval
