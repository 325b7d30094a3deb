#pragma once
// Record layouts of the RP area (AP and AR documents and their types) and this thread's
// record buffers of them, one function per record prefix. Buffers belong to the calling
// thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/records/FileList.h"
#include "platform/records/RecordDeclaration.h"

namespace quarn {

// A transaction type of the AP side (RP_ 0) or the AR side (RP_ 1).
struct RPTRType {
  static constexpr std::string_view kTable = "RPTRType";
  static constexpr std::string_view kPrefix = "RPT1";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Key("Code"), Key("FK_EntityID"));

  core::CSTRING<6> TORVA_FIELD(TrType, InKey("PK"));
  core::CSTRING<11> TORVA_FIELD(SiteID);
  core::CSTRING<41> TORVA_FIELD(Description);
  // '1' manual, '2' continuous, '3' periodic, '4' YYMM, '5' YYYY
  core::STRING<1> TORVA_FIELD(Numbering);
  core::SHORT TORVA_FIELD(TransCode, InKey("Code"));
  core::STRING<1> TORVA_FIELD(DrCr);
  core::SHORT TORVA_FIELD(RP_);
  core::CSTRING<11> TORVA_FIELD(AppSetID);
  core::SHORT TORVA_FIELD(System_);
  core::STRING<5> TORVA_FIELD(XRType);
  core::STRING<5> TORVA_FIELD(XRTypeTax);
  core::SHORT TORVA_FIELD(UseOrder);
  core::LONG TORVA_FIELD(CL);  // counter length
  core::STRING<1> TORVA_FIELD(TaxCalc);
  core::SHORT TORVA_FIELD(UseProject);
  core::CSTRING<11> TORVA_FIELD(EntityID, InKey("FK_EntityID"));
};

// A login allowed to use a transaction type.
struct RPTrTypeUsers {
  static constexpr std::string_view kTable = "RPTrTypeUsers";
  static constexpr std::string_view kPrefix = "RPU";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Key("TRTYPE_"));

  core::CSTRING<6> TORVA_FIELD(TrType, InKey("PK"), InKey("TRTYPE_"));
  core::CSTRING<13> TORVA_FIELD(LoginID, InKey("PK"));
};

// The counter of a transaction type's numbering, per sequence set.
struct RPNumbering {
  static constexpr std::string_view kTable = "RPNumbering";
  static constexpr std::string_view kPrefix = "RPN";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"));

  core::CSTRING<6> TORVA_FIELD(TrType, InKey("PK"));
  core::CSTRING<5> TORVA_FIELD(SeqSet, InKey("PK"));
  core::LONG TORVA_FIELD(NextNo);  // the value the next draw hands out
};

// The header of every AP document. The columns the module neither reads nor writes are
// not carried.
struct RPTransHdr {
  static constexpr std::string_view kTable = "RPTransHdr";
  static constexpr std::string_view kPrefix = "RPT";
  TORVA_RECORD();
  // SupplierPeriod_ serves the supplier inquiries, which read one supplier's documents of
  // one period or of the periods up to one.
  TORVA_KEYS(Primary("PK").AutoNumbered(), Key("No_"), Key("Supplier_"), Key("Type_"),
             Key("XRPeriod_"), Key("XRPeriod2_"), Key("KEY_OrderNo"), Key("Key_Project"),
             Key("SupplierPeriod_"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK"));
  core::LONG TORVA_FIELD(Sys, InKey("PK"));  // given by the record layer when the header is added
  core::LONG TORVA_FIELD(PeriodID, InKey("SupplierPeriod_", 2));
  core::CSTRING<11> TORVA_FIELD(EntityID);
  core::LONG TORVA_FIELD(XRPeriod, InKey("XRPeriod_"));
  core::LONG TORVA_FIELD(XRPeriodTax, InKey("XRPeriod2_"));
  core::CSTRING<16> TORVA_FIELD(TrNo, InKey("No_"));
  core::CSTRING<26> TORVA_FIELD(TrManualRef);
  core::CSTRING<26> TORVA_FIELD(TrManualRef2);
  core::DATE TORVA_FIELD(TrDate);
  core::STRING<5> TORVA_FIELD(TrType, InKey("Type_"));
  core::SHORT TORVA_FIELD(TransCode);
  core::CSTRING<11> TORVA_FIELD(SuppID, InKey("Supplier_"), InKey("SupplierPeriod_", 1));
  core::SHORT TORVA_FIELD(TOP_days);
  core::CSTRING<2> TORVA_FIELD(TaxCalc);
  core::CSTRING<51> TORVA_FIELD(TaxInvoiceNo);
  core::DATE TORVA_FIELD(TaxInvoiceDate);
  core::DATE TORVA_FIELD(TaxSubmitDate);
  core::CSTRING<4> TORVA_FIELD(CurrencyID);
  core::PDECIMAL<19, 4> TORVA_FIELD(Taxable);
  core::PDECIMAL<19, 4> TORVA_FIELD(Tax);
  core::PDECIMAL<19, 4> TORVA_FIELD(NetAmt);
  core::CSTRING<501> TORVA_FIELD(Note);
  // The two parts of the EntryTime timestamp.
  core::DATE TORVA_FIELD(EntryTime_DATE, InTimestamp("EntryTime"));
  core::TIME TORVA_FIELD(EntryTime_TIME, InTimestamp("EntryTime"));
  core::CSTRING<13> TORVA_FIELD(Added_by);
  core::CSTRING<13> TORVA_FIELD(Changed_by);
  core::SHORT TORVA_FIELD(Posted);
  core::SHORT TORVA_FIELD(Approved);
  core::BYTE TORVA_FIELD(InterEntity);
  core::BYTE TORVA_FIELD(TAXPMT);
  core::LONG TORVA_FIELD(COAID);
  core::CSTRING<16> TORVA_FIELD(OrderNo, InKey("KEY_OrderNo"));
  core::CSTRING<11> TORVA_FIELD(TOP_ID);
  core::CSTRING<11> TORVA_FIELD(PriceID);
  core::SHORT TORVA_FIELD(DISCPCT_);
  core::DECIMAL<7, 4> TORVA_FIELD(DISCPCT);
  core::DECIMAL<7, 4> TORVA_FIELD(DISCPCT2);
  core::DECIMAL<7, 4> TORVA_FIELD(DISCPCT3);
  core::DECIMAL<7, 4> TORVA_FIELD(DISCPCT4);
  core::DECIMAL<7, 4> TORVA_FIELD(DISCPCT5);
  core::PDECIMAL<19, 4> TORVA_FIELD(DISCAMT);
  core::CSTRING<11> TORVA_FIELD(CustSellTo);
  core::SHORT TORVA_FIELD(LockedHeader);
  core::BYTE TORVA_FIELD(Printed);
  core::BYTE TORVA_FIELD(Void_);
  core::CSTRING<11> TORVA_FIELD(ProjectID, InKey("Key_Project"));
  core::CSTRING<81> TORVA_FIELD(STRING1);
  core::CSTRING<81> TORVA_FIELD(STRING2);
  core::CSTRING<81> TORVA_FIELD(STRING3);
  core::CSTRING<81> TORVA_FIELD(STRING4);
  core::REAL TORVA_FIELD(NUMERIC1);
  core::CSTRING<11> TORVA_FIELD(ContraListID);
  core::SHORT TORVA_FIELD(TaxCancel);
  core::CSTRING<16> TORVA_FIELD(FromInvoiceNo);
  core::CSTRING<51> TORVA_FIELD(TAXDEDUCTIONSLIP);
  core::DATE TORVA_FIELD(DEDUCTIONSLIPDATE);
  core::CSTRING<11> TORVA_FIELD(SUPPTAXTO);
  core::CSTRING<26> TORVA_FIELD(Remarks);
  core::SHORT TORVA_FIELD(TaxAdjCreated);
  core::SHORT TORVA_FIELD(BUDGETEXCEPTION);
  core::DATE TORVA_FIELD(Date1);
};

// An item line of an AP document. The columns the module neither reads nor writes are
// not carried.
struct RPTransDtl {
  static constexpr std::string_view kTable = "RPTransDtl";
  static constexpr std::string_view kPrefix = "RPT4";
  TORVA_RECORD();
  TORVA_KEYS(Primary("RPTransDtl").AutoNumbered(), Key("KEY_ITEM"),
             Key("FK_RPTRANSDTL_REF_RPTRANSHDR"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("RPTransDtl"), InKey("FK_RPTRANSDTL_REF_RPTRANSHDR"));
  core::LONG TORVA_FIELD(Sys, InKey("RPTransDtl"), InKey("FK_RPTRANSDTL_REF_RPTRANSHDR"));
  // Given by the record layer when the line is added.
  core::LONG TORVA_FIELD(LineNo, InKey("RPTransDtl"));
  core::SHORT TORVA_FIELD(TransCode);
  core::CSTRING<31> TORVA_FIELD(ItemID, InKey("KEY_ITEM"));
  core::LONG TORVA_FIELD(PeriodID);
  core::CSTRING<11> TORVA_FIELD(LocationID);
  core::CSTRING<11> TORVA_FIELD(ProjectID);
  core::PDECIMAL<19, 4> TORVA_FIELD(QT);
  core::CSTRING<6> TORVA_FIELD(UnitID);
  core::PDECIMAL<19, 4> TORVA_FIELD(Qty);
  core::PDECIMAL<19, 4> TORVA_FIELD(QTY2);
  core::CSTRING<1001> TORVA_FIELD(Description);
  core::CSTRING<101> TORVA_FIELD(Remarks);
  core::PDECIMAL<19, 4> TORVA_FIELD(LENGTH_);
  core::PDECIMAL<19, 4> TORVA_FIELD(WIDTH_);
  core::PDECIMAL<19, 4> TORVA_FIELD(HEIGHT);
  core::PDECIMAL<19, 4> TORVA_FIELD(DIAMETER);
  core::PDECIMAL<19, 4> TORVA_FIELD(UnitPrice);
  core::DECIMAL<7, 4> TORVA_FIELD(DiscPct);
  core::PDECIMAL<19, 4> TORVA_FIELD(GrossAmt);
  core::PDECIMAL<19, 4> TORVA_FIELD(DiscAmt);
  core::PDECIMAL<19, 4> TORVA_FIELD(Taxable);
  core::PDECIMAL<19, 4> TORVA_FIELD(TaxAmt);
  core::PDECIMAL<19, 4> TORVA_FIELD(Rounding);
  core::PDECIMAL<19, 4> TORVA_FIELD(NetAmt);
  core::CSTRING<16> TORVA_FIELD(OrderNo);
  core::LONG TORVA_FIELD(ORDERLINENO);
  core::PDECIMAL<19, 4> TORVA_FIELD(DISCPCT2);
  core::PDECIMAL<19, 4> TORVA_FIELD(DISCPCT3);
  core::PDECIMAL<19, 4> TORVA_FIELD(DISCPCT4);
  core::PDECIMAL<19, 4> TORVA_FIELD(DISCPCT5);
  core::SHORT TORVA_FIELD(DISCPCT_);
  core::PDECIMAL<19, 4> TORVA_FIELD(INVDISCAMT);
  core::CSTRING<2> TORVA_FIELD(LineType);  // 'N' normal, 'T' trailer
  core::CSTRING<16> TORVA_FIELD(ShipmentTRNo);
  core::LONG TORVA_FIELD(ShipmentLineNo);
  core::CSTRING<81> TORVA_FIELD(STRING1);
  core::REAL TORVA_FIELD(NUMERIC1);
  core::CSTRING<11> TORVA_FIELD(ALLOCATESUPPID);
  core::CSTRING<16> TORVA_FIELD(ALLOCATETRNO);
  core::SHORT TORVA_FIELD(ALLOCATEBASEDON);
  core::LONG TORVA_FIELD(ALLOCATELINENO);
  core::CSTRING<81> TORVA_FIELD(STRING2);
  core::CSTRING<81> TORVA_FIELD(STRING3);
  core::CSTRING<81> TORVA_FIELD(STRING4);
};

// One tax amount per tax type of a document line.
struct RPTransTaxDtl {
  static constexpr std::string_view kTable = "RPTransTaxDtl";
  static constexpr std::string_view kPrefix = "RPT6";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"), Key("FK_RPTRANSDTL"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("KEY1"), InKey("FK_RPTRANSDTL"));
  core::LONG TORVA_FIELD(Sys, InKey("KEY1"), InKey("FK_RPTRANSDTL"));
  core::LONG TORVA_FIELD(LineNo, InKey("KEY1"), InKey("FK_RPTRANSDTL"));
  core::CSTRING<11> TORVA_FIELD(TypeID, InKey("KEY1"));
  core::PDECIMAL<19, 4> TORVA_FIELD(TaxAmt);
};

// The line totals of each document header (a view): the gross amount, the line
// discounts, what lies between the gross and the taxable (discounts and the header
// discount's shares, less the rounding) shown as the invoice's discount and rounding,
// and the net in the home currency at the header's rate period.
struct vSumRPTransDtl {
  static constexpr std::string_view kTable = "vSumRPTransDtl";
  static constexpr std::string_view kPrefix = "VSUMRP";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK_"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK_"));
  core::LONG TORVA_FIELD(Sys, InKey("PK_"));
  core::PDECIMAL<19, 4> TORVA_FIELD(GrossAmt);
  core::PDECIMAL<19, 4> TORVA_FIELD(DiscRnd);
  core::PDECIMAL<19, 4> TORVA_FIELD(LineDiscAmt);
  core::PDECIMAL<19, 4> TORVA_FIELD(NetAmt1);
};

// Each line's quantity in its item's calculation unit (a view), as the header form's
// line list shows it.
struct vRPTransDtlQtyCalc {
  static constexpr std::string_view kTable = "vRPTransDtlQtyCalc";
  static constexpr std::string_view kPrefix = "vRPDQ";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK_"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK_"));
  core::LONG TORVA_FIELD(Sys, InKey("PK_"));
  core::LONG TORVA_FIELD(LineNo, InKey("PK_"));
  core::PDECIMAL<19, 4> TORVA_FIELD(QtyCalc);
  core::CSTRING<6> TORVA_FIELD(UnitCalc);
};

// The purchase orders that an advance line may still be tied to (a view): orders whose
// taxable total the advances invoiced on them have not yet reached.
struct vOrderToAdvance {
  static constexpr std::string_view kTable = "vOrderToAdvance";
  static constexpr std::string_view kPrefix = "vOTA";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK_OrderNo"));

  core::CSTRING<11> TORVA_FIELD(SiteID);
  core::LONG TORVA_FIELD(Sys);
  core::SHORT TORVA_FIELD(TransCode);
  core::CSTRING<16> TORVA_FIELD(TrNo, InKey("PK_OrderNo"));
  core::DATE TORVA_FIELD(Trdate);
  core::CSTRING<26> TORVA_FIELD(TRManualref);
  core::CSTRING<11> TORVA_FIELD(SuppID);
  core::CSTRING<201> TORVA_FIELD(SuppName);
  core::STRING<3> TORVA_FIELD(CurrencyID);
  core::CSTRING<11> TORVA_FIELD(EntityID);
  core::CSTRING<11> TORVA_FIELD(ProjectID);
};

// One advance line (an item of an advance G/L group) of a document that is not void, as
// the database lists them (the view vAPAdvance): a positive NetAmt is an advance that
// later lines use up, a negative one takes advances; Paid is what its advance allocations
// have used or brought, Discrepancy what is still open. PeriodID, Approved and ItemID stand
// in SQL text only.
struct vAPAdvance {
  static constexpr std::string_view kTable = "vAPAdvance";
  static constexpr std::string_view kPrefix = "vAPAdv";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY_TrNo_LineNo"), Key("Key_Supp"), Key("Key_OrderNo"),
             Key("FK_vAPAdvance_REF_RPTransHdr"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("FK_vAPAdvance_REF_RPTransHdr"));
  core::LONG TORVA_FIELD(Sys, InKey("FK_vAPAdvance_REF_RPTransHdr"));
  core::CSTRING<16> TORVA_FIELD(TRNo, InKey("KEY_TrNo_LineNo"));
  core::DATE TORVA_FIELD(TRDate);
  core::CSTRING<11> TORVA_FIELD(EntityID);
  core::CSTRING<11> TORVA_FIELD(SuppID, InKey("Key_Supp"));
  core::LONG TORVA_FIELD(LineNo, InKey("KEY_TrNo_LineNo"));
  core::PDECIMAL<19, 4> TORVA_FIELD(NetAmt);
  core::CSTRING<101> TORVA_FIELD(Remarks);
  core::PDECIMAL<19, 4> TORVA_FIELD(Paid);
  core::PDECIMAL<19, 4> TORVA_FIELD(Discrepancy);
  core::CSTRING<26> TORVA_FIELD(TrManualRef);
  core::STRING<3> TORVA_FIELD(CurrencyID);
  core::CSTRING<16> TORVA_FIELD(OrderNo, InKey("Key_OrderNo"));
  core::CSTRING<2> TORVA_FIELD(TaxCalc);
  core::CSTRING<11> TORVA_FIELD(ProjectID);
};

// One required approver of a document: its place in the chain, its login, whether it
// has approved and when. The database builds the rows; windows tick and untick them.
struct RPTrHdrApproval {
  static constexpr std::string_view kTable = "RPTrHdrApproval";
  static constexpr std::string_view kPrefix = "RPA";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Key("KEY2"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK"), InKey("KEY2"));
  core::LONG TORVA_FIELD(Sys, InKey("PK"), InKey("KEY2"));
  core::SHORT TORVA_FIELD(ApproverNo, InKey("PK"));
  core::CSTRING<13> TORVA_FIELD(ApproverID, InKey("KEY2"));
  core::SHORT TORVA_FIELD(Approved);
  core::BYTE TORVA_FIELD(GroupNo);
  core::DATE TORVA_FIELD(ApprovedDate);
};

// The fields both payment-schedule tables share, in their order: the document (its site
// and Sys), the instalment's number within it (given by the record layer when the row
// is added), its due date and its amount in the document's currency. The tables give the
// document key ("Document") a name of their own.
struct InstalmentFields {
  TORVA_RECORD();

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK"), InKey("Document"));
  core::LONG TORVA_FIELD(Sys, InKey("PK"), InKey("Document"));
  core::LONG TORVA_FIELD(No_, InKey("PK"));
  core::DATE TORVA_FIELD(DueDate);
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount);
};

// An instalment of the payment schedule of a purchase invoice, an opening-balance
// invoice or a credit adjustment. PaymentCloseFlag is the database's (1 closes the
// instalment to payments); the module neither reads nor writes it.
struct RPPmtSch : InstalmentFields {
  static constexpr std::string_view kTable = "RPPmtSch";
  static constexpr std::string_view kPrefix = "RPP";
  TORVA_RECORD_EXTENDS(InstalmentFields);
  TORVA_KEYS(Primary("PK").AutoNumbered(), Key("TOPK").From("Document"));

  core::SHORT TORVA_FIELD(PaymentCloseFlag);
  core::CSTRING<201> TORVA_FIELD(Remarks);
};

// An instalment of the new payment schedule of a debit adjustment.
struct RPPmtSchTemp : InstalmentFields {
  static constexpr std::string_view kTable = "RPPmtSchTemp";
  static constexpr std::string_view kPrefix = "RPST";
  TORVA_RECORD_EXTENDS(InstalmentFields);
  TORVA_KEYS(Primary("PK").AutoNumbered(), Key("FK_RPTRANSHDR").From("Document"));

  core::CSTRING<201> TORVA_FIELD(Remarks);
};

// The allocation of a payment, return or adjustment (the document numbered TrNo, of the
// site SiteID, or the cash document CATRSys and its line CA_DetSys) to one invoice
// instalment (SchSiteID, SchSys, SchNo_), with the amount it pays. Written by the
// payments and the database's allocation routines. No_ is given by the record layer (or
// the allocation routine) when the row is added. FromMovt says where it was made: 0 in
// the paying document, 1 from the supplier-statement screens, 2 by a tax adjustment or a
// write-off. The database books it (Booked) in the home currencies: the effective
// period, the amount at the invoice's and the payer's rates (InvHome_b, PayHome_b) and at
// their carrying rates in that period (InvCarry_b, PayCarry_b), for b = 1, 2; the
// realised difference and the reversal of unrealised differences follow from these. A
// FromMovt 0 or 2 row is booked in the journal of the document BookedSiteID/BookedSys, a
// FromMovt 1 row in its own journal GLJournalNo.
struct RPPmtAllocation {
  static constexpr std::string_view kTable = "RPPmtAllocation";
  static constexpr std::string_view kPrefix = "PMA";
  TORVA_RECORD();
  TORVA_KEYS(Primary("RPPmtAllocation").AutoNumbered(), Key("FK_INV"), Key("FK_RPTR"),
             Key("Booked_"), Key("Movt_"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("RPPmtAllocation"));
  core::LONG TORVA_FIELD(CATRSys, InKey("RPPmtAllocation"));
  core::LONG TORVA_FIELD(CA_DetSys, InKey("RPPmtAllocation"));
  core::LONG TORVA_FIELD(No_, InKey("RPPmtAllocation"));
  core::CSTRING<16> TORVA_FIELD(TrNo, InKey("FK_RPTR"));
  core::DATE TORVA_FIELD(TrDate);
  core::CSTRING<11> TORVA_FIELD(SchSiteID, InKey("FK_INV"));
  core::LONG TORVA_FIELD(SchSys, InKey("FK_INV"));
  core::LONG TORVA_FIELD(SchNo_, InKey("FK_INV"));
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount);
  core::DATE TORVA_FIELD(DateAllocated);
  core::BYTE TORVA_FIELD(FromMovt, InKey("Movt_"));
  core::CSTRING<16> TORVA_FIELD(GLJournalNo);
  core::BYTE TORVA_FIELD(Booked);
  core::LONG TORVA_FIELD(BookedPeriodID);
  core::CSTRING<11> TORVA_FIELD(BookedSiteID, InKey("Booked_"));
  core::LONG TORVA_FIELD(BookedSys, InKey("Booked_"));
  core::PDECIMAL<19, 4> TORVA_FIELD(InvHome1);
  core::PDECIMAL<19, 4> TORVA_FIELD(PayHome1);
  core::PDECIMAL<19, 4> TORVA_FIELD(InvCarry1);
  core::PDECIMAL<19, 4> TORVA_FIELD(PayCarry1);
  core::PDECIMAL<19, 4> TORVA_FIELD(InvHome2);
  core::PDECIMAL<19, 4> TORVA_FIELD(PayHome2);
  core::PDECIMAL<19, 4> TORVA_FIELD(InvCarry2);
  core::PDECIMAL<19, 4> TORVA_FIELD(PayCarry2);
  core::BYTE TORVA_FIELD(PrimedByForm);
};

// The use of an advance line (AdvTrNo, AdvLineNo: the advance document's number and its
// line) on a settled line of a document (SiteID, Sys, LineNo), with the amount used. The
// database books it like a payment allocation: FromMovt 0 rows with the settled
// invoice's journal, FromMovt 1 rows in their own journal JournalNo, with the residue of
// the advance account in the home currencies (AdvHome_b at the advance's rate, InvHome_b
// at the settled document's).
struct RPAdvAllocation {
  static constexpr std::string_view kTable = "RPAdvAllocation";
  static constexpr std::string_view kPrefix = "RPA1";
  TORVA_RECORD();
  TORVA_KEYS(Primary("RPAdvAllocation"), Key("FK_ADV"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("RPAdvAllocation"));
  core::LONG TORVA_FIELD(Sys, InKey("RPAdvAllocation"));
  core::LONG TORVA_FIELD(LineNo, InKey("RPAdvAllocation"));
  core::CSTRING<16> TORVA_FIELD(AdvTrNo, InKey("RPAdvAllocation"), InKey("FK_ADV"));
  core::LONG TORVA_FIELD(AdvLineNo, InKey("RPAdvAllocation"), InKey("FK_ADV"));
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount);
  core::CSTRING<16> TORVA_FIELD(JournalNo);
  core::DATE TORVA_FIELD(DateAllocated);
  core::BYTE TORVA_FIELD(FromMovt);
  core::BYTE TORVA_FIELD(Booked);
  core::LONG TORVA_FIELD(BookedPeriodID);
  core::PDECIMAL<19, 4> TORVA_FIELD(AdvHome1);
  core::PDECIMAL<19, 4> TORVA_FIELD(InvHome1);
  core::PDECIMAL<19, 4> TORVA_FIELD(AdvHome2);
  core::PDECIMAL<19, 4> TORVA_FIELD(InvHome2);
};

// The open instalments of the invoices and credit adjustments, with what is still to pay
// on each in the document's currency (Discrepancy) and in the home currency
// (Discrepancy1), as the database works them out.
struct vInvoiceToPay_Ccy1 {
  static constexpr std::string_view kTable = "vInvoiceToPay_Ccy1";
  static constexpr std::string_view kPrefix = "vIn1";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Key("FK_to_ARCollectionDtl"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK"));
  core::LONG TORVA_FIELD(Sys, InKey("PK"));
  core::LONG TORVA_FIELD(No_, InKey("PK"));
  core::DATE TORVA_FIELD(TrDate);
  core::CSTRING<16> TORVA_FIELD(TrNo, InKey("FK_to_ARCollectionDtl"));
  core::CSTRING<26> TORVA_FIELD(TrManualRef);
  core::CSTRING<11> TORVA_FIELD(SuppID);
  core::CSTRING<11> TORVA_FIELD(EntityID);
  core::CSTRING<4> TORVA_FIELD(CurrencyID);
  core::DATE TORVA_FIELD(DueDate);
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount);
  core::PDECIMAL<19, 4> TORVA_FIELD(AmtPaid);
  core::PDECIMAL<19, 4> TORVA_FIELD(Discrepancy);
  core::PDECIMAL<19, 4> TORVA_FIELD(Discrepancy1);
};

// The purchase invoices of the ledger (posted, not void) that a purchase return may be
// made against, with what the return form compares (site, entity, supplier, tax method,
// currency) and the invoice's tax rate period; the return form's invoice picker lists them.
struct vRPInvoice2Return {
  static constexpr std::string_view kTable = "vRPInvoice2Return";
  static constexpr std::string_view kPrefix = "vRP2";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Key("TRNo_"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK"));
  core::LONG TORVA_FIELD(Sys, InKey("PK"));
  core::CSTRING<16> TORVA_FIELD(TRNo, InKey("TRNo_"));
  core::DATE TORVA_FIELD(TRDate);
  core::SHORT TORVA_FIELD(TransCode);
  core::CSTRING<11> TORVA_FIELD(EntityID);
  core::CSTRING<11> TORVA_FIELD(SuppID);
  core::CSTRING<2> TORVA_FIELD(TaxCalc);
  core::CSTRING<4> TORVA_FIELD(CurrencyID);
  core::PDECIMAL<19, 4> TORVA_FIELD(NetAmt);
  core::PDECIMAL<19, 4> TORVA_FIELD(Tax);
  core::LONG TORVA_FIELD(XRPeriodTax);
};

// One instalment of an invoice's or credit adjustment's payment schedule with what is still
// owed on it (Discrepancy), as the database works it out: the invoice-to-pay lookups and
// the allocation windows read it. SUPPID, PaymentCloseFlag and the invoice's tax stand in
// SQL text only.
struct vInvoiceToPay {
  static constexpr std::string_view kTable = "vInvoiceToPay";
  static constexpr std::string_view kPrefix = "vIn3";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Key("FK_to_ARCollectionDtl"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK"));
  core::LONG TORVA_FIELD(Sys, InKey("PK"));
  core::LONG TORVA_FIELD(No_, InKey("PK"));
  core::CSTRING<11> TORVA_FIELD(EntityID);
  core::LONG TORVA_FIELD(PeriodID);
  core::DATE TORVA_FIELD(TRDate);
  core::CSTRING<16> TORVA_FIELD(TRNo, InKey("FK_to_ARCollectionDtl"));
  core::DATE TORVA_FIELD(Duedate);
  core::CSTRING<26> TORVA_FIELD(TRManualRef);
  core::CSTRING<26> TORVA_FIELD(TRManualRef2);
  core::CSTRING<4> TORVA_FIELD(CurrencyID);
  core::PDECIMAL<19, 4> TORVA_FIELD(NetAmt);    // the invoice's net amount
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount);    // the instalment's amount
  core::PDECIMAL<19, 4> TORVA_FIELD(AmtPaid);   // allocated to it so far
  core::PDECIMAL<19, 4> TORVA_FIELD(Discrepancy);  // still outstanding
  core::CSTRING<256> TORVA_FIELD(OrderNo);
  core::CSTRING<256> TORVA_FIELD(ShipNo);
  core::PDECIMAL<19, 4> TORVA_FIELD(UnapprovePayment);
  core::CSTRING<201> TORVA_FIELD(Remarks);
};

// One allocation with the instalment it pays (PmtNo: the paying document's number,
// org_amt: the instalment's amount, amt_in_ccy: what the allocation pays on it) and what
// the instalment still owes, as the unpaid-invoice lookups read it.
struct VAP_OUTSTANDING {
  static constexpr std::string_view kTable = "VAP_OUTSTANDING";
  static constexpr std::string_view kPrefix = "vAP3";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("pk"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("pk"));
  core::LONG TORVA_FIELD(Sys, InKey("pk"));
  core::LONG TORVA_FIELD(No_, InKey("pk"));
  core::CSTRING<11> TORVA_FIELD(EntityID);
  core::DATE TORVA_FIELD(TrDate);
  core::CSTRING<16> TORVA_FIELD(TrNo);
  core::DATE TORVA_FIELD(duedate);
  core::CSTRING<4> TORVA_FIELD(ccy1);
  core::CSTRING<11> TORVA_FIELD(PmtSiteID, InKey("pk"));
  core::LONG TORVA_FIELD(AllocNo, InKey("pk"));
  core::PDECIMAL<19, 4> TORVA_FIELD(org_amt);
  core::PDECIMAL<27, 4> TORVA_FIELD(AmtPaid);
  core::PDECIMAL<29, 4> TORVA_FIELD(Discrepancy);
  core::PDECIMAL<19, 4> TORVA_FIELD(amt_in_ccy);
};

// The approval band a document's chain was last built from (SetDtlPK 0: none applied),
// the home amount it was built for and when, so that a rebuild for the same band, amount
// and approvers keeps the approvers' ticks.
struct RPTrHdrApprovalKey {
  static constexpr std::string_view kTable = "RPTrHdrApprovalKey";
  static constexpr std::string_view kPrefix = "RPAK";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK"));
  core::LONG TORVA_FIELD(Sys, InKey("PK"));
  core::CSTRING<3> TORVA_FIELD(App, InKey("PK"));  // 'RP'
  core::LONG TORVA_FIELD(SetDtlPK);
  core::PDECIMAL<19, 4> TORVA_FIELD(HomeAmount);
  // The two parts of the BuiltAt timestamp.
  core::DATE TORVA_FIELD(BuiltAt_DATE, InTimestamp("BuiltAt"));
  core::TIME TORVA_FIELD(BuiltAt_TIME, InTimestamp("BuiltAt"));
};

// The cost-centre split of an adjustment's contra account: per cost-centre number of the
// account, the share of each cost-centre ID (a percentage or an amount), in the document
// currency and the two home currencies; the shares of one number add up to the taxable.
struct RPTRCCDtl {
  static constexpr std::string_view kTable = "RPTRCCDtl";
  static constexpr std::string_view kPrefix = "RPT3";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK"));
  core::LONG TORVA_FIELD(Sys, InKey("PK"));
  core::LONG TORVA_FIELD(CC_No, InKey("PK"));
  core::CSTRING<11> TORVA_FIELD(CC_ID, InKey("PK"));
  core::SHORT TORVA_FIELD(Pct_);  // 1 = entered as a percentage
  core::PDECIMAL<7, 3> TORVA_FIELD(Pct);
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount);
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount1);
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount2);
};

// The movements behind each open line (the database's view): the line (SiteID, Sys, No_,
// also as SchSiteID, SchSys, SchNo_) and the document of each movement (RefSiteID, RefSys,
// its number, date, kind, type name, currency, net amount, references and cash or bank
// document) with the movement's debit and credit against the line.
struct vRPOutstandingHistory {
  static constexpr std::string_view kTable = "vRPOutstandingHistory";
  static constexpr std::string_view kPrefix = "vRPOH";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("KEY1"));
  core::LONG TORVA_FIELD(Sys, InKey("KEY1"));
  core::LONG TORVA_FIELD(No_, InKey("KEY1"));
  core::CSTRING<11> TORVA_FIELD(SchSiteID);
  core::LONG TORVA_FIELD(SchSys);
  core::LONG TORVA_FIELD(SchNo_);
  core::CSTRING<11> TORVA_FIELD(RefSiteID, InKey("KEY1"));
  core::LONG TORVA_FIELD(RefSys, InKey("KEY1"));
  core::SHORT TORVA_FIELD(Transcode);
  core::DATE TORVA_FIELD(RefDate);
  core::CSTRING<16> TORVA_FIELD(RefNo);
  core::CSTRING<26> TORVA_FIELD(desc_eng);
  core::CSTRING<4> TORVA_FIELD(RefCurrencyID);
  core::PDECIMAL<19, 4> TORVA_FIELD(NetAmt);
  core::PDECIMAL<19, 4> TORVA_FIELD(Debit);
  core::PDECIMAL<19, 4> TORVA_FIELD(Credit);
  core::CSTRING<26> TORVA_FIELD(TRManualRef);
  core::CSTRING<26> TORVA_FIELD(TRManualRef2);
  core::CSTRING<16> TORVA_FIELD(CATRNo);
  core::CSTRING<6> TORVA_FIELD(PmtType);
};

// Per document and cost-centre number, the sums of its cost-centre rows (the view
// vSumRPCCDtl); a number without rows has no row here.
struct vSumRPCCDtl {
  static constexpr std::string_view kTable = "vSumRPCCDtl";
  static constexpr std::string_view kPrefix = "VSU5";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK2"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK2"));
  core::LONG TORVA_FIELD(Sys, InKey("PK2"));
  core::LONG TORVA_FIELD(CC_No, InKey("PK2"));
  core::PDECIMAL<15, 3> TORVA_FIELD(Pct);
  core::PDECIMAL<27, 4> TORVA_FIELD(Amount);
};

// A purchase invoice's tax invoice number once cancelled for a replacement: the number
// and date it had, the cancelled copy's number (the company's prefix before the
// invoice's number), who cancelled it and when.
struct RPTaxNoHistory {
  static constexpr std::string_view kTable = "RPTaxNoHistory";
  static constexpr std::string_view kPrefix = "RPTH";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK").AutoNumbered());

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK"));
  core::LONG TORVA_FIELD(Sys, InKey("PK"));
  core::LONG TORVA_FIELD(No_, InKey("PK"));  // 1, 2 ... per invoice
  core::CSTRING<26> TORVA_FIELD(PrevTrNo);
  core::CSTRING<51> TORVA_FIELD(TaxInvoiceNo);
  core::DATE TORVA_FIELD(TaxInvoiceDate);
  core::CSTRING<13> TORVA_FIELD(LoginID);
  core::DATE TORVA_FIELD(CancelledAt_DATE, InTimestamp("CancelledAt"));
  core::TIME TORVA_FIELD(CancelledAt_TIME, InTimestamp("CancelledAt"));
};

// The RP files: each file's label, its buffer (named by the file's prefix) and its
// record.
#define QUARN_RP_FILES(X)                                                        \
  X("RPTRTYPE", RPT1, RPTRType)                                                  \
  X("RPTRTYPEUSERS", RPU, RPTrTypeUsers)                                         \
  X("RPNUMBERING", RPN, RPNumbering)                                             \
  X("RPTRANSHDR", RPT, RPTransHdr)                                               \
  X("RPTRANSHDR2", RPT5, RPTransHdr) /* a second header beside the one in RPT */ \
  X("RPTRANSHDRALIAS", RPTA, RPTransHdr)                                         \
  X("RPTRANSDTL", RPT4, RPTransDtl)                                              \
  X("RPTRANSTAXDTL", RPT6, RPTransTaxDtl)                                        \
  X("VSUMRPTRANSDTL", VSUMRP, vSumRPTransDtl)                                    \
  X("VRPTRANSDTLQTYCALC", vRPDQ, vRPTransDtlQtyCalc)                             \
  X("VORDERTOADVANCE", vOTA, vOrderToAdvance)                                    \
  X("RPTRHDRAPPROVAL", RPA, RPTrHdrApproval)                                     \
  X("RPPMTSCH", RPP, RPPmtSch)                                                   \
  X("RPPMTSCHTEMP", RPST, RPPmtSchTemp)                                          \
  X("RPPMTALLOCATION", PMA, RPPmtAllocation)                                     \
  X("RPADVALLOCATION", RPA1, RPAdvAllocation)                                    \
  X("VINVOICETOPAY_CCY1", vIn1, vInvoiceToPay_Ccy1)                              \
  X("VINVOICETOPAY", vIn3, vInvoiceToPay)                                        \
  X("VRPINVOICE2RETURN", vRP2, vRPInvoice2Return)                                \
  X("VAPADVANCE", vAPAdv, vAPAdvance)                                            \
  X("VAP_OUTSTANDING", vAP3, VAP_OUTSTANDING)                                    \
  X("VRPOUTSTANDINGHISTORY", vRPOH, vRPOutstandingHistory)                        \
  X("RPTRHDRAPPROVALKEY", RPAK, RPTrHdrApprovalKey)                              \
  X("RPTRCCDTL", RPT3, RPTRCCDtl)                                                \
  X("VSUMRPCCDTL", VSU5, vSumRPCCDtl)                                            \
  X("RPTAXNOHISTORY", RPTH, RPTaxNoHistory)

QUARN_RP_FILES(TORVA_DECLARE_BUFFER)

}  // namespace quarn
