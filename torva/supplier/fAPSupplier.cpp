// FAPSUPPLIER: the form of one supplier, over seven tabs: its name and address, credit and
// blocks; contacts; its groups, G/L integration group, price list, form set and parent
// supplier; its item tax groups; dispatch, forwarder, delivery, warehouse, terms of
// payment and extra fields; tax data; bank accounts. It keeps the supplier's code free of
// characters the suite does not allow, the parent supplier in step with the code and the
// block for AP, the extra fields within their lists, and draws the code of a new supplier
// from the database when the suite numbers suppliers itself. A new supplier starts from
// the user's template and the company's defaults.

#include <array>
#include <string>

#include "platform/classlib/FileErrors.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/CString.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/windows/QuarnWindows.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DropLists.h"
#include "torva/frame/FormWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyNames.h"
#include "torva/lookups/PickerWindows.h"
#include "torva/supplier/AutomaticSupplierCode.h"
#include "torva/supplier/CodeCharacters.h"
#include "torva/supplier/ExtraFieldList.h"
#include "torva/supplier/SupplierTemplate.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

using accesslib::RightEffect;
using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::APS1;
using quarn::APS4;

// The form's lookups, in the order Run(n, request) numbers them.
enum Lookup {
  // Numbering starts at 1 and follows the order of .lookups in the profile. The warehouse is 6
  // here because SELECTWAREHOUSE stands sixth there; moving an entry in one list without the other
  // opens the wrong window.
  kFormSetLookup = 1,
  kParentLookup,
  kDispatchLookup,
  kForwarderLookup,
  kDeliveryLookup,
  kWarehouseLookup,
  kFirstExtraFieldLookup,  // 7 to 10: extra fields 1 to 4
};

// A supplier code holds at most 10 characters.
constexpr size_t kLongestCode = 10;

// Positions in the profile's .details, counted from 0, unlike the lookups. SetUpOf and Detail tell
// the two lists apart by them.
constexpr size_t kTaxGroupList = 0, kBankList = 1;

// The parent and the extra fields have lookups but no entry in .fieldLookups, because SupplierForm
// checks them with rules of its own. The group filters use the names Loc:SupGrpAF to Loc:SupGrpBT,
// which the form's constructor binds.
const FormProfile kProfile{
    .procedure = "FAPSupplier",
    .resource = "torva$torva165",
    .rights = {.key = "FAPSupplier",
               .rights = {{1, "Block", {"?APS4:BlockAP_", "?APS4:BlockReceive_"}, RightEffect::Hidden},
                          {2,
                           "CreditLimit",
                           {"?APS4:CreditLimit:Prompt", "?APS4:CreditLimit", "?GLO:CCY1",
                            "?APS4:CreditStatus:Prompt", "?APS4:CreditStatus", "?APS4:IgnoreCL_"},
                           RightEffect::Hidden},
                          {3, "Insert", {"?InsertBank"}},
                          {4, "Change", {"?ChangeBank"}},
                          {5, "Delete", {"?DeleteBank"}},
                          {6, "ID&General", {"?GeneralGroup"}},
                          {7, "Contacs", {"?ContactGroup"}},
                          {8, "Grouping", {"?GroupingGroup"}},
                          {9,
                           "Tax Group",
                           {"?TaxGroupButtons", "?InsertTaxGroup", "?ChangeTaxGroup",
                            "?DeleteTaxGroup"}},
                          {10, "Other Info", {"?OtherGroup"}},
                          {11, "Tax Info", {"?TaxInfoGroup"}},
                          {12, "Bank Info", {"?BankButtons", "?InsertBank", "?ChangeBank", "?DeleteBank"}}}},
    .table = "APSUPPLIER",
    .files = {"APSUPPLIER2", "APTABLENAMES", "PXCOUNTRY", "PXCURRENCY", "APSUPPLIERGROUPA",
              "APSUPPLIERGROUPB", "APGLGROUP", "PXTOPID", "VINPRICEMASTER", "PXFORMSET",
              "PXDISPATCH", "PXFORWARDER", "PXDELIVERYMTD", "INWAREHOUSE", "APSUPPEXTFIELDS",
              "DUMMYTOTALS"},
    .firstField = "?APS4:SuppID",
    // Every entry, check box and drop list bound to a field of the supplier.
    .history = {{"?APS4:SuppID", 1},          {"?APS4:SuppName", 2},
                {"?APS4:CurrencyID", 3},      {"?APS4:Address", 4},
                {"?APS4:City", 5},            {"?APS4:State", 6},
                {"?APS4:Phones", 7},          {"?APS4:Fax", 8},
                {"?APS4:Email", 9},           {"?APS4:Telex", 10},
                {"?APS4:PostCode", 12},       {"?APS4:Contact_Sales", 13},
                {"?APS4:Contact_Acc", 14},    {"?APS4:SuppStatus", 15},
                {"?APS4:PriceGroupID", 21},   {"?APS4:Affiliate_", 22},
                {"?APS4:CreditLimit", 23},    {"?APS4:CreditStatus", 24},
                {"?APS4:BlockAP_", 25},       {"?APS4:BlockReceive_", 26},
                {"?APS4:BlockPurchase_", 27}, {"?APS4:FormSetID", 28},
                {"?APS4:ParentID", 30},       {"?APS4:DispatchID", 31},
                {"?APS4:ForwarderID", 32},    {"?APS4:Our_ID", 34},
                {"?APS4:DeliveryMtdID", 35},  {"?APS4:WarehouseID", 37},
                {"?APS4:TaxID", 38},          {"?APS4:TaxName", 39},
                {"?APS4:TaxDescription1", 40}, {"?APS4:TaxDescription2", 41},
                {"?APS4:TaxAddress", 42},     {"?APS4:IgnoreCL_", 46},
                {"?APS4:ConsiderOverdueDays_", 47}, {"?APS4:CreditDays", 48},
                {"?APS4:InvTaxCode", 49},     {"?APS4:ExtraField1", 52},
                {"?APS4:ExtraField2", 53},    {"?APS4:ExtraField3", 54},
                {"?APS4:ExtraField4", 55}},
    .lookups = {&quarn::TPXFORMSET, &SELECTSUPPLIER_PARENT,
                &SELECTDISPATCH_AP, &SELECTFORWADER, &SELECTDELIVERYMTD, &SELECTWAREHOUSE,
                &SUPPEXTRA1FIELDS, &SUPPEXTRA2FIELDS, &SUPPEXTRA3FIELDS, &SUPPEXTRA4FIELDS},
    .fieldLookups = {{.control = "?APS4:FormSetID",
                      .button = "?LookupFormSet",
                      .lookup = kFormSetLookup,
                      .file = "PXFORMSET",
                      .keyField = "PXFS:FormSetID",
                      .key = "PXFS:KEY1"},
                     {.control = "?APS4:DispatchID",
                      .button = "?LookupDispatch",
                      .lookup = kDispatchLookup,
                      .file = "PXDISPATCH",
                      .keyField = "PXD2:DispatchID",
                      .key = "PXD2:PXDispatch"},
                     {.control = "?APS4:ForwarderID",
                      .button = "?LookupForwarder",
                      .lookup = kForwarderLookup,
                      .file = "PXFORWARDER",
                      .keyField = "PXF:ForwarderID",
                      .key = "PXF:KEY1"},
                     {.control = "?APS4:DeliveryMtdID",
                      .button = "?LookupDeliveryMtd",
                      .lookup = kDeliveryLookup,
                      .file = "PXDELIVERYMTD",
                      .keyField = "PXD:DeliveryMtdID",
                      .key = "PXD:PXDeliveryMtd"},
                     {.control = "?APS4:WarehouseID",
                      .button = "?LookupWarehouse",
                      .lookup = kWarehouseLookup,
                      .file = "INWAREHOUSE",
                      .keyField = "INW:ID",
                      .key = "INW:KEY1"}},
    .details = {{.label = "SQL21",
                 .file = "APSUPPLIERTAXGROUP",
                 .alias = "APST",
                 .list = "?TaxGroupList",
                 .columns = {{.field = "APST:ItemID", .key = "APST:KEY1"},
                             {.field = "INI26:Description"},
                             {.field = "APST:TaxGroupID"},
                             {.field = "INT3:Description"},
                             {.field = "APST:SuppID", .use = quarn::ColumnUse::Read}},
                 .joins = {{.key = "INT3:KEY1", .alias = "INT3", .linkingFields = {"APST:TaxGroupID"}},
                           {.key = "INI26:KEY1", .alias = "INI26", .linkingFields = {"APST:ItemID"}}},
                 .locator = quarn::BrowseLocator{},
                 .buttons = {.insert = "?InsertTaxGroup",
                             .change = "?ChangeTaxGroup",
                             .remove = "?DeleteTaxGroup"},
                 .form = &FAPSUPPLIERTAXGROUP},
                {.label = "SQL12",
                 .file = "APSUPPLIERBANK",
                 .alias = "APS",
                 .list = "?BankList",
                 .columns = {{.field = "APS:No"},
                             {.field = "APS:BankName"},
                             {.field = "APS:BankAddress"},
                             {.field = "APS:CurrencyID"},
                             {.field = "APS:AccountHolder"},
                             {.field = "APS:AccountNo"},
                             {.field = "APS:Remarks"},
                             {.field = "APS:SuppID", .use = quarn::ColumnUse::Read, .key = "APS:KEY1"}},
                 .buttons = {.insert = "?InsertBank", .change = "?ChangeBank", .remove = "?DeleteBank"},
                 .form = &FAPSUPPLIERBANK}},
    .dropLists = {{.control = "?LOC:CountryName",
                   .file = "PXCOUNTRY",
                   .sortKey = "PXC2:KEY1",
                   .fields = {"PXC2:Name_", "PXC2:CountryID"},
                   .updates = {{"PXC2:CountryID", "APS4:CountryID"}}},
                  CurrencyDropList("?APS4:CurrencyID", "APS4:CurrencyID"),
                  {.control = "?LOC:GroupAName",
                   .file = "APSUPPLIERGROUPA",
                   .sortKey = "APS2:KEY1",
                   .filter = "APS2:GroupA_ID >= Loc:SupGrpAF  AND APS2:GroupA_ID <= Loc:SupGrpAT",
                   .fields = {"APS2:Description", "APS2:GroupA_ID"},
                   .updates = {{"APS2:GroupA_ID", "APS4:GroupA_ID"}}},
                  {.control = "?LOC:GroupBName",
                   .file = "APSUPPLIERGROUPB",
                   .sortKey = "APS3:KEY1",
                   .filter = "APS3:GroupB_ID >= Loc:SupGrpBF  AND APS3:GroupB_ID <= Loc:SupGrpBT",
                   .fields = {"APS3:Description", "APS3:GroupB_ID"},
                   .updates = {{"APS3:GroupB_ID", "APS4:GroupB_ID"}}},
                  {.control = "?LOC:GLGroupName",
                   .file = "APGLGROUP",
                   .sortKey = "APG:KEY2",
                   .fields = {"APG:Description", "APG:ID"},
                   .updates = {{"APG:ID", "APS4:GL_GroupID"}}},
                  {.control = "?LOC:TermName",
                   .file = "PXTOPID",
                   .sortKey = "PXTP:KEY2",
                   .fields = {"PXTP:Description", "PXTP:TOP_ID"},
                   .updates = {{"PXTP:TOP_ID", "APS4:TOP_ID"}}},
                  {.control = "?APS4:PriceGroupID",
                   .file = "VINPRICEMASTER",
                   .sortKey = "vINP:KEY1",
                   .filter = "vINP:SP= 'P'",
                   .fields = {"vINP:PriceID"},
                   .updates = {{"vINP:PriceID", "APS4:PriceGroupID"}}}},
};

// A code field's description: the table, its key field and the description shown.
struct Described {
  // The entry that holds the code; its use name leads ShowDescription to the supplier's field.
  const char* control;
  // The lookup button beside the entry. It is kept here because a code picked through it needs a
  // new description just as a typed one does.
  const char* button;
  const char* file;
  // A field of the table, such as PXFS:FormSetID, and not the name of an index; the index comes
  // from the table's layout.
  const char* key;
  core::CSTRING<51> description = {};
};

// Edits the supplier in the APS4 buffer and reads its parent into a second one, APS1, so that
// checking a parent does not disturb the entries. PrimeFields fills a new record; OpenedForm then
// reads the settings into the flags that the later handlers rely on. TakeAccepted sends each
// control to its handler, where kBenign lets the base class go on and kNotify stops there with the
// control selected. OK runs CheckOK, which may still replace the parent or draw the code.
class SupplierForm : public FormWindow {
 public:
  SupplierForm(const FormProfile& profile, runtime::Window& window) : FormWindow(profile, window) {
    window.Bind("LOC:CountryName", countryName_);
    window.Bind("LOC:GroupAName", groupAName_);
    window.Bind("LOC:GroupBName", groupBName_);
    window.Bind("LOC:GLGroupName", glGroupName_);
    window.Bind("LOC:TermName", termName_);
    window.Bind("LOC:ParentName", parentName_);
    // The positions follow the order of described_: 0 is the form set and 4 the warehouse.
    // Reordering the array without these lines would show a description beside the wrong code.
    window.Bind("LOC:FormSetDesc", described_[0].description);
    window.Bind("LOC:DispatchDesc", described_[1].description);
    window.Bind("LOC:ForwarderDesc", described_[2].description);
    window.Bind("LOC:DeliveryMtdDesc", described_[3].description);
    window.Bind("LOC:WarehouseDesc", described_[4].description);
    // The group drop lists offer the groups within the entity's ranges.
    std::string_view entity = quarn::GLO_CurrentEntityID().View();
    // Number turns text that is not a number into 0, so an unreadable upper bound such as "abc"
    // leaves no group above 0 on offer.
    supGrpAF_ = Number(quarn::GETENTCONFIG(entity, "SupGrpAF", "0"));
    supGrpAT_ = Number(quarn::GETENTCONFIG(entity, "SupGrpAT", "9999999"));
    supGrpBF_ = Number(quarn::GETENTCONFIG(entity, "SupGrpBF", "0"));
    supGrpBT_ = Number(quarn::GETENTCONFIG(entity, "SupGrpBT", "9999999"));
    // These names must match the ones in the profile's filters to the letter. The filters reach
    // the bounds through the addresses given here, so the bounds are members and not locals of the
    // constructor.
    BindName("Loc:SupGrpAF", &supGrpAF_);
    BindName("Loc:SupGrpAT", &supGrpAT_);
    BindName("Loc:SupGrpBF", &supGrpBF_);
    BindName("Loc:SupGrpBT", &supGrpBT_);
  }

  // The order decides which value wins: the template first, then the defaults for what it left
  // blank or 0, then the stamps that replace whatever the template held. The base class gets the
  // record last, already filled.
  void PrimeFields() override {
    LoadSupplierTemplate(APS4());
    if (APS4().CurrencyID.IsBlank()) APS4().CurrencyID = quarn::GLO_CCY1().View();
    if (APS4().CreditStatus == 0) APS4().CreditStatus = 1;
    if (APS4().CountryID.IsBlank()) APS4().CountryID = "ID";
    // Set without a test, so a login carried in by the template cannot remain as the one who added
    // this supplier.
    APS4().AddedBy = quarn::GLO_CurrentLogin().Clipped();
    // The moment of registration is the server's.
    APS4().RegisterDate_Date = quarn::QueryDate("select current date");
    // The format asks for 24-hour time as text, where nn stands for the minutes.
    std::string time = quarn::QueryText("select dateformat(now(*),'hh:nn:ss')");
    // An answer that cannot be read as a time leaves the field as it was.
    if (auto parsed = core::Time::FromIso(time)) APS4().RegisterDate_Time = *parsed;
    FormWindow::PrimeFields();
  }

  // The form's own handler runs before the base class, and a refusal returns at once, so the base
  // class does not act on an entry that was turned down. Controls without a handler here fall
  // through to it unchanged.
  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
    if (field == 0) return FormWindow::TakeAccepted();
    // False while the window accepts its controls by itself rather than for the user. Handlers
    // that would move the focus back or change other fields mostly wait for a real edit.
    bool editing = !w.AcceptAll();
    if (field == Control("?OK") && editing && !Viewing()) {
      if (int result = CheckOK(); result != kBenign) return result;
      // Stamped after the checks have passed, so a refused OK does not mark the supplier as
      // changed. A new supplier has its AddedBy from PrimeFields instead.
      if (request == runtime::kChangeRecord) APS4().ChangedBy = quarn::GLO_CurrentLogin().Clipped();
    } else if (field == Control("?APS4:SuppID")) {
      // Called in both modes, unlike its neighbours: the characters of the code are checked even
      // when the user has not touched it.
      if (int result = TakeCode(editing); result != kBenign) return result;
    } else if (field == Control("?APS4:SuppName") && editing) {
      // The parent's name on screen is a copy, so it has to be renewed when a supplier that is its
      // own parent gets another name.
      if (APS4().BlockAP_ == 0 && APS4().ParentID == APS4().SuppID) ShowParentName(APS4().SuppName);
    } else if (field == Control("?APS4:BlockAP_") && editing) {
      TakeBlock();
    } else if (field == Control("?APS4:ConsiderOverdueDays_") && editing) {
      ShowCreditDays();
    } else if (field == Control("?APS4:ParentID") && editing) {
      if (int result = TakeParent(); result != kBenign) return result;
    } else if (field == Control("?LookupParent")) {
      TakeParentLookup();
    } else if (field == Control("?APS4:InvTaxCode") && editing) {
      if (int result = TakeInvoiceTaxCode(); result != kBenign) return result;
    } else if (field == Control("?SaveDefault")) {
      Update();
      SaveSupplierTemplate(APS4());
    } else if (field == Control("?CopyTaxGroup")) {
      Update();
      PRECOPYTAXGROUP_APSUPPLIER();
      // The rows may have changed while the other window was open, so the list is read again.
      Detail(kTaxGroupList).ResetQueue();
      Reset(true);
    } else {
      // The entries and buttons of the four extra fields differ just in their number, so one loop
      // serves them. The button is taken in both modes and passes the mode on; the entry is
      // checked only while editing.
      for (core::SHORT n = 1; n <= 4; ++n) {
        if (field == Control(ExtraField(n)) && editing) {
          if (int result = TakeExtraField(n); result != kBenign) return result;
        } else if (field == Control("?LookupExtraField" + std::to_string(n))) {
          TakeExtraFieldLookup(n, editing);
        }
      }
    }
    int result = FormWindow::TakeAccepted();
    // Comes after the base class, which serves the profile's field lookups and may have put
    // another code in the entry. After a refusal the old descriptions stay.
    if (result == kBenign) ShowDescriptionsAfter(field);
    return result;
  }

 protected:
  // The order matters. ShowTreeCaptions sets the flags CheckOK needs, useParent_ must be known
  // before the parent is set up, and lastCode_ is taken after the record has its opening values.
  int OpenedForm() override {
    runtime::Window& w = Window();
    inserting_ = request == runtime::kInsertRecord;
    ShowTreeCaptions();
    for (Described& d : described_) ShowDescription(d);
    ShowCreditDays();
    ShowExtraFields();
    // Parents are in use only when the setting reads as 1. With another value, or text that is no
    // number, a new supplier becomes its own parent and the entry is closed.
    useParent_ = Number(quarn::GETCONFIG("AP_UseParentSupplier", "G", "G", "1"));
    automaticCode_ = SuppliersNumberedAutomatically();
    // This holds for stored suppliers too, so under automatic numbering a code cannot be typed
    // over later.
    if (automaticCode_) w["?APS4:SuppID"].Disable();
    if (inserting_) {
      SetUpNewParent();
    } else {
      ReadParent(APS4().ParentID.View());
      // A stored parent that is not found shows a blank name but keeps its code in the record;
      // CheckOK judges it when the user presses OK.
      parentName_ = ParentFound() ? APS1().SuppName.View() : "";
      EnableParent(useParent_ == 1);
      // Left empty for a new supplier, which switches off the comparisons with it in TakeParent.
      codeAtOpen_ = APS4().SuppID.View();
    }
    // The starting point for TakeCode: accepting the entry without a change does not count as a
    // new code and leaves the parent alone.
    lastCode_ = APS4().SuppID.View();
    w["?TaxGroupTab"].SetHidden(quarn::GETCONFIG("UseSupplierTaxGroup_", "G", "G", "0") != "1");
    // Rows hang only on a supplier that is stored.
    bool stored = request == runtime::kChangeRecord;
    // Stored means a change request here, so the two tabs are disabled while a supplier is merely
    // viewed as well as while it is inserted.
    w["?TaxGroupTab"].SetDisabled(!stored);
    w["?BankTab"].SetDisabled(!stored);
    if (HasRights()) {
      // The numbers are those of "Tax Group" and "Bank Info" in the profile. These inner groups
      // are added before Apply, which would otherwise run without them.
      Rights().Govern(Control("?TaxGroupInner"), 9, RightEffect::Hidden);
      Rights().Govern(Control("?BankInner"), 12, RightEffect::Hidden);
      Rights().Apply(w);
    }
    w.Display();
    return kBenign;
  }

  // The lists of the supplier's tax groups and banks.
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = FormWindow::SetUpOf(index);
    std::string supplier = core::SqlEscape(APS4().SuppID.View());
    // An index other than the tax groups' gets the bank condition. A third list in the profile
    // would need a branch of its own, or it would be filtered on the alias APS.
    if (index == kTaxGroupList) {
      setUp.whereClause = "APST.\"SUPPID\" ='" + supplier + "'";
    } else {
      setUp.globalFilter = "APS.\"SUPPID\" = '" + supplier + "'";
    }
    return setUp;
  }

 private:
  // Reads a setting as a whole number: " 12 " gives 12, and text such as "abc" gives 0 rather than
  // an error.
  static core::LONG Number(const std::string& text) {
    std::optional<core::Decimal> number = core::Decimal::Parse(core::Trim(text));
    return number ? static_cast<core::LONG>(number->ToInteger()) : 0;
  }
  static std::string ExtraField(core::SHORT n) { return "?APS4:ExtraField" + std::to_string(n); }

  // The captions of the supplier trees name the group drop lists; a tree without a name is
  // not used and its drop list not shown.
  void ShowTreeCaptions() {
    runtime::Window& w = Window();
    // When the row cannot be read the buffer is emptied, so captions left from an earlier read do
    // not appear and both trees count as unused.
    if (!ReadHierarchyNamesRow()) quarn::APT() = {};
    // Kept for CheckOK, which asks for a group only in a tree that is shown; otherwise it could
    // refuse OK over a control the user cannot see.
    treeA_ = !IsBlankName(quarn::APT().GroupA.View());
    treeB_ = !IsBlankName(quarn::APT().GroupB.View());
    w["?LOC:GroupAName:Prompt"].SetText(quarn::APT().GroupA.Str());
    w["?LOC:GroupBName:Prompt"].SetText(quarn::APT().GroupB.Str());
    for (const char* c : {"?LOC:GroupAName:Prompt", "?LOC:GroupAName"}) w[c].SetHidden(!treeA_);
    for (const char* c : {"?LOC:GroupBName:Prompt", "?LOC:GroupBName"}) w[c].SetHidden(!treeB_);
  }

  // Works by field names at run time: the supplier's code is copied into the table's key field,
  // the row is fetched by primary key, and its Description is shown. For ?APS4:DispatchID that
  // means setting PXD2:DispatchID, fetching from PXDISPATCH and reading the description under that
  // table's prefix.
  void ShowDescription(Described& d) {
    classlib::FileManager& file = classlib::FileManager::ForFile(d.file);
    std::string error;
    auto key = records::FieldRef::Find(d.key);
    auto code = records::FieldRef::Find(Window()[d.control].UseName());
    // Blanked before the first test, so an unknown code does not keep the description of the one
    // before.
    d.description = "";
    if (!key || !code || !key->Set(code->Get(), error)) return;
    // Only the field in d.key is set before this fetch, so a table added to described_ needs a
    // primary key made of that field alone.
    if (file.TryFetch(file.File().layout->PrimaryKey()->name) != classlib::kNoError) return;
    auto description = records::FieldRef::Find(std::string(file.File().prefix) + ":Description");
    if (description) d.description = core::Sub(description->Get().AsText(), 1, 50);
  }

  // A code typed or picked shows its description.
  void ShowDescriptionsAfter(int field) {
    for (Described& d : described_) {
      if (field == Control(d.control) || field == Control(d.button)) {
        ShowDescription(d);
        Window().Display();
      }
    }
  }

  // Changes the record as well as the screen: clearing the check box sets the days to 0, so 30
  // days entered earlier are not there when it is ticked again. The same happens on opening a
  // supplier whose box is clear.
  void ShowCreditDays() {
    bool considered = APS4().ConsiderOverdueDays_ != 0;
    if (!considered) APS4().CreditDays = 0;
    Window()["?CreditDaysGroup"].SetHidden(!considered);
    Window().Display();
  }

  // An extra field shows under the company's caption for it, and offers its list while its
  // check is on; a field without a caption is not used.
  void ShowExtraFields() {
    runtime::Window& w = Window();
    for (core::SHORT n = 1; n <= 4; ++n) {
      std::string i = std::to_string(n);
      std::string caption = quarn::GETCONFIG("AP_Supp" + i + "Name", "G", "G", "");
      // The array counts from 0 and the fields from 1, hence n - 1. Only the exact text "1" turns
      // the check on.
      checked_[static_cast<size_t>(n - 1)] = quarn::GETCONFIG("AP_Supp" + i + "Val", "G", "G", "0") == "1";
      bool used = !core::Trim(caption).empty();
      if (used) w["?ExtraField" + i + ":Prompt"].SetText(caption);
      w["?ExtraField" + i + ":Prompt"].SetHidden(!used);
      w[ExtraField(n)].SetHidden(!used);
      // The button needs both a caption and the check. A field with a caption but no check is
      // shown without it and takes free text.
      w["?LookupExtraField" + i].SetHidden(!used || !checked_[static_cast<size_t>(n - 1)]);
    }
  }

  // Returns the field itself, so callers can assign through it. The callers pass 1 to 4, and 4 is
  // what the default branch serves.
  core::CSTRING<11>& ExtraFieldValue(core::SHORT n) {
    switch (n) {
      case 1:
        return APS4().ExtraField1;
      case 2:
        return APS4().ExtraField2;
      case 3:
        return APS4().ExtraField3;
      default:
        return APS4().ExtraField4;
    }
  }

  // A value of a checked extra field must be a code of the field's list within the
  // entity's range, compared as text.
  int TakeExtraField(core::SHORT n) {
    if (!checked_[static_cast<size_t>(n - 1)]) return kBenign;
    std::string value(ExtraFieldValue(n).View());
    if (value.empty()) return kBenign;
    quarn::APS5() = {};
    quarn::APS5().ID = value;
    // The code is looked up together with the number of its field, so a code listed for field 1
    // does not pass for field 2.
    quarn::APS5().ExtFieldsType = n;
    ExtraFieldRange range = ExtraFieldRangeOf(n);
    bool listed = classlib::FileManager::ForFile("APSUPPEXTFIELDS").TryFetch("APSuppExtFields") ==
                  classlib::kNoError;
    // Text order differs from number order: with a range from "1" to "5", the code "10" lies
    // inside it, because the first characters decide.
    if (listed && value >= range.from && value <= range.to) {
      Window().Display();
      return kBenign;
    }
    // An unlisted value is removed before the focus goes back, so the user starts from an empty
    // entry, which is itself accepted.
    ExtraFieldValue(n) = "";
    Window().Display();
    Window().Select(Control(ExtraField(n)));
    return kNotify;
  }

  void TakeExtraFieldLookup(core::SHORT n, bool editing) {
    // The posted event is handled after this method is done. By then the picked code is in the
    // field, and TakeExtraField checks it like a typed one.
    if (editing) Window().Post(runtime::event::kAccepted, Control(ExtraField(n)));
    Update();
    quarn::APS5().ID = ExtraFieldValue(n).View();
    // Field 1 gives lookup 7 and field 4 gives lookup 10. If the lookup is cancelled, the old
    // value stays.
    if (Run(kFirstExtraFieldLookup + n - 1, runtime::kSelectRecord) == runtime::kRequestCompleted) {
      ExtraFieldValue(n) = quarn::APS5().ID.View();
    }
    Reset(true);
  }

  // The code must be two characters, a zero and a digit from 1 to 9: "05" passes, while "5", "00"
  // and "10" are refused. An empty entry is refused too, since its length is not 2.
  int TakeInvoiceTaxCode() {
    std::string_view code = APS4().InvTaxCode.View();
    if (code.size() == 2 && code[0] == '0' && code[1] >= '1' && code[1] <= '9') return kBenign;
    runtime::Message("Must be between '01' and '09'", "Warning", runtime::icon::kExclamation);
    APS4().InvTaxCode = "";
    Window().Display();
    Window().Select(Control("?APS4:InvTaxCode"));
    return kNotify;
  }

  // The code's characters, always; while the user edits it, the parent follows the code.
  int TakeCode(bool editing) {
    runtime::Window& w = Window();
    // With automatic numbering the entry is disabled and may still be blank, so there is nothing
    // typed to check.
    if (automaticCode_) return kBenign;
    if (!AcceptCodeCharacters(APS4().SuppID.View(), "Windows: Supplier ID")) {
      APS4().SuppID = "";
      w.Display();
      w.Select(Control("?APS4:SuppID"));
      return kNotify;
    }
    if (editing && APS4().SuppID != lastCode_) {
      // A stored supplier's parent follows only if it was blank or equal to the former code. When
      // "A1" with parent "A1" becomes "B2", the parent becomes "B2" as well; a parent "C9" would
      // stay. For a new supplier that is not blocked it follows in each case.
      bool follows = APS4().BlockAP_ == 0 &&
                     (inserting_ || APS4().ParentID.View().empty() || APS4().ParentID == lastCode_);
      if (follows) BecomeOwnParent();
      // Moved on even when the parent did not follow, so the next edit is compared with this code
      // and not with an older one.
      lastCode_ = APS4().SuppID.View();
      w.Display();
    }
    return kBenign;
  }

  // A supplier blocked for AP may not be its own parent, and an unblocked one may not be without a
  // parent. Ticking the box therefore clears a parent equal to the code, and clearing it fills a
  // blank one; another supplier named as parent is kept both ways.
  void TakeBlock() {
    bool blocked = APS4().BlockAP_ != 0;
    if (blocked && APS4().ParentID == APS4().SuppID) ClearParent();
    if (!blocked && APS4().ParentID.View().empty()) BecomeOwnParent();
    // For a new supplier the parent can be chosen only while it is blocked; for a stored one this
    // leaves the entry open.
    EnableParent(!inserting_ || blocked);
    Window().Display();
  }

  // A parent must be a supplier that is not blocked for AP, or the supplier itself.
  int TakeParent() {
    runtime::Window& w = Window();
    bool blocked = APS4().BlockAP_ != 0;
    ReadParent(APS4().ParentID.View());
    // The last condition stops a blocked supplier from naming itself. It compares with the code at
    // opening, because that is the one the stored row still carries if the user has since typed
    // another.
    bool refused = !ParentFound() || APS1().BlockAP_ != 0 ||
                   (blocked && !codeAtOpen_.View().empty() && APS4().ParentID == codeAtOpen_);
    if (refused) {
      if (!blocked) {
        // An unblocked supplier has a valid fallback, itself, so the entry is corrected and
        // accepted. A blocked one has none and must choose again.
        BecomeOwnParent();
      } else {
        ClearParent();
        w.Display();
        w.Select(Control("?APS4:ParentID"));
        return kNotify;
      }
    } else if (!codeAtOpen_.View().empty() && APS4().ParentID == codeAtOpen_) {
      // Typing the code the supplier was opened with means itself. If "A1" has been changed to
      // "B2" on this form, entering "A1" stores "B2", so the parent does not point to a code that
      // is about to go.
      BecomeOwnParent();
    } else {
      ShowParentName(APS1().SuppName);
    }
    w.Display();
    return kBenign;
  }

  void TakeParentLookup() {
    Update();
    // Hands the present parent to the lookup through the APS1 buffer, the same one that brings the
    // choice back.
    APS1().SuppID = APS4().ParentID.View();
    if (Run(kParentLookup, runtime::kSelectRecord) == runtime::kRequestCompleted) {
      APS4().ParentID = APS1().SuppID.View();
    }
    Reset(true);
    if (!Window().AcceptAll()) {
      // Sends the code through TakeParent, so a blocked supplier picked from the list is refused
      // just as a typed one is. This happens after a cancelled lookup too.
      Window().Post(runtime::event::kAccepted, Control("?APS4:ParentID"));
    }
  }

  // The parent of a new supplier, once the template has given its values.
  void SetUpNewParent() {
    bool blocked = APS4().BlockAP_ != 0;
    if (useParent_ != 1) {
      EnableParent(false);
      // While the new supplier's code is blank its parent is blank as well; TakeCode or DrawCode
      // fills both once there is a code.
      BecomeOwnParent();
      return;
    }
    EnableParent(blocked);
    ReadParent(APS4().ParentID.View());
    // The template's parent may have been blocked or removed since the template was saved, so it
    // is kept only if it still qualifies.
    if (ParentFound() && APS1().BlockAP_ == 0) {
      ShowParentName(APS1().SuppName);
    } else if (blocked) {
      ClearParent();
    } else {
      BecomeOwnParent();
    }
  }

  // The checks of OK before the form is completed; the first that fails selects its
  // control and keeps the form open.
  int CheckOK() {
    // Missing entries are tested first, then the parent, and the code is drawn near the end.
    runtime::Window& w = Window();
    auto refuse = [&](const char* control) {
      w.Select(Control(control));
      return kNotify;
    };
    if (treeA_ && APS4().GroupA_ID == 0) return refuse("?LOC:GroupAName");
    if (treeB_ && APS4().GroupB_ID == 0) return refuse("?LOC:GroupBName");
    if (APS4().GL_GroupID.View().empty()) return refuse("?LOC:GLGroupName");
    if (APS4().TOP_ID.View().empty()) return refuse("?LOC:TermName");
    // An empty code is allowed in this one case, as DrawCode supplies it further down.
    bool drawing = automaticCode_ && inserting_;
    if (APS4().SuppID.View().empty() && !drawing) return refuse("?APS4:SuppID");
    bool blocked = APS4().BlockAP_ != 0;
    // A supplier that is its own parent skips the lookup, which could not find a new one because
    // it is not stored yet. Another parent is read again here, since it may have been blocked
    // after it was entered.
    if (useParent_ == 1 && !blocked && APS4().ParentID != APS4().SuppID) {
      ReadParent(APS4().ParentID.View());
      if (!ParentFound() || APS1().BlockAP_ != 0) {
        // A stored supplier's parent is left for the user to correct; a new supplier falls back to
        // itself and OK goes on.
        if (!inserting_) return refuse("?APS4:ParentID");
        BecomeOwnParent();
      }
    }
    // Placed after the checks above so that an incomplete form does not ask the database for a
    // code.
    if (drawing) {
      if (int result = DrawCode(); result != kBenign) return result;
    }
    if (useParent_ == 1 && !blocked && APS4().ParentID.View().empty()) {
      return refuse("?APS4:ParentID");
    }
    return kBenign;
  }

  // A drawn code that cannot be stored leaves the user only Cancel.
  int DrawCode() {
    runtime::Window& w = Window();
    std::optional<std::string> code = DrawSupplierCode(APS4());
    // Ten characters still fit and eleven do not. The code is refused whole, because a shortened
    // one could equal the code of another supplier.
    if (code && code->size() > kLongestCode) {
      runtime::Message("Length of Automatic Supplier ID [" + *code +
                           "] cannot more than 10 digit, please check setting automatic "
                           "numbering format",
                       "File Error", runtime::icon::kHand);
    }
    // Covers both failures, a code that was not drawn and one that is too long; this method shows
    // a message only for the second.
    if (!code || code->size() > kLongestCode) {
      w["?OK"].Disable();
      w.Select(Control("?Cancel"));
      return kNotify;
    }
    APS4().SuppID = *code;
    // An unblocked supplier becomes its own parent under the drawn code, whatever the field held
    // before. A blocked one keeps the parent chosen for it.
    if (APS4().BlockAP_ == 0) APS4().ParentID = *code;
    lastCode_ = APS4().SuppID.View();
    w.Display();
    return kBenign;
  }

  // Leaves the row in APS1 and the outcome in parentFound_. The buffer is emptied first, so a
  // failed fetch does not leave the name or block of the parent read before. An empty code counts
  // as not found without a fetch.
  void ReadParent(std::string_view code) {
    APS1() = {};
    APS1().SuppID = code;
    parentFound_ = !code.empty() && classlib::FileManager::ForFile("APSUPPLIER2").TryFetch("KEY1") ==
                                        classlib::kNoError;
  }
  // Speaks of the latest ReadParent alone, so callers read the parent immediately before they ask.
  bool ParentFound() const { return parentFound_; }

  // Takes the name from the entry on the form and not from the table, where a new supplier does
  // not exist yet and a stored one may have an older name.
  void BecomeOwnParent() {
    APS4().ParentID = APS4().SuppID.View();
    ShowParentName(APS4().SuppName);
  }
  void ClearParent() {
    APS4().ParentID = "";
    parentName_ = "";
  }
  // Supplier names may be longer than the 50 characters shown; the cut affects the screen and not
  // the record.
  void ShowParentName(const core::CSTRING<201>& name) { parentName_ = core::Sub(name.View(), 1, 50); }
  // Entry and button go together, or a closed entry could still be filled through its lookup.
  void EnableParent(bool enabled) {
    Window()["?APS4:ParentID"].SetDisabled(!enabled);
    Window()["?LookupParent"].SetDisabled(!enabled);
  }

  // Texts for the screen. The drop lists write the matching ids into the supplier's record through
  // their .updates, and CheckOK tests those ids rather than these names.
  core::CSTRING<26> countryName_;
  core::CSTRING<41> groupAName_, groupBName_, glGroupName_, termName_;
  core::CSTRING<51> parentName_;
  // The constructor binds these by position, so a new entry belongs at the end, with a Bind line
  // and a larger array size.
  std::array<Described, 5> described_ = {{
      {"?APS4:FormSetID", "?LookupFormSet", "PXFORMSET", "PXFS:FormSetID"},
      {"?APS4:DispatchID", "?LookupDispatch", "PXDISPATCH", "PXD2:DispatchID"},
      {"?APS4:ForwarderID", "?LookupForwarder", "PXFORWARDER", "PXF:ForwarderID"},
      {"?APS4:DeliveryMtdID", "?LookupDeliveryMtd", "PXDELIVERYMTD", "PXD:DeliveryMtdID"},
      {"?APS4:WarehouseID", "?LookupWarehouse", "INWAREHOUSE", "INW:ID"},
  }};
  core::LONG supGrpAF_ = 0, supGrpAT_ = 0, supGrpBF_ = 0, supGrpBT_ = 0;
  // Element 0 belongs to extra field 1. Filled by ShowExtraFields when the form opens and read by
  // TakeExtraField.
  std::array<bool, 4> checked_ = {};
  core::LONG useParent_ = 1;
  bool automaticCode_ = false;
  bool inserting_ = false;
  bool treeA_ = false, treeB_ = false;
  bool parentFound_ = false;
  // The first stays fixed while the form is open and identifies the stored row; the second moves
  // with each accepted change and shows whether the parent was following the code.
  core::CSTRING<11> codeAtOpen_, lastCode_;
};

// Registers the window under its exported name with an empty argument list, so the supplier to
// edit comes through the APS4 buffer and not as an argument.
const ExportRegistration kExport("FAPSUPPLIER", "()", &ExportedWindow<&FAPSUPPLIER>);

}  // namespace

void FAPSUPPLIER() { classlib::RunWindow<SupplierForm>(kProfile); }

}  // namespace torva
