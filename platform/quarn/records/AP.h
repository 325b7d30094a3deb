#pragma once
// Record layouts of the AP area (suppliers, the two supplier trees with their groups,
// segment masters and level names, the G/L integration groups, the supplier balances,
// banks, tax groups and extra-field codes) and this thread's record buffers of them. The
// supplier has two handles: APSupplier under APS4 and APSupplier2 under APS1, one layout,
// two buffers. Buffers belong to the calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/records/KeyBuilder.h"
#include "platform/quarn/records/LayoutName.h"

namespace quarn {

// The supplier master. Reserved18, Reserved19 and Reserved36 are columns of the suite that
// this module carries (so that a row written back keeps them) and never shows or changes.
struct APSupplier {
  static constexpr std::string_view kTable = "APSupplier";
  static constexpr std::string_view kPrefix = "APS4";

  core::CSTRING<11> SuppID;
  core::CSTRING<201> SuppName;
  core::STRING<3> CurrencyID;
  core::CSTRING<501> Address;
  core::CSTRING<26> City;
  core::CSTRING<26> State;
  core::CSTRING<26> Phones;
  core::CSTRING<26> Fax;
  core::CSTRING<41> Email;
  core::CSTRING<26> Telex;
  core::STRING<2> CountryID;
  core::CSTRING<11> PostCode;
  core::CSTRING<41> Contact_Sales;
  core::CSTRING<41> Contact_Acc;
  core::SHORT SuppStatus = 0;
  core::LONG GroupA_ID = 0;
  core::LONG GroupB_ID = 0;
  core::LONG Reserved18 = 0;
  core::LONG Reserved19 = 0;
  core::CSTRING<11> GL_GroupID;  // the posting accounts, APGLGroup
  core::CSTRING<11> PriceGroupID;
  core::SHORT Affiliate_ = 0;
  core::PDECIMAL<19, 4> CreditLimit;
  core::SHORT CreditStatus = 0;
  core::SHORT BlockAP_ = 0;
  core::SHORT BlockReceive_ = 0;
  core::SHORT BlockPurchase_ = 0;
  core::CSTRING<11> FormSetID;
  core::CSTRING<11> AutoIDCode;
  core::CSTRING<11> ParentID;
  core::CSTRING<11> DispatchID;
  core::CSTRING<11> ForwarderID;
  core::CSTRING<11> TOP_ID;
  core::CSTRING<26> Our_ID;
  core::CSTRING<11> DeliveryMtdID;
  core::CSTRING<11> Reserved36;
  core::CSTRING<11> WarehouseID;
  core::CSTRING<26> TaxID;
  core::CSTRING<201> TaxName;
  core::CSTRING<26> TaxDescription1;
  core::CSTRING<26> TaxDescription2;
  core::CSTRING<501> TaxAddress;
  core::DATE RegisterDate_Date;  // the two parts of the RegisterDate timestamp
  core::TIME RegisterDate_Time;
  core::DATE LastTransDate;
  core::SHORT IgnoreCL_ = 0;
  core::SHORT ConsiderOverdueDays_ = 0;
  core::SHORT CreditDays = 0;
  core::CSTRING<3> InvTaxCode;
  core::CSTRING<13> AddedBy;
  core::CSTRING<13> ChangedBy;
  core::CSTRING<11> ExtraField1;
  core::CSTRING<11> ExtraField2;
  core::CSTRING<11> ExtraField3;
  core::CSTRING<11> ExtraField4;

  template <typename V>
  void Fields(V& v) {
    v.Field("SuppID", SuppID);
    v.Field("SuppName", SuppName);
    v.Field("CurrencyID", CurrencyID);
    v.Field("Address", Address);
    v.Field("City", City);
    v.Field("State", State);
    v.Field("Phones", Phones);
    v.Field("Fax", Fax);
    v.Field("Email", Email);
    v.Field("Telex", Telex);
    v.Field("CountryID", CountryID);
    v.Field("PostCode", PostCode);
    v.Field("Contact_Sales", Contact_Sales);
    v.Field("Contact_Acc", Contact_Acc);
    v.Field("SuppStatus", SuppStatus);
    v.Field("GroupA_ID", GroupA_ID);
    v.Field("GroupB_ID", GroupB_ID);
    v.Field("Reserved18", Reserved18);
    v.Field("Reserved19", Reserved19);
    v.Field("GL_GroupID", GL_GroupID);
    v.Field("PriceGroupID", PriceGroupID);
    v.Field("Affiliate_", Affiliate_);
    v.Field("CreditLimit", CreditLimit);
    v.Field("CreditStatus", CreditStatus);
    v.Field("BlockAP_", BlockAP_);
    v.Field("BlockReceive_", BlockReceive_);
    v.Field("BlockPurchase_", BlockPurchase_);
    v.Field("FormSetID", FormSetID);
    v.Field("AutoIDCode", AutoIDCode);
    v.Field("ParentID", ParentID);
    v.Field("DispatchID", DispatchID);
    v.Field("ForwarderID", ForwarderID);
    v.Field("TOP_ID", TOP_ID);
    v.Field("Our_ID", Our_ID);
    v.Field("DeliveryMtdID", DeliveryMtdID);
    v.Field("Reserved36", Reserved36);
    v.Field("WarehouseID", WarehouseID);
    v.Field("TaxID", TaxID);
    v.Field("TaxName", TaxName);
    v.Field("TaxDescription1", TaxDescription1);
    v.Field("TaxDescription2", TaxDescription2);
    v.Field("TaxAddress", TaxAddress);
    v.Timestamp("RegisterDate", "RegisterDate_Date", RegisterDate_Date, "RegisterDate_Time",
                RegisterDate_Time);
    v.Field("LastTransDate", LastTransDate);
    v.Field("IgnoreCL_", IgnoreCL_);
    v.Field("ConsiderOverdueDays_", ConsiderOverdueDays_);
    v.Field("CreditDays", CreditDays);
    v.Field("InvTaxCode", InvTaxCode);
    v.Field("AddedBy", AddedBy);
    v.Field("ChangedBy", ChangedBy);
    v.Field("ExtraField1", ExtraField1);
    v.Field("ExtraField2", ExtraField2);
    v.Field("ExtraField3", ExtraField3);
    v.Field("ExtraField4", ExtraField4);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("KEY1", {"SuppID"})
        .Key("FK_APSUPPLIER_REF_PXCURRENCY", {"CurrencyID"})
        .Key("FK_PriceID", {"PriceGroupID"});
  }
};

APSupplier& APS4();  // APSUPPLIER
APSupplier& APS1();  // APSUPPLIER2: the second supplier buffer

// A group of supplier tree A: a numbered combination of one code of each of the tree's
// five segment masters (APGROUPA1 to APGROUPA5); a supplier names its group in GroupA_ID.
struct APSupplierGroupA {
  static constexpr std::string_view kTable = "APSupplierGroupA";
  static constexpr std::string_view kPrefix = "APS2";

  core::LONG GroupA_ID = 0;
  core::CSTRING<41> Description;
  core::CSTRING<11> Segment01;
  core::CSTRING<11> Segment02;
  core::CSTRING<11> Segment03;
  core::CSTRING<11> Segment04;
  core::CSTRING<11> Segment05;

  template <typename V>
  void Fields(V& v) {
    v.Field("GroupA_ID", GroupA_ID);
    v.Field("Description", Description);
    v.Field("Segment01", Segment01);
    v.Field("Segment02", Segment02);
    v.Field("Segment03", Segment03);
    v.Field("Segment04", Segment04);
    v.Field("Segment05", Segment05);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("KEY1", {"GroupA_ID"})
        .Key("FK_APSUPPLIERGROUPA_REF_APGROUPA1", {"Segment01"})
        .Key("KEY_FK_APSUPPLIERGROUPA_REF_APGROUPA2", {"Segment02"})
        .Key("KEY_KEY_FK_APSUPPLIERGROUPA_REF_APGROUPA3", {"Segment03"})
        .Key("KEY_KEY_KEY_FK_APSUPPLIERGROUPA_REF_APGROUPA4", {"Segment04"})
        .Key("KEY_KEY_KEY_KEY_FK_APSUPPLIERGROUPA_REF_APGROUPA5", {"Segment05"});
  }
};

// A group of supplier tree B, as tree A's (APGROUPB1 to APGROUPB5; GroupB_ID).
struct APSupplierGroupB {
  static constexpr std::string_view kTable = "APSupplierGroupB";
  static constexpr std::string_view kPrefix = "APS3";

  core::LONG GroupB_ID = 0;
  core::CSTRING<41> Description;
  core::CSTRING<11> Segment01;
  core::CSTRING<11> Segment02;
  core::CSTRING<11> Segment03;
  core::CSTRING<11> Segment04;
  core::CSTRING<11> Segment05;

  template <typename V>
  void Fields(V& v) {
    v.Field("GroupB_ID", GroupB_ID);
    v.Field("Description", Description);
    v.Field("Segment01", Segment01);
    v.Field("Segment02", Segment02);
    v.Field("Segment03", Segment03);
    v.Field("Segment04", Segment04);
    v.Field("Segment05", Segment05);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("KEY1", {"GroupB_ID"})
        .Key("FK_APSUPPLIERGROUPB_REF_APGROUPB1", {"Segment01"})
        .Key("KEY_FK_APSUPPLIERGROUPB_REF_APGROUPB2", {"Segment02"})
        .Key("KEY_KEY_FK_APSUPPLIERGROUPB_REF_APGROUPB3", {"Segment03"})
        .Key("KEY_KEY_KEY_FK_APSUPPLIERGROUPB_REF_APGROUPB4", {"Segment04"})
        .Key("KEY_KEY_KEY_KEY_FK_APSUPPLIERGROUPB_REF_APGROUPB5", {"Segment05"});
  }
};

APSupplierGroupA& APS2();
APSupplierGroupB& APS3();

// The one row (ID 1) that names the two supplier trees and their five segments each,
// links each segment to a cost-centre name of the ledger (GLCostCenterNames.No_, 0 for
// none), and holds three AP settings of the company.
struct APTableNames {
  static constexpr std::string_view kTable = "APTableNames";
  static constexpr std::string_view kPrefix = "APT";

  core::LONG ID = 0;
  core::CSTRING<26> GroupA;  // blank: tree A is not used
  core::CSTRING<26> GroupB;
  core::CSTRING<26> A1;
  core::CSTRING<26> A2;
  core::CSTRING<26> A3;
  core::CSTRING<26> A4;
  core::CSTRING<26> A5;
  core::CSTRING<26> B1;
  core::CSTRING<26> B2;
  core::CSTRING<26> B3;
  core::CSTRING<26> B4;
  core::CSTRING<26> B5;
  core::SHORT AP_MustAllocatePmt = 0;
  core::SHORT AP_CheckisPayment = 0;  // 1: the payment run offers cheques
  core::LONG A1CCNo = 0;
  core::LONG A2CCNo = 0;
  core::LONG A3CCNo = 0;
  core::LONG A4CCNo = 0;
  core::LONG A5CCNo = 0;
  core::LONG B1CCNo = 0;
  core::LONG B2CCNo = 0;
  core::LONG B3CCNo = 0;
  core::LONG B4CCNo = 0;
  core::LONG B5CCNo = 0;
  core::CSTRING<6> RealizedJournalType;  // of the realised exchange journals of allocations

  template <typename V>
  void Fields(V& v) {
    v.Field("ID", ID);
    v.Field("GroupA", GroupA);
    v.Field("GroupB", GroupB);
    v.Field("A1", A1);
    v.Field("A2", A2);
    v.Field("A3", A3);
    v.Field("A4", A4);
    v.Field("A5", A5);
    v.Field("B1", B1);
    v.Field("B2", B2);
    v.Field("B3", B3);
    v.Field("B4", B4);
    v.Field("B5", B5);
    v.Field("AP_MustAllocatePmt", AP_MustAllocatePmt);
    v.Field("AP_CheckisPayment", AP_CheckisPayment);
    v.Field("A1CCNo", A1CCNo);
    v.Field("A2CCNo", A2CCNo);
    v.Field("A3CCNo", A3CCNo);
    v.Field("A4CCNo", A4CCNo);
    v.Field("A5CCNo", A5CCNo);
    v.Field("B1CCNo", B1CCNo);
    v.Field("B2CCNo", B2CCNo);
    v.Field("B3CCNo", B3CCNo);
    v.Field("B4CCNo", B4CCNo);
    v.Field("B5CCNo", B5CCNo);
    v.Field("RealizedJournalType", RealizedJournalType);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"ID"}); }
};

APTableNames& APT();

// The fields of a segment master of a supplier tree: one code of the segment, its
// description and the cost centre (CCNo, CCID: GLCostCenter's CC_No and CC_ID) it stands
// for. Each of the ten segments is a table of its own.
struct SegmentCodeFields {
  core::CSTRING<11> ID;
  core::CSTRING<26> Description;
  core::LONG CCNo = 0;  // the cost-centre name the segment was linked to when the code came
  core::CSTRING<11> CCID;

  template <typename V>
  void Fields(V& v) {
    v.Field("ID", ID);
    v.Field("Description", Description);
    v.Field("CCNo", CCNo);
    v.Field("CCID", CCID);
  }
};

// A segment master; the first segment of each tree also declares its key toward the
// ledger's cost centres.
template <LayoutName Table, LayoutName Prefix, LayoutName CostCentreKey = "">
struct SegmentCodes : SegmentCodeFields {
  static constexpr std::string_view kTable = Table.View();
  static constexpr std::string_view kPrefix = Prefix.View();
  static void Keys(KeyBuilder& k) {
    k.Primary("KEY1", {"ID"});
    if constexpr (!CostCentreKey.View().empty()) k.Key(CostCentreKey.View(), {"CCNo", "CCID"});
  }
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

APGROUPA1& APG4();
APGROUPA2& APG3();
APGROUPA3& APG5();
APGROUPA4& APG6();
APGROUPA5& APG7();
APGROUPB1& APG8();
APGROUPB2& APG9();
APGROUPB3& APG10();
APGROUPB4& APG11();
APGROUPB5& APG12();

// An AP G/L integration group: a named set of ledger accounts, kept per entity in
// APGLGroupDtl, that the postings of its suppliers' documents use.
struct APGLGroup {
  static constexpr std::string_view kTable = "APGLGroup";
  static constexpr std::string_view kPrefix = "APG";

  core::CSTRING<11> ID;
  core::CSTRING<41> Description;

  template <typename V>
  void Fields(V& v) {
    v.Field("ID", ID);
    v.Field("Description", Description);
  }
  // KEY2: the groups by name, as the supplier form offers them.
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"ID"}).Key("KEY2", {"Description"}); }
};

// The ledger accounts of an AP G/L integration group for one entity: each a COAID of
// GLCOA, 0 for none. The postings of a supplier's documents take the row of the
// supplier's group for the document's entity.
struct APGLGroupDtl {
  static constexpr std::string_view kTable = "APGLGroupDtl";
  static constexpr std::string_view kPrefix = "APG2";

  core::CSTRING<11> EntityID;
  core::LONG AP_TempAcc = 0;
  core::LONG AP_DeferredPmt = 0;
  core::LONG Purchase_TempAcc = 0;
  core::CSTRING<11> ID;  // the group
  core::LONG AP_Acc = 0;
  core::LONG AP_Advance = 0;
  core::LONG Purchase_Acc = 0;
  core::LONG PurchaseReturn_Acc = 0;
  core::LONG PurchaseReturn_TempAcc = 0;
  core::LONG VAT = 0;
  core::LONG AP_PmtSuspAcc = 0;
  core::LONG AP_Unrealized = 0;
  core::LONG AP_Realized = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("EntityID", EntityID);
    v.Field("AP_TempAcc", AP_TempAcc);
    v.Field("AP_DeferredPmt", AP_DeferredPmt);
    v.Field("Purchase_TempAcc", Purchase_TempAcc);
    v.Field("ID", ID);
    v.Field("AP_Acc", AP_Acc);
    v.Field("AP_Advance", AP_Advance);
    v.Field("Purchase_Acc", Purchase_Acc);
    v.Field("PurchaseReturn_Acc", PurchaseReturn_Acc);
    v.Field("PurchaseReturn_TempAcc", PurchaseReturn_TempAcc);
    v.Field("VAT", VAT);
    v.Field("AP_PmtSuspAcc", AP_PmtSuspAcc);
    v.Field("AP_Unrealized", AP_Unrealized);
    v.Field("AP_Realized", AP_Realized);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"ID", "EntityID"}); }
};

APGLGroup& APG();
APGLGroupDtl& APG2();

// A supplier's balance in one accounting period and entity, in the home currency: the
// payable at the start of the period with the period's movements, and the cheque,
// advance and VAT balances with their own opening figures and movements.
struct APBalance {
  static constexpr std::string_view kTable = "APBalance";
  static constexpr std::string_view kPrefix = "APB";

  core::CSTRING<11> SuppID;
  core::LONG PeriodID = 0;
  core::CSTRING<11> EntityID;
  core::PDECIMAL<19, 4> Beginning;
  core::PDECIMAL<19, 4> Purchase;      // raises the payable
  core::PDECIMAL<19, 4> Purch_Return;  // lowers it
  core::PDECIMAL<19, 4> Payment;       // lowers it
  core::PDECIMAL<19, 4> DB_Adjust;     // lowers it
  core::PDECIMAL<19, 4> CR_Adjust;     // raises it
  core::PDECIMAL<19, 4> Checks_Rcv;    // cheques added
  core::PDECIMAL<19, 4> Checks_Begin;
  core::PDECIMAL<19, 4> Checks_Clear;
  core::PDECIMAL<19, 4> Adv_Begin;
  core::PDECIMAL<19, 4> Adv_DB;  // raises the advance balance
  core::PDECIMAL<19, 4> Adv_CR;  // lowers it
  core::PDECIMAL<19, 4> VAT_Begin;
  core::PDECIMAL<19, 4> VAT_DB;  // lowers the VAT balance
  core::PDECIMAL<19, 4> VAT_CR;  // raises it

  template <typename V>
  void Fields(V& v) {
    v.Field("SuppID", SuppID);
    v.Field("PeriodID", PeriodID);
    v.Field("EntityID", EntityID);
    v.Field("Beginning", Beginning);
    v.Field("Purchase", Purchase);
    v.Field("Purch_Return", Purch_Return);
    v.Field("Payment", Payment);
    v.Field("DB_Adjust", DB_Adjust);
    v.Field("CR_Adjust", CR_Adjust);
    v.Field("Checks_Rcv", Checks_Rcv);
    v.Field("Checks_Begin", Checks_Begin);
    v.Field("Checks_Clear", Checks_Clear);
    v.Field("Adv_Begin", Adv_Begin);
    v.Field("Adv_DB", Adv_DB);
    v.Field("Adv_CR", Adv_CR);
    v.Field("VAT_Begin", VAT_Begin);
    v.Field("VAT_DB", VAT_DB);
    v.Field("VAT_CR", VAT_CR);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"SuppID", "PeriodID", "EntityID"}); }
};

// The ending payable balance of each APBalance row, as the database computes it.
struct VAPBALANCE {
  static constexpr std::string_view kTable = "VAPBALANCE";
  static constexpr std::string_view kPrefix = "vAP";
  static constexpr bool kView = true;

  core::CSTRING<11> SuppID;
  core::LONG PeriodID = 0;
  core::CSTRING<11> EntityID;
  core::PDECIMAL<23, 4> Ending;

  template <typename V>
  void Fields(V& v) {
    v.Field("SuppID", SuppID);
    v.Field("PeriodID", PeriodID);
    v.Field("EntityID", EntityID);
    v.Field("Ending", Ending);
  }
  static void Keys(KeyBuilder& k) { k.Primary("PK", {"SuppID", "PeriodID", "EntityID"}); }
};

APBalance& APB();
VAPBALANCE& vAP();

// A bank account of a supplier, numbered from 1 within the supplier. BankName is the bank
// as typed, or the code of the cash module's bank (CABANKS) while the company setting
// APSupplierBank_ref_CABank is 1.
struct APSupplierBank {
  static constexpr std::string_view kTable = "APSupplierBank";
  static constexpr std::string_view kPrefix = "APS";

  core::CSTRING<11> SuppID;
  core::STRING<3> CurrencyID;
  core::CSTRING<101> BankAddress;
  core::CSTRING<51> AccountHolder;
  core::CSTRING<51> AccountNo;
  core::CSTRING<51> Remarks;
  core::SHORT No = 0;
  core::CSTRING<51> BankName;

  template <typename V>
  void Fields(V& v) {
    v.Field("SuppID", SuppID);
    v.Field("CurrencyID", CurrencyID);
    v.Field("BankAddress", BankAddress);
    v.Field("AccountHolder", AccountHolder);
    v.Field("AccountNo", AccountNo);
    v.Field("Remarks", Remarks);
    v.Field("No", No);
    v.Field("BankName", BankName);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("KEY1", {"SuppID", "No"}).Key("FK_APSUPPLIERBANK_REF_PXCURRENCY", {"CurrencyID"});
  }
};

// The tax group that applies when a supplier sells an item, in place of the item's own.
struct APSupplierTaxGroup {
  static constexpr std::string_view kTable = "APSupplierTaxGroup";
  static constexpr std::string_view kPrefix = "APST";

  core::CSTRING<11> SuppID;
  core::CSTRING<31> ItemID;
  core::CSTRING<11> TaxGroupID;  // INTaxGroup
  core::CSTRING<13> ChangedBy;   // the login of the last save

  template <typename V>
  void Fields(V& v) {
    v.Field("SuppID", SuppID);
    v.Field("ItemID", ItemID);
    v.Field("TaxGroupID", TaxGroupID);
    v.Field("ChangedBy", ChangedBy);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("KEY1", {"SuppID", "ItemID"})
        .Key("FK_APSupplierTaxGroup_REF_INTaxGroup", {"TaxGroupID"});
  }
};

// A code that supplier extra field 1, 2, 3 or 4 (ExtFieldsType) may hold. One code may
// serve several fields: the key is the code with its field.
struct APSuppExtFields {
  static constexpr std::string_view kTable = "APSuppExtFields";
  static constexpr std::string_view kPrefix = "APS5";

  core::CSTRING<11> ID;
  core::CSTRING<41> Description;
  core::SHORT ExtFieldsType = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("ID", ID);
    v.Field("Description", Description);
    v.Field("ExtFieldsType", ExtFieldsType);
  }
  static void Keys(KeyBuilder& k) { k.Primary("APSuppExtFields", {"ID", "ExtFieldsType"}); }
};

APSupplierBank& APS();
APSupplierTaxGroup& APST();
APSuppExtFields& APS5();

}  // namespace quarn
