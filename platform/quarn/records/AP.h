#pragma once
// Record layouts of the AP area (suppliers and their groups) and this thread's record
// buffers of them. The supplier has two handles: APSupplier under APS4 and APSupplier2
// under APS1, one layout, two buffers. Buffers belong to the calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/records/FileList.h"
#include "platform/records/RecordDeclaration.h"

namespace quarn {

// The supplier master. The columns the module only carries are not carried.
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
  core::CSTRING<11> TORVA_FIELD(GL_GroupID);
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

// The AP files: each file's label, its buffer (named by the file's prefix) and its
// record.
#define QUARN_AP_FILES(X)                                             \
  X("APSUPPLIER", APS4, APSupplier)                                   \
  X("APSUPPLIER2", APS1, APSupplier) /* the second supplier buffer */ \
  X("APSUPPLIERGROUPA", APS2, APSupplierGroupA)                       \
  X("APSUPPLIERGROUPB", APS3, APSupplierGroupB)

QUARN_AP_FILES(TORVA_DECLARE_BUFFER)

}  // namespace quarn
