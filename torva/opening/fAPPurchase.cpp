// FAPPURCHASE: the update form of one opening invoice, a purchase invoice header without
// lines entered in the opening-balance period. It keeps the exchange-rate period in step
// with the date and the type (passing over the period its last search took), takes the
// supplier's currency and terms, the type's entity and tax calculation, and the codes of
// the extra fields; OK checks the header, stores it (drawing the type's number within the
// same store for a new invoice) and has the database rebuild the approval rows for its
// home amount. The instalments are kept in the payment schedule; the Approval tab ticks or
// unticks the selected approval row, never while the header holds unsaved edits, and an
// invoice paid by an active document cannot be unapproved. Delete is refused for an
// approved invoice and for one whose instalments carry an allocation.

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/access/WindowRights.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/Date.h"
#include "platform/core/Picture.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlFailure.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/WorkUnit.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DropLists.h"
#include "torva/frame/FormWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/NewNumbers.h"
#include "torva/frame/ReadByKey.h"
#include "torva/lookups/DocumentWindows.h"
#include "torva/lookups/PickerWindows.h"
#include "torva/opening/OpeningApprovalRebuild.h"
#include "torva/opening/OpeningApprovalTab.h"
#include "torva/opening/OpeningSupplier.h"
#include "torva/opening/OpeningWindows.h"
#include "torva/posting/PaidDocumentCheck.h"
#include "torva/purchase/HeaderTypeRules.h"
#include "torva/purchase/RatePeriods.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

using classlib::FileManager;
using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::RPT;

// Positions in the profile's lookups, counted from 1: the first is SELECTXPERIOD_AP, the second
// SELECTSUPPLIER_AP, and 4 to 7 in kExtraFields are TPXHEADER1P to TPXHEADER4P. A reordered list
// needs these numbers changed with it.
constexpr int kRateLookup = 1, kSupplierLookup = 2;
// The rights of extra fields 1 to 5 take the numbers 2 to 6 as kExtraField1 + 0 to + 4, so
// kTaxCalc has to stay clear of them at 7.
constexpr size_t kSchedule = 1, kExtraField1 = 2, kTaxCalc = 7, kExtraField6 = 8;
// Counted from 0, unlike the lookups: DropList(0) is the type list.
constexpr size_t kCurrencyDrop = 1;  // the profile's drop lists: type, currency, terms, entity

// The extra fields 1 to 4: their controls, their lookup number and the buffer of their codes.
struct ExtraField {
  const char* control;
  const char* button;
  int lookup;
};
// The order gives the index used by FromMaster, ExtraValue, ExtraCode and ChosenCode its meaning:
// index 0 is STRING1 with its codes in PXHEADER1, index 3 is STRING4 with PXHEADER4.
constexpr std::array<ExtraField, 4> kExtraFields{{{"?RPT:STRING1", "?CallLookup:4", 4},
                                                  {"?RPT:STRING2", "?CallLookup:5", 5},
                                                  {"?RPT:STRING3", "?CallLookup:6", 6},
                                                  {"?RPT:STRING4", "?CallLookup:7", 7}}};

// The filter of the type list uses Loc:ClearEntity and the Glo: names that the form's constructor
// binds, so a name changed here must be changed there too. With Loc:ClearEntity at 1 the list also
// offers types that have no entity.
const FormProfile kProfile{
    .procedure = "fAPPurchase",
    .resource = "torva$torva036",
    .rights =
        {.key = "fAPPurchase",
         .rights =
             {{kSchedule, "Schedule", {"?PaymentSchedule"}, accesslib::RightEffect::Hidden},
              {kExtraField1, "ExtraField1", {"?GroupExtra1"}},
              {kExtraField1 + 1, "ExtraField2", {"?GroupExtra2"}},
              {kExtraField1 + 2, "ExtraField3", {"?GroupExtra3"}},
              {kExtraField1 + 3, "ExtraField4", {"?GroupExtra4"}},
              {kExtraField1 + 4, "ExtraField5", {"?GroupExtra5"}},
              {kTaxCalc, "TaxCalc", {"?GroupTaxCalc"}},
              {kExtraField6, "ExtraField6", {"?GroupExtra6"}, accesslib::RightEffect::Hidden}}},
    .table = "RPTRANSHDR",
    .files = {"RPTRTYPE",     "RPTRTYPEUSERS", "PXENTITY",        "PXCURRENCY",
              "PXPERIOD",     "PXXRPERIOD",    "PXXRATE",         "APSUPPLIER",
              "PXTOPID",      "PXSETUP",       "PXHEADER1",       "PXHEADER2",
              "PXHEADER3",    "PXHEADER4",     "RPPMTSCH",        "RPPMTALLOCATION",
              "CATRHDR",      "RPTRANSHDR2",   "RPTRHDRAPPROVAL", "PXAPPROVALSETDTL",
              "PXAPPROVALSET"},
    .firstField = "?RPT:TrDate",
    .lookups = {&SELECTXPERIOD_AP, &SELECTSUPPLIER_AP, &SELECTXPERIOD_AP, &TPXHEADER1P,
                &TPXHEADER2P, &TPXHEADER3P, &TPXHEADER4P},
    .fieldLookups = {{.control = "?RPT:XRPeriod",
                      .button = "?CallLookup:2",
                      .lookup = kRateLookup,
                      .file = "PXXRPERIOD",
                      .keyField = "PXX3:XRPeriod",
                      .key = "PXX3:KEY1"},
                     {.control = "?RPT:XRPeriodTax",
                      .button = "?CallLookup:3",
                      .lookup = kRateLookup,
                      .file = "PXXRPERIOD",
                      .keyField = "PXX3:XRPeriod",
                      .key = "PXX3:KEY1"},
                     {.control = "?RPT:SuppID",
                      .button = "?CallLookup",
                      .lookup = kSupplierLookup,
                      .file = "APSUPPLIER",
                      .keyField = "APS4:SuppID",
                      .key = "APS4:KEY1"}},
    .details = {OpeningApprovalList()},
    .dropLists = {LoginTypeDropList(
                      "?TrTypeStr",
                      "RPT1:TransCode=1 and RPU:LoginID = Glo:CurrentLogin and "
                      "RPT1:System_=0 and RPT1:SiteID=Glo:CurrentSiteID and "
                      "((RPT1:EntityID>=Glo:Entity1 and RPT1:EntityID<=Glo:Entity2) or "
                      "(Loc:ClearEntity=1 and RPT1:EntityID=''))",
                      {{"RPT1:Description", "TrTypeStr"}, {"RPU:TrType", "RPT:TrType"}},
                      TypeShown::Description),
                  CurrencyDropList("?RPT:CurrencyID", "RPT:CurrencyID"),
                  {.control = "?TOPStr",
                   .file = "PXTOPID",
                   .sortKey = "PXTP:KEY1",
                   .fields = {"PXTP:Description"},
                   .updates = {{"PXTP:Description", "TOPStr"}, {"PXTP:TOP_ID", "RPT:TOP_ID"}}},
                  LoginEntityDropList()},
    .confirmCancel = true,
};

constexpr const char* kTaxInvoiceFields[] = {"?RPT:TaxInvoiceNo", "?RPT:TaxInvoiceDate",
                                             "?RPT:TaxSubmitDate", "?RPT:TAXDEDUCTIONSLIP",
                                             "?RPT:DEDUCTIONSLIPDATE"};

// What an approved or void invoice locks when the form opens.
constexpr const char* kLockedAtOpening[] = {"?RPT:TrDate",
                                            "?RPT:SuppID",
                                            "?CallLookup",
                                            "?RPT:TOP_days",
                                            "?RPT:TaxCalc",
                                            "?RPT:TrManualRef",
                                            "?RPT:TrManualRef2",
                                            "?TOPStr",
                                            "?RPT:XRPeriod",
                                            "?CallLookup:2",
                                            "?RPT:TaxInvoiceNo",
                                            "?RPT:TaxInvoiceDate",
                                            "?RPT:TaxSubmitDate",
                                            "?RPT:TAXDEDUCTIONSLIP",
                                            "?RPT:DEDUCTIONSLIPDATE",
                                            "?RPT:CurrencyID",
                                            "?RPT:Note",
                                            "?RPT:Taxable",
                                            "?PaymentSchedule",
                                            "?RPT:STRING1",
                                            "?RPT:STRING2",
                                            "?RPT:STRING3",
                                            "?RPT:STRING4",
                                            "?RPT:NUMERIC1",
                                            "?RPT:Date1",
                                            "?CallLookup:4",
                                            "?CallLookup:5",
                                            "?CallLookup:6",
                                            "?CallLookup:7"};

// What the Approval tab locks once the invoice is approved, what it opens again after an
// unapproval, and the amounts that then stay computed.
constexpr const char* kLockedWhenApproved[] = {"?RPT:TrDate",
                                               "?TrTypeStr",
                                               "?RPT:TrNo",
                                               "?RPT:XRPeriod",
                                               "?CallLookup:2",
                                               "?RPT:TrManualRef",
                                               "?RPT:TrManualRef2",
                                               "?RPT:SuppID",
                                               "?CallLookup",
                                               "?RPT:CurrencyID",
                                               "?TOPStr",
                                               "?RPT:TOP_days",
                                               "?RPT:Taxable",
                                               "?RPT:Tax",
                                               "?RPT:NetAmt",
                                               "?RPT:TaxInvoiceNo",
                                               "?RPT:TaxInvoiceDate",
                                               "?RPT:TaxSubmitDate",
                                               "?RPT:TAXDEDUCTIONSLIP",
                                               "?RPT:DEDUCTIONSLIPDATE",
                                               "?RPT:Added_by",
                                               "?RPT:Changed_by",
                                               "?RPT:Note"};
// Shorter than the locked list on purpose of the rules: the type, the number, the rate period and
// its lookup are not opened again by an unapproval.
constexpr const char* kReopened[] = {"?RPT:TrDate",
                                     "?RPT:TrManualRef",
                                     "?RPT:TrManualRef2",
                                     "?RPT:SuppID",
                                     "?CallLookup",
                                     "?RPT:CurrencyID",
                                     "?TOPStr",
                                     "?RPT:TOP_days",
                                     "?RPT:Taxable",
                                     "?RPT:TaxInvoiceNo",
                                     "?RPT:TaxInvoiceDate",
                                     "?RPT:TaxSubmitDate",
                                     "?RPT:TAXDEDUCTIONSLIP",
                                     "?RPT:DEDUCTIONSLIPDATE",
                                     "?RPT:Added_by",
                                     "?RPT:Changed_by",
                                     "?RPT:Note"};
constexpr const char* kShutWhileOpen[] = {"?RPT:Tax", "?RPT:NetAmt"};

bool InvoicePaid() {
  return PaidDocumentStands();
}

// A tick asks for the instalments, their total and a final number in that order, while an untick
// has no such steps and depends on the paid check.
const OpeningApprovalTabProfile kApprovalTab{
    .unapproveText = "Unapprove",
    .unapprovalRefused = &InvoicePaid,
    .beforeTick = {InvoiceApprovalStep::Scheduled, InvoiceApprovalStep::ScheduleTotal,
                   InvoiceApprovalStep::Numbered},
    .beforeUntick = {},
    .locked = kLockedWhenApproved,
    .reopened = kReopened,
    .shutWhileOpen = kShutWhileOpen,
};

std::string Trimmed(std::string_view text) {
  return std::string(core::Clip(text));
}

// Returns the shared PXSetup buffer, read from the row with ID 1. When that row cannot be read the
// buffer is cleared, so the names are blank and no lookup flag is 1: ShowExtraFields then hides
// the fields instead of showing them with values left from an earlier read.
const quarn::PXSetup& Setup() {
  quarn::PXSetup& setup = quarn::PXS();
  records::ClearRecord(setup);
  setup.ID = 1;
  if (ReadByKey(FileManager::ForFile("PXSETUP"), "PXS:KEY1") != classlib::kNoError)
    records::ClearRecord(setup);
  return setup;
}

// A flag of 1 means that the field's codes must come from its master; otherwise the field takes
// free text. The index must be 0 to 3, as nothing checks it.
bool FromMaster(const quarn::PXSetup& setup, size_t index) {
  const core::SHORT flags[] = {setup.lookup1, setup.lookup2, setup.lookup3, setup.lookup4};
  return flags[index] == 1;
}

// The reference leads into the header buffer, so assigning through it edits the document itself.
// The index must be 0 to 3.
core::CSTRING<81>& ExtraValue(size_t index) {
  quarn::RPTransHdr& h = RPT();
  core::CSTRING<81>* values[] = {&h.STRING1, &h.STRING2, &h.STRING3, &h.STRING4};
  return *values[index];
}

// The code of extra field 1 .. 4 in its master: its description, or nothing when the
// master lacks it (or has blocked it, where that counts).
template <typename Record>
std::optional<std::string> ReadCode(Record& buffer, std::string_view file, std::string_view key,
                                    std::string_view code, bool refuseBlocked) {
  // The code must not be a view into this same buffer, since clearing comes before it is copied;
  // ExtraCode passes the header's value.
  records::ClearRecord(buffer);
  buffer.ID.AssignCut(core::Clip(code));
  if (core::Clip(code).empty() || ReadByKey(FileManager::ForFile(file), key) != classlib::kNoError)
    return std::nullopt;
  // ShowExtraFields passes false, so a stored invoice still shows the description of a code
  // blocked since; ExtraFieldAccepted passes true, so such a code cannot be entered.
  if (refuseBlocked && buffer.Blocked == 1) return std::nullopt;
  return std::string(buffer.Description.View());
}

// Each field has its own record buffer, table and key, hence one call for each index; the default
// branch is index 3.
std::optional<std::string> ExtraCode(size_t index, bool refuseBlocked) {
  std::string_view code = ExtraValue(index).View();
  switch (index) {
    case 0:
      return ReadCode(quarn::PXH(), "PXHEADER1", "PXH:PXHeader1", code, refuseBlocked);
    case 1:
      return ReadCode(quarn::PXH2(), "PXHEADER2", "PXH2:PXHeader2", code, refuseBlocked);
    case 2:
      return ReadCode(quarn::PXH3(), "PXHEADER3", "PXH3:PXHeader3", code, refuseBlocked);
    default:
      return ReadCode(quarn::PXH4(), "PXHEADER4", "PXH4:PXHeader4", code, refuseBlocked);
  }
}

// Takes the ID from the master's buffer, where the lookup leaves the chosen row. It has to be
// called before that master is read again, and it returns a copy that outlives such a read.
std::string ChosenCode(size_t index) {
  const std::string_view chosen[] = {quarn::PXH().ID.View(), quarn::PXH2().ID.View(),
                                     quarn::PXH3().ID.View(), quarn::PXH4().ID.View()};
  return Trimmed(chosen[index]);
}

// Edits the header in the RPT buffer. TakeAccepted sends an accepted field to its handler, and
// handlers hand on work by posting another accepted event: a type posts the tax calculation, a
// rate period posts the supplier, a lookup button posts its field. OK runs in a fixed order:
// OkRefused checks the header and finds homeAmount_, TakeCompleted stores, and RebuildApprovals
// uses that amount. The remembered date, supplier and rate period keep a handler from repeating
// work when a field is accepted again unchanged.
class OpeningInvoiceForm : public FormWindow {
 public:
  OpeningInvoiceForm(const FormProfile& profile, runtime::Window& window)
      : FormWindow(profile, window), tab_(window, kApprovalTab, [this] { AfterApproval(); }) {
    window.Bind("TrTypeStr", trTypeStr_);
    window.Bind("TOPStr", topStr_);
    window.Bind("LOC:EntityDesc", entityDesc_);
    // The screen's descriptions are bound to copies held by the form, so a later read into a
    // master's buffer does not change what is shown until ShowExtraFields or ExtraFieldAccepted
    // sets them.
    window.Bind("PXH:Description", efDesc_[0]);
    window.Bind("PXH2:Description", efDesc_[1]);
    window.Bind("PXH3:Description", efDesc_[2]);
    window.Bind("PXH4:Description", efDesc_[3]);
    // These names serve the filter of the type list, which refers to values of the form and of the
    // login.
    BindName("Loc:ClearEntity", &clearEntity_);
    BindName("GLO:CurrentLogin", &quarn::GLO_CurrentLogin());
    BindName("GLO:CurrentSiteID", &quarn::GLO_CurrentSiteID());
    BindName("GLO:Entity1", &quarn::GLO_Entity1());
    BindName("GLO:Entity2", &quarn::GLO_Entity2());
  }

  int TakeEvent() override {
    runtime::Window& w = Window();
    // An event that belongs to no field sets the kind of document and the default type in the
    // globals again, so they hold this form's values afterwards whatever was there before.
    if (w.Field() == 0) {
      quarn::GLO_TransCode() = 1;
      quarn::GLO_RPTRType() = quarn::GLO_APDefaultJournalType();
      tab_.ShowCaption();
    }
    // Read ahead of the shared handling, so that it finds the rate period named by the header in
    // the buffer.
    ReadHeaderRatePeriod();
    int result = FormWindow::TakeEvent();
    // The shared handling may have closed the window or completed the request; the controls are
    // not touched after that.
    if (!w.IsOpen() || response == runtime::kRequestCompleted) return result;
    if (w.Field() == Control("?List") && w.Event() == runtime::event::kNewSelection)
      tab_.FollowSelectedRow();
    return result;
  }

  int TakeSelected() override {
    runtime::Window& w = Window();
    // A date not yet checked is checked once the field has the focus.
    if (w.Field() == Control("?RPT:TrDate") && !w.AcceptAll() && !RPT().TrDate.IsEmpty() &&
        prevDate_.IsEmpty()) {
      // prevDate_ is empty until a date has passed DateAccepted or a stored invoice has been
      // opened. The date a new invoice starts with therefore gets its period check and rate search
      // here, without the user retyping it.
      w.Post(runtime::event::kAccepted, Control("?RPT:TrDate"));
    }
    return FormWindow::TakeSelected();
  }

  // Works in two halves around the shared handling. What can refuse or replace that handling comes
  // first: OK, Approve, the schedule and the extra lookups. What follows from a value comes after
  // it, and is skipped unless the shared handling returned kBenign.
  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
    bool pass = w.AcceptAll();
    if (!pass && !Viewing()) {
      if (field == Control("?RPT:TaxCalc")) TaxCalcAccepted();
      if (field == Control("?RPT:EntityID")) ShowEntity();
      // Checked before the shared handling, so that a refused OK does not go on to the completion
      // and nothing is stored.
      if (field == Control("?OK") && OkRefused()) return kNotify;
      if (field == Control("?Approve")) {
        // Brings what is still being typed into the header first, so that the tab judges the
        // header as the user sees it.
        Update();
        tab_.Press();
        return kNotify;
      }
      if (field == Control("?PaymentSchedule")) {
        Update();
        TAPPMTSCH();
        // The schedule window works with the thread's record buffers too, so the form reads its
        // own rows again on return.
        Reset(true);
        return kNotify;
      }
      // The profile's field lookups do not cover the extra fields, so their buttons are run here.
      for (size_t k = 0; k < kExtraFields.size(); ++k) {
        if (field == Control(kExtraFields[k].button)) {
          ExtraLookup(k);
          return kNotify;
        }
      }
    }
    int result = FormWindow::TakeAccepted();
    if (result != kBenign || Viewing()) return result;
    if (pass) {
      // In the pass over the fields the currency is the one value checked again; the other
      // handlers would repeat their searches and post further events in the middle of it.
      if (field == Control("?RPT:CurrencyID")) return CurrencyAccepted();
      return result;
    }
    if (field == Control("?RPT:TrDate")) return DateAccepted();
    if (field == Control("?TrTypeStr")) TypeAccepted();
    if (field == Control("?RPT:XRPeriod")) return RatePeriodAccepted();
    // A period picked from the lookup goes through the same check as a typed one.
    if (field == Control("?CallLookup:2"))
      w.Post(runtime::event::kAccepted, Control("?RPT:XRPeriod"));
    if (field == Control("?RPT:SuppID")) SupplierAccepted();
    // A blank ID after the lookup means that nothing was chosen, so there is nothing to check.
    if (field == Control("?CallLookup") && !RPT().SuppID.IsBlank())
      w.Post(runtime::event::kAccepted, Control("?RPT:SuppID"));
    if (field == Control("?RPT:CurrencyID")) return CurrencyAccepted();
    if (field == Control("?TOPStr")) RPT().TOP_days = TermsDays(RPT().TOP_ID.View());
    // A new invoice starts with OK disabled; an accepted amount is one of the steps that open it,
    // an accepted rate period holding the date is the other.
    if (field == Control("?RPT:Taxable")) {
      KeepNetAmount();
      w["?OK"].SetDisabled(false);
      w.Select(Control("?PaymentSchedule"));
    }
    if (field == Control("?RPT:Tax")) KeepNetAmount();
    for (size_t k = 0; k < kExtraFields.size(); ++k) {
      if (field == Control(kExtraFields[k].control)) return ExtraFieldAccepted(k);
    }
    w.Display();
    return result;
  }

  // A new invoice is stored in one unit with its approval rows and its number: the rows are
  // built before the number lands, since a header stored with its final number and no rows
  // counts as approved; a number that cannot be drawn, or a refused store, leaves nothing
  // stored (the counter as it was) and the form open.
  int TakeCompleted() override {
    if (Viewing() || request != runtime::kInsertRecord) {
      // A change is stored first and its rows rebuilt afterwards, and a deletion rebuilds none.
      int result = FormWindow::TakeCompleted();
      if (response == runtime::kRequestCompleted && request == runtime::kChangeRecord)
        RebuildApprovals();
      return result;
    }
    // Each return before Commit leaves the unit uncommitted, which is what takes back the drawn
    // number and the first store. The unit must therefore be opened before the number is drawn.
    quarn::WorkUnit unit;
    std::string number = Trimmed(RPT().TrNo.View());
    // Numbering "1" is the type whose number the user enters, which OkRefused insists on; for
    // other types the number is drawn here.
    if (ReadHeaderType() && quarn::RPT1().Numbering != "1") {
      number = RPTRTYPEGETNEWTRNO(RPT().TrType.View(), quarn::GLO_CurrentPeriod());
      if (core::Trim(number).empty()) {
        Window().Select(Control("?RPT:TrDate"));
        return kNotify;
      }
    }
    // Kept to put the field back as the user had it when the store fails.
    std::string typed = Trimmed(RPT().TrNo.View());
    // Two stores follow each other. With "A12" typed, the header is first stored with an empty
    // number, the approval rows are built, and the shared completion then stores it with "A12". If
    // that or the commit fails, the field shows "A12" again; for a drawn number it goes back to
    // what it held before.
    RPT().TrNo = "";
    if (FileManager::ForFile("RPTRANSHDR").Update() != classlib::kNoError) return kNotify;
    RebuildApprovals();
    RPT().TrNo.AssignCut(number);
    Window().Display(Control("?RPT:TrNo"));
    int result = FormWindow::TakeCompleted();
    if (response != runtime::kRequestCompleted || !unit.Commit()) {
      RPT().TrNo.AssignCut(typed);
      Window().Display(Control("?RPT:TrNo"));
      return kNotify;
    }
    return result;
  }

  void Reset(bool force) override {
    // Brings the supplier and the type, with the login's grant for it, back into their buffers
    // before the shared reset redraws the form. The pass over the fields skips this.
    if (!Window().AcceptAll()) {
      ReadSupplierShown();
      if (ReadHeaderType()) TypeGrantedToLogin();
    }
    FormWindow::Reset(force);
  }

 protected:
  int PrimeUpdate() override {
    if (request == runtime::kDeleteRecord) {
      // The allocation is looked at first, so an approved invoice that also has allocated
      // instalments gets the message about the schedule.
      const char* refusal = ScheduleAllocated()   ? "Cannot delete Schedule record"
                            : RPT().Approved == 1 ? "Cannot delete Approved record"
                                                  : nullptr;
      if (refusal != nullptr) {
        runtime::Message(refusal, "Warning", runtime::icon::kHand);
        // Tells the window that opened the form that nothing was deleted.
        response = runtime::kRequestCancelled;
        return kNotify;
      }
    }
    return FormWindow::PrimeUpdate();
  }

  void PrimeFields() override {
    quarn::RPTransHdr& h = RPT();
    h.SiteID = quarn::GLO_CurrentSiteID();
    h.PeriodID = quarn::GLO_CurrentPeriod();
    h.TransCode = 1;
    // Today may lie outside the current period. prevDate_ is still empty at this point, so
    // TakeSelected has the date checked when its field gets the focus.
    h.TrDate = core::Date::Today();
    h.TaxCalc = "N";
    h.TrType = quarn::GLO_APDefaultJournalType();
    h.Added_by.AssignCut(core::Clip(quarn::GLO_CurrentLogin().View()));
    h.EntryTime_DATE = core::Date::Today();
    h.EntryTime_TIME = core::Time::Now();
    // Runs last, so the shared priming finds the invoice's own values already set.
    FormWindow::PrimeFields();
  }

  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = FormWindow::SetUpOf(index);
    setUp.globalFilter = " ";
    setUp.whereClause = OpeningApprovalTab::WhereClause();
    return setUp;
  }

  int OpenedForm() override {
    runtime::Window& w = Window();
    ShowExtraFields();
    // Must be set before OpenNewInvoice, which passes it on when the default type is taken. A
    // setting that is no number reads as 0.
    clearEntity_ = static_cast<core::SHORT>(
        std::atoi(quarn::GETCONFIG("UseClearEntityOnTRType_", "G", "G", "0").c_str()));
    bool changing = request == runtime::kChangeRecord;
    if (request == runtime::kInsertRecord) OpenNewInvoice();
    if (changing) {
      RPT().Changed_by.AssignCut(core::Clip(quarn::GLO_CurrentLogin().View()));
      w["?RPT:TrNo"].SetDisabled(true);
      w["?TrTypeStr"].SetDisabled(true);
      w["?PaymentSchedule"].SetDisabled(false);
      if (ReadHeaderType()) trTypeStr_ = quarn::RPT1().Description.View();
      ShowTerms();
      // A stored supplier and date count as already handled, so opening the form neither fetches
      // the supplier's terms over the stored ones nor posts a check of the date.
      prevSuppID_ = RPT().SuppID.View();
      prevDate_ = RPT().TrDate;
      // The type of a stored invoice cannot be changed, and without the filter the list can also
      // show one that the login could not choose for a new invoice.
      DropList(0).SetFilter("");
      DropList(0).ResetQueue();
    }
    ShowEntity();
    tab_.Open(changing);
    bool locked = RPT().Approved == 1 || RPT().Void_ == 1;
    if (locked) {
      for (const char* control : kLockedAtOpening) w[control].SetDisabled(true);
      w["?OK"].SetDisabled(false);
    }
    // With a rate at hand the amount opens just for a stored invoice that is neither approved nor
    // void. A new invoice keeps it shut at this point, and DateAccepted opens it once the date has
    // passed.
    if (PeriodRate(RPT().XRPeriod, RPT().CurrencyID.View())) {
      w["?RPT:Taxable"].SetDisabled(!(changing && !locked));
    } else if (changing) {
      w["?RPT:Taxable"].SetDisabled(true);
      // The missing rate belongs to the period and currency together, so the cursor goes to the
      // period, where another can be chosen.
      w.Select(Control("?RPT:XRPeriod"));
    }
    ShowTaxFields(RPT().TaxCalc != "N");
    w["?RPT:Tax"].SetDisabled(RPT().TaxCalc == "N" || locked);
    w.Display();
    return kBenign;
  }

 private:
  void OpenNewInvoice() {
    runtime::Window& w = Window();
    if (TakeDefaultType(1, clearEntity_ == 1, w["?RPT:TrNo"]))
      trTypeStr_ = quarn::RPT1().Description.View();
    // The rate period in the header at this point counts as the last one found, and the first
    // search passes over it.
    lastFoundPeriod_ = RPT().XRPeriod;
    RPT().TrNo = "";
    for (const char* control : kTaxInvoiceFields) w[control].SetDisabled(true);
    // These open step by step: SearchRatePeriod opens the rate period and its lookup, DateAccepted
    // the amount, and an accepted amount opens OK.
    for (const char* control :
         {"?RPT:XRPeriod", "?CallLookup:2", "?RPT:Taxable", "?OK", "?PaymentSchedule"})
      w[control].SetDisabled(true);
  }

  void ShowEntity() {
    quarn::PXEntity& entity = quarn::PXE();
    records::ClearRecord(entity);
    entity.EntityID = RPT().EntityID;
    bool found = ReadByKey(FileManager::ForFile("PXENTITY"), "PXE:KEY1") == classlib::kNoError;
    // An entity that is not found shows a blank description, not the one read before it.
    entityDesc_ = found ? entity.Description.View() : std::string_view();
    Window().Display();
  }

  void ShowTerms() {
    // Called for the row it reads into the PXTopid buffer. The days it returns are dropped,
    // because a stored invoice keeps its own TOP_days, which may differ from the master's.
    TermsDays(RPT().TOP_ID.View());
    topStr_ = quarn::PXTP().Description.View();
  }

  // Judges nothing, unlike SupplierOpenToLogin: it reads the supplier the header names so that it
  // can be shown, even one that is blocked. A failed read clears the buffer, so no earlier
  // supplier stays on the screen.
  void ReadSupplierShown() {
    quarn::APSupplier& supplier = quarn::APS4();
    records::ClearRecord(supplier);
    supplier.SuppID = RPT().SuppID;
    if (ReadByKey(FileManager::ForFile("APSUPPLIER"), "APS4:KEY1") != classlib::kNoError)
      records::ClearRecord(supplier);
  }

  void ShowExtraFields() {
    runtime::Window& w = Window();
    // Gives 1 as soon as one of the five names is filled; any other result hides the whole tab.
    core::LONG named = quarn::QueryCount(
        "Select 1 Where Exists (Select * From DBA.PXSetup Where Hdr1Name<>'' Or Hdr2Name<>'' "
        "Or Hdr3Name<>'' Or Hdr4Name<>'' Or Hdr5Name<>'')",
        quarn::SqlFailure::Stop());
    w["?ExtraTab"].SetHidden(named != 1);
    const quarn::PXSetup& setup = Setup();
    const std::string_view names[] = {setup.Hdr1Name.View(), setup.Hdr2Name.View(),
                                      setup.Hdr3Name.View(), setup.Hdr4Name.View()};
    const char* descriptions[] = {"?PXH:Description", "?PXH2:Description", "?PXH3:Description",
                                  "?PXH4:Description"};
    for (size_t k = 0; k < kExtraFields.size(); ++k) {
      std::string n = std::to_string(k + 1);
      bool shown = !core::Clip(names[k]).empty();
      // A field is shown when the setup names it, and gets its button and description only when
      // its codes also come from a master. With Hdr2Name filled and lookup2 at 0, STRING2 appears
      // under its name as plain text.
      bool lookup = shown && FromMaster(setup, k);
      w["?PXS:Hdr" + n + "Name"].SetHidden(!shown);
      w[kExtraFields[k].control].SetHidden(!shown);
      w[kExtraFields[k].button].SetHidden(!lookup);
      w[descriptions[k]].SetHidden(!lookup);
      efDesc_[k] = ExtraCode(k, false).value_or("");
    }
    // The number and the date have no master, so their name alone decides whether they are shown.
    bool numeric = !core::Clip(setup.Hdr5Name.View()).empty();
    w["?PXS:Hdr5Name"].SetHidden(!numeric);
    w["?RPT:NUMERIC1"].SetHidden(!numeric);
    bool date = !core::Clip(setup.HdrDate1.View()).empty();
    w["?PXS:HdrDate1"].SetHidden(!date);
    w["?RPT:Date1"].SetHidden(!date);
  }

  int ExtraFieldAccepted(size_t index) {
    // Without a master any text is accepted and no description is looked up.
    if (!FromMaster(Setup(), index)) return kBenign;
    std::optional<std::string> description = ExtraCode(index, true);
    // A code the master lacks or has blocked is taken out of the header, so it cannot be stored by
    // a later OK, and kNotify reports the refusal.
    if (!description) ExtraValue(index) = "";
    efDesc_[index] = description.value_or("");
    Window().Display();
    return description ? kBenign : kNotify;
  }

  void ExtraLookup(size_t index) {
    Update();
    const ExtraField& f = kExtraFields[index];
    // The lookup opens on the field's code.
    ExtraCode(index, false);
    // The choice is copied before Reset, which may read the buffers again. A cancelled lookup
    // leaves the field's code as it was.
    if (Run(f.lookup, runtime::kSelectRecord) == runtime::kRequestCompleted)
      ExtraValue(index).AssignCut(ChosenCode(index));
    Reset(true);
    // A chosen code goes through ExtraFieldAccepted like a typed one, so a blocked code picked
    // from the list is refused as well.
    Window().Post(runtime::event::kAccepted, Control(f.control));
  }

  void ShowTaxFields(bool shown) {
    for (const char* control : kTaxInvoiceFields) Window()[control].SetDisabled(!shown);
  }

  void TaxCalcAccepted() {
    runtime::Window& w = Window();
    Update();
    quarn::RPTransHdr& h = RPT();
    if (h.TaxCalc != "N") {
      ShowTaxFields(true);
      // AP_GetTaxDateFrInv counts as "1" when it is not set. The dates are copied for a new
      // invoice alone, so choosing another calculation on a stored one keeps the tax dates it has.
      if (request == runtime::kInsertRecord &&
          core::Trim(quarn::GETCONFIG("AP_GetTaxDateFrInv", "G", "G", "1")) == "1") {
        h.TaxInvoiceDate = h.TrDate;
        h.TaxSubmitDate = h.TrDate;
      }
      w["?RPT:Tax"].SetDisabled(false);
    } else {
      ShowTaxFields(false);
      // An invoice without tax must not keep tax data from an earlier choice, so the numbers,
      // dates and the amount are all emptied.
      h.TaxInvoiceNo = "";
      h.TAXDEDUCTIONSLIP = "";
      h.TaxInvoiceDate = core::DATE{};
      h.TaxSubmitDate = core::DATE{};
      h.DEDUCTIONSLIPDATE = core::DATE{};
      h.Tax = core::Decimal();
      w["?RPT:Tax"].SetDisabled(true);
      // Needed after the tax is set to zero: with 1000 taxable and 110 tax the net amount falls
      // from 1110 to 1000.
      KeepNetAmount();
    }
    w.Display();
  }

  // NetAmt is derived and has to follow its two parts: 1000 taxable and 110 tax give 1110. Code
  // that changes Taxable or Tax must call this afterwards.
  void KeepNetAmount() {
    RPT().NetAmt = core::Decimal(RPT().Taxable) + core::Decimal(RPT().Tax);
    Window().Display();
  }

  int DateAccepted() {
    runtime::Window& w = Window();
    quarn::PXPeriod& period = quarn::PXP();
    records::ClearRecord(period);
    period.PeriodID = quarn::GLO_CurrentPeriod();
    core::DATE date = RPT().TrDate;
    // The first and the last day of the period are both accepted. A period that cannot be read
    // sets no limits.
    if (ReadByKey(FileManager::ForFile("PXPERIOD"), "PXP:KEY1") == classlib::kNoError &&
        (date < period.StartDate || date > period.EndDate)) {
      runtime::Message("Transaction Date must be between " +
                           core::Format(core::Date(period.StartDate), "@d6-") + " and " +
                           core::Format(core::Date(period.EndDate), "@d6-") + " for this period.",
                       "Warning", runtime::icon::kHand);
      w["?RPT:Taxable"].SetDisabled(true);
      // Goes back to the last date that passed. For a new invoice with none the field becomes
      // empty, which also keeps TakeSelected from posting the check again and repeating the
      // message.
      RPT().TrDate = prevDate_;
      w.Display();
      w.Select(Control("?RPT:TrDate"));
      return kNotify;
    }
    // From here on the date counts as checked, whatever the rate search below finds.
    prevDate_ = date;
    w["?RPT:Taxable"].SetDisabled(false);
    ReadHeaderRatePeriod();
    const quarn::PXXRPeriod& shown = quarn::PXX3();
    // A shown rate period that holds the date is kept: with one from 1 to 31 March, 15 March
    // searches nothing and 2 April starts a search. Without a type there is no rate type to search
    // by, and TypeAccepted does the search later.
    if (!trTypeStr_.IsBlank() && (date < shown.Date1 || date > shown.Date2)) SearchRatePeriod(true);
    w.Display();
    return kBenign;
  }

  void TypeAccepted() {
    runtime::Window& w = Window();
    if (!ReadHeaderType()) return;
    // The number of a stored invoice stays as it is; its type list is disabled anyway.
    if (request == runtime::kInsertRecord) FollowTypeNumbering(Window()["?RPT:TrNo"]);
    // With the setting at 1 the type's entity is not taken and the header keeps the one it has.
    if (clearEntity_ != 1) {
      TakeTypeEntity(clearEntity_ == 1);
      ShowEntity();
    }
    RPT().TaxCalc = quarn::RPT1().TaxCalc;
    // Posted and not called, so TaxCalcAccepted runs as an event of its own after this handler and
    // opens or empties the tax fields for the new calculation.
    w.Post(runtime::event::kAccepted, Control("?RPT:TaxCalc"));
    // Searches even when the shown period holds the date, since the new type may use another rate
    // type.
    if (!RPT().TrDate.IsEmpty()) SearchRatePeriod(false);
    w.Display();
  }

  // The period of the type's rate type holding the date, the standard rate of GLO:CCY2 in
  // it and the rate of the document's currency; the period the last search after a date
  // change took is passed over.
  void SearchRatePeriod(bool afterDate) {
    runtime::Window& w = Window();
    w["?RPT:XRPeriod"].SetDisabled(false);
    w["?CallLookup:2"].SetDisabled(false);
    // Without its type the search must not use the rate type of a row read earlier.
    if (!ReadHeaderType()) records::ClearRecord(quarn::RPT1());
    core::LONG found =
        RatePeriodCovering(RPT().TrDate, quarn::RPT1().XRType.View(), lastFoundPeriod_);
    const char* stop = afterDate ? "." : "";
    if (found == 0) {
      // With no period found nothing stays remembered, so the next search has no earlier find to
      // pass over, and OK is shut until an accepted period or amount opens it.
      RPT().XRPeriod = 0;
      lastFoundPeriod_ = 0;
      runtime::Message("There is no appropriate Exchange Rate ID for this type.", "Warning",
                       runtime::icon::kAsterisk);
      w["?OK"].SetDisabled(true);
      if (!afterDate) w["?RPT:Taxable"].SetDisabled(true);
      return;
    }
    RPT().XRPeriod = found;
    // If a date change finds period 7, the next date change passes over 7. A type change also
    // passes over 7 but leaves it remembered, whatever period it takes itself.
    if (afterDate) lastFoundPeriod_ = found;
    std::optional<core::REAL> standard = PeriodRate(found, quarn::GLO_CCY2().View());
    if (!standard) {
      runtime::Message("Commercial Standard Rate for Exchange Rate Period = " +
                           std::to_string(found) + " had not been set" + stop,
                       "Warning", runtime::icon::kAsterisk);
      ClearCurrency();
      if (afterDate) w["?RPT:Taxable"].SetDisabled(true);
      return;
    }
    // Opened before the currency is looked at, and shut again below if that has no rate. After a
    // type change the amount stays as it was.
    if (afterDate) w["?RPT:Taxable"].SetDisabled(false);
    // A blank currency passes, as the supplier that brings it may not have been entered yet.
    if (!RPT().CurrencyID.IsBlank() && !PeriodRate(found, RPT().CurrencyID.View())) {
      runtime::Message("Commercial Currency Rate for Exchange Rate Period = " +
                           std::to_string(found) + " had not been set" + stop,
                       "Warning", runtime::icon::kAsterisk);
      ClearCurrency();
      if (afterDate) w["?RPT:Taxable"].SetDisabled(true);
    }
  }

  // Empties the currency and puts the cursor on it. OK refuses a new invoice with a blank
  // currency, so the user has to choose one before it can be stored.
  void ClearCurrency() {
    RPT().CurrencyID = "";
    DropList(kCurrencyDrop).Reset(true);
    Window().Display();
    Window().Select(Control("?RPT:CurrencyID"));
  }

  int RatePeriodAccepted() {
    runtime::Window& w = Window();
    ReadHeaderRatePeriod();
    const quarn::PXXRPeriod& period = quarn::PXX3();
    core::DATE date = RPT().TrDate;
    // The number in the buffer must match the header's; a read that found nothing is recognised by
    // the difference. Zero stands for no period.
    bool exists = RPT().XRPeriod != 0 && period.XRPeriod == RPT().XRPeriod;
    bool holds = exists && !(date < period.Date1 || date > period.Date2);
    // A known period that does not hold the invoice's date is refused, with the amount and OK shut
    // until another is given.
    if (exists && !holds) {
      w["?RPT:Taxable"].SetDisabled(true);
      w["?OK"].SetDisabled(true);
      w.Select(Control("?RPT:XRPeriod"));
      return kNotify;
    }
    if (holds) w["?OK"].SetDisabled(false);
    // On a stored invoice a period other than the last one found by a date search shuts the
    // amount: after a find of 7, entering 8 shuts it and entering 7 opens it. A new invoice has it
    // opened in both cases, subject to the rates below.
    w["?RPT:Taxable"].SetDisabled(request == runtime::kChangeRecord &&
                                  RPT().XRPeriod != lastFoundPeriod_);
    if (holds) {
      if (!PeriodRate(RPT().XRPeriod, quarn::GLO_CCY2().View()))
        w["?RPT:Taxable"].SetDisabled(true);
      if (!RPT().CurrencyID.IsBlank() && !PeriodRate(RPT().XRPeriod, RPT().CurrencyID.View())) {
        ShowMissingCurrencyRate(RPT().XRPeriod);
        w["?RPT:Taxable"].SetDisabled(true);
        ClearCurrency();
        return kNotify;
      }
    }
    // Has an effect just when the supplier's ID has changed since it was last handled;
    // SupplierAccepted returns at once otherwise.
    if (!RPT().SuppID.IsBlank()) w.Post(runtime::event::kAccepted, Control("?RPT:SuppID"));
    w.Display();
    return kBenign;
  }

  void SupplierAccepted() {
    runtime::Window& w = Window();
    // An unchanged ID is passed over, so accepting the field again does not replace a currency or
    // terms the user has altered since.
    if (RPT().SuppID.View() == prevSuppID_.View()) return;
    if (!SupplierOpenToLogin(RPT().SuppID.View())) {
      // The lookup opens on the typed ID; a cancel keeps it, and OK checks it again.
      prevSuppID_ = RPT().SuppID.View();
      // The ID is remembered before the lookup opens. After a cancel the lookup button posts the
      // supplier again, the IDs are equal and the handler returns, where it would otherwise open
      // the lookup without end. Another choice differs and is taken.
      w.Post(runtime::event::kAccepted, Control("?CallLookup"));
      return;
    }
    TakeSupplier();
  }

  // The supplier in the APSupplier buffer gives its currency, terms and their days.
  void TakeSupplier() {
    const quarn::APSupplier& supplier = quarn::APS4();
    RPT().CurrencyID = supplier.CurrencyID;
    RPT().TOP_ID = supplier.TOP_ID;
    RPT().TOP_days = TermsDays(RPT().TOP_ID.View());
    // Zero days do not by themselves mean unknown terms, since a code may have 0 days in the
    // master; the ID in the buffer decides then. This relies on TermsDays having just read the
    // terms.
    topStr_ = RPT().TOP_days != 0 || !quarn::PXTP().TOP_ID.IsBlank()
                  ? quarn::PXTP().Description.View()
                  : std::string_view();
    prevSuppID_ = RPT().SuppID.View();
    ReadSupplierShown();
    DropList(kCurrencyDrop).Reset(true);
    Window().Display();
  }

  int CurrencyAccepted() {
    // Without a period or a currency there is no rate to look for yet, so the field is accepted.
    if (RPT().XRPeriod == 0 || RPT().CurrencyID.IsBlank() ||
        PeriodRate(RPT().XRPeriod, RPT().CurrencyID.View()))
      return kBenign;
    ShowMissingCurrencyRate(RPT().XRPeriod);
    ClearCurrency();
    return kNotify;
  }

  // OK's checks before the shared completion; true when OK is refused.
  bool OkRefused() {
    runtime::Window& w = Window();
    Update();
    // Puts the cursor on the field that stops OK and gives true, so the first failing check ends
    // the method.
    auto refuse = [&](const char* control) {
      w.Select(Control(control));
      return true;
    };
    if (request == runtime::kInsertRecord) {
      if (RPT().TrDate.IsEmpty()) return refuse("?RPT:TrDate");
      if (trTypeStr_.IsBlank()) return refuse("?TrTypeStr");
      // An empty number is refused for a type numbered by hand alone; for the others TakeCompleted
      // draws it.
      if (ReadHeaderType() && quarn::RPT1().Numbering == "1" && RPT().TrNo.IsBlank())
        return refuse("?RPT:TrNo");
      if (RPT().SuppID.IsBlank()) return refuse("?RPT:SuppID");
      if (RPT().CurrencyID.IsBlank()) return refuse("?RPT:CurrencyID");
      if (topStr_.IsBlank()) return refuse("?TOPStr");
      // Zero is refused, while a negative amount passes.
      if (RPT().Taxable == core::Decimal()) return refuse("?RPT:Taxable");
    }
    // An approved or void invoice keeps its supplier, even one blocked since, so the check is left
    // out for it.
    bool open = RPT().Approved != 1 && RPT().Void_ != 1;
    if (open && !SupplierOpenToLogin(RPT().SuppID.View()) && !SupplierChosenAgain())
      return refuse("?RPT:SuppID");
    // Emptied first, so that an approved invoice or a refusal below leaves no amount from an
    // earlier OK for RebuildApprovals to use.
    homeAmount_.reset();
    if (RPT().Approved != 1) {
      // The approval rows depend on the amount in home currency, so an invoice whose rate is
      // missing is refused before anything is stored.
      homeAmount_ = OpeningHomeAmount(RPT());
      if (!homeAmount_) {
        ShowMissingCurrencyRate(RPT().XRPeriod);
        return refuse("?RPT:XRPeriod");
      }
    }
    Reset(true);
    return false;
  }

  // A supplier the login may not book to opens the lookup on it; a choice is taken with
  // its currency and terms, and OK stops so that the user sees what it brought.
  bool SupplierChosenAgain() {
    quarn::APS4().SuppID = RPT().SuppID;
    if (Run(kSupplierLookup, runtime::kSelectRecord) == runtime::kRequestCompleted) {
      RPT().SuppID = quarn::APS4().SuppID;
      TakeSupplier();
    }
    // False after a choice as well as after a cancel; the supplier taken here is checked by the
    // next OK.
    return false;
  }

  // The approval rows for the home amount OK found, unless the invoice is approved; a
  // failed statement is undone alone, so that the store around it stands.
  void RebuildApprovals() {
    // The rows of an approved invoice must stay as they were ticked. OkRefused leaves the amount
    // empty in that case, so either condition stops the rebuild.
    if (RPT().Approved == 1 || !homeAmount_) return;
    // For a new invoice this lies within the unit that TakeCompleted has opened.
    quarn::WorkUnit savepoint;
    RebuildOpeningApprovals(RPT(), *homeAmount_);
    savepoint.Commit();
  }

  bool ScheduleAllocated() const {
    // Ties an allocation to an instalment by site, Sys and instalment number; a single match gives
    // 1 and blocks the deletion.
    return quarn::QueryCount(
               "Select 1 Where Exists (Select * From DBA.RPPmtSch s, DBA.RPPmtAllocation a "
               "Where s.SiteID=" +
               core::SqlString(Trimmed(RPT().SiteID.View())) +
               " And s.Sys=" + std::to_string(RPT().Sys) +
               " And a.SchSiteID=s.SiteID And a.SchSys=s.Sys And a.SchNo_=s.No_)") == 1;
  }

  // The Approval tab has read the header back.
  void AfterApproval() {
    runtime::Window& w = Window();
    // An invoice that is void but not approved matches neither branch, so its schedule button
    // stays as it was.
    if (RPT().Approved == 1) {
      w["?PaymentSchedule"].SetDisabled(true);
    } else if (RPT().Void_ == 0) {
      w["?PaymentSchedule"].SetDisabled(false);
    }
    Detail().ResetQueue();
  }

  OpeningApprovalTab tab_;
  core::CSTRING<41> trTypeStr_;
  core::CSTRING<41> topStr_;
  core::CSTRING<51> entityDesc_;
  std::array<core::CSTRING<256>, 4> efDesc_{};
  core::SHORT clearEntity_ = 0;
  // The last date that passed the period check or came with a stored invoice; empty means not
  // checked yet.
  core::DATE prevDate_;
  // The last supplier ID that was handled, whether it was taken or refused.
  core::CSTRING<11> prevSuppID_;
  // The rate period the last search after a date change took; 0 after a search that found none.
  core::LONG lastFoundPeriod_ = 0;
  // Found by OkRefused and used by RebuildApprovals; empty while the invoice is approved.
  std::optional<core::Decimal> homeAmount_;
};

// The list of opening invoices opens the form by this name, so both must change together.
const ExportRegistration kExport("FAPPURCHASE", "()", &ExportedWindow<&FAPPURCHASE>);

}  // namespace

void FAPPURCHASE() {
  classlib::RunWindow<OpeningInvoiceForm>(kProfile);
}

}  // namespace torva
