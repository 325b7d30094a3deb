#pragma once
// The database's schema, made from the layouts of the registered files: a table per
// layout with its primary key and an index per other key, the views of server/schema,
// the database's functions (PostgreSQL), the guards of its tables and the triggers that
// keep headers in step with their lines, and the schema version. Stateless; thread-safe.

#include <string_view>

#include "server/drivers/Connection.h"
#include "server/drivers/Status.h"

namespace records {

// Raised whenever a table, a key or a view is added, or the engine is to keep a column's
// values otherwise, so that a database made by an earlier build gets what it lacks.
// Version 6: decimal columns on SQLite keep exact decimal texts. Version 7: the supplier
// trees' level names and segment masters, the ledger's cost centres and their names, and
// the suite's scheme for automatic codes. Version 8: the lists the shared pickers read
// (projects, forwarders, delivery methods, dispatch codes, warehouses and locations, the
// item groups' entities, contra-account lists, cash banks, the AP G/L group rows), the
// database function IN_CheckSiteEntity, and the supplier master's G/L groups, balances,
// banks, tax groups, extra fields, countries, terms, price lists and code counters.
// Version 9: the ledger's journals, approval bands and keys, and the guards of documents.
// Version 10: the booking of allocations, the advance allocations, their guards and the
// views of open instalments, advances, payments, the statement and the outstanding list.
// Version 11: the lines of documents with their line totals, receivings, orders, item
// balances, project cost sheets, advance allocations and the exception log, and an
// invoice stored with its order and no lines taking the order's lines; the unrealised
// exchange detail, the allocation numbers' sequence and the documents' required fields.
// Version 12: the invoice number a receiving is billed by. Version 13: the work tables of
// the tax adjustment runs, the batch tax-invoice numbers and the exception log's viewings,
// and the table of processes one user runs at a time. Version 14: the posted mark of a
// receiving, the supplier inquiries' views (the paid-with columns, the receivings' history,
// the outstanding order lines), the accounts' cost-centre numbers and allowed cost centres,
// the cost-centre templates and work rows, the contra-account lists' users, and the views
// of an account's numbers and of a document's cost-centre sums, the statement movements'
// second reference and currency, the cancelled tax invoice numbers of purchase invoices,
// the purchase orders' batch views. Version 15: the invoicing process's failed returns
// (TempInvRetFail) and a receiving's tax calculation, project and type (INTransHdr.TaxCalc,
// INTransHdr.ProjectID, INTransHdr.TRType), and the routines AP_InvoiceToProcess,
// AP_CreateInvoiceToProcess, APInvoiceToProcess and APCreateInvoiceToProcess; the database
// functions ceiling2 and floor2 (with log10 of a setting's text on PostgreSQL) and
// IsValidLimitAdjByUser; the items' weight and volume, the receiving lines' locations, the
// locations' quality-inspection mark, the entities' shipping-cost set-up (INShippingCost),
// the inspection sheets of received goods (MFInspectionSheet), the function AP_MFRcpToInv;
// the header guard that carries an approved invoice's shipping cost to its receivings and
// keeps a document posted, without journals, while the ledger has posted its journal; the
// advance allocations' guards of their amount (more than 0) and of the settled line (no
// more than it takes); the line totals' moves kept aside while a transaction writes lines
// on PostgreSQL (TorvaTotalMove) and the line trigger's function that keeps or applies them;
// the payment runs (APCollection, APCollectionDtl, APCollectionDtlHistory) with their
// guards (the run's number drawn when it is added, its states, its deletion), the views of
// their payable lines (VAPCollectionPayable, VAPCollectionTrType, vAPCollectionSuppID,
// VPaymentRunCcyReturn) and of the returns' open rests (VPaymentAllocated), the cash
// module's transaction types' kind, numbering, account and rate type, their users
// (CATRTypeUsers), cash accounts (CACASHACCOUNTS), check books (CA_CHECKBOOK), the contra
// lists' account, kind and marks, the cash documents' payment columns and the checks'
// currency, amount, bank and document; the routines APCollectionSheet, AP_PaidCollRun,
// AP_CheckPaymentRunRounding and the database function Curr_Conv;
// the ledger's purchase invoices a return may be made against (vRPInvoice2Return);
// the lines' guards reading their header once, and the kept moves told to the connection
// once until it applies them (torva_line_totals_catch_up);
// the receiving line an inventory purchase return sends back (INTransDtl.ReceivingTrNo,
// INTransDtl.ReceivingLineNo), the view of the returns' lines (VReturnDtl) and the return
// invoicing's routines APInvoiceToProcess_Ret, APCreateInvoiceToProcess_Ret and
// APCreateInvoiceToProcess_Ret2;
// the statement movements (vAPMov) and the outstanding instalments
// (VAP_OUTSTANDINGBYSCHEDULE) looked up above a union of the documents' own columns, and
// the documents' key by supplier and period (RPTransHdr SupplierPeriod_).
// Version 16: on PostgreSQL, the lengths of the text columns of tables made from now on
// checked by a domain per column ("<table>.<column>") instead of a check of the table;
// tables made before keep their checks, and both refuse a value alike.
// Version 17: the outstanding instalments (VAP_OUTSTANDINGBYSCHEDULE) reading the
// settings once and looking up paid and unapproved amounts only for instalments with
// allocations, and the statement movements' open rests (vAPMov) each made from one
// difference.
inline constexpr int kSchemaVersion = 17;

// Creates what the database lacks, in one transaction, and records the version; a
// database at this version is left as it is, one of a later version is refused. Tables
// that exist are kept as they are (a changed layout needs a new table or a migration),
// except that a table whose values the engine keeps otherwise now
// (Connection::KeepsValuesOtherwise) is made again with its rows. A database that holds
// tables but no schema version (another application's) is refused with a message naming
// it, and nothing is written to it.
server::Status CreateSchema(server::Connection& connection);

// Makes the target ("postgresql://...", a key=value connection string, or an SQLite
// file) the process's database and opens it on this thread, its schema created or
// brought up to date at once; the refusal or the driver's message when it cannot be
// used (the process then has no database).
server::Status UseDatabase(std::string_view target);

}  // namespace records
