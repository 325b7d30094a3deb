#pragma once
// Record layouts of the RP area (AP and AR documents and their types) and this thread's
// record buffers of them, one function per record prefix. Buffers belong to the calling
// thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/records/KeyBuilder.h"

namespace quarn {

// A transaction type of the AP side (RP_ 0) or the AR side (RP_ 1).
struct RPTRType {
  static constexpr std::string_view kTable = "RPTRType";
  static constexpr std::string_view kPrefix = "RPT1";

  core::CSTRING<6> TrType;
  core::CSTRING<11> SiteID;
  core::CSTRING<41> Description;
  core::STRING<1> Numbering;  // '1' manual, '2' continuous, '3' periodic, '4' YYMM, '5' YYYY
  core::SHORT TransCode = 0;
  core::STRING<1> DrCr;
  core::SHORT RP_ = 0;
  core::CSTRING<11> AppSetID;
  core::SHORT System_ = 0;
  core::STRING<5> XRType;
  core::STRING<5> XRTypeTax;
  core::SHORT UseOrder = 0;
  core::LONG CL = 0;  // counter length
  core::STRING<1> TaxCalc;
  core::SHORT UseProject = 0;
  core::CSTRING<11> EntityID;

  template <typename V>
  void Fields(V& v) {
    v.Field("TrType", TrType);
    v.Field("SiteID", SiteID);
    v.Field("Description", Description);
    v.Field("Numbering", Numbering);
    v.Field("TransCode", TransCode);
    v.Field("DrCr", DrCr);
    v.Field("RP_", RP_);
    v.Field("AppSetID", AppSetID);
    v.Field("System_", System_);
    v.Field("XRType", XRType);
    v.Field("XRTypeTax", XRTypeTax);
    v.Field("UseOrder", UseOrder);
    v.Field("CL", CL);
    v.Field("TaxCalc", TaxCalc);
    v.Field("UseProject", UseProject);
    v.Field("EntityID", EntityID);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("PK", {"TrType"}).Key("Code", {"TransCode"}).Key("FK_EntityID", {"EntityID"});
  }
};

// A login allowed to use a transaction type.
struct RPTrTypeUsers {
  static constexpr std::string_view kTable = "RPTrTypeUsers";
  static constexpr std::string_view kPrefix = "RPU";

  core::CSTRING<6> TrType;
  core::CSTRING<13> LoginID;

  template <typename V>
  void Fields(V& v) {
    v.Field("TrType", TrType);
    v.Field("LoginID", LoginID);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("PK", {"TrType", "LoginID"}).Key("TRTYPE_", {"TrType"});
  }
};

// The counter of a transaction type's numbering, per sequence set.
struct RPNumbering {
  static constexpr std::string_view kTable = "RPNumbering";
  static constexpr std::string_view kPrefix = "RPN";

  core::CSTRING<6> TrType;
  core::CSTRING<5> SeqSet;
  core::LONG NextNo = 0;  // the value the next draw hands out

  template <typename V>
  void Fields(V& v) {
    v.Field("TrType", TrType);
    v.Field("SeqSet", SeqSet);
    v.Field("NextNo", NextNo);
  }
  static void Keys(KeyBuilder& k) { k.Primary("PK", {"TrType", "SeqSet"}); }
};

// The header of every AP document. The columns the module neither reads nor writes are
// not carried.
struct RPTransHdr {
  static constexpr std::string_view kTable = "RPTransHdr";
  static constexpr std::string_view kPrefix = "RPT";

  core::CSTRING<11> SiteID;
  core::LONG Sys = 0;  // given by the record layer when the header is added
  core::LONG PeriodID = 0;
  core::CSTRING<11> EntityID;
  core::LONG XRPeriod = 0;
  core::LONG XRPeriodTax = 0;
  core::CSTRING<16> TrNo;
  core::CSTRING<26> TrManualRef;
  core::CSTRING<26> TrManualRef2;
  core::DATE TrDate;
  core::STRING<5> TrType;
  core::SHORT TransCode = 0;
  core::CSTRING<11> SuppID;
  core::SHORT TOP_days = 0;
  core::CSTRING<2> TaxCalc;
  core::CSTRING<51> TaxInvoiceNo;
  core::DATE TaxInvoiceDate;
  core::DATE TaxSubmitDate;
  core::CSTRING<4> CurrencyID;
  core::PDECIMAL<19, 4> Taxable;
  core::PDECIMAL<19, 4> Tax;
  core::PDECIMAL<19, 4> NetAmt;
  core::CSTRING<501> Note;
  core::DATE EntryTime_DATE;  // the two parts of the EntryTime timestamp
  core::TIME EntryTime_TIME;
  core::CSTRING<13> Added_by;
  core::CSTRING<13> Changed_by;
  core::SHORT Posted = 0;
  core::SHORT Approved = 0;
  core::BYTE InterEntity = 0;
  core::BYTE TAXPMT = 0;
  core::LONG COAID = 0;
  core::CSTRING<16> OrderNo;
  core::CSTRING<11> TOP_ID;
  core::CSTRING<11> PriceID;
  core::SHORT DISCPCT_ = 0;
  core::DECIMAL<7, 4> DISCPCT;
  core::DECIMAL<7, 4> DISCPCT2;
  core::DECIMAL<7, 4> DISCPCT3;
  core::DECIMAL<7, 4> DISCPCT4;
  core::DECIMAL<7, 4> DISCPCT5;
  core::PDECIMAL<19, 4> DISCAMT;
  core::CSTRING<11> CustSellTo;
  core::SHORT LockedHeader = 0;
  core::BYTE Printed = 0;
  core::BYTE Void_ = 0;
  core::CSTRING<11> ProjectID;
  core::CSTRING<81> STRING1;
  core::CSTRING<81> STRING2;
  core::CSTRING<81> STRING3;
  core::CSTRING<81> STRING4;
  core::REAL NUMERIC1 = 0;
  core::CSTRING<11> ContraListID;
  core::SHORT TaxCancel = 0;
  core::CSTRING<16> FromInvoiceNo;
  core::CSTRING<51> TAXDEDUCTIONSLIP;
  core::DATE DEDUCTIONSLIPDATE;
  core::CSTRING<11> SUPPTAXTO;
  core::CSTRING<26> Remarks;
  core::SHORT TaxAdjCreated = 0;
  core::SHORT BUDGETEXCEPTION = 0;
  core::DATE Date1;

  template <typename V>
  void Fields(V& v) {
    v.Field("SiteID", SiteID);
    v.Field("Sys", Sys);
    v.Field("PeriodID", PeriodID);
    v.Field("EntityID", EntityID);
    v.Field("XRPeriod", XRPeriod);
    v.Field("XRPeriodTax", XRPeriodTax);
    v.Field("TrNo", TrNo);
    v.Field("TrManualRef", TrManualRef);
    v.Field("TrManualRef2", TrManualRef2);
    v.Field("TrDate", TrDate);
    v.Field("TrType", TrType);
    v.Field("TransCode", TransCode);
    v.Field("SuppID", SuppID);
    v.Field("TOP_days", TOP_days);
    v.Field("TaxCalc", TaxCalc);
    v.Field("TaxInvoiceNo", TaxInvoiceNo);
    v.Field("TaxInvoiceDate", TaxInvoiceDate);
    v.Field("TaxSubmitDate", TaxSubmitDate);
    v.Field("CurrencyID", CurrencyID);
    v.Field("Taxable", Taxable);
    v.Field("Tax", Tax);
    v.Field("NetAmt", NetAmt);
    v.Field("Note", Note);
    v.Timestamp("EntryTime", "EntryTime_DATE", EntryTime_DATE, "EntryTime_TIME", EntryTime_TIME);
    v.Field("Added_by", Added_by);
    v.Field("Changed_by", Changed_by);
    v.Field("Posted", Posted);
    v.Field("Approved", Approved);
    v.Field("InterEntity", InterEntity);
    v.Field("TAXPMT", TAXPMT);
    v.Field("COAID", COAID);
    v.Field("OrderNo", OrderNo);
    v.Field("TOP_ID", TOP_ID);
    v.Field("PriceID", PriceID);
    v.Field("DISCPCT_", DISCPCT_);
    v.Field("DISCPCT", DISCPCT);
    v.Field("DISCPCT2", DISCPCT2);
    v.Field("DISCPCT3", DISCPCT3);
    v.Field("DISCPCT4", DISCPCT4);
    v.Field("DISCPCT5", DISCPCT5);
    v.Field("DISCAMT", DISCAMT);
    v.Field("CustSellTo", CustSellTo);
    v.Field("LockedHeader", LockedHeader);
    v.Field("Printed", Printed);
    v.Field("Void_", Void_);
    v.Field("ProjectID", ProjectID);
    v.Field("STRING1", STRING1);
    v.Field("STRING2", STRING2);
    v.Field("STRING3", STRING3);
    v.Field("STRING4", STRING4);
    v.Field("NUMERIC1", NUMERIC1);
    v.Field("ContraListID", ContraListID);
    v.Field("TaxCancel", TaxCancel);
    v.Field("FromInvoiceNo", FromInvoiceNo);
    v.Field("TAXDEDUCTIONSLIP", TAXDEDUCTIONSLIP);
    v.Field("DEDUCTIONSLIPDATE", DEDUCTIONSLIPDATE);
    v.Field("SUPPTAXTO", SUPPTAXTO);
    v.Field("Remarks", Remarks);
    v.Field("TaxAdjCreated", TaxAdjCreated);
    v.Field("BUDGETEXCEPTION", BUDGETEXCEPTION);
    v.Field("Date1", Date1);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("PK", {"SiteID", "Sys"})
        .AutoNumbered()
        .Key("No_", {"TrNo"})
        .Key("Supplier_", {"SuppID"})
        .Key("Type_", {"TrType"})
        .Key("XRPeriod_", {"XRPeriod"})
        .Key("XRPeriod2_", {"XRPeriodTax"})
        .Key("KEY_OrderNo", {"OrderNo"})
        .Key("Key_Project", {"ProjectID"});
  }
};

// An item line of an AP document. The columns the module neither reads nor writes are
// not carried.
struct RPTransDtl {
  static constexpr std::string_view kTable = "RPTransDtl";
  static constexpr std::string_view kPrefix = "RPT4";

  core::CSTRING<11> SiteID;
  core::LONG Sys = 0;
  core::LONG LineNo = 0;  // given by the record layer when the line is added
  core::SHORT TransCode = 0;
  core::CSTRING<31> ItemID;
  core::LONG PeriodID = 0;
  core::CSTRING<11> LocationID;
  core::CSTRING<11> ProjectID;
  core::PDECIMAL<19, 4> QT;
  core::CSTRING<6> UnitID;
  core::PDECIMAL<19, 4> Qty;
  core::PDECIMAL<19, 4> QTY2;
  core::CSTRING<1001> Description;
  core::CSTRING<101> Remarks;
  core::PDECIMAL<19, 4> LENGTH_;
  core::PDECIMAL<19, 4> WIDTH_;
  core::PDECIMAL<19, 4> HEIGHT;
  core::PDECIMAL<19, 4> DIAMETER;
  core::PDECIMAL<19, 4> UnitPrice;
  core::DECIMAL<7, 4> DiscPct;
  core::PDECIMAL<19, 4> GrossAmt;
  core::PDECIMAL<19, 4> DiscAmt;
  core::PDECIMAL<19, 4> Taxable;
  core::PDECIMAL<19, 4> TaxAmt;
  core::PDECIMAL<19, 4> Rounding;
  core::PDECIMAL<19, 4> NetAmt;
  core::CSTRING<16> OrderNo;
  core::LONG ORDERLINENO = 0;
  core::PDECIMAL<19, 4> DISCPCT2;
  core::PDECIMAL<19, 4> DISCPCT3;
  core::PDECIMAL<19, 4> DISCPCT4;
  core::PDECIMAL<19, 4> DISCPCT5;
  core::SHORT DISCPCT_ = 0;
  core::PDECIMAL<19, 4> INVDISCAMT;
  core::CSTRING<2> LineType;  // 'N' normal, 'T' trailer
  core::CSTRING<16> ShipmentTRNo;
  core::LONG ShipmentLineNo = 0;
  core::CSTRING<81> STRING1;
  core::REAL NUMERIC1 = 0;
  core::CSTRING<11> ALLOCATESUPPID;
  core::CSTRING<16> ALLOCATETRNO;
  core::SHORT ALLOCATEBASEDON = 0;
  core::LONG ALLOCATELINENO = 0;
  core::CSTRING<81> STRING2;
  core::CSTRING<81> STRING3;
  core::CSTRING<81> STRING4;

  template <typename V>
  void Fields(V& v) {
    v.Field("SiteID", SiteID);
    v.Field("Sys", Sys);
    v.Field("LineNo", LineNo);
    v.Field("TransCode", TransCode);
    v.Field("ItemID", ItemID);
    v.Field("PeriodID", PeriodID);
    v.Field("LocationID", LocationID);
    v.Field("ProjectID", ProjectID);
    v.Field("QT", QT);
    v.Field("UnitID", UnitID);
    v.Field("Qty", Qty);
    v.Field("QTY2", QTY2);
    v.Field("Description", Description);
    v.Field("Remarks", Remarks);
    v.Field("LENGTH_", LENGTH_);
    v.Field("WIDTH_", WIDTH_);
    v.Field("HEIGHT", HEIGHT);
    v.Field("DIAMETER", DIAMETER);
    v.Field("UnitPrice", UnitPrice);
    v.Field("DiscPct", DiscPct);
    v.Field("GrossAmt", GrossAmt);
    v.Field("DiscAmt", DiscAmt);
    v.Field("Taxable", Taxable);
    v.Field("TaxAmt", TaxAmt);
    v.Field("Rounding", Rounding);
    v.Field("NetAmt", NetAmt);
    v.Field("OrderNo", OrderNo);
    v.Field("ORDERLINENO", ORDERLINENO);
    v.Field("DISCPCT2", DISCPCT2);
    v.Field("DISCPCT3", DISCPCT3);
    v.Field("DISCPCT4", DISCPCT4);
    v.Field("DISCPCT5", DISCPCT5);
    v.Field("DISCPCT_", DISCPCT_);
    v.Field("INVDISCAMT", INVDISCAMT);
    v.Field("LineType", LineType);
    v.Field("ShipmentTRNo", ShipmentTRNo);
    v.Field("ShipmentLineNo", ShipmentLineNo);
    v.Field("STRING1", STRING1);
    v.Field("NUMERIC1", NUMERIC1);
    v.Field("ALLOCATESUPPID", ALLOCATESUPPID);
    v.Field("ALLOCATETRNO", ALLOCATETRNO);
    v.Field("ALLOCATEBASEDON", ALLOCATEBASEDON);
    v.Field("ALLOCATELINENO", ALLOCATELINENO);
    v.Field("STRING2", STRING2);
    v.Field("STRING3", STRING3);
    v.Field("STRING4", STRING4);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("RPTransDtl", {"SiteID", "Sys", "LineNo"})
        .AutoNumbered()
        .Key("KEY_ITEM", {"ItemID"})
        .Key("FK_RPTRANSDTL_REF_RPTRANSHDR", {"SiteID", "Sys"});
  }
};

// One tax amount per tax type of a document line.
struct RPTransTaxDtl {
  static constexpr std::string_view kTable = "RPTransTaxDtl";
  static constexpr std::string_view kPrefix = "RPT6";

  core::CSTRING<11> SiteID;
  core::LONG Sys = 0;
  core::LONG LineNo = 0;
  core::CSTRING<11> TypeID;
  core::PDECIMAL<19, 4> TaxAmt;

  template <typename V>
  void Fields(V& v) {
    v.Field("SiteID", SiteID);
    v.Field("Sys", Sys);
    v.Field("LineNo", LineNo);
    v.Field("TypeID", TypeID);
    v.Field("TaxAmt", TaxAmt);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("KEY1", {"SiteID", "Sys", "LineNo", "TypeID"})
        .Key("FK_RPTRANSDTL", {"SiteID", "Sys", "LineNo"});
  }
};

// The line totals of each document header (a view): the gross amount, the line
// discounts, what lies between the gross and the taxable (discounts and the header
// discount's shares, less the rounding) shown as the invoice's discount and rounding,
// and the net in the home currency at the header's rate period.
struct vSumRPTransDtl {
  static constexpr std::string_view kTable = "vSumRPTransDtl";
  static constexpr std::string_view kPrefix = "VSUMRP";
  static constexpr bool kView = true;

  core::CSTRING<11> SiteID;
  core::LONG Sys = 0;
  core::PDECIMAL<19, 4> GrossAmt;
  core::PDECIMAL<19, 4> DiscRnd;
  core::PDECIMAL<19, 4> LineDiscAmt;
  core::PDECIMAL<19, 4> NetAmt1;

  template <typename V>
  void Fields(V& v) {
    v.Field("SiteID", SiteID);
    v.Field("Sys", Sys);
    v.Field("GrossAmt", GrossAmt);
    v.Field("DiscRnd", DiscRnd);
    v.Field("LineDiscAmt", LineDiscAmt);
    v.Field("NetAmt1", NetAmt1);
  }
  static void Keys(KeyBuilder& k) { k.Primary("PK_", {"SiteID", "Sys"}); }
};

// Each line's quantity in its item's calculation unit (a view), as the header form's
// line list shows it.
struct vRPTransDtlQtyCalc {
  static constexpr std::string_view kTable = "vRPTransDtlQtyCalc";
  static constexpr std::string_view kPrefix = "vRPDQ";
  static constexpr bool kView = true;

  core::CSTRING<11> SiteID;
  core::LONG Sys = 0;
  core::LONG LineNo = 0;
  core::PDECIMAL<19, 4> QtyCalc;
  core::CSTRING<6> UnitCalc;

  template <typename V>
  void Fields(V& v) {
    v.Field("SiteID", SiteID);
    v.Field("Sys", Sys);
    v.Field("LineNo", LineNo);
    v.Field("QtyCalc", QtyCalc);
    v.Field("UnitCalc", UnitCalc);
  }
  static void Keys(KeyBuilder& k) { k.Primary("PK_", {"SiteID", "Sys", "LineNo"}); }
};

// The purchase orders that an advance line may still be tied to (a view): orders whose
// taxable total the advances invoiced on them have not yet reached.
struct vOrderToAdvance {
  static constexpr std::string_view kTable = "vOrderToAdvance";
  static constexpr std::string_view kPrefix = "vOTA";
  static constexpr bool kView = true;

  core::CSTRING<11> SiteID;
  core::LONG Sys = 0;
  core::SHORT TransCode = 0;
  core::CSTRING<16> TrNo;
  core::DATE Trdate;
  core::CSTRING<26> TRManualref;
  core::CSTRING<11> SuppID;
  core::CSTRING<201> SuppName;
  core::STRING<3> CurrencyID;
  core::CSTRING<11> EntityID;
  core::CSTRING<11> ProjectID;

  template <typename V>
  void Fields(V& v) {
    v.Field("SiteID", SiteID);
    v.Field("Sys", Sys);
    v.Field("TransCode", TransCode);
    v.Field("TrNo", TrNo);
    v.Field("Trdate", Trdate);
    v.Field("TRManualref", TRManualref);
    v.Field("SuppID", SuppID);
    v.Field("SuppName", SuppName);
    v.Field("CurrencyID", CurrencyID);
    v.Field("EntityID", EntityID);
    v.Field("ProjectID", ProjectID);
  }
  static void Keys(KeyBuilder& k) { k.Primary("PK_OrderNo", {"TrNo"}); }
};

RPTRType& RPT1();
RPTrTypeUsers& RPU();
RPNumbering& RPN();
RPTransHdr& RPT();
RPTransHdr& RPT5();  // RPTRANSHDR2: a second header beside the one in RPT
RPTransHdr& RPTA();  // RPTRANSHDRALIAS
RPTransDtl& RPT4();
RPTransTaxDtl& RPT6();
vSumRPTransDtl& VSUMRP();
vRPTransDtlQtyCalc& VRPDQ();
vOrderToAdvance& VOTA();

// One required approver of a document: its place in the chain, its login, whether it
// has approved and when. The database builds the rows; windows tick and untick them.
struct RPTrHdrApproval {
  static constexpr std::string_view kTable = "RPTrHdrApproval";
  static constexpr std::string_view kPrefix = "RPA";

  core::CSTRING<11> SiteID;
  core::LONG Sys = 0;
  core::SHORT ApproverNo = 0;
  core::CSTRING<13> ApproverID;
  core::SHORT Approved = 0;
  core::BYTE GroupNo = 0;
  core::DATE ApprovedDate;

  template <typename V>
  void Fields(V& v) {
    v.Field("SiteID", SiteID);
    v.Field("Sys", Sys);
    v.Field("ApproverNo", ApproverNo);
    v.Field("ApproverID", ApproverID);
    v.Field("Approved", Approved);
    v.Field("GroupNo", GroupNo);
    v.Field("ApprovedDate", ApprovedDate);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("PK", {"SiteID", "Sys", "ApproverNo"}).Key("KEY2", {"SiteID", "Sys", "ApproverID"});
  }
};

RPTrHdrApproval& RPA();

// The fields both payment-schedule tables share, in their order: the document (its site
// and Sys), the instalment's number within it (given by the record layer when the row
// is added), its due date and its amount in the document's currency.
struct InstalmentFields {
  core::CSTRING<11> SiteID;
  core::LONG Sys = 0;
  core::LONG No_ = 0;
  core::DATE DueDate;
  core::PDECIMAL<19, 4> Amount;

  template <typename V>
  void Fields(V& v) {
    v.Field("SiteID", SiteID);
    v.Field("Sys", Sys);
    v.Field("No_", No_);
    v.Field("DueDate", DueDate);
    v.Field("Amount", Amount);
  }
};

// An instalment of the payment schedule of a purchase invoice, an opening-balance
// invoice or a credit adjustment. PaymentCloseFlag is the database's (1 closes the
// instalment to payments); the module neither reads nor writes it.
struct RPPmtSch : InstalmentFields {
  static constexpr std::string_view kTable = "RPPmtSch";
  static constexpr std::string_view kPrefix = "RPP";

  core::SHORT PaymentCloseFlag = 0;
  core::CSTRING<201> Remarks;

  template <typename V>
  void Fields(V& v) {
    InstalmentFields::Fields(v);
    v.Field("PaymentCloseFlag", PaymentCloseFlag);
    v.Field("Remarks", Remarks);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("PK", {"SiteID", "Sys", "No_"}).AutoNumbered().Key("TOPK", {"SiteID", "Sys"});
  }
};

// An instalment of the new payment schedule of a debit adjustment.
struct RPPmtSchTemp : InstalmentFields {
  static constexpr std::string_view kTable = "RPPmtSchTemp";
  static constexpr std::string_view kPrefix = "RPST";

  core::CSTRING<201> Remarks;

  template <typename V>
  void Fields(V& v) {
    InstalmentFields::Fields(v);
    v.Field("Remarks", Remarks);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("PK", {"SiteID", "Sys", "No_"})
        .AutoNumbered()
        .Key("FK_RPTRANSHDR", {"SiteID", "Sys"});
  }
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

  core::CSTRING<11> SiteID;
  core::LONG CATRSys = 0;
  core::LONG CA_DetSys = 0;
  core::LONG No_ = 0;
  core::CSTRING<16> TrNo;
  core::DATE TrDate;
  core::CSTRING<11> SchSiteID;
  core::LONG SchSys = 0;
  core::LONG SchNo_ = 0;
  core::PDECIMAL<19, 4> Amount;
  core::DATE DateAllocated;
  core::BYTE FromMovt = 0;
  core::CSTRING<16> GLJournalNo;
  core::BYTE Booked = 0;
  core::LONG BookedPeriodID = 0;
  core::CSTRING<11> BookedSiteID;
  core::LONG BookedSys = 0;
  core::PDECIMAL<19, 4> InvHome1;
  core::PDECIMAL<19, 4> PayHome1;
  core::PDECIMAL<19, 4> InvCarry1;
  core::PDECIMAL<19, 4> PayCarry1;
  core::PDECIMAL<19, 4> InvHome2;
  core::PDECIMAL<19, 4> PayHome2;
  core::PDECIMAL<19, 4> InvCarry2;
  core::PDECIMAL<19, 4> PayCarry2;
  core::BYTE PrimedByForm = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("SiteID", SiteID);
    v.Field("CATRSys", CATRSys);
    v.Field("CA_DetSys", CA_DetSys);
    v.Field("No_", No_);
    v.Field("TrNo", TrNo);
    v.Field("TrDate", TrDate);
    v.Field("SchSiteID", SchSiteID);
    v.Field("SchSys", SchSys);
    v.Field("SchNo_", SchNo_);
    v.Field("Amount", Amount);
    v.Field("DateAllocated", DateAllocated);
    v.Field("FromMovt", FromMovt);
    v.Field("GLJournalNo", GLJournalNo);
    v.Field("Booked", Booked);
    v.Field("BookedPeriodID", BookedPeriodID);
    v.Field("BookedSiteID", BookedSiteID);
    v.Field("BookedSys", BookedSys);
    v.Field("InvHome1", InvHome1);
    v.Field("PayHome1", PayHome1);
    v.Field("InvCarry1", InvCarry1);
    v.Field("PayCarry1", PayCarry1);
    v.Field("InvHome2", InvHome2);
    v.Field("PayHome2", PayHome2);
    v.Field("InvCarry2", InvCarry2);
    v.Field("PayCarry2", PayCarry2);
    v.Field("PrimedByForm", PrimedByForm);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("RPPmtAllocation", {"SiteID", "CATRSys", "CA_DetSys", "No_"})
        .AutoNumbered()
        .Key("FK_INV", {"SchSiteID", "SchSys", "SchNo_"})
        .Key("FK_RPTR", {"TrNo"})
        .Key("Booked_", {"BookedSiteID", "BookedSys"})
        .Key("Movt_", {"FromMovt"});
  }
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

  core::CSTRING<11> SiteID;
  core::LONG Sys = 0;
  core::LONG LineNo = 0;
  core::CSTRING<16> AdvTrNo;
  core::LONG AdvLineNo = 0;
  core::PDECIMAL<19, 4> Amount;
  core::CSTRING<16> JournalNo;
  core::DATE DateAllocated;
  core::BYTE FromMovt = 0;
  core::BYTE Booked = 0;
  core::LONG BookedPeriodID = 0;
  core::PDECIMAL<19, 4> AdvHome1;
  core::PDECIMAL<19, 4> InvHome1;
  core::PDECIMAL<19, 4> AdvHome2;
  core::PDECIMAL<19, 4> InvHome2;

  template <typename V>
  void Fields(V& v) {
    v.Field("SiteID", SiteID);
    v.Field("Sys", Sys);
    v.Field("LineNo", LineNo);
    v.Field("AdvTrNo", AdvTrNo);
    v.Field("AdvLineNo", AdvLineNo);
    v.Field("Amount", Amount);
    v.Field("JournalNo", JournalNo);
    v.Field("DateAllocated", DateAllocated);
    v.Field("FromMovt", FromMovt);
    v.Field("Booked", Booked);
    v.Field("BookedPeriodID", BookedPeriodID);
    v.Field("AdvHome1", AdvHome1);
    v.Field("InvHome1", InvHome1);
    v.Field("AdvHome2", AdvHome2);
    v.Field("InvHome2", InvHome2);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("RPAdvAllocation", {"SiteID", "Sys", "LineNo", "AdvTrNo", "AdvLineNo"})
        .Key("FK_ADV", {"AdvTrNo", "AdvLineNo"});
  }
};

RPPmtSch& RPP();
RPPmtSchTemp& RPST();
RPPmtAllocation& PMA();
RPAdvAllocation& RPA1();

// The open instalments of the invoices and credit adjustments, with what is still to pay
// on each in the document's currency (Discrepancy) and in the home currency
// (Discrepancy1), as the database works them out.
struct vInvoiceToPay_Ccy1 {
  static constexpr std::string_view kTable = "vInvoiceToPay_Ccy1";
  static constexpr std::string_view kPrefix = "vIn1";
  static constexpr bool kView = true;

  core::CSTRING<11> SiteID;
  core::LONG Sys = 0;
  core::LONG No_ = 0;
  core::DATE TrDate;
  core::CSTRING<16> TrNo;
  core::CSTRING<26> TrManualRef;
  core::CSTRING<11> SuppID;
  core::CSTRING<11> EntityID;
  core::CSTRING<4> CurrencyID;
  core::DATE DueDate;
  core::PDECIMAL<19, 4> Amount;
  core::PDECIMAL<19, 4> AmtPaid;
  core::PDECIMAL<19, 4> Discrepancy;
  core::PDECIMAL<19, 4> Discrepancy1;

  template <typename V>
  void Fields(V& v) {
    v.Field("SiteID", SiteID);
    v.Field("Sys", Sys);
    v.Field("No_", No_);
    v.Field("TrDate", TrDate);
    v.Field("TrNo", TrNo);
    v.Field("TrManualRef", TrManualRef);
    v.Field("SuppID", SuppID);
    v.Field("EntityID", EntityID);
    v.Field("CurrencyID", CurrencyID);
    v.Field("DueDate", DueDate);
    v.Field("Amount", Amount);
    v.Field("AmtPaid", AmtPaid);
    v.Field("Discrepancy", Discrepancy);
    v.Field("Discrepancy1", Discrepancy1);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("PK", {"SiteID", "Sys", "No_"}).Key("FK_to_ARCollectionDtl", {"TrNo"});
  }
};

vInvoiceToPay_Ccy1& vIn1();

// The approval band a document's chain was last built from (SetDtlPK 0: none applied),
// the home amount it was built for and when, so that a rebuild for the same band, amount
// and approvers keeps the approvers' ticks.
struct RPTrHdrApprovalKey {
  static constexpr std::string_view kTable = "RPTrHdrApprovalKey";
  static constexpr std::string_view kPrefix = "RPAK";

  core::CSTRING<11> SiteID;
  core::LONG Sys = 0;
  core::CSTRING<3> App;  // 'RP'
  core::LONG SetDtlPK = 0;
  core::PDECIMAL<19, 4> HomeAmount;
  core::DATE BuiltAt_DATE;  // the two parts of the BuiltAt timestamp
  core::TIME BuiltAt_TIME;

  template <typename V>
  void Fields(V& v) {
    v.Field("SiteID", SiteID);
    v.Field("Sys", Sys);
    v.Field("App", App);
    v.Field("SetDtlPK", SetDtlPK);
    v.Field("HomeAmount", HomeAmount);
    v.Timestamp("BuiltAt", "BuiltAt_DATE", BuiltAt_DATE, "BuiltAt_TIME", BuiltAt_TIME);
  }
  static void Keys(KeyBuilder& k) { k.Primary("PK", {"SiteID", "Sys", "App"}); }
};

RPTrHdrApprovalKey& RPAK();

// The cost-centre split of an adjustment's contra account: per cost-centre number of the
// account, the share of each cost-centre ID (a percentage or an amount), in the document
// currency and the two home currencies; the shares of one number add up to the taxable.
struct RPTRCCDtl {
  static constexpr std::string_view kTable = "RPTRCCDtl";
  static constexpr std::string_view kPrefix = "RPT3";

  core::CSTRING<11> SiteID;
  core::LONG Sys = 0;
  core::LONG CC_No = 0;
  core::CSTRING<11> CC_ID;
  core::SHORT Pct_ = 0;  // 1 = entered as a percentage
  core::PDECIMAL<7, 3> Pct;
  core::PDECIMAL<19, 4> Amount;
  core::PDECIMAL<19, 4> Amount1;
  core::PDECIMAL<19, 4> Amount2;

  template <typename V>
  void Fields(V& v) {
    v.Field("SiteID", SiteID);
    v.Field("Sys", Sys);
    v.Field("CC_No", CC_No);
    v.Field("CC_ID", CC_ID);
    v.Field("Pct_", Pct_);
    v.Field("Pct", Pct);
    v.Field("Amount", Amount);
    v.Field("Amount1", Amount1);
    v.Field("Amount2", Amount2);
  }
  static void Keys(KeyBuilder& k) { k.Primary("PK", {"SiteID", "Sys", "CC_No", "CC_ID"}); }
};

RPTRCCDtl& RPT3();

}  // namespace quarn
