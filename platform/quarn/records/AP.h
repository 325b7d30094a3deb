#pragma once
// Record layouts of the AP area (suppliers, the two supplier trees with their groups,
// segment masters and level names, the G/L integration groups, the supplier balances,
// banks, tax groups and extra-field codes) and this thread's record buffers of them. The
// supplier has two handles: APSupplier under APS4 and APSupplier2 under APS1, one layout,
// two buffers. Buffers belong to the calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/records/FileList.h"
#include "platform/records/LayoutName.h"
#include "platform/records/RecordDeclaration.h"

namespace quarn {

// The supplier master. Reserved18, Reserved19 and Reserved36 are columns of the suite that
// this module carries (so that a row written back keeps them) and never shows or changes.
struct APSupplier {
  static constexpr std::string_view kTable = "APSupplier";
  static constexpr std::string_view kPrefix = "APS4";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"), Key("FK_APSUPPLIER_REF_PXCURRENCY"), Key("FK_PriceID"));

  core::CSTRING<11> TORVA_FIELD(SuppID, InKey("KEY1"));
  core::CSTRING<201> TORVA_FIELD(SuppName);
  core::STRING<3> TORVA_FIELD(CurrencyID, InKey("FK_APSUPPLIER_REF_PXCURRENCY"));
  core::CSTRING<501> TORVA_FIELD(Address);
  core::CSTRING<26> TORVA_FIELD(City);
  core::CSTRING<26> TORVA_FIELD(State);
  core::CSTRING<26> TORVA_FIELD(Phones);
  core::CSTRING<26> TORVA_FIELD(Fax);
  core::CSTRING<41> TORVA_FIELD(Email);
  core::CSTRING<26> TORVA_FIELD(Telex);
  core::STRING<2> TORVA_FIELD(CountryID);
  core::CSTRING<11> TORVA_FIELD(PostCode);
  core::CSTRING<41> TORVA_FIELD(Contact_Sales);
  core::CSTRING<41> TORVA_FIELD(Contact_Acc);
  core::SHORT TORVA_FIELD(SuppStatus);
  core::LONG TORVA_FIELD(GroupA_ID);
  core::LONG TORVA_FIELD(GroupB_ID);
  core::LONG TORVA_FIELD(Reserved18);
  core::LONG TORVA_FIELD(Reserved19);
  core::CSTRING<11> TORVA_FIELD(GL_GroupID);  // the posting accounts, APGLGroup
  core::CSTRING<11> TORVA_FIELD(PriceGroupID, InKey("FK_PriceID"));
  core::SHORT TORVA_FIELD(Affiliate_);
  core::PDECIMAL<19, 4> TORVA_FIELD(CreditLimit);
  core::SHORT TORVA_FIELD(CreditStatus);
  core::SHORT TORVA_FIELD(BlockAP_);
  core::SHORT TORVA_FIELD(BlockReceive_);
  core::SHORT TORVA_FIELD(BlockPurchase_);
  core::CSTRING<11> TORVA_FIELD(FormSetID);
  core::CSTRING<11> TORVA_FIELD(AutoIDCode);
  core::CSTRING<11> TORVA_FIELD(ParentID);
  core::CSTRING<11> TORVA_FIELD(DispatchID);
  core::CSTRING<11> TORVA_FIELD(ForwarderID);
  core::CSTRING<11> TORVA_FIELD(TOP_ID);
  core::CSTRING<26> TORVA_FIELD(Our_ID);
  core::CSTRING<11> TORVA_FIELD(DeliveryMtdID);
  core::CSTRING<11> TORVA_FIELD(Reserved36);
  core::CSTRING<11> TORVA_FIELD(WarehouseID);
  core::CSTRING<26> TORVA_FIELD(TaxID);
  core::CSTRING<201> TORVA_FIELD(TaxName);
  core::CSTRING<26> TORVA_FIELD(TaxDescription1);
  core::CSTRING<26> TORVA_FIELD(TaxDescription2);
  core::CSTRING<501> TORVA_FIELD(TaxAddress);
  // The two parts of the RegisterDate timestamp.
  core::DATE TORVA_FIELD(RegisterDate_Date, InTimestamp("RegisterDate"));
  core::TIME TORVA_FIELD(RegisterDate_Time, InTimestamp("RegisterDate"));
  core::DATE TORVA_FIELD(LastTransDate);
  core::SHORT TORVA_FIELD(IgnoreCL_);
  core::SHORT TORVA_FIELD(ConsiderOverdueDays_);
  core::SHORT TORVA_FIELD(CreditDays);
  core::CSTRING<3> TORVA_FIELD(InvTaxCode);
  core::CSTRING<13> TORVA_FIELD(AddedBy);
  core::CSTRING<13> TORVA_FIELD(ChangedBy);
  core::CSTRING<11> TORVA_FIELD(ExtraField1);
  core::CSTRING<11> TORVA_FIELD(ExtraField2);
  core::CSTRING<11> TORVA_FIELD(ExtraField3);
  core::CSTRING<11> TORVA_FIELD(ExtraField4);
};

// A group of supplier tree A: a numbered combination of one code of each of the tree's
// five segment masters (APGROUPA1 to APGROUPA5); a supplier names its group in GroupA_ID.
struct APSupplierGroupA {
  static constexpr std::string_view kTable = "APSupplierGroupA";
  static constexpr std::string_view kPrefix = "APS2";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"), Key("FK_APSUPPLIERGROUPA_REF_APGROUPA1"),
             Key("KEY_FK_APSUPPLIERGROUPA_REF_APGROUPA2"),
             Key("KEY_KEY_FK_APSUPPLIERGROUPA_REF_APGROUPA3"),
             Key("KEY_KEY_KEY_FK_APSUPPLIERGROUPA_REF_APGROUPA4"),
             Key("KEY_KEY_KEY_KEY_FK_APSUPPLIERGROUPA_REF_APGROUPA5"));

  core::LONG TORVA_FIELD(GroupA_ID, InKey("KEY1"));
  core::CSTRING<41> TORVA_FIELD(Description);
  core::CSTRING<11> TORVA_FIELD(Segment01, InKey("FK_APSUPPLIERGROUPA_REF_APGROUPA1"));
  core::CSTRING<11> TORVA_FIELD(Segment02, InKey("KEY_FK_APSUPPLIERGROUPA_REF_APGROUPA2"));
  core::CSTRING<11> TORVA_FIELD(Segment03, InKey("KEY_KEY_FK_APSUPPLIERGROUPA_REF_APGROUPA3"));
  core::CSTRING<11> TORVA_FIELD(Segment04, InKey("KEY_KEY_KEY_FK_APSUPPLIERGROUPA_REF_APGROUPA4"));
  core::CSTRING<11> TORVA_FIELD(Segment05,
                                InKey("KEY_KEY_KEY_KEY_FK_APSUPPLIERGROUPA_REF_APGROUPA5"));
};

// A group of supplier tree B, as tree A's (APGROUPB1 to APGROUPB5; GroupB_ID).
struct APSupplierGroupB {
  static constexpr std::string_view kTable = "APSupplierGroupB";
  static constexpr std::string_view kPrefix = "APS3";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"), Key("FK_APSUPPLIERGROUPB_REF_APGROUPB1"),
             Key("KEY_FK_APSUPPLIERGROUPB_REF_APGROUPB2"),
             Key("KEY_KEY_FK_APSUPPLIERGROUPB_REF_APGROUPB3"),
             Key("KEY_KEY_KEY_FK_APSUPPLIERGROUPB_REF_APGROUPB4"),
             Key("KEY_KEY_KEY_KEY_FK_APSUPPLIERGROUPB_REF_APGROUPB5"));

  core::LONG TORVA_FIELD(GroupB_ID, InKey("KEY1"));
  core::CSTRING<41> TORVA_FIELD(Description);
  core::CSTRING<11> TORVA_FIELD(Segment01, InKey("FK_APSUPPLIERGROUPB_REF_APGROUPB1"));
  core::CSTRING<11> TORVA_FIELD(Segment02, InKey("KEY_FK_APSUPPLIERGROUPB_REF_APGROUPB2"));
  core::CSTRING<11> TORVA_FIELD(Segment03, InKey("KEY_KEY_FK_APSUPPLIERGROUPB_REF_APGROUPB3"));
  core::CSTRING<11> TORVA_FIELD(Segment04, InKey("KEY_KEY_KEY_FK_APSUPPLIERGROUPB_REF_APGROUPB4"));
  core::CSTRING<11> TORVA_FIELD(Segment05,
                                InKey("KEY_KEY_KEY_KEY_FK_APSUPPLIERGROUPB_REF_APGROUPB5"));
};

// The one row (ID 1) that names the two supplier trees and their five segments each,
// links each segment to a cost-centre name of the ledger (GLCostCenterNames.No_, 0 for
// none), and holds three AP settings of the company.
struct APTableNames {
  static constexpr std::string_view kTable = "APTableNames";
  static constexpr std::string_view kPrefix = "APT";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::LONG TORVA_FIELD(ID, InKey("KEY1"));
  core::CSTRING<26> TORVA_FIELD(GroupA);  // blank: tree A is not used
  core::CSTRING<26> TORVA_FIELD(GroupB);
  core::CSTRING<26> TORVA_FIELD(A1);
  core::CSTRING<26> TORVA_FIELD(A2);
  core::CSTRING<26> TORVA_FIELD(A3);
  core::CSTRING<26> TORVA_FIELD(A4);
  core::CSTRING<26> TORVA_FIELD(A5);
  core::CSTRING<26> TORVA_FIELD(B1);
  core::CSTRING<26> TORVA_FIELD(B2);
  core::CSTRING<26> TORVA_FIELD(B3);
  core::CSTRING<26> TORVA_FIELD(B4);
  core::CSTRING<26> TORVA_FIELD(B5);
  core::SHORT TORVA_FIELD(AP_MustAllocatePmt);
  core::SHORT TORVA_FIELD(AP_CheckisPayment);  // 1: the payment run offers cheques
  core::LONG TORVA_FIELD(A1CCNo);
  core::LONG TORVA_FIELD(A2CCNo);
  core::LONG TORVA_FIELD(A3CCNo);
  core::LONG TORVA_FIELD(A4CCNo);
  core::LONG TORVA_FIELD(A5CCNo);
  core::LONG TORVA_FIELD(B1CCNo);
  core::LONG TORVA_FIELD(B2CCNo);
  core::LONG TORVA_FIELD(B3CCNo);
  core::LONG TORVA_FIELD(B4CCNo);
  core::LONG TORVA_FIELD(B5CCNo);
  core::CSTRING<6> TORVA_FIELD(
      RealizedJournalType);  // of the realised exchange journals of allocations
};

// The fields of a segment master of a supplier tree: one code of the segment, its
// description and the cost centre (CCNo, CCID: GLCostCenter's CC_No and CC_ID) it stands
// for. Each of the ten segments is a table of its own.
struct SegmentCodeFields {
  TORVA_RECORD();

  core::CSTRING<11> TORVA_FIELD(ID, InKey("KEY1"));
  core::CSTRING<26> TORVA_FIELD(Description);
  // The cost-centre name the segment was linked to when the code came.
  core::LONG TORVA_FIELD(CCNo, InKey("CostCentre"));
  core::CSTRING<11> TORVA_FIELD(CCID, InKey("CostCentre"));
};

// A segment master; the first segment of each tree also names its key toward the
// ledger's cost centres, which the others have not (a key named "" is left out).
template <records::LayoutName Table, records::LayoutName Prefix,
          records::LayoutName CostCentreKey = "">
struct SegmentCodes : SegmentCodeFields {
  static constexpr std::string_view kTable = Table.View();
  static constexpr std::string_view kPrefix = Prefix.View();
  TORVA_KEYS(Primary("KEY1"), Key(CostCentreKey.View()).From("CostCentre"));
};

// The record prefixes do not follow the segments' numbers.
using APGROUPA1 = SegmentCodes<"APGROUPA1", "APG4", "FK_APGROUPA1_REF_GLCOSTCENTER">;
using APGROUPA2 = SegmentCodes<"APGROUPA2", "APG3">;
using APGROUPA3 = SegmentCodes<"APGROUPA3", "APG5">;
using APGROUPA4 = SegmentCodes<"APGROUPA4", "APG6">;
using APGROUPA5 = SegmentCodes<"APGROUPA5", "APG7">;
using APGROUPB1 = SegmentCodes<"APGROUPB1", "APG8", "FK_APGROUPB1_REF_GLCOSTCENTER">;
using APGROUPB2 = SegmentCodes<"APGROUPB2", "APG9">;
using APGROUPB3 = SegmentCodes<"APGROUPB3", "APG10">;
using APGROUPB4 = SegmentCodes<"APGROUPB4", "APG11">;
using APGROUPB5 = SegmentCodes<"APGROUPB5", "APG12">;

// An AP G/L integration group: a named set of ledger accounts, kept per entity in
// APGLGroupDtl, that the postings of its suppliers' documents use.
struct APGLGroup {
  static constexpr std::string_view kTable = "APGLGroup";
  static constexpr std::string_view kPrefix = "APG";
  TORVA_RECORD();
  // KEY2: the groups by name, as the supplier form offers them.
  TORVA_KEYS(Primary("KEY1"), Key("KEY2"));

  core::CSTRING<11> TORVA_FIELD(ID, InKey("KEY1"));
  core::CSTRING<41> TORVA_FIELD(Description, InKey("KEY2"));
};

// The ledger accounts of an AP G/L integration group for one entity: each a COAID of
// GLCOA, 0 for none. The postings of a supplier's documents take the row of the
// supplier's group for the document's entity.
struct APGLGroupDtl {
  static constexpr std::string_view kTable = "APGLGroupDtl";
  static constexpr std::string_view kPrefix = "APG2";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(EntityID, InKey("KEY1", 2));
  core::LONG TORVA_FIELD(AP_TempAcc);
  core::LONG TORVA_FIELD(AP_DeferredPmt);
  core::LONG TORVA_FIELD(Purchase_TempAcc);
  core::CSTRING<11> TORVA_FIELD(ID, InKey("KEY1", 1));  // the group
  core::LONG TORVA_FIELD(AP_Acc);
  core::LONG TORVA_FIELD(AP_Advance);
  core::LONG TORVA_FIELD(Purchase_Acc);
  core::LONG TORVA_FIELD(PurchaseReturn_Acc);
  core::LONG TORVA_FIELD(PurchaseReturn_TempAcc);
  core::LONG TORVA_FIELD(VAT);
  core::LONG TORVA_FIELD(AP_PmtSuspAcc);
  core::LONG TORVA_FIELD(AP_Unrealized);
  core::LONG TORVA_FIELD(AP_Realized);
};

// The unrealised exchange difference booked at the end of a period on one ledger document
// (SiteID, Sys) of a supplier, per home currency (U1, U2), with the period-end journal
// that booked it; the statement's beginning balance adds those of earlier periods.
struct APUFXDetail {
  static constexpr std::string_view kTable = "APUFXDetail";
  static constexpr std::string_view kPrefix = "APU";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Key("Supplier_"));

  core::CSTRING<3> TORVA_FIELD(AppID, InKey("PK"), InKey("Supplier_", 1));
  core::LONG TORVA_FIELD(PeriodID, InKey("PK"), InKey("Supplier_", 4));
  core::CSTRING<11> TORVA_FIELD(EntityID, InKey("PK"), InKey("Supplier_", 2));
  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK"));
  core::LONG TORVA_FIELD(Sys, InKey("PK"));
  core::CSTRING<11> TORVA_FIELD(SuppID, InKey("Supplier_", 3));
  core::PDECIMAL<19, 4> TORVA_FIELD(U1);
  core::PDECIMAL<19, 4> TORVA_FIELD(U2);
  core::CSTRING<16> TORVA_FIELD(JournalNo);
};

// A supplier's balance in one accounting period and entity, in the home currency: the
// payable at the start of the period with the period's movements, and the cheque,
// advance and VAT balances with their own opening figures and movements.
struct APBalance {
  static constexpr std::string_view kTable = "APBalance";
  static constexpr std::string_view kPrefix = "APB";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(SuppID, InKey("KEY1"));
  core::LONG TORVA_FIELD(PeriodID, InKey("KEY1"));
  core::CSTRING<11> TORVA_FIELD(EntityID, InKey("KEY1"));
  core::PDECIMAL<19, 4> TORVA_FIELD(Beginning);
  core::PDECIMAL<19, 4> TORVA_FIELD(Purchase);      // raises the payable
  core::PDECIMAL<19, 4> TORVA_FIELD(Purch_Return);  // lowers it
  core::PDECIMAL<19, 4> TORVA_FIELD(Payment);       // lowers it
  core::PDECIMAL<19, 4> TORVA_FIELD(DB_Adjust);     // lowers it
  core::PDECIMAL<19, 4> TORVA_FIELD(CR_Adjust);     // raises it
  core::PDECIMAL<19, 4> TORVA_FIELD(Checks_Rcv);    // cheques added
  core::PDECIMAL<19, 4> TORVA_FIELD(Checks_Begin);
  core::PDECIMAL<19, 4> TORVA_FIELD(Checks_Clear);
  core::PDECIMAL<19, 4> TORVA_FIELD(Adv_Begin);
  core::PDECIMAL<19, 4> TORVA_FIELD(Adv_DB);  // raises the advance balance
  core::PDECIMAL<19, 4> TORVA_FIELD(Adv_CR);  // lowers it
  core::PDECIMAL<19, 4> TORVA_FIELD(VAT_Begin);
  core::PDECIMAL<19, 4> TORVA_FIELD(VAT_DB);  // lowers the VAT balance
  core::PDECIMAL<19, 4> TORVA_FIELD(VAT_CR);  // raises it
};

// The ending payable balance of each APBalance row, as the database computes it.
struct VAPBALANCE {
  static constexpr std::string_view kTable = "VAPBALANCE";
  static constexpr std::string_view kPrefix = "vAP";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"));

  core::CSTRING<11> TORVA_FIELD(SuppID, InKey("PK"));
  core::LONG TORVA_FIELD(PeriodID, InKey("PK"));
  core::CSTRING<11> TORVA_FIELD(EntityID, InKey("PK"));
  core::PDECIMAL<23, 4> TORVA_FIELD(Ending);
};

// A bank account of a supplier, numbered from 1 within the supplier. BankName is the bank
// as typed, or the code of the cash module's bank (CABANKS) while the company setting
// APSupplierBank_ref_CABank is 1.
struct APSupplierBank {
  static constexpr std::string_view kTable = "APSupplierBank";
  static constexpr std::string_view kPrefix = "APS";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"), Key("FK_APSUPPLIERBANK_REF_PXCURRENCY"));

  core::CSTRING<11> TORVA_FIELD(SuppID, InKey("KEY1"));
  core::STRING<3> TORVA_FIELD(CurrencyID, InKey("FK_APSUPPLIERBANK_REF_PXCURRENCY"));
  core::CSTRING<101> TORVA_FIELD(BankAddress);
  core::CSTRING<51> TORVA_FIELD(AccountHolder);
  core::CSTRING<51> TORVA_FIELD(AccountNo);
  core::CSTRING<51> TORVA_FIELD(Remarks);
  core::SHORT TORVA_FIELD(No, InKey("KEY1"));
  core::CSTRING<51> TORVA_FIELD(BankName);
};

// The tax group that applies when a supplier sells an item, in place of the item's own.
struct APSupplierTaxGroup {
  static constexpr std::string_view kTable = "APSupplierTaxGroup";
  static constexpr std::string_view kPrefix = "APST";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"), Key("FK_APSupplierTaxGroup_REF_INTaxGroup"));

  core::CSTRING<11> TORVA_FIELD(SuppID, InKey("KEY1"));
  core::CSTRING<31> TORVA_FIELD(ItemID, InKey("KEY1"));
  core::CSTRING<11> TORVA_FIELD(TaxGroupID,
                                InKey("FK_APSupplierTaxGroup_REF_INTaxGroup"));  // INTaxGroup
  core::CSTRING<13> TORVA_FIELD(ChangedBy);  // the login of the last save
};

// A code that supplier extra field 1, 2, 3 or 4 (ExtFieldsType) may hold. One code may
// serve several fields: the key is the code with its field.
struct APSuppExtFields {
  static constexpr std::string_view kTable = "APSuppExtFields";
  static constexpr std::string_view kPrefix = "APS5";
  TORVA_RECORD();
  TORVA_KEYS(Primary("APSuppExtFields"));

  core::CSTRING<11> TORVA_FIELD(ID, InKey("APSuppExtFields"));
  core::CSTRING<41> TORVA_FIELD(Description);
  core::SHORT TORVA_FIELD(ExtFieldsType, InKey("APSuppExtFields"));
};

// A session's rows of the AP documents a run works on (the tax adjustment runs, the
// invoicing process): one row per document, told apart between runs and users by the
// session number, with the user's mark.
struct APInvoiceToProcess {
  static constexpr std::string_view kTable = "APInvoiceToProcess";
  static constexpr std::string_view kPrefix = "API";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Key("TrNo_"));

  core::LONG TORVA_FIELD(SessionID, InKey("PK"), InKey("TrNo_"));
  core::CSTRING<16> TORVA_FIELD(TrNo, InKey("TrNo_"));
  core::CSTRING<11> TORVA_FIELD(SuppID);
  core::PDECIMAL<19, 4> TORVA_FIELD(taxable);
  core::PDECIMAL<19, 4> TORVA_FIELD(tax);
  core::PDECIMAL<19, 4> TORVA_FIELD(netamt);
  core::CSTRING<4> TORVA_FIELD(currentyid);
  core::SHORT TORVA_FIELD(TOP_days);
  core::CSTRING<2> TORVA_FIELD(Taxcalc);
  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK"));
  core::LONG TORVA_FIELD(Sys, InKey("PK"));
  core::CSTRING<11> TORVA_FIELD(TOP_ID);
  core::CSTRING<11> TORVA_FIELD(ProjectID);
  core::SHORT TORVA_FIELD(Transcode);  // 1 invoice, 2 return; 0 on a row added by hand
  core::SHORT TORVA_FIELD(Selected);   // 1 marked
};

// A session's purchase invoices that may receive one tax-invoice number, with the user's
// mark, and one placeholder row (Sys 0) per session that reserves its number.
struct Temp_APBatchTaxInvNo {
  static constexpr std::string_view kTable = "Temp_APBatchTaxInvNo";
  static constexpr std::string_view kPrefix = "TAPB";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"));

  core::LONG TORVA_FIELD(SessionID, InKey("PK"));
  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK"));
  core::LONG TORVA_FIELD(Sys, InKey("PK"));  // 0: the session's placeholder
  core::CSTRING<11> TORVA_FIELD(EntityID);
  core::CSTRING<16> TORVA_FIELD(TRNo);
  core::DATE TORVA_FIELD(TRDate);
  core::CSTRING<26> TORVA_FIELD(TRManualRef);
  core::CSTRING<26> TORVA_FIELD(TRManualRef2);
  core::CSTRING<4> TORVA_FIELD(CurrencyID);
  core::PDECIMAL<19, 4> TORVA_FIELD(NetAmt);
  core::SHORT TORVA_FIELD(Selected);
};

// The purchase returns a session's invoicing could not set against an invoice (none of
// their group, or one that would go below nothing), written by the database's creation
// and read by the window that owns the session (Modul_ 'AP' for this module).
struct TempInvRetFail {
  static constexpr std::string_view kTable = "TempInvRetFail";
  static constexpr std::string_view kPrefix = "TIRF";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"));

  core::LONG TORVA_FIELD(SessionID, InKey("PK"));
  core::CSTRING<3> TORVA_FIELD(Modul_, InKey("PK"));
  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK"));
  core::LONG TORVA_FIELD(Sys, InKey("PK"));
  core::CSTRING<16> TORVA_FIELD(TrNo);
  core::CSTRING<101> TORVA_FIELD(Reason);
};

// The supplier statement's movements (the database's view): one row per ledger document
// or statement allocation of a supplier, with its debit, credit, realised difference,
// reversal of an unrealised difference, paid and advance amounts in three bases: the
// supplier's currency (no suffix), the home currency (1) and the second currency (2).
// trmanualref2 and CurrencyID are those of the movement's document, which the allocation
// windows of a movement read.
struct vAPMov {
  static constexpr std::string_view kTable = "vAPMov";
  static constexpr std::string_view kPrefix = "vAP5";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("Key1"), Key("No_"), Key("Supp"));

  core::CSTRING<11> TORVA_FIELD(siteid, InKey("Key1"));
  core::LONG TORVA_FIELD(sys, InKey("Key1"));
  core::DATE TORVA_FIELD(trdate);
  core::CSTRING<16> TORVA_FIELD(trno, InKey("No_"));
  core::CSTRING<11> TORVA_FIELD(entityid);
  core::CSTRING<26> TORVA_FIELD(trmanualref);
  core::LONG TORVA_FIELD(PeriodID);
  core::SHORT TORVA_FIELD(transcode);
  core::CSTRING<11> TORVA_FIELD(suppid, InKey("Supp"));
  core::CSTRING<26> TORVA_FIELD(desc_eng);
  core::CSTRING<4> TORVA_FIELD(TransCcy);
  core::PDECIMAL<19, 4> TORVA_FIELD(NetAmt);
  core::PDECIMAL<19, 4> TORVA_FIELD(debet);
  core::PDECIMAL<19, 4> TORVA_FIELD(kredit);
  core::PDECIMAL<19, 4> TORVA_FIELD(debet_FXGL);
  core::PDECIMAL<19, 4> TORVA_FIELD(Credit_FXGL);
  core::PDECIMAL<19, 4> TORVA_FIELD(Debit_UFXGL);
  core::PDECIMAL<19, 4> TORVA_FIELD(Credit_UFXGL);
  core::PDECIMAL<19, 4> TORVA_FIELD(amt_paid);
  core::CSTRING<6> TORVA_FIELD(allocated);
  core::PDECIMAL<19, 4> TORVA_FIELD(Debet1);
  core::PDECIMAL<19, 4> TORVA_FIELD(Kredit1);
  core::PDECIMAL<19, 4> TORVA_FIELD(debet_FXGL1);
  core::PDECIMAL<19, 4> TORVA_FIELD(Credit_FXGL1);
  core::PDECIMAL<19, 4> TORVA_FIELD(Debit_UFXGL1);
  core::PDECIMAL<19, 4> TORVA_FIELD(Credit_UFXGL1);
  core::PDECIMAL<19, 4> TORVA_FIELD(amt_paid1);
  core::PDECIMAL<19, 4> TORVA_FIELD(Debet2);
  core::PDECIMAL<19, 4> TORVA_FIELD(Kredit2);
  core::PDECIMAL<19, 4> TORVA_FIELD(debet_FXGL2);
  core::PDECIMAL<19, 4> TORVA_FIELD(Credit_FXGL2);
  core::PDECIMAL<19, 4> TORVA_FIELD(Debit_UFXGL2);
  core::PDECIMAL<19, 4> TORVA_FIELD(Credit_UFXGL2);
  core::PDECIMAL<19, 4> TORVA_FIELD(Amt_Paid2);
  core::PDECIMAL<19, 4> TORVA_FIELD(Advance);
  core::PDECIMAL<19, 4> TORVA_FIELD(Advance1);
  core::PDECIMAL<19, 4> TORVA_FIELD(Advance2);
  core::CSTRING<16> TORVA_FIELD(CaTrno);
  core::CSTRING<6> TORVA_FIELD(PmtType);
  core::CSTRING<26> TORVA_FIELD(trmanualref2);
  core::STRING<3> TORVA_FIELD(CurrencyID);
};

// The payments of a document (the database's view), as the paid-with list reads them: the
// paid document (siteid, sys), the paying document's number and date, the cash or bank
// document behind it and its type, and the amount it paid of the document.
struct VWITHPAID {
  static constexpr std::string_view kTable = "VWITHPAID";
  static constexpr std::string_view kPrefix = "vWP";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("Key1"));

  core::CSTRING<11> TORVA_FIELD(siteid, InKey("Key1"));
  core::LONG TORVA_FIELD(sys, InKey("Key1"));
  core::LONG TORVA_FIELD(AllocNo, InKey("Key1"));
  core::CSTRING<16> TORVA_FIELD(trno_RP);
  core::DATE TORVA_FIELD(trdate);
  core::CSTRING<16> TORVA_FIELD(trno_CA);
  core::CSTRING<6> TORVA_FIELD(PmtType);
  core::PDECIMAL<27, 4> TORVA_FIELD(amount);
};

// The open lines of the suppliers (the database's view): each open instalment of a ledger
// invoice or credit adjustment, and each open ledger document without instalments (No_
// 0), with what is outstanding and what unapproved payments have allocated of it in the
// document's currency and in each home currency (suffixes 1 and 2).
struct VAP_OUTSTANDINGBYSCHEDULE {
  static constexpr std::string_view kTable = "VAP_OUTSTANDINGBYSCHEDULE";
  static constexpr std::string_view kPrefix = "vAP6";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("KEY1"));
  core::LONG TORVA_FIELD(Sys, InKey("KEY1"));
  core::LONG TORVA_FIELD(No_, InKey("KEY1"));
  core::CSTRING<16> TORVA_FIELD(TrNo);
  core::DATE TORVA_FIELD(TrDate);
  core::CSTRING<26> TORVA_FIELD(TrManualRef);
  core::CSTRING<11> TORVA_FIELD(SuppID);
  core::CSTRING<11> TORVA_FIELD(EntityID);
  core::LONG TORVA_FIELD(PeriodID);
  core::SHORT TORVA_FIELD(TransCode);
  core::CSTRING<4> TORVA_FIELD(CurrencyID);
  core::DATE TORVA_FIELD(DueDate);
  core::PDECIMAL<19, 4> TORVA_FIELD(Discrepancy_);
  core::PDECIMAL<19, 4> TORVA_FIELD(Discrepancy1_);
  core::PDECIMAL<19, 4> TORVA_FIELD(Discrepancy2_);
  core::PDECIMAL<19, 4> TORVA_FIELD(UnapprovedPymtAlc_);
  core::PDECIMAL<19, 4> TORVA_FIELD(UnapprovedPymtAlc1_);
  core::PDECIMAL<19, 4> TORVA_FIELD(UnapprovedPymtAlc2_);
  core::CSTRING<256> TORVA_FIELD(PaymentNo);
};

// The AP files: each file's label, its buffer (named by the file's prefix) and its
// record.
#define QUARN_AP_FILES(X)                                             \
  X("APSUPPLIER", APS4, APSupplier)                                   \
  X("APSUPPLIER2", APS1, APSupplier) /* the second supplier buffer */ \
  X("APSUPPLIERGROUPA", APS2, APSupplierGroupA)                       \
  X("APSUPPLIERGROUPB", APS3, APSupplierGroupB)                       \
  X("APTABLENAMES", APT, APTableNames)                                \
  X("APGROUPA1", APG4, APGROUPA1)                                     \
  X("APGROUPA2", APG3, APGROUPA2)                                     \
  X("APGROUPA3", APG5, APGROUPA3)                                     \
  X("APGROUPA4", APG6, APGROUPA4)                                     \
  X("APGROUPA5", APG7, APGROUPA5)                                     \
  X("APGROUPB1", APG8, APGROUPB1)                                     \
  X("APGROUPB2", APG9, APGROUPB2)                                     \
  X("APGROUPB3", APG10, APGROUPB3)                                    \
  X("APGROUPB4", APG11, APGROUPB4)                                    \
  X("APGROUPB5", APG12, APGROUPB5)                                    \
  X("APGLGROUP", APG, APGLGroup)                                      \
  X("APGLGROUPDTL", APG2, APGLGroupDtl)                               \
  X("APBALANCE", APB, APBalance)                                      \
  X("APUFXDETAIL", APU, APUFXDetail)                                  \
  X("VAPBALANCE", vAP, VAPBALANCE)                                    \
  X("VAPMOV", vAP5, vAPMov)                                           \
  X("VWITHPAID", vWP, VWITHPAID)                                      \
  X("VAP_OUTSTANDINGBYSCHEDULE", vAP6, VAP_OUTSTANDINGBYSCHEDULE)     \
  X("APSUPPLIERBANK", APS, APSupplierBank)                            \
  X("APSUPPLIERTAXGROUP", APST, APSupplierTaxGroup)                   \
  X("APSUPPEXTFIELDS", APS5, APSuppExtFields)                         \
  X("APINVOICETOPROCESS", API, APInvoiceToProcess)                    \
  X("TEMP_APBATCHTAXINVNO", TAPB, Temp_APBatchTaxInvNo)               \
  X("TEMPINVRETFAIL", TIRF, TempInvRetFail)

QUARN_AP_FILES(TORVA_DECLARE_BUFFER)

}  // namespace quarn
