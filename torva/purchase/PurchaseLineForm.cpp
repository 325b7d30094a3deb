/*
 * Edits one purchase invoice line in the shared RPT4 buffer, under the header held in RPT. Opening
 * fills members with the line's item, units, stock and agreed terms, against which later changes
 * are judged. TakeAccepted sends an accepted field through rules that can stop it, then the base
 * class, then follow-up rules; many of these post another accept, so that item, unit and location
 * changes usually end in the quantity rule, which remakes price, gross, discount and tax in that
 * order. OK passes CheckOK before the base class, and the change log and header stamp follow.
 * Item, location and period records are global buffers too, so a rule that reads another record
 * must leave INI26 on the line's item.
 */
#include "torva/purchase/PurchaseLineForm.h"

#include <algorithm>
#include <vector>

#include "platform/access/Access.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/DummyTotalsView.h"
#include "platform/quarn/GETDETAILAPPROVED.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlFailure.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/PR.h"
#include "platform/quarn/records/PS.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "server/lines/LineDiscount.h"
#include "server/lines/LineRounding.h"
#include "server/lines/LineRoundingLimit.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"
#include "torva/lookups/DocumentWindows.h"
#include "torva/purchase/PurchaseProcedures.h"
#include "torva/purchase/PurchaseWindows.h"

namespace torva {

namespace lines = server::lines;
using classlib::FileManager;
using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::RPT;
using quarn::RPT4;

namespace {

// Sizes the arrays of percentages and control names alike; PercentsOf must return exactly this
// many values.
constexpr size_t kPercents = 5;
// The form's lookups, in the order of its profile.
constexpr int kItemLookup = 1;
constexpr int kLocationLookup = 2;
constexpr int kOrderLookup = 3;
constexpr int kAllocationSupplierLookup = 8;
constexpr int kAllocationReceivingLookup = 9;
// The value of ALLOCATEBASEDON under which the line number within the receiving counts; under
// another basis TakeAllocationBasis sets that number to 0.
constexpr int kAllocateSpecificLine = 5;
constexpr core::SHORT kAdvanceGroup = 1;
// Holding this right takes something away, unlike the remark rights below, which permit an action;
// ShowRounding reads it that way.
constexpr size_t kRestrictRounding = 13;
constexpr size_t kEditExtraFieldsRight = 18;
// The rights to insert, change and delete the line's remarks, by the list's request.
constexpr size_t kInsertRemarksRight = 15, kChangeRemarksRight = 16, kDeleteRemarksRight = 17;
constexpr core::LONG kSupervisorLevel = 3;
// The position links a control to its percentage: entry i belongs to element i of PercentsOf and
// to ClearPercent(i). Entry 0 has a rule of its own, so loops over the other percentages start at
// 1.
const char* const kPercentControls[kPercents] = {"?RPT4:DISCPCT", "?RPT4:DISCPCT2", "?RPT4:DISCPCT3",
                                                 "?RPT4:DISCPCT4", "?RPT4:DISCPCT5"};

// The key values must already stand in the file's buffer, which is why callers clear the record
// and set its key fields first. Any result but kNoError counts as not found, a failed read
// included.
bool Found(std::string_view file, std::string_view key) {
  return ReadByKey(FileManager::ForFile(file), key) == classlib::kNoError;
}

// Clips the padding first and escapes the rest for use inside a SQL literal. The surrounding
// quotes are the caller's to write.
std::string Quoted(std::string_view value) { return core::SqlEscape(core::Clip(value)); }

// The five percentages of a line of an invoice, an order or a receiving.
template <typename Line>
std::array<core::Decimal, kPercents> PercentsOf(const Line& line) {
  // The order must stay that of kPercentControls. The template works for RPT4, PST and INT5
  // because the three records name these fields alike.
  return {line.DiscPct.Value(), line.DISCPCT2.Value(), line.DISCPCT3.Value(),
          line.DISCPCT4.Value(), line.DISCPCT5.Value()};
}

core::Decimal TwoPlaces(const core::Decimal& value) { return value.Round(2); }

// The buffer is cleared before the ID is copied in, so the view passed must not point into INI26
// itself. After a miss the buffer is not cleared again; a caller must test the result before using
// the item.
bool ReadItem(std::string_view itemID) {
  quarn::INI26() = {};
  quarn::INI26().ItemID = itemID;
  return Found("INITEM", "INI26:KEY1");
}

// A miss leaves INL blank, so callers can read its description and QtyControl without a test: they
// get an empty text and 0.
void ReadLocation(std::string_view locationID) {
  quarn::INL() = {};
  quarn::INL().LocationID = locationID;
  if (!Found("INLOCATION", "INL:KEY1")) quarn::INL() = {};
}

// The item's balance at the line's location in the line's period, when there is a row.
std::optional<core::Decimal> Balance() {
  // No row is kept apart from a balance of 0: callers overwrite availableQty_ only when a value
  // comes back.
  quarn::vINB() = {};
  quarn::vINB().ItemID = RPT4().ItemID.View();
  quarn::vINB().LocationID = RPT4().LocationID.View();
  quarn::vINB().PeriodID = RPT4().PeriodID;
  if (!Found("VINITEMBALANCE", "vINB:KEY1")) return std::nullopt;
  return quarn::vINB().Balance.Value();
}

// Text that does not start with a number gives 0, and reading stops at the first character that is
// no digit: "2x" gives 2, "abc" gives 0.
core::SHORT NumberSetting(const char* name) {
  return static_cast<core::SHORT>(std::strtol(quarn::GETCONFIG(name, "G", "G", "0").c_str(), nullptr, 10));
}

// The item's G/L group marks it as an advance item.
bool AdvanceGroup(std::string_view groupID) {
  quarn::ING() = {};
  quarn::ING().ID = groupID;
  return Found("INGLGROUP", "ING:KEY1") && quarn::ING().X == kAdvanceGroup;
}

// The current period into its buffer (blank when there is none), which the remarks form
// also reads; its status for payables.
core::SHORT ReadCurrentPeriod() {
  // The method also matters for the buffer it leaves behind: OpenStoredLine tests PXP's status
  // after LineLocked has called this. With no period found the status returned is 0, which
  // LineLocked does not lock on.
  quarn::PXP() = {};
  quarn::PXP().PeriodID = quarn::GLO_CurrentPeriod();
  if (!Found("PXPERIOD", "PXP:KEY1")) quarn::PXP() = {};
  return quarn::PXP().AP_Status;
}

// A project that cannot be read gives 0, and TakeItem then asks for no budget row.
core::SHORT ProjectBudgetMode(std::string_view projectID) {
  quarn::PXP2() = {};
  quarn::PXP2().ProjectID = projectID;
  return Found("PXPROJECTS", "PXP2:KEY1") ? quarn::PXP2().Use_Budget : core::SHORT{0};
}

}  // namespace

PurchaseLineForm::PurchaseLineForm(const FormProfile& profile, runtime::Window& window,
                                   LineFormParameters parameters)
    : FormWindow(profile, window), parameters_(parameters) {
  // The window knows these members by the bound names, so a rule assigns the member and displays
  // the window, without writing to a control itself.
  window.Bind("LOCATIONDESC_", locationDescription_);
  window.Bind("QTY_UNIT", quantityUnit_);
  window.Bind("UNIT2_", secondUnit_);
  window.Bind("LOC:ALLOCSUPPNAME", allocSuppName_);
  window.Bind("USEORDER2ADV_", useOrderToAdvance_);
  // The unit drop list offers the units of the item's unit set.
  BindName("LOC:UnitSetID", &unitSetID_);
}

// A new line belongs to the header in the buffer; it starts as a trailer line with the
// header's project.
void PurchaseLineForm::PrimeFields() {
  // SiteID and Sys tie the line to its header and are the values later queries use to find it.
  // Type "T" also exempts the line from StockRefused and LogChangedTerms, which act on "N" lines.
  // The base class is called last, with these values already in the buffer.
  quarn::RPTransDtl& line = RPT4();
  line.SiteID = RPT().SiteID.View();
  line.Sys = RPT().Sys;
  line.TransCode = RPT().TransCode;
  line.PeriodID = RPT().PeriodID;
  line.LineType = "T";
  line.ProjectID = RPT().ProjectID.View();
  FormWindow::PrimeFields();
}

// A line is deleted only from an invoice nobody has begun to approve; the header records
// who changed it.
int PurchaseLineForm::PrimeUpdate() {
  // Requests other than a delete go straight to the base class. For a delete the user is asked
  // first, with No as the default button, and approval is tested after that; both refusals set the
  // response to cancelled and return kNotify, so the base class is not reached.
  if (request != runtime::kDeleteRecord) return FormWindow::PrimeUpdate();
  if (runtime::Message("Are you sure you want to delete the highlighted record?", "Confirm Delete",
                       runtime::icon::kQuestion, runtime::button::kYes | runtime::button::kNo,
                       runtime::button::kNo) != runtime::button::kYes) {
    response = runtime::kRequestCancelled;
    return kNotify;
  }
  if (quarn::GETDETAILAPPROVED(RPT().SiteID.View(), RPT().Sys, "RP") == 1) {
    runtime::Message("It cannot be deleted.", "Warning", runtime::icon::kAsterisk);
    response = runtime::kRequestCancelled;
    return kNotify;
  }
  StampHeader();
  // The question has already been answered above, so the base class is told to delete without its
  // own.
  deleteAction = classlib::kDeleteAuto;
  return FormWindow::PrimeUpdate();
}

int PurchaseLineForm::OpenedForm() {
  runtime::Window& w = Window();
  w["?RPT4:UNITPRICE"].SetPicture(quarn::GLO_APPicturePrice() == 4 ? "@n-25.4" : "@n-25.2");
  std::string quantities = quarn::GETCONFIG("AP_QtyFormat", "G", "G", "2") == "4" ? "@n-25.4"
                                                                                   : "@n-25.2";
  for (const char* control : {"?RPT4:QT", "?RPT4:QTY", "?RPT4:QTY2"}) {
    w[control].SetPicture(quantities);
  }
  w["?TAXDTL"].SetDisabled(RPT().TaxCalc.Clipped() == "N");
  // The settings are read before the line is opened, because OpenStoredLine reaches
  // ShowCostAllocation through ReadItemState, and that method decides by the two shipping-cost
  // values.
  shippingCostOfPurchase_ = NumberSetting("ShippingCostofPurchase");
  shippingCostMethod_ = NumberSetting("ShippingCostMtd");
  extraFieldInFront_ = NumberSetting("Extrafield_infront");
  if (request == runtime::kInsertRecord) {
    OpenNewLine();
  } else {
    OpenStoredLine();
  }
  // These steps rely on the branch above: the drop list follows unitSetID_, and ShowDiscountGroups
  // reads locked_, which OpenStoredLine sets. Run earlier, ShowDiscountGroups would enable a
  // discount group on a locked line.
  ShowEditExtraFields(extraFields_.Arrange(extraFieldInFront_ == 1));
  UnitSetChanged();
  ShowDiscountGroups();
  ShowRounding();
  w.Display();
  return kBenign;
}

// Holding "Restrict Rounding" hides the rounding from all but a supervisor.
void PurchaseLineForm::ShowRounding() {
  // Without a rights list nothing is restricted, and then the level is not asked for. With the
  // right held, a level other than 3 hides both the field and its prompt.
  bool restricted = HasRights() && Rights().Holds(kRestrictRounding) &&
                    accesslib::ds_CurrentLevel(quarn::AppNumQueue()) != kSupervisorLevel;
  Window()["?RPT4:ROUNDING"].SetHidden(restricted);
  Window()["?RPT4:ROUNDING:Prompt"].SetHidden(restricted);
}

// The remarks form knows the line through the globals, which follow the line before every
// event.
int PurchaseLineForm::TakeEvent() {
  NameLineForRemarks();
  return FormWindow::TakeEvent();
}

// SetUpOf takes the application code for its filter from GLO_APP, so this must run before the
// filter is built.
void PurchaseLineForm::NameLineForRemarks() {
  quarn::GLO_SiteID() = RPT4().SiteID.View();
  quarn::GLO_Sys() = RPT4().Sys;
  quarn::GLO_LineNo() = RPT4().LineNo;
  quarn::GLO_APP() = "RP";
}

quarn::BrowseSetUp PurchaseLineForm::SetUpOf(size_t index) {
  quarn::BrowseSetUp setUp = FormWindow::SetUpOf(index);
  NameLineForRemarks();
  const quarn::RPTransDtl& line = RPT4();
  setUp.globalFilter = "PXAD.\"SITEID\" = '" + Quoted(line.SiteID.View()) + "' AND PXAD.\"SYS\" = " +
                       std::to_string(line.Sys) + " AND PXAD.\"LINENO\" = " +
                       std::to_string(line.LineNo) + " AND PXAD.\"APP\" = '" +
                       Quoted(quarn::GLO_APP().View()) + "'";
  // A refused request answers as cancelled, so the list gets the same response as when a user
  // leaves the remarks form without saving. The lambda holds this object's pointer and must not
  // outlive it.
  setUp.form = [this] {
    if (!RemarkRequestAllowed(runtime::GlobalRequest())) {
      runtime::GlobalResponse() = runtime::kRequestCancelled;
      return;
    }
    FAPADDREMARKSDTL();
  };
  return setUp;
}

bool PurchaseLineForm::RemarkRequestAllowed(int remarkRequest) {
  // Without a rights list all requests are allowed, and with one, a request other than insert,
  // change or delete, such as viewing, needs no right.
  if (!HasRights()) return true;
  switch (remarkRequest) {
    case runtime::kInsertRecord:
      return Rights().Holds(kInsertRemarksRight);
    case runtime::kChangeRecord:
      return Rights().Holds(kChangeRemarksRight);
    case runtime::kDeleteRecord:
      return Rights().Holds(kDeleteRemarksRight);
    default:
      return true;
  }
}

// Quick entry: the next line starts as a new line does, with its own remarks.
void PurchaseLineForm::StartNextRow() {
  // The window stays open between rows, so whatever the last item did to the controls is still in
  // force: a quantity locked by control, a unit fixed by dimensions, an open allocation tab.
  // OpenNewLine resets the remembered item, location and stock; the steps here put back the shown
  // texts, the remembered prices and those controls.
  runtime::Window& w = Window();
  OpenNewLine();
  quantityUnit_ = "";
  locationDescription_ = "";
  secondUnit_ = "";
  costAllocation_ = false;
  advanceItem_ = false;
  useOrderToAdvance_ = 0;
  oldUnitPrice_ = defaultPrice_ = core::Decimal();
  opening_ = reference_ = defaults_ = {};
  RPT4().LineType = "T";
  for (const char* control : {"?COSTALLOCATIONTAB", "?TAB:2", "?USEORDER2ADV_", "?ORDER2ADV:GROUP"}) {
    w[control].Hide();
  }
  w["?RPT4:QT"].SetReadOnly(false);
  w["?RPT4:QT"].SetSkip(false);
  w["?RPT4:UNITID"].Enable();
  w["?RPT4:QTY2"].Enable();
  // The discount starts by amount, as ShowDiscountGroups would set it for a line whose DISCPCT_ is
  // not 1.
  w["?GROUP1"].Disable();
  w["?GROUPDISCAMT"].Enable();
  UnitSetChanged();
  // The setup comes before the reset, because the queue must be filled with the filter of the new
  // line and not with that of the row just stored.
  SetUpAgain(0);
  Detail(0).ResetQueue();
  w.Display();
}

void PurchaseLineForm::OpenNewLine() {
  runtime::Window& w = Window();
  w["?RPT4:LINETYPE"].Disable();
  // With the remembered item and location blank, the first ones entered differ from them, and
  // TakeItem and TakeLocation go to work. The order fields are hidden because a line typed here
  // does not come from an order line.
  itemID_ = "";
  unitSetID_ = "";
  locationID_ = "";
  quarn::INL() = {};
  quarn::INI26() = {};
  useBudget_ = ProjectBudgetMode(RPT4().ProjectID.View());
  availableQty_ = core::Decimal();
  allocSuppID_ = "";
  allocSuppName_ = "";
  ReadCurrentPeriod();
  for (const char* control :
       {"?RPT4:ORDERNO", "?RPT4:ORDERNO:Prompt", "?RPT4:ORDERLINENO", "?RPT4:ORDERLINENO:Prompt"}) {
    w[control].Hide();
  }
}

void PurchaseLineForm::OpenStoredLine() {
  runtime::Window& w = Window();
  const quarn::RPTransDtl& line = RPT4();
  w["?RPT4:LINETYPE"].Disable();
  // A stored line keeps its item and location: the fields can be read but not typed in, and their
  // lookup buttons are disabled below.
  for (const char* control : {"?RPT4:ORDERNO", "?RPT4:ITEMID", "?RPT4:LOCATIONID"}) {
    w[control].SetReadOnly(true);
    w[control].SetSkip(true);
  }
  w["?CallLookup"].Disable();
  w["?CallLookup:2"].Disable();
  // The line counts as without an order only when the number is blank and the line number is 0;
  // one of the two is enough to keep the fields shown when the invoice uses orders.
  bool noOrder = line.OrderNo.Clipped().empty() && line.ORDERLINENO == 0;
  if (parameters_.useOrder == 0 || noOrder) {
    for (const char* control : {"?RPT4:ORDERNO", "?RPT4:ORDERNO:Prompt", "?RPT4:ORDERLINENO",
                                "?RPT4:ORDERLINENO:Prompt"}) {
      w[control].Hide();
    }
  }
  locationID_ = line.LocationID.View();
  // The location must be read before ReadItemState, which tests INL's QtyControl to decide whether
  // the quantity can be typed.
  ReadLocation(line.LocationID.View());
  locationDescription_ = quarn::INL().Description.View();
  useBudget_ = ProjectBudgetMode(line.ProjectID.View());
  ReadItemState();
  // Both the receiving's number and its line number are needed, since ReadReferenceTerms uses them
  // to find the agreed terms; it must therefore run after this line.
  fromReceiving_ = !line.ShipmentTRNo.Clipped().empty() && line.ShipmentLineNo != 0;
  bool fromOrder = parameters_.useOrder == 1 && !line.OrderNo.Clipped().empty() &&
                   line.ORDERLINENO != 0;
  // Quantity, dimensions and unit come from the order or the receiving, or belong to a locked
  // header, so here they are not the user's to change. Price and discount stay open and are
  // watched by LogChangedTerms instead.
  if (fromOrder || parameters_.lockedHeader == 1 || fromReceiving_) {
    for (const char* control : {"?RPT4:QT", "?RPT4:QTY2", "?RPT4:LENGTH_", "?RPT4:WIDTH_",
                                "?RPT4:HEIGHT", "?RPT4:DIAMETER"}) {
      w[control].SetReadOnly(true);
      w[control].SetSkip(true);
    }
    w["?RPT4:UNITID"].Disable();
  }
  ReadReferenceTerms();
  // A line that advances have been allocated to cannot be changed.
  core::LONG allocated = quarn::QueryCount(
      "SELECT COUNT(1) FROM \"DBA\".\"RPAdvAllocation\" WHERE SiteID = '" +
          Quoted(line.SiteID.View()) + "' AND Sys = " + std::to_string(line.Sys) +
          " AND LineNo = " + std::to_string(line.LineNo),
      quarn::SqlFailure::Stop());
  if (allocated > 0) w["?OK"].Disable();
  // This call also reads the current period into PXP. The status test for the remark buttons
  // further down depends on that read, so the two must keep their order.
  locked_ = LineLocked();
  if (locked_) LockLine();
  // The extra fields of an approved invoice stay editable through their own window.
  if (RPT().Approved == 1 && RPT().Void_ != 1) w["?EDITEF"].Enable();
  // A posted or void invoice, or one of a period not open for A/P, keeps its lines'
  // remarks as they are: none is added or removed.
  if (RPT().Posted == 1 || RPT().Void_ == 1 || quarn::PXP().AP_Status != 0) {
    w["?INSERT"].Disable();
    w["?DELETE"].Disable();
  }
}

// The button shows on an approved invoice's line when the company names any extra field,
// to a login with the right to edit them ("Edit Extra Fields").
void PurchaseLineForm::ShowEditExtraFields(bool anyFieldNamed) {
  // A login without a rights list counts as having the right.
  bool shown = anyFieldNamed && RPT().Approved == 1 && RPT().Void_ != 1 &&
               (!HasRights() || Rights().Holds(kEditExtraFieldsRight));
  Window()["?EDITEF"].SetHidden(!shown);
}

// The item's units, balance and pricing as the stored line has them.
void PurchaseLineForm::ReadItemState() {
  runtime::Window& w = Window();
  const quarn::RPTransDtl& line = RPT4();
  if (!ReadItem(line.ItemID.View())) return;
  const quarn::INItem& item = quarn::INI26();
  itemID_ = item.ItemID.View();
  // The allocation is judged by the group of the item in INI26, so the item must have been read
  // first. Passing false keeps the stored basis, unless the setting replaces it.
  ShowCostAllocation(false);
  unitSetID_ = item.UnitSetID.View();
  // Both sides must ask for control: the item with QtyControl 1 or 2, and the location with 1.
  // With only one of them the quantity can still be typed.
  if ((item.QtyControl == 1 || item.QtyControl == 2) && quarn::INL().QtyControl == 1) {
    w["?RPT4:QT"].SetReadOnly(true);
    w["?RPT4:QT"].SetSkip(true);
    w["?RPT4:UNITID"].Disable();
  }
  if (item.UseDimension == 1) {
    w["?RPT4:UNITID"].Disable();
    quantityUnit_ = item.DimensionUnit.View();
    w["?TAB:2"].Unhide();
  } else {
    quantityUnit_ = item.UnitID.View();
    w["?TAB:2"].Hide();
  }
  // The line's own stored quantity is added back, so that a line can keep what it already has:
  // with a balance of 5 and a line of 3, StockRefused lets a normal line go up to 8.
  if (std::optional<core::Decimal> balance = Balance()) availableQty_ = *balance + line.Qty.Value();
  secondUnit_ = item.Unit2.View();
  w["?RPT4:QTY2"].SetDisabled(item.Unit2.Clipped().empty());
  // The price must be above 0 for the line to count as an advance that may draw on an order. If it
  // already names one, the order is shown but the check, the number and its lookup are disabled.
  if (AdvanceGroup(item.GL_GroupID.View()) && line.UnitPrice.Value() > core::Decimal()) {
    advanceItem_ = true;
    w["?USEORDER2ADV_"].Unhide();
    if (!line.OrderNo.Clipped().empty()) {
      useOrderToAdvance_ = 1;
      w["?ORDER2ADV:GROUP"].Unhide();
      for (const char* control : {"?USEORDER2ADV_", "?RPT4:ORDERNO:2", "?RPT4:ORDERNO:CL"}) {
        w[control].Disable();
      }
    }
  }
}

// The drop list follows the unit set the line's item has now.
void PurchaseLineForm::UnitSetChanged() { DropList(0).Reset(true); }

// A shipping-cost item (its G/L group's X is 4) of a normal or trailer line.
bool PurchaseLineForm::ShippingCostItem() {
  // Judges the item in INI26 and not the line's ItemID, so that buffer must hold the line's item.
  // The type is tested first, so other line types cost no query.
  std::string type(RPT4().LineType.Clipped());
  if (type != "T" && type != "N") return false;
  return quarn::QueryCount("Select 1 from DBA.INGLGroup where ID='" +
                           Quoted(quarn::INI26().GL_GroupID.View()) + "' and X=4") == 1;
}

// A shipping-cost item's cost is allocated to a receiving: the tab shows with the basis the
// settings give; any other item keeps no allocation. The item rule starts a basis left 0
// at "Qty"; a stored line shows its supplier.
void PurchaseLineForm::ShowCostAllocation(bool itemRule) {
  runtime::Window& w = Window();
  quarn::RPTransDtl& line = RPT4();
  costAllocation_ = ShippingCostItem();
  if (!costAllocation_) {
    // The four fields are emptied, not just hidden, so an item changed from shipping cost to
    // another kind does not store the receiving chosen for the earlier one.
    line.ALLOCATESUPPID = "";
    line.ALLOCATETRNO = "";
    line.ALLOCATEBASEDON = 0;
    line.ALLOCATELINENO = 0;
    w["?COSTALLOCATIONTAB"].Hide();
    return;
  }
  w["?COSTALLOCATIONTAB"].Unhide();
  // With ShippingCostofPurchase at 1 the basis in the settings replaces the line's own, on a
  // stored line as well.
  if (shippingCostOfPurchase_ == 1) line.ALLOCATEBASEDON = shippingCostMethod_;
  bool specificLine = (itemRule ? shippingCostMethod_ : line.ALLOCATEBASEDON) == kAllocateSpecificLine;
  w["?GROUPALLOCLINE"].SetHidden(!specificLine);
  // The posted accept brings the basis to TakeAllocationBasis, which shows or hides the line
  // number by the basis the line itself holds.
  if (specificLine) w.Post(runtime::event::kAccepted, Control("?RPT4:ALLOCATEBASEDON"));
  if (itemRule) {
    if (line.ALLOCATEBASEDON == 0) line.ALLOCATEBASEDON = 1;
    return;
  }
  quarn::APS4() = {};
  quarn::APS4().SuppID = line.ALLOCATESUPPID.View();
  if (Found("APSUPPLIER", "APS4:KEY1")) {
    // Remembering the supplier makes TakeAllocationSupplier treat an accept of the same code as no
    // change.
    allocSuppID_ = quarn::APS4().SuppID.View();
    allocSuppName_ = quarn::APS4().SuppName.View();
  }
}

// An item under quantity control at a location that keeps it fixed takes no quantity of
// the line's own: the quantity is 0 in the purchase unit and cannot be typed.
void PurchaseLineForm::LockQuantityUnderControl() {
  runtime::Window& w = Window();
  quarn::RPTransDtl& line = RPT4();
  const quarn::INItem& item = quarn::INI26();
  // The location is read again because the item rule may just have emptied it. One that is not
  // found leaves INL blank with QtyControl 0, and the quantity stays open.
  ReadLocation(line.LocationID.View());
  bool controlled = (item.QtyControl == 1 || item.QtyControl == 2) && quarn::INL().QtyControl == 1;
  w["?RPT4:QT"].SetReadOnly(controlled);
  w["?RPT4:QT"].SetSkip(controlled);
  if (!controlled) return;
  line.QT = 0;
  // A post only queues the event, so the unit and quantity set below are in place when the
  // quantity rule runs.
  w.Post(runtime::event::kAccepted, Control("?RPT4:QT"));
  line.UnitID = item.PurchaseUnit.View();
  w["?RPT4:UNITID"].Disable();
  line.Qty = line.QT.Value();
}

// An advance item with a positive price may be tied to an order: the "Use Order" check
// and the order show, checked; otherwise both go, and an advance item priced 0 or less
// loses its order.
void PurchaseLineForm::SetAdvanceOrderControls() {
  runtime::Window& w = Window();
  quarn::RPTransDtl& line = RPT4();
  // Reads the item again because a lookup or a refused entry may have left another one in INI26.
  ReadItem(line.ItemID.View());
  bool advance = AdvanceGroup(quarn::INI26().GL_GroupID.View());
  advanceItem_ = advance && line.UnitPrice.Value() > core::Decimal();
  useOrderToAdvance_ = advanceItem_ ? 1 : 0;
  w["?USEORDER2ADV_"].SetHidden(!advanceItem_);
  w["?ORDER2ADV:GROUP"].SetHidden(!advanceItem_);
  // The order goes only from an advance item: at a price of 0 its number is emptied, while an item
  // of another group keeps its number, which may name the order the line came from.
  if (advance && !advanceItem_) line.OrderNo = "";
}

// On an invoice without tax, an advance item whose tax group taxes at a rate is refused;
// so is any advance item when the database cannot answer.
bool PurchaseLineForm::AdvanceItemTaxRefused() {
  const quarn::INItem& item = quarn::INI26();
  // Invoices with tax and items of other groups leave here without a query on the tax details. The
  // item must stand in INI26, as TakeItem has it when it calls this.
  if (RPT().TaxCalc.Clipped() != "N" || !AdvanceGroup(item.GL_GroupID.View())) return false;
  quarn::DummyTotalsView answer({quarn::dummy::kCount});
  if (!answer.Query("select 1 from DBA.INTaxDetail where ID = '" + Quoted(item.Tax_GroupID.View()) +
                    "' and Rate <> 0")) {
    return true;
  }
  if (quarn::DUM().Long1 != 1) return false;
  runtime::Message("Cannot choose advance item that have tax rate in no tax calculation transaction.",
                   "Warning", runtime::icon::kExclamation);
  return true;
}

// What the line had when the form opened, what its order or receiving line agreed, and
// the floor of the price.
void PurchaseLineForm::ReadReferenceTerms() {
  const quarn::RPTransDtl& line = RPT4();
  // Three sets of terms are kept apart: opening_ is the line as opened, reference_ is what
  // LogChangedTerms compares with, and defaults_ is what the change-price dialog receives and the
  // price floor comes from.
  opening_ = {.unitPrice = line.UnitPrice.Value(),
              .byPercent = line.DISCPCT_,
              .discountAmount = line.DiscAmt.Value(),
              .percents = PercentsOf(line)};
  oldUnitPrice_ = opening_.unitPrice;
  defaults_ = {};
  if (parameters_.useOrder == 1) {
    // The line stores the order's number, but order lines are keyed by site and Sys, so the header
    // is read first for these two. If either read fails, defaults_ stays empty and the price floor
    // is 0.
    quarn::PST2() = {};
    quarn::PST2().TrNo = line.OrderNo.View();
    if (Found("PSTRANSHDR", "PST2:TRNO_")) {
      quarn::PST() = {};
      quarn::PST().SiteID = quarn::PST2().SiteID.View();
      quarn::PST().Sys = quarn::PST2().Sys;
      quarn::PST().LineNo = line.ORDERLINENO;
      if (Found("PSTRANSDTL", "PST:KEY1")) {
        const quarn::PSTransDtl& ordered = quarn::PST();
        reference_ = {.unitPrice = ordered.UnitPrice.Value(),
                      .byPercent = ordered.DISCPCT_,
                      .discountAmount = ordered.DiscAmt.Value(),
                      .percents = PercentsOf(ordered)};
        defaults_ = reference_;
      }
    }
  } else {
    // Without orders the line's own terms are the defaults, except that the discount amount starts
    // at 0.
    defaults_ = {.unitPrice = line.UnitPrice.Value(),
                 .byPercent = line.DISCPCT_,
                 .discountAmount = core::Decimal(),
                 .percents = PercentsOf(line)};
  }
  // The floor has two places while the price may have four: a stored 12.3420 gives a floor of
  // 12.34, and accepting it unchanged passes TakeUnitPrice.
  defaults_.unitPrice = TwoPlaces(defaults_.unitPrice);
  defaults_.discountAmount = TwoPlaces(defaults_.discountAmount);
  for (core::Decimal& percent : defaults_.percents) percent = TwoPlaces(percent);
  defaultPrice_ = defaults_.unitPrice;
  // This comes last so that the receiving's terms replace the order's in reference_. The defaults,
  // and with them the price floor, are left as set above.
  if (fromReceiving_) {
    quarn::INT4() = {};
    quarn::INT4().TrNo = line.ShipmentTRNo.View();
    if (Found("INTRANSHDR", "INT4:TrNo_")) {
      quarn::INT5() = {};
      quarn::INT5().SiteID = quarn::INT4().SiteID.View();
      quarn::INT5().Sys = quarn::INT4().Sys;
      quarn::INT5().LineNo = line.ShipmentLineNo;
      if (Found("INTRANSDTL", "INT5:KEY1")) {
        const quarn::INTransDtl& received = quarn::INT5();
        reference_ = {.unitPrice = received.UnitPrice.Value(),
                      .byPercent = received.DISCPCT_,
                      .discountAmount = received.DiscAmt.Value(),
                      .percents = PercentsOf(received)};
      }
    }
  }
}

bool PurchaseLineForm::DocumentApproved() const {
  // The header's flag is looked at first, so the approval of the details is asked for only when
  // the flag does not settle it.
  return RPT().Approved == 1 || quarn::GETDETAILAPPROVED(RPT().SiteID.View(), RPT().Sys, "RP") == 1;
}

// Approved, partly approved, void, or in a period closed for A/P.
bool PurchaseLineForm::LineLocked() const {
  // Status 1 and 2 both lock the line, whatever the invoice's own state.
  core::SHORT status = ReadCurrentPeriod();
  return RPT().Approved == 1 || status == 1 || status == 2 || RPT().Void_ == 1 ||
         DocumentApproved();
}

// Nothing of a locked line can change, and the form saves nothing.
void PurchaseLineForm::LockLine() {
  runtime::Window& w = Window();
  w["?RPT4:LOCATIONID"].SetReadOnly(true);
  for (const char* control :
       {"?CallLookup:2", "?LOCATIONDESC_", "?RPT4:QT", "?RPT4:UNITID", "?RPT4:QTY", "?RPT4:QTY2",
        "?RPT4:UNITPRICE", "?RPT4:DISCPCT_", "?RPT4:DISCPCT", "?RPT4:DISCPCT2", "?RPT4:DISCPCT3",
        "?RPT4:DISCPCT4", "?RPT4:DISCPCT5", "?RPT4:GROSSAMT", "?RPT4:DISCAMT", "?RPT4:INVDISCAMT",
        "?RPT4:TAXABLE", "?RPT4:TAXAMT", "?RPT4:ROUNDING", "?RPT4:NETAMT", "?RPT4:REMARKS",
        "?OK"}) {
    w[control].Disable();
  }
  w["?CHPRICE"].Hide();
  extraFields_.Lock();
  // Disabling the controls keeps the user out; this setting makes the base class store no change
  // even if a completion reaches it. locked_ is set by the caller and stops ShowDiscountGroups
  // from enabling a group again.
  changeAction = classlib::kChangeNone;
}

int PurchaseLineForm::TakeAccepted() {
  int field = Window().Field();
  if (field == 0) return FormWindow::TakeAccepted();
  // A result other than kBenign ends the accept here: the base class does not see the field and no
  // follow-up rule runs. A rule that must be able to refuse therefore belongs in
  // TakeBeforeManager; the results of the later rules are not passed on.
  if (int result = TakeBeforeManager(field); result != kBenign) return result;
  int result = FormWindow::TakeAccepted();
  if (result != kBenign) return result;
  if (field == Control("?OK")) {
    // Reached only after CheckOK and the base class have both let the OK pass, so a refused line
    // is neither logged nor stamped on the header.
    LogChangedTerms();
    StampHeader();
    if (request == runtime::kViewRecord) Window().Post(runtime::event::kCloseWindow);
    return kBenign;
  }
  if (Window().AcceptAll()) return kBenign;
  if (std::optional<int> extraField = extraFields_.TakeAccepted(field, false)) return *extraField;
  TakeAfterManager(field);
  return kBenign;
}

int PurchaseLineForm::TakeBeforeManager(int field) {
  // OK is judged before the AcceptAll test, so its checks are not skipped in a pass over all
  // fields. A line that is only viewed needs none.
  if (field == Control("?OK")) return Viewing() ? kBenign : CheckOK();
  // In the pass over all fields the field rules must not run: TakeQuantity would price the line
  // again from the item master and overwrite a price the user had set.
  if (Window().AcceptAll()) return kBenign;
  if (field == Control("?RPT4:QT")) return TakeQuantity();
  if (field == Control("?RPT4:QTY2")) {
    // The second quantity enters the gross only for an item priced by it; for other items nothing
    // has to be computed again.
    if (quarn::INI26().PriceByQty2 == 1) Window().Post(runtime::event::kAccepted, Control("?RPT4:QT"));
    return kBenign;
  }
  for (const char* dimension : {"?RPT4:LENGTH_", "?RPT4:WIDTH_", "?RPT4:HEIGHT"}) {
    if (field == Control(dimension)) {
      // Length, width and height are factors of the quantity, so they share the quantity's rule
      // and do not repeat its steps.
      Window().Post(runtime::event::kAccepted, Control("?RPT4:QT"));
      return kBenign;
    }
  }
  if (field == Control("?RPT4:DISCAMT")) return TakeDiscountAmount();
  if (field == Control("?RPT4:ROUNDING")) TakeRounding();
  if (field == Control("?USEORDER2ADV_")) return TakeUseOrder();
  if (field == Control("?RPT4:ORDERNO:2")) return TakeAdvanceOrderNo();
  if (field == Control("?RPT4:ALLOCATEBASEDON")) return TakeAllocationBasis();
  if (field == Control("?RPT4:ALLOCATELINENO")) return TakeAllocationLine();
  return kBenign;
}

void PurchaseLineForm::TakeAfterManager(int field) {
  if (field == Control("?RPT4:ITEMID")) return TakeItem();
  if (field == Control("?CallLookup")) return TakeItemLookup();
  if (field == Control("?CallLookup:2")) return TakeLocationLookup();
  if (field == Control("?TAXDTL")) return TakeTaxDetails();
  if (field == Control("?EDITEF")) return TakeEditExtraFields();
  if (field == Control("?RPT4:LOCATIONID")) return TakeLocation();
  // The field is handled twice. TakeAdvanceOrderNo has run before the base class and emptied a
  // number that does not fit, in which case this step finds it blank and only refreshes.
  if (field == Control("?RPT4:ORDERNO:2")) return FindAdvanceOrder();
  if (field == Control("?RPT4:ORDERNO:CL")) return TakeAdvanceOrderLookup();
  if (field == Control("?RPT4:ALLOCATESUPPID")) return TakeAllocationSupplier();
  if (field == Control("?RPT4:ALLOCATETRNO")) return TakeAllocationReceiving();
  if (field == Control("?CallLookup:5")) {
    Window().Update();
    // The buffer works both ways: the typed code goes in before the lookup, and the chosen one is
    // read from it afterwards. The posted accept runs after a cancel too, so a code left as typed
    // is judged as well.
    quarn::APS4() = {};
    quarn::APS4().SuppID = RPT4().ALLOCATESUPPID.View();
    if (Run(kAllocationSupplierLookup, runtime::kSelectRecord) == runtime::kRequestCompleted) {
      RPT4().ALLOCATESUPPID = quarn::APS4().SuppID.View();
    }
    Window().Display();
    Window().Post(runtime::event::kAccepted, Control("?RPT4:ALLOCATESUPPID"));
    return;
  }
  if (field == Control("?CallLookup:6")) {
    Window().Update();
    quarn::INT4() = {};
    quarn::INT4().TrNo = RPT4().ALLOCATETRNO.View();
    if (Run(kAllocationReceivingLookup, runtime::kSelectRecord) == runtime::kRequestCompleted) {
      RPT4().ALLOCATETRNO = quarn::INT4().TrNo.View();
    }
    Window().Display();
    Window().Post(runtime::event::kAccepted, Control("?RPT4:ALLOCATETRNO"));
    return;
  }
  if (field == Control("?RPT4:UNITID")) return TakeUnit();
  if (field == Control("?RPT4:UNITPRICE")) {
    TakeUnitPrice();
    return;
  }
  if (field == Control("?CHPRICE")) return TakeChangePrice();
  if (field == Control("?RPT4:DISCPCT_")) return TakeDiscountMode();
  if (field == Control(kPercentControls[0])) {
    TakeFirstPercent();
    return;
  }
  for (size_t i = 1; i < kPercents; ++i) {
    if (field == Control(kPercentControls[i])) {
      TakeOtherPercent(field);
      return;
    }
  }
}

// A change of quantity prices the line again from the item master.
int PurchaseLineForm::TakeQuantity() {
  // Each step uses what the one before wrote to the line: the gross needs the price, the discount
  // the gross, the tax the discount. A price set earlier through the dialog is replaced too.
  PriceFromItem(false);
  QuantityAndGross();
  if (StockRefused(true, true)) return kNotify;
  Window().Display(Control("?RPT4:GROSSAMT"));
  // With a discount by amount, the typed amount stays as it is while the gross changes; only
  // percentages are worked out anew.
  if (RPT4().DISCPCT_ == 1) CascadeDiscount();
  calculation_.LineTax();
  if (BudgetRefused("?RPT4:QT") != kBenign) return kNotify;
  Refresh();
  return kBenign;
}

void PurchaseLineForm::TakeUnit() {
  quarn::RPTransDtl& line = RPT4();
  const quarn::INItem& item = quarn::INI26();
  // QT is in the line's unit and Qty in the item's own: 2 boxes of 12 pieces give QT 2 and Qty 24.
  // Equal units need no conversion.
  line.Qty = line.UnitID.Clipped() == item.UnitID.Clipped()
                 ? line.QT.Value()
                 : INGETCONVUNIT2_AP(unitSetID_.View(), line.UnitID.View(), item.UnitID.View(),
                                     line.QT.Value());
  Window().Display(Control("?RPT4:QTY"));
  // A refusal has set the quantity to 0 and returned the focus, so the quantity rule is not
  // posted. Otherwise the post below prices the line in the new unit.
  if (StockRefused(false, false)) return;
  Window().Post(runtime::event::kAccepted, Control("?RPT4:QT"));
}

// The price may be raised here, and lowered below the default only through the
// change-price dialog.
int PurchaseLineForm::TakeUnitPrice() {
  quarn::RPTransDtl& line = RPT4();
  // With a default of 100, a typed 120 is accepted and remembered; 110 after it passes too, since
  // it is compared with 100 and not with 120. A typed 90 is then refused and 110 comes back.
  if (line.UnitPrice.Value() < defaultPrice_) {
    runtime::Message("Use \"Change Price\" button to change unit price", "Warning",
                     runtime::icon::kAsterisk);
    line.UnitPrice = oldUnitPrice_;
    Window().Display(Control("?RPT4:UNITPRICE"));
    return kNotify;
  }
  oldUnitPrice_ = line.UnitPrice.Value();
  QuantityAndGross();
  if (StockRefused(true, true)) return kNotify;
  Window().Display(Control("?RPT4:GROSSAMT"));
  if (line.DISCPCT_ == 1) CascadeDiscount();
  calculation_.LineTax();
  if (BudgetRefused("?RPT4:UNITPRICE") != kBenign) return kNotify;
  // Whether an advance may use an order depends on a price above 0, so each accepted price has
  // this judged again.
  SetAdvanceOrderControls();
  Refresh();
  return kBenign;
}

void PurchaseLineForm::TakeChangePrice() {
  // Moves pending entries from the screen to the line first, because the dialog works on the
  // shared line buffer.
  Window().Update();
  runtime::GlobalRequest() = runtime::kChangeRecord;
  APChangePrice({.unitPrice = defaults_.unitPrice,
                 .byPercent = defaults_.byPercent,
                 .percents = defaults_.percents,
                 .discountAmount = defaults_.discountAmount,
                 .fromReceiving = static_cast<core::SHORT>(fromReceiving_ ? 1 : 0)});
  Window().Display();
  // The dialog's price becomes the one a refusal returns to, but defaultPrice_ stays. With a floor
  // of 100 and a dialog price of 80, typing 85 in the field is refused and 80 comes back.
  oldUnitPrice_ = RPT4().UnitPrice.Value();
  ShowDiscountGroups();
  if (RPT4().DISCPCT_ == 1) {
    calculation_.PercentDiscount(lines::Refusals::Silent);
  } else {
    calculation_.AmountDiscount();
  }
  SetAdvanceOrderControls();
  Refresh();
}

// Either way the line's discount starts again from 0.
void PurchaseLineForm::TakeDiscountMode() {
  quarn::RPTransDtl& line = RPT4();
  // The groups are switched first, so the field whose accept is posted below belongs to the group
  // that is then enabled.
  ShowDiscountGroups();
  if (line.DISCPCT_ == 1) {
    line.DiscAmt = 0;
    Window().Display(Control("?RPT4:DISCAMT"));
    Window().Post(runtime::event::kAccepted, Control("?RPT4:DISCAMT"));
  } else {
    for (size_t i = 0; i < kPercents; ++i) LineCalculation::ClearPercent(i);
    for (const char* control : kPercentControls) Window().Display(Control(control));
    // The posted accept lets the first percentage's rule compute the discount from the five zeros,
    // so the line's amounts follow.
    Window().Post(runtime::event::kAccepted, Control(kPercentControls[0]));
  }
}

// A refused first percentage becomes 0 and the line is computed again, so that the
// discount always matches the percentages shown.
int PurchaseLineForm::TakeFirstPercent() {
  std::optional<lines::LineMessage> refusal = calculation_.PercentDiscount(lines::Refusals::Shown);
  if (refusal) {
    runtime::Message(refusal->text, refusal->caption, runtime::icon::kHand);
    Refresh();
    // TakeAfterManager does not pass this result on; it is the Select inside Focus that brings the
    // user back to the field.
    return Focus(kPercentControls[0]);
  }
  Refresh();
  return kBenign;
}

int PurchaseLineForm::TakeOtherPercent(int field) {
  quarn::RPTransDtl& line = RPT4();
  std::array<core::Decimal, kPercents> percents = PercentsOf(line);
  for (size_t i = 1; i < kPercents; ++i) {
    // Only the percentage just accepted is tested, and 100 itself passes: 100.01 is set to 0 and
    // the line computed again without a second message.
    if (field != Control(kPercentControls[i]) || percents[i] <= core::Decimal(100)) continue;
    runtime::Message("Discount cannot higher than 100", lines::kCaptionError, runtime::icon::kHand);
    LineCalculation::ClearPercent(i);
    calculation_.PercentDiscount(lines::Refusals::Silent);
    Refresh();
    return Focus(kPercentControls[i]);
  }
  calculation_.PercentDiscount(lines::Refusals::Shown);
  Refresh();
  return kBenign;
}

int PurchaseLineForm::TakeDiscountAmount() {
  quarn::RPTransDtl& line = RPT4();
  // An amount of 0 passes. For a negative one the kNotify from Focus ends the accept before the
  // base class gets the field.
  if (line.DiscAmt.Value() < core::Decimal()) {
    line.DiscAmt = 0;
    Window().Display(Control("?RPT4:DISCAMT"));
    return Focus("?RPT4:DISCAMT");
  }
  calculation_.AmountDiscount();
  Refresh();
  return kBenign;
}

// A rounding beyond the limit becomes 0; the net, and an inclusive line's tax with its
// tax lines, are made again.
void PurchaseLineForm::TakeRounding() {
  // The amounts are copied out, changed by ApplyRounding and stored back before a refusal is
  // shown, so the line already holds the corrected rounding when the message appears.
  lines::LineAmounts amounts = LineCalculation::Amounts();
  lines::LineTaxContext context = calculation_.Context();
  lines::RoundingOutcome outcome =
      lines::ApplyRounding(amounts, context, quarn::GLO_RoundingProtectionLimit().Value());
  LineCalculation::Store(amounts);
  if (context.calculation == lines::TaxCalculation::Inclusive) {
    LineCalculation::WriteTaxLines(outcome.plan);
  }
  if (outcome.refusal) {
    runtime::Message(outcome.refusal->text, outcome.refusal->caption, runtime::icon::kAsterisk);
    Window().Select(Control("?RPT4:ROUNDING"));
  }
  for (const char* control : {"?RPT4:ROUNDING", "?RPT4:NETAMT", "?RPT4:TAXAMT", "?RPT4:TAXABLE"}) {
    Window().Display(Control(control));
  }
}

// A usable service item of the project (when it keeps a budget per item) replaces the
// line's item; its tax lines go, and the line is priced and computed again.
void PurchaseLineForm::TakeItem() {
  runtime::Window& w = Window();
  quarn::RPTransDtl& line = RPT4();
  // Accepting the same item again must change nothing; going on would remove the line's tax lines
  // and price it anew.
  if (line.ItemID.Clipped() == itemID_.Clipped()) return;
  // A refusal restores the last accepted code and reads that item again, because the rules that
  // follow take units, group and price from INI26.
  auto refuse = [&] {
    line.ItemID = itemID_.View();
    ReadItem(itemID_.View());
    w.Select(Control("?RPT4:ITEMID"));
    SetAdvanceOrderControls();
    Refresh();
  };
  if (!ReadItem(line.ItemID.View()) || quarn::INI26().ItemType != 3 ||
      quarn::INI26().Blocked != 0) {
    return refuse();
  }
  // A budget mode of 0 or 5, or a line without a project, skips the search for the item in the
  // project's budget.
  if (!line.ProjectID.Clipped().empty() && useBudget_ != 0 && useBudget_ != 5) {
    quarn::VPRPROJECTITEMCS_ITEMGROUPID& budgeted = quarn::vPRCS2();
    budgeted = {};
    budgeted.PROJECTID = line.ProjectID.View();
    budgeted.ItemID = line.ItemID.View();
    if (!Found("VPRPROJECTITEMCS_ITEMGROUPID", "vPRCS2:FK_ItemProject")) return refuse();
    ReadItem(line.ItemID.View());
  }
  if (AdvanceItemTaxRefused()) return refuse();
  const quarn::INItem& item = quarn::INI26();
  itemID_ = item.ItemID.View();
  line.Description = item.Description.View();
  // The tax lines stem from the item just replaced. They go only now, after the last refusal, so a
  // refused item leaves them untouched.
  LineCalculation::RemoveTaxLines();
  // Within the same unit set the unit already chosen stays. Another set may not know that unit, so
  // the line takes the new item's default unit and Qty is converted again.
  if (item.UnitSetID.Clipped() != unitSetID_.Clipped()) {
    unitSetID_ = item.UnitSetID.View();
    if (item.UseDimension == 1) {
      line.UnitID = item.DimensionUnit.View();
      w["?RPT4:UNITID"].Disable();
      quantityUnit_ = item.DimensionUnit.View();
      w["?TAB:2"].Unhide();
    } else {
      line.UnitID = item.PurchaseUnit.View();
      quantityUnit_ = item.UnitID.View();
      w["?TAB:2"].Hide();
    }
    line.Qty = item.UnitID.Clipped() == line.UnitID.Clipped()
                   ? line.QT.Value()
                   : INGETCONVUNIT2_AP(unitSetID_.View(), line.UnitID.View(), item.UnitID.View(),
                                       line.QT.Value());
    UnitSetChanged();
  }
  secondUnit_ = item.Unit2.View();
  // An item without a second unit cannot have a second quantity; the field is disabled, so a value
  // left from the earlier item could not be removed by hand.
  if (item.Unit2.Clipped().empty()) line.QTY2 = 0;
  w["?RPT4:QTY2"].SetDisabled(item.Unit2.Clipped().empty());
  quarn::INB() = {};
  quarn::INB().ItemID = line.ItemID.View();
  quarn::INB().LocationID = line.LocationID.View();
  quarn::INB().PeriodID = line.PeriodID;
  if (!Found("INITEMBALANCE", "INB:KEY1")) {
    // Without a balance row in the line's period the location goes, and the remembered one with
    // it, so that even choosing the same location again counts as a change in TakeLocation.
    locationID_ = "";
    line.LocationID = "";
  }
  ShowCostAllocation(true);
  if (std::optional<core::Decimal> balance = Balance()) availableQty_ = *balance;
  ReadItem(line.ItemID.View());
  LockQuantityUnderControl();
  StockRefused(false, false);
  if (line.LineType.Clipped() == "T") line.QT = 1;
  // With a quantity and a location the posted quantity rule does the whole computation. Otherwise
  // the price alone is set, and true keeps the price floor and the opening price as they were.
  if (!line.QT.Value().IsZero() && !line.LocationID.Clipped().empty()) {
    w.Post(runtime::event::kAccepted, Control("?RPT4:QT"));
  } else {
    PriceFromItem(true);
  }
  SetAdvanceOrderControls();
  Refresh();
}

// An advance line tied to no order loses the order it had.
int PurchaseLineForm::TakeUseOrder() {
  bool useOrder = useOrderToAdvance_ == 1;
  if (!useOrder) RPT4().OrderNo = "";
  Window()["?ORDER2ADV:GROUP"].SetHidden(!useOrder);
  Refresh();
  return kBenign;
}

// The advance's order is one of the invoice's supplier, currency, entity and project,
// dated on or before the invoice.
int PurchaseLineForm::TakeAdvanceOrderNo() {
  const quarn::RPTransHdr& header = RPT();
  quarn::vOrderToAdvance& order = quarn::vOTA();
  order = {};
  order.TrNo = RPT4().OrderNo.View();
  // An order dated the same day as the invoice fits, one dated a day later does not. Project codes
  // are compared without regard to case, the other codes exactly.
  bool fits = Found("VORDERTOADVANCE", "vOTA:PK_OrderNo") && order.TransCode == 51 &&
              order.EntityID.Clipped() == header.EntityID.Clipped() && !(header.TrDate < order.Trdate) &&
              order.SuppID.Clipped() == header.SuppID.Clipped() &&
              order.CurrencyID.Clipped() == header.CurrencyID.Clipped() &&
              core::EqualsIgnoreCase(order.ProjectID.Clipped(), header.ProjectID.Clipped());
  if (!fits) {
    RPT4().OrderNo = "";
    Window().Select(Control("?RPT4:ORDERNO:2"));
  }
  return kBenign;
}

// An order number the list does not hold is chosen from the list.
void PurchaseLineForm::FindAdvanceOrder() {
  quarn::RPTransDtl& line = RPT4();
  if (line.OrderNo.Clipped().empty()) return Refresh();
  quarn::vOTA() = {};
  quarn::vOTA().TrNo = line.OrderNo.View();
  if (!Found("VORDERTOADVANCE", "vOTA:PK_OrderNo")) {
    if (Run(kOrderLookup, runtime::kSelectRecord) != runtime::kRequestCompleted) {
      Focus("?RPT4:ORDERNO:2");
      return;
    }
    line.OrderNo = quarn::vOTA().TrNo.View();
  }
  Refresh();
}

void PurchaseLineForm::TakeAdvanceOrderLookup() {
  runtime::Window& w = Window();
  w.Update();
  quarn::vOTA() = {};
  quarn::vOTA().TrNo = RPT4().OrderNo.View();
  if (Run(kOrderLookup, runtime::kSelectRecord) == runtime::kRequestCompleted) {
    RPT4().OrderNo = quarn::vOTA().TrNo.View();
  }
  w.Display();
  // The posted accept sends the chosen order through the same tests as a typed one, so the lookup
  // need not filter by them.
  w.Post(runtime::event::kAccepted, Control("?RPT4:ORDERNO:2"));
}

// Only "Specific Line" names the receiving's line.
int PurchaseLineForm::TakeAllocationBasis() {
  bool specificLine = RPT4().ALLOCATEBASEDON == kAllocateSpecificLine;
  Window()["?GROUPALLOCLINE"].SetHidden(!specificLine);
  if (!specificLine) RPT4().ALLOCATELINENO = 0;
  Refresh();
  return kBenign;
}

// The line a specific-line allocation names is a normal line of the receiving.
int PurchaseLineForm::TakeAllocationLine() {
  quarn::RPTransDtl& line = RPT4();
  if (line.ALLOCATEBASEDON != kAllocateSpecificLine) return kBenign;
  // A line number means nothing without a receiving, so it is emptied without a query. With a
  // receiving, the number must belong to one of its lines of type N.
  if (line.ALLOCATETRNO.Clipped().empty()) {
    line.ALLOCATELINENO = 0;
  } else if (line.ALLOCATELINENO != 0 &&
             quarn::QueryCount("Select 1 from DBA.INTransDtl as a join DBA.INTransHdr as b on "
                               "a.SiteID = b.SiteID and a.Sys = b.Sys where b.TRNo='" +
                               Quoted(line.ALLOCATETRNO.View()) +
                               "' and a.LineNo=" + std::to_string(line.ALLOCATELINENO) +
                               " and LineType='N'") != 1) {
    runtime::Message("Not existing line no or not a normal item", "Warning",
                     runtime::icon::kExclamation);
    line.ALLOCATELINENO = 0;
  }
  Refresh();
  if (line.ALLOCATELINENO == 0) Window().Select(Control("?RPT4:ALLOCATELINENO"));
  return kBenign;
}

// A supplier that may deliver; any other clears the allocation's supplier and receiving.
void PurchaseLineForm::TakeAllocationSupplier() {
  quarn::RPTransDtl& line = RPT4();
  if (line.ALLOCATESUPPID.Clipped() == allocSuppID_.Clipped()) return;
  quarn::APS4() = {};
  quarn::APS4().SuppID = line.ALLOCATESUPPID.View();
  if (Found("APSUPPLIER", "APS4:KEY1") && quarn::APS4().BlockReceive_ != 1) {
    allocSuppID_ = quarn::APS4().SuppID.View();
    allocSuppName_ = quarn::APS4().SuppName.View();
  } else {
    line.ALLOCATESUPPID = "";
    allocSuppID_ = "";
    allocSuppName_ = "";
    // The receiving was chosen for the supplier now removed, so it goes too.
    line.ALLOCATETRNO = "";
  }
  Refresh();
}

// An approved receiving of the allocation supplier in the invoice's entity.
void PurchaseLineForm::TakeAllocationReceiving() {
  quarn::RPTransDtl& line = RPT4();
  bool found = quarn::QueryCount("Select 1 from DBA.INTransHdr where TRNo='" +
                                 Quoted(line.ALLOCATETRNO.View()) +
                                 "' and Transcode=1 and SuppID='" +
                                 Quoted(line.ALLOCATESUPPID.View()) +
                                 "' and Approved=1 and EntityID='" +
                                 Quoted(RPT().EntityID.View()) + "'") == 1;
  if (!found) {
    // Both go together, because the line number counts within the receiving that was just refused.
    line.ALLOCATETRNO = "";
    line.ALLOCATELINENO = 0;
    Refresh();
    Focus("?RPT4:ALLOCATETRNO");
    return;
  }
  // The line number was entered before this receiving was accepted, so it is judged again against
  // the lines of this one.
  if (line.ALLOCATEBASEDON == kAllocateSpecificLine && line.ALLOCATELINENO != 0) {
    Window().Post(runtime::event::kAccepted, Control("?RPT4:ALLOCATELINENO"));
  }
}

// The item chosen in the line's lookup (the project's items or the service items) is
// judged by the item rule.
void PurchaseLineForm::TakeItemLookup() {
  runtime::Window& w = Window();
  w.Update();
  quarn::INI26() = {};
  quarn::INI26().ItemID = RPT4().ItemID.View();
  if (Run(kItemLookup, runtime::kSelectRecord) == runtime::kRequestCompleted) {
    RPT4().ItemID = quarn::INI26().ItemID.View();
  }
  w.Display();
  w.Post(runtime::event::kAccepted, Control("?RPT4:ITEMID"));
}

void PurchaseLineForm::TakeLocationLookup() {
  runtime::Window& w = Window();
  w.Update();
  quarn::INL() = {};
  quarn::INL().LocationID = RPT4().LocationID.View();
  if (Run(kLocationLookup, runtime::kSelectRecord) == runtime::kRequestCompleted) {
    RPT4().LocationID = quarn::INL().LocationID.View();
  }
  w.Display();
  w.Post(runtime::event::kAccepted, Control("?RPT4:LOCATIONID"));
}

// The window stores the line; a cancel of it leaves the stored line in the buffer.
void PurchaseLineForm::TakeEditExtraFields() {
  Window().Update();
  // The global request tells the window to work as a change. Its global response is read soon
  // after, before another window can overwrite it.
  runtime::GlobalRequest() = runtime::kChangeRecord;
  Edit_EF2();
  Window().Display();
  if (runtime::GlobalResponse() == runtime::kRequestCompleted) {
    extraFields_.ReadDescriptions();
  } else {
    ReadByKey(FileManager::ForFile("RPTRANSDTL"), "RPT4:RPTransDtl");
  }
  Window().Display();
}

void PurchaseLineForm::TakeTaxDetails() {
  Window().Update();
  TAPTransTaxDtl();
  Window().Display();
}

// A location of the invoice's site and entity; one without a balance row for the item
// gets it created, with the user told.
void PurchaseLineForm::TakeLocation() {
  runtime::Window& w = Window();
  quarn::RPTransDtl& line = RPT4();
  // The remembered location limits the work to a real change; accepting the same one again leaves
  // the quantity alone and only renews the description shown.
  if (line.LocationID.Clipped() != locationID_.Clipped()) {
    ReadLocation(line.LocationID.View());
    quarn::INW() = {};
    quarn::INW().ID = quarn::INL().WarehouseID.View();
    // The last test refuses a code that was not found, since ReadLocation leaves INL blank in that
    // case.
    bool ours = Found("INWAREHOUSE", "INW:KEY1") &&
                quarn::INW().SiteID.Clipped() == line.SiteID.Clipped() &&
                quarn::INW().EntityID.Clipped() == RPT().EntityID.Clipped() &&
                !quarn::INL().LocationID.Clipped().empty();
    if (ours) {
      quarn::INB() = {};
      quarn::INB().ItemID = line.ItemID.View();
      quarn::INB().LocationID = line.LocationID.View();
      quarn::INB().PeriodID = line.PeriodID;
      if (!Found("INITEMBALANCE", "INB:KEY1") && !line.ItemID.Clipped().empty()) {
        runtime::Message("Item Balance for ItemID=" + std::string(line.ItemID.Clipped()) +
                             " LocationID=" + std::string(line.LocationID.Clipped()) +
                             " PeriodID=" + std::to_string(line.PeriodID) +
                             " is not exist|It will be created by now.",
                         "Information", runtime::icon::kAsterisk);
      }
      locationID_ = line.LocationID.View();
      // A new location sets the quantity back to 1, whatever it was. The post is only queued, so
      // Qty is already converted from that 1 when the quantity rule runs.
      line.QT = 1;
      w.Post(runtime::event::kAccepted, Control("?RPT4:QT"));
      const quarn::INItem& item = quarn::INI26();
      line.Qty = item.UnitID.Clipped() == line.UnitID.Clipped()
                     ? line.QT.Value()
                     : INGETCONVUNIT2_AP(unitSetID_.View(), line.UnitID.View(),
                                         item.UnitID.View(), core::Decimal(1));
    } else {
      line.LocationID = locationID_.View();
      w.Select(Control("?RPT4:LOCATIONID"));
    }
    Refresh();
  }
  ReadLocation(line.LocationID.View());
  locationDescription_ = quarn::INL().Description.View();
  w.Display(Control("?LOCATIONDESC_"));
}

// The item's purchase price in the line's unit and the invoice's currency; the default
// price, the floor of the price rule, follows unless kept.
void PurchaseLineForm::PriceFromItem(bool keepDefault) {
  const quarn::INItem& item = quarn::INI26();
  quarn::RPTransDtl& line = RPT4();
  // The factor is how many purchase units one unit of the line holds. An item bought at 10 a piece
  // and invoiced in boxes of 12 has factor 12 and price 120, which is then converted into the
  // invoice's currency.
  core::Decimal factor = INGETCONVUNIT2_AP(item.UnitSetID.View(), line.UnitID.View(),
                                           item.PurchaseUnit.View(), core::Decimal(1));
  line.UnitPrice =
      INGETCONVCURR2_AP(RPT().XRPeriod, item.PurchaseCcy.View(), RPT().CurrencyID.View(),
                        lines::Stored(item.PurchasePrice.Value() * factor));
  if (keepDefault) return;
  // The opening price moves along, so that a price which merely comes from the item master is not
  // logged as the user's change.
  opening_.unitPrice = line.UnitPrice.Value();
  oldUnitPrice_ = line.UnitPrice.Value();
  defaultPrice_ = TwoPlaces(line.UnitPrice.Value());
}

void PurchaseLineForm::QuantityAndGross() {
  const quarn::INItem& item = quarn::INI26();
  quarn::RPTransDtl& line = RPT4();
  if (item.UseDimension == 1) {
    // Two pieces of 3 by 1.5 by 1 give Qty 9, and at a price of 10 a gross of 90. Stored is
    // applied after each factor, so joining the products could change the last digits. DIAMETER
    // takes no part.
    line.Qty = lines::Stored(lines::Stored(lines::Stored(line.QT.Value() * line.LENGTH_.Value()) *
                                           line.WIDTH_.Value()) *
                             line.HEIGHT.Value());
    line.GrossAmt = lines::Stored(line.UnitPrice.Value() * line.Qty.Value());
  } else {
    line.Qty = INGETCONVUNIT2_AP(unitSetID_.View(), line.UnitID.View(), item.UnitID.View(),
                                 line.QT.Value());
    // The price is per unit of the line, so the gross uses QT and not Qty: 2 boxes at 120 give
    // 240, although Qty is 24 pieces.
    line.GrossAmt = lines::Stored(line.UnitPrice.Value() * line.QT.Value());
  }
  // This replaces the gross found above: with QTY2 5 and a price of 10 it is 50. Qty stays as
  // computed, since the stock test still needs it.
  if (item.PriceByQty2 == 1) {
    line.GrossAmt = lines::Stored(line.UnitPrice.Value() * line.QTY2.Value());
  }
  Window().Display(Control("?RPT4:QTY"));
}

// A normal line takes no more than the location holds; the quantity goes back to 0.
bool PurchaseLineForm::StockRefused(bool clearGross, bool postQuantity) {
  quarn::RPTransDtl& line = RPT4();
  // Both sides are in the item's own unit, and asking for exactly what is there is allowed. Line
  // types other than N are not held to the stock.
  if (line.Qty.Value() <= availableQty_ || line.LineType.Clipped() != "N") return false;
  runtime::Message("Item's quantity in this location is not enough.|Maximum available quantity = " +
                       availableQty_.ToString() + " " +
                       std::string(quarn::INI26().UnitID.Clipped()),
                   "Warning", runtime::icon::kAsterisk);
  line.Qty = 0;
  Window().Display(Control("?RPT4:QTY"));
  if (clearGross) line.GrossAmt = 0;
  line.QT = 0;
  Window().Select(Control("?RPT4:QT"));
  // The quantity field was changed by code and not by the user, so its rule is posted to bring
  // price, discount and tax in line with the 0.
  if (postQuantity) Window().Post(runtime::event::kAccepted, Control("?RPT4:QT"));
  return true;
}

// A typed line of a project that keeps its budget per item stays within what the
// project has left for the item; the field accepted keeps the focus.
int PurchaseLineForm::BudgetRefused(std::string_view focus) {
  bool refused = budget_.Refuses();
  // Keeps the mode the check worked with, because TakeItem uses useBudget_ to decide whether an
  // item must be in the project's budget.
  if (!RPT().ProjectID.Clipped().empty()) useBudget_ = budget_.Mode();
  return refused ? Focus(focus) : kBenign;
}

void PurchaseLineForm::CascadeDiscount() {
  // Sets the discount amount alone. The callers run LineTax directly afterwards, and a new caller
  // must do the same for the tax to match the discount.
  lines::LineAmounts amounts = LineCalculation::Amounts();
  amounts.discountAmount = lines::CascadeDiscount(amounts.gross, amounts.discountPercents);
  LineCalculation::Store(amounts);
  Window().Display(Control("?RPT4:DISCAMT"));
}

void PurchaseLineForm::ShowDiscountGroups() {
  // On an open line exactly one of the two groups is enabled; on a locked line neither is,
  // whatever the discount mode.
  bool byPercent = RPT4().DISCPCT_ == 1;
  Window()["?GROUP1"].SetDisabled(!byPercent || locked_);
  Window()["?GROUPDISCAMT"].SetDisabled(byPercent || locked_);
}

// The checks of OK, in their order; a refusal keeps the line unstored.
int PurchaseLineForm::CheckOK() {
  const quarn::RPTransHdr& header = RPT();
  quarn::RPTransDtl& line = RPT4();
  // The database is asked and not the header buffer, since the invoice may have been approved
  // elsewhere while this form was open.
  core::LONG approved = quarn::QueryCount(
      "select 1 where exists (select 1 from DBA.RPTransHdr where siteid = '" +
      Quoted(header.SiteID.View()) + "'  and sys = " + std::to_string(header.Sys) +
      " and approved = 1 )");
  if (approved == 1 || quarn::GETDETAILAPPROVED(header.SiteID.View(), header.Sys, "RP") == 1) {
    runtime::Message("Cannot insert/update approved transaction detail");
    return kNotify;
  }
  if (line.LineType.Clipped() == "T" && ReadItem(line.ItemID.View()) &&
      quarn::INI26().ItemType != 3) {
    runtime::Message("Item ID is not available for Trailer Type", lines::kCaptionError,
                     runtime::icon::kHand);
    return Focus("?RPT4:ITEMID");
  }
  // Reads the item into INI26 for all line types, so the checks below see the line's item and not
  // one left by a lookup.
  if (line.ItemID.Clipped().empty() || !ReadItem(line.ItemID.View())) {
    // A line without an item stores nothing.
    return Focus("?RPT4:ITEMID");
  }
  if (costAllocation_) {
    if (line.ALLOCATESUPPID.Clipped().empty()) return Focus("?RPT4:ALLOCATESUPPID");
    if (line.ALLOCATETRNO.Clipped().empty()) return Focus("?RPT4:ALLOCATETRNO");
    if (line.ALLOCATEBASEDON == kAllocateSpecificLine && line.ALLOCATELINENO == 0) {
      return Focus("?RPT4:ALLOCATELINENO");
    }
  }
  if (advanceItem_ && !line.OrderNo.Clipped().empty() && AdvanceAboveOrder()) {
    return Focus("?RPT4:UNITPRICE");
  }
  if (BudgetRefused("?RPT4:QT") != kBenign) return kNotify;
  if (useOrderToAdvance_ == 1 && line.OrderNo.Clipped().empty()) return Focus("?RPT4:ORDERNO:2");
  lines::LineAmounts amounts = LineCalculation::Amounts();
  if (std::optional<lines::LineMessage> refusal = lines::CheckRoundingOnStore(
          amounts, lines::TaxCalculationOf(header.TaxCalc.View()),
          quarn::GLO_RoundingProtectionLimit().Value())) {
    // The amounts as the check leaves them are put back into the line, so the net displayed
    // belongs to the rounding the user is sent to correct.
    LineCalculation::Store(amounts);
    runtime::Message(refusal->text, refusal->caption, runtime::icon::kAsterisk);
    Window().Display(Control("?RPT4:NETAMT"));
    return Focus("?RPT4:ROUNDING");
  }
  return kBenign;
}

// An advance line takes no more of its order than the order still allows.
bool PurchaseLineForm::AdvanceAboveOrder() {
  const quarn::RPTransDtl& line = RPT4();
  std::string site = Quoted(line.SiteID.View());
  std::string order = Quoted(line.OrderNo.View());
  // 1 when another document of the site advances on the order under another tax calculation.
  core::LONG otherTaxCalc = quarn::QueryCount(
      "select if exists(select a.Sys from DBA.RPTransHdr a join DBA.RPTransDtl b on a.SiteID = "
      "b.SiteID and a.Sys = b.Sys join DBA.INItem as c on b.ItemID = c.ItemID join DBA.INGLGroup "
      "as d on c.GL_GroupID = d.ID where d.X = 1 and b.OrderNo = '" + order + "' and b.SiteID = '" +
          site + "' and b.Sys <> " + std::to_string(line.Sys) + " and a.TaxCalc <> '" +
          Quoted(RPT().TaxCalc.View()) + "') then 1 else 0 endif",
      quarn::SqlFailure::Untitled());
  core::Decimal allowed = quarn::QueryNumber(
      "select DBA.RP_CalcAdvAmt('" + site + "'," + std::to_string(line.Sys) + "," +
          std::to_string(line.LineNo) + ",'" + order + "','AP'," + std::to_string(otherTaxCalc) + ")",
      quarn::SqlFailure::Untitled("Sum amount advance that has been allocated = "));
  // The taxable amount is compared, not the net, and the limit itself passes: with 500 allowed,
  // 500 is stored and 500.01 is refused.
  if (line.Taxable.Value() <= allowed) return false;
  runtime::Message("Advance amount is greater than PO amount. Must be less than or equal " +
                       allowed.ToString(),
                   "Warning", runtime::icon::kExclamation);
  return true;
}

// A price or discount of a line from an order or receiving that differs both from what
// that line agreed and from what this line had when the form opened.
void PurchaseLineForm::LogChangedTerms() {
  Window().Update();
  const quarn::RPTransDtl& line = RPT4();
  if (!(parameters_.useOrder == 1 || fromReceiving_) || line.LineType.Clipped() != "N") return;
  // With 100 agreed and 95 at opening, a price of 95 or 100 is no change, while 90 is one. Going
  // back to the agreed value is therefore not logged.
  auto changed = [](const core::Decimal& now, const core::Decimal& agreed,
                    const core::Decimal& opened) { return now != agreed && now != opened; };
  priceChanged_ = priceChanged_ ||
                  changed(line.UnitPrice.Value(), reference_.unitPrice, opening_.unitPrice);
  modeChanged_ = modeChanged_ ||
                 (line.DISCPCT_ != reference_.byPercent && line.DISCPCT_ != opening_.byPercent);
  std::array<core::Decimal, kPercents> percents = PercentsOf(line);
  // Only the discount fields of the mode in use are compared; those of the other mode do not
  // decide the line's discount.
  if (line.DISCPCT_ == 1) {
    for (size_t i = 0; i < kPercents; ++i) {
      percentChanged_[i] = percentChanged_[i] ||
                           changed(percents[i], reference_.percents[i], opening_.percents[i]);
    }
  } else {
    amountChanged_ = amountChanged_ ||
                     changed(line.DiscAmt.Value(), reference_.discountAmount,
                             opening_.discountAmount);
  }
  bool anyPercent = std::find(percentChanged_.begin(), percentChanged_.end(), true) !=
                    percentChanged_.end();
  if (!priceChanged_ && !modeChanged_ && !anyPercent && !amountChanged_) return;
  const quarn::RPTransHdr& header = RPT();
  std::string text = "User " + std::string(core::Clip(quarn::GLO_CurrentLogin().View())) +
                     " changes RPTransDtl (";
  // On an invoice still being inserted the text names site and Sys, otherwise the invoice number.
  if (parameters_.hdrRequest == runtime::kInsertRecord) {
    text += "Site=" + std::string(header.SiteID.Clipped()) + " Sys=" + std::to_string(header.Sys);
  } else {
    text += "No=" + std::string(header.TrNo.Clipped());
  }
  text += " ItemID=" + std::string(line.ItemID.Clipped()) + ")";
  if (priceChanged_) {
    text += " UnitPrice:" + opening_.unitPrice.ToString() + " to " + line.UnitPrice.Value().ToString();
  }
  if (modeChanged_) text += line.DISCPCT_ == 1 ? " UseDiscAmt to UseDiscPct" : " UseDiscPct to UseDiscAmt";
  for (size_t i = 0; i < kPercents; ++i) {
    if (percentChanged_[i]) {
      text += " Pct" + std::to_string(i + 1) + ":" + opening_.percents[i].ToString() + " to " +
              percents[i].ToString();
    }
  }
  if (amountChanged_) {
    text += " DiscAmt:" + opening_.discountAmount.ToString() + " to " + line.DiscAmt.Value().ToString();
  }
  // The text is cut to 255 characters before it is escaped, so characters added by escaping do not
  // count and the cut cannot split an escaped one.
  text = std::string(core::Clip(text.substr(0, 255)));
  quarn::SendStatement("NoResultCall \"DBA\".PXInsert_PXExceptionLog(0,'" + core::SqlEscape(text) +
                       "','AP','Transaction','Purchase')");
}

void PurchaseLineForm::StampHeader() {
  quarn::SendStatement("Update DBA.RPTranshdr Set Changed_by = '" +
                       core::SqlEscape(quarn::GLO_CurrentLogin().Padded()) +
                       "' where SiteID = '" + Quoted(RPT().SiteID.View()) +
                       "' and Sys = " + std::to_string(RPT().Sys));
}

// A change left without completing: the buffer holds the stored line again, and its tax
// lines, which the rules wrote while the user edited, follow the stored line again.
int PurchaseLineForm::Kill() {
  // A completed form is left as stored, an insert has no stored line to go back to, and a delete
  // needs none. Dead keeps the work from being done again on a form already closed.
  if (!Dead() && response != runtime::kRequestCompleted && request != runtime::kInsertRecord &&
      request != runtime::kDeleteRecord) {
    // The tax is made again only if the stored line could be read, because LineTax works from the
    // buffer; on a void or approved invoice the tax lines are left alone.
    if (ReadByKey(FileManager::ForFile("RPTRANSDTL"), "RPT4:RPTransDtl") == classlib::kNoError &&
        RPT().Void_ != 1 && !DocumentApproved()) {
      calculation_.LineTax();
    }
  }
  return FormWindow::Kill();
}

void PurchaseLineForm::Refresh() { Window().Display(); }

// Returns kNotify so that a check can refuse and move the user in one statement.
int PurchaseLineForm::Focus(std::string_view control) {
  Window().Select(Control(control));
  return kNotify;
}

}  // namespace torva
