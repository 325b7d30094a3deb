/*
 * Runs a dialog that gathers the supplier, type, dates, currency and exchange rates for invoicing
 * a batch, then processes it under a session number of its own. Opening fills in defaults from the
 * current period and builds the type list; after that an accepted field runs its own rule, which
 * may correct or refill other fields. CheckValues tests the whole set, and DoWork does the run.
 * The invoice date is the global GLO_Date, and the type, supplier and period records are shared
 * buffers, so a record must be read before its fields are used. Message texts and optional checks
 * come from the rules passed to the constructor.
 */
#include "torva/purchase/InvoicingCriteria.h"

#include <cstdlib>
#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/core/Picture.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SessionNumbers.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/quarn/windows/QuarnWindows.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "torva/frame/DropLists.h"
#include "torva/frame/ListState.h"
#include "torva/frame/ReadByKey.h"
#include "torva/purchase/InvoiceFormSupport.h"
#include "torva/purchase/InvoicingSession.h"
#include "torva/settings/SupplierGroups.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;

constexpr const char* kWorkTable = "APInvoiceToProcess";

std::string Shown(core::Date date) {
  return core::Format(date, "@d6-");
}

// The rate of the currency against the home currency in the period; 0 with the warning
// when the period has no rate for it.
core::Decimal RateOf(core::LONG period, std::string_view currency, const char* which) {
  std::string rate =
      quarn::QueryText("select Rate from DBA.PXXRate where XRPeriod = " + std::to_string(period) +
                       " and Ccy1 = '" + core::SqlEscape(quarn::GLO_CCY1().View()) +
                       "' and Ccy2 = '" + core::SqlEscape(currency) + "'");
  // No row and an empty rate are treated alike and warned about. A rate that does not parse
  // becomes 0 without a message. Rounding to four places turns 1.23456 into 1.2346, and a rate
  // such as 0.00001 into 0, which CheckValues refuses.
  if (core::Trim(rate).empty()) {
    runtime::Message(std::string("WARNING: ") + which + "Currency Rate for Exchange Rate Period = " +
                         std::to_string(period) + " had not been set",
                     "Warning", runtime::icon::kAsterisk);
    return {};
  }
  return core::Decimal::Parse(core::Trim(rate)).value_or(core::Decimal()).Round(4);
}

}  // namespace

// The order matters: ApplyTypeFilter reaches the type list as DropList(1), the second entry here.
std::vector<DropListProfile> CriteriaDropLists() {
  return {CurrencyDropList("?LOC:CURRENCYID", "LOC:CURRENCYID"),
          LoginTypeDropList("?LOC:RPTRTYPESTR", "",
                            {{"RPT1:Description", "LOC:RPTRTYPESTR"}, {"RPU:TrType", "LOC:RPTRTYPE"}},
                            TypeShown::Description),
          {.control = "?LOC:ENTITYID",
           .file = "LOGINENTITIES",
           .sortKey = "LGE:PK",
           .filter = "LGE:LoginID = Glo:CurrentLogin",
           .fields = {"LGE:EntityID"},
           .updates = {{"LGE:EntityID", "LOC:ENTITYID"}}}};
}

InvoicingCriteria::InvoicingCriteria(const DialogProfile& profile, runtime::Window& window,
                                     const CriteriaRules& rules)
    : DialogWindow(profile, window), rules_(rules) {
  window.Bind("LOC:USEPROJECT", useProject_);
  window.Bind("LOC:DATE", date1_);
  window.Bind("LOC:DATE2", date2_);
  window.Bind("LOC:SUPPID", supplier_);
  window.Bind("LOC:SUPPSTR", supplierName_);
  window.Bind("LOC:CURRENCYID", currency_);
  window.Bind("LOC:RPTRTYPESTR", typeDescription_);
  window.Bind("LOC:RPTRTYPE", type_);
  window.Bind("LOC:TAXCALC", taxCalc_);
  window.Bind("LOC:ENTITYID", entity_);
  window.Bind("LOC:XRPERIOD", ratePeriod_);
  window.Bind("LOC:XRSTDRATE", standardRate_);
  window.Bind("LOC:XRCURRRATE", currencyRate_);
  window.Bind(rules.invoiceNoUse, invoiceNo_);
  // Bound by name so that filter expressions can use it, as the entity list's filter does with
  // Glo:CurrentLogin.
  BindName("Glo:CurrentLogin", &quarn::GLO_CurrentLogin());
  BindName("Loc:ClearEntity", &clearEntity_);
}

int InvoicingCriteria::TakeAccepted() {
  runtime::Window& w = Window();
  int field = w.Field();
  // The lookups and the invoice date rule are skipped in the accept-all pass, so that pass opens
  // no lookup window and does not repeat the date messages.
  if (!w.AcceptAll()) {
    if (field == w.Equate("?CALLLOOKUP")) {
      Update();
      if (LookUpSupplier(supplier_)) TakeSupplier();
      w.Display();
      return kBenign;
    }
    if (field == w.Equate("?CALLLOOKUP:2")) {
      Update();
      runtime::GlobalRequest() = runtime::kSelectRecord;
      quarn::SELECTVIEWXRRATE(ratePeriod_);
      // A lookup left without a choice keeps the rate period and its rates as they were.
      if (runtime::GlobalResponse() == runtime::kRequestCompleted) {
        ratePeriod_ = quarn::PXX3().XRPeriod;
        TakeRatePeriod();
      }
      w.Display();
      return kBenign;
    }
    if (field == w.Equate("?GLO:DATE")) {
      int taken = TakeInvoiceDate();
      w.Display();
      if (taken != kBenign) return taken;
    }
  }
  // The supplier's rule runs in the accept-all pass too.
  if (field == w.Equate("?LOC:SUPPID")) {
    int taken = TakeSupplier();
    w.Display();
    if (taken != kBenign) return taken;
  }
  // The base class handles the field first, and the rules below run only if it reports nothing and
  // the window is still open.
  int result = DialogWindow::TakeAccepted();
  if (result != kBenign || w.AcceptAll() || !w.IsOpen()) return result;
  if (field == w.Equate("?LOC:CURRENCYID"))
    TakeCurrency();
  else if (field == w.Equate("?LOC:RPTRTYPESTR"))
    TakeType();
  else if (field == w.Equate("?LOC:TAXCALC"))
    TakeTaxCalculation();
  else if (field == w.Equate("?LOC:DATE"))
    result = TakeFromDate();
  else if (field == w.Equate("?LOC:DATE2"))
    result = TakeToDate();
  else if (field == w.Equate("?LOC:USEPROJECT"))
    ApplyTypeFilter();
  else if (field == w.Equate(rules_.invoiceNo))
    TakeInvoiceNo();
  w.Display();
  return result;
}

int InvoicingCriteria::OpenedDialog() {
  taxCalc_ = "E";
  invoiceNo_ = "";
  clearEntity_ = static_cast<core::SHORT>(std::atoi(
      std::string(core::Trim(quarn::GETCONFIG("UseClearEntityOnTRType_", "G", "G", "0"))).c_str()));
  // ReadListPeriod leaves the period in the shared PXP record, from which the dates are taken;
  // without a period the dates are not set here.
  if (ReadListPeriod().found) {
    const quarn::PXPeriod& period = quarn::PXP();
    core::Date today = core::Date::Today();
    // Today is held within the period: for 1 to 31 March, 20 March stays, 5 April gives 31 March
    // and 10 February gives 1 March. The invoice date starts equal to the To date, which satisfies
    // the rule that it may not precede it.
    date2_ = today < period.StartDate ? period.StartDate
                                      : (today > period.EndDate ? period.EndDate : today);
    date1_ = period.StartDate;
    quarn::GLO_Date() = date2_;
    lastGoodDate_ = date2_;
  }
  useProject_ = 0;
  OpenedCriteria();
  // Must follow the reading of clearEntity_ and the reset of useProject_, since both are written
  // into the filter.
  ApplyTypeFilter();
  Window().Display();
  return kBenign;
}

// Stops at the first value that fails and moves the focus to its control. A rate of 0 counts as
// missing, so a currency without a rate blocks the run at the rate period field; CheckBatch is
// asked only when all of these pass.
int InvoicingCriteria::CheckValues() {
  if (date1_.IsEmpty()) return Refuse("?LOC:DATE");
  if (date2_.IsEmpty()) return Refuse("?LOC:DATE2");
  if (supplier_.IsBlank()) return Refuse("?LOC:SUPPID");
  if (currency_.IsBlank()) return Refuse("?LOC:CURRENCYID");
  if (taxCalc_.IsBlank()) return Refuse("?LOC:TAXCALC");
  if (type_.IsBlank()) return Refuse("?LOC:RPTRTYPESTR");
  if (ratePeriod_ == 0 || standardRate_.Value().IsZero() || currencyRate_.Value().IsZero())
    return Refuse("?LOC:XRPERIOD");
  return CheckBatch();
}

void InvoicingCriteria::DoWork() {
  core::LONG session = quarn::SessionNumbers::DrawRandom(kWorkTable);
  // A session number of 0 means none was drawn, so there is nothing to run, delete or release.
  if (session == 0) return;
  RunSession(session);
  // The session's work rows go before its number is released, so that a later run drawing the same
  // number does not find them.
  quarn::SendStatement("Delete from DBA.APInvoiceToProcess where SessionID=" +
                       std::to_string(session));
  quarn::SessionNumbers::Release(kWorkTable, session);
}

int InvoicingCriteria::Refuse(const char* control) {
  Window().Select(Window().Equate(control));
  return kNotify;
}

int InvoicingCriteria::Refuse(std::string_view control) {
  return Refuse(std::string(control).c_str());
}

// Besides telling whether the type was found, this loads it into the shared RPT1 record that the
// callers then read.
bool InvoicingCriteria::ReadType() {
  return invoice_form::ReadType(type_.View());
}

bool InvoicingCriteria::ManualNumbering() {
  return ReadType() && core::Clip(quarn::RPT1().Numbering.View()) == "1";
}

int InvoicingCriteria::CheckInvoiceNo() {
  if (ManualNumbering() && invoiceNo_.IsBlank()) return Refuse(rules_.invoiceNo);
  return kBenign;
}

// A tax rate period of 0 means none was found. With tax calculation "E" and rate period 7 it
// becomes 7; with "N" it stays 0, as no tax rate is needed.
void InvoicingCriteria::TaxPeriodFallsBack() {
  if (taxRatePeriod_ == 0 && core::Clip(taxCalc_.View()) != "N") taxRatePeriod_ = ratePeriod_;
}

// The login's types of the process's kind at the current site in the project mode;
// unless the entity setting is 1, only types with an entity. Building it clears the type.
void InvoicingCriteria::ApplyTypeFilter() {
  // The entity setting is written in as a number: 1 gives "1 = 1 or ...", which admits every type,
  // while 0 leaves only the test for a filled EntityID. Any other value makes both halves false
  // and empties the list.
  std::string filter = "RPT1:SiteID='" + core::SqlEscape(quarn::GLO_CurrentSiteID().View()) +
                       "' and RPT1:TransCode=" + std::to_string(rules_.transCode) +
                       " and RPU:LoginID='" + core::SqlEscape(quarn::GLO_CurrentLogin().View()) +
                       "' and RPT1:UseProject=" + std::to_string(useProject_ == 1 ? 1 : 0) +
                       " and (" + std::to_string(clearEntity_) + " = 1 or (" +
                       std::to_string(clearEntity_) + "=0 and RPT1:EntityID <> ''))";
  DropList(1).SetFilter(filter);
  DropList(1).ResetQueue();
  // The type chosen before may not be in the rebuilt list, so it must be picked again.
  type_ = "";
  typeDescription_ = "";
}

bool InvoicingCriteria::TypeUsable() {
  const quarn::RPTRType& type = quarn::RPT1();
  // ReadType has to come first in this chain, because the reference shows the new type's fields
  // only after the read.
  return ReadType() && type.TransCode == rules_.transCode &&
         core::Clip(type.SiteID.View()) == core::Clip(quarn::GLO_CurrentSiteID().View());
}

int InvoicingCriteria::TakeInvoiceDate() {
  core::Date date = quarn::GLO_Date();
  if (ReadListPeriod().found) {
    const quarn::PXPeriod& period = quarn::PXP();
    std::string refusal;
    // Both period bounds are allowed, and so is the To date itself: with a period of 1 to 31 March
    // and a To date of 20 March, 20 March passes and 19 March is refused. A refusal puts back the
    // last accepted date.
    if (date < period.StartDate || date > period.EndDate)
      refusal = "Date must be within " + Shown(period.StartDate) + " and " +
                Shown(period.EndDate) + " for this period.";
    else if (date < date2_)
      refusal = std::string(rules_.invoiceBeforeTo) + Shown(date2_);
    if (!refusal.empty()) {
      runtime::Message(refusal, "Warning", runtime::icon::kHand);
      quarn::GLO_Date() = lastGoodDate_;
      return Refuse("?GLO:DATE");
    }
  }
  // The accepted date becomes the one a later refusal returns to. Rate periods are found by date,
  // so a chosen type needs its rates looked up again.
  lastGoodDate_ = date;
  if (!type_.IsBlank()) LookUpRates(true);
  return kBenign;
}

int InvoicingCriteria::TakeSupplier() {
  runtime::Window& w = Window();
  quarn::APS4().SuppID = supplier_.View();
  bool known = ReadByKey(classlib::FileManager::ForFile("APSUPPLIER"), "APS4:KEY1") ==
               classlib::kNoError;
  const quarn::APSupplier& found = quarn::APS4();
  // The group range includes both ends; a supplier outside it is treated exactly like an unknown
  // one.
  if (known && rules_.supplierInGroupRange)
    known = found.GroupA_ID >= Glo_FromSuppGroup() && found.GroupA_ID <= Glo_ToSuppGroup();
  if (!known) {
    supplier_ = "";
    supplierName_ = "";
    // The type stays closed until a valid supplier is entered, when EnableType opens it again.
    w["?LOC:RPTRTYPESTR"].SetDisabled(true);
    return Refuse("?LOC:SUPPID");
  }
  supplierName_.AssignCut(found.SuppName.View().substr(0, 40));
  currency_ = found.CurrencyID.View();
  EnableType();
  return kBenign;
}

// Only ever enables the type field; when a value is missing the field keeps its present state.
void InvoicingCriteria::EnableType() {
  bool ready = !supplier_.IsBlank() && !currency_.IsBlank() && !quarn::GLO_Date().IsEmpty();
  if (ready) Window()["?LOC:RPTRTYPESTR"].SetDisabled(false);
}

void InvoicingCriteria::TakeCurrency() {
  EnableType();
  // The rate period is kept, but the rate belongs to the currency, so it is read again for the new
  // one.
  if (ratePeriod_ != 0) TakeRatePeriod();
}

void InvoicingCriteria::TakeType() {
  if (!TypeUsable()) return;
  const quarn::RPTRType& type = quarn::RPT1();
  runtime::Window& w = Window();
  w["?LOC:ENTITYID"].SetDisabled(clearEntity_ != 1);
  // A type without an entity takes the login's current entity. The user can change the result only
  // when the entity setting is 1.
  entity_ = type.EntityID.IsBlank() ? quarn::GLO_CurrentEntityID().View() : type.EntityID.View();
  taxCalc_ = type.TaxCalc.View();
  bool manual = core::Clip(type.Numbering.View()) == "1";
  w[rules_.invoiceNo].SetHidden(!manual);
  w[rules_.invoiceNoPrompt].SetHidden(!manual);
  TakeNumbering(manual);
  if (!quarn::GLO_Date().IsEmpty()) LookUpRates(rules_.typeTellsMissingPeriod);
}

void InvoicingCriteria::TakeTaxCalculation() {
  // TypeUsable comes last because it also loads the type record from which FindTaxRatePeriod takes
  // the tax rate type.
  if (!type_.IsBlank() && !quarn::GLO_Date().IsEmpty() && TypeUsable()) FindTaxRatePeriod();
}

// Expects RPT1 to hold the chosen type already. The tax rate period is found by the type's own tax
// rate type, so it can differ from ratePeriod_.
void InvoicingCriteria::FindTaxRatePeriod() {
  if (core::Clip(taxCalc_.View()) == "N") {
    taxRatePeriod_ = 0;
    return;
  }
  taxRatePeriod_ =
      RatePeriodHolding("PXXRPeriod", quarn::RPT1().XRTypeTax.View(), quarn::GLO_Date());
  if (rules_.taxPeriodFallsBack) TaxPeriodFallsBack();
}

void InvoicingCriteria::ReadRates() {
  standardRate_ = RateOf(ratePeriod_, quarn::GLO_CCY2().View(), "2nd ");
  currencyRate_ = RateOf(ratePeriod_, currency_.View(), "");
}

// The told flag decides only whether a missing rate period is announced. Either way the rates
// become 0, so old ones cannot pass CheckValues with the new type or date.
void InvoicingCriteria::LookUpRates(bool told) {
  if (!ReadType()) return;
  ratePeriod_ = RatePeriodHolding("PXXRPeriod", quarn::RPT1().XRType.View(), quarn::GLO_Date());
  if (ratePeriod_ == 0) {
    if (told)
      runtime::Message("There is no appropriate Exchange Rate ID for this type.", "Warning",
                       runtime::icon::kAsterisk);
    standardRate_ = core::Decimal();
    currencyRate_ = core::Decimal();
    return;
  }
  ReadRates();
  FindTaxRatePeriod();
}

void InvoicingCriteria::TakeRatePeriod() {
  quarn::PXX3().XRPeriod = ratePeriod_;
  bool found =
      ReadByKey(classlib::FileManager::ForFile("PXXRPERIOD"), "PXX3:KEY1") == classlib::kNoError;
  core::Date date = quarn::GLO_Date();
  // A picked or kept rate period must contain the invoice date, both ends included; otherwise
  // period and rates are cleared and the focus returns to the field.
  if (found && date >= quarn::PXX3().Date1 && date <= quarn::PXX3().Date2) {
    ReadRates();
    return;
  }
  ratePeriod_ = 0;
  standardRate_ = core::Decimal();
  currencyRate_ = core::Decimal();
  Refuse("?LOC:XRPERIOD");
}

int InvoicingCriteria::TakeFromDate() {
  std::string refusal;
  // The period's end is tested first and falls back to the invoice date; only otherwise is the To
  // date the limit. With a To date of 20 March, a From date of 25 March in the period becomes 20
  // March. Both corrections still return a refusal, so the user sees the new value.
  if (ReadListPeriod().found && date1_ > quarn::PXP().EndDate) {
    refusal = std::string(rules_.fromAfterPeriod) + Shown(quarn::PXP().EndDate) + " for this period";
    date1_ = quarn::GLO_Date();
  } else if (!date2_.IsEmpty() && date1_ > date2_) {
    refusal = std::string(rules_.fromAfterTo) + Shown(date2_);
    date1_ = date2_;
  }
  if (refusal.empty()) return kBenign;
  runtime::Message(refusal, "Warning", runtime::icon::kHand);
  return Refuse("?LOC:DATE");
}

int InvoicingCriteria::TakeToDate() {
  if (ReadListPeriod().found && date2_ > quarn::PXP().EndDate) {
    runtime::Message(
        std::string(rules_.toAfterPeriod) + Shown(quarn::PXP().EndDate) + " for this period",
        "Warning", runtime::icon::kHand);
    date2_ = quarn::GLO_Date();
    return Refuse("?LOC:DATE2");
  }
  if (!date1_.IsEmpty() && date2_ < date1_) {
    runtime::Message(std::string(rules_.toBeforeFrom) + Shown(date1_), "Warning",
                     runtime::icon::kHand);
    date2_ = quarn::GLO_Date();
    // The focus goes to the From date here, since either end of the range may be the wrong one.
    return Refuse("?LOC:DATE");
  }
  core::Date invoiceDate = quarn::GLO_Date();
  // Applies only when the rules supply a message for it. Unlike the refusals above it corrects and
  // accepts: with an invoice date of 15 March, a To date of 20 March becomes 15 March.
  if (!rules_.toAfterInvoice.empty() && date2_ > invoiceDate) {
    runtime::Message(std::string(rules_.toAfterInvoice) + Shown(invoiceDate), "Warning",
                     runtime::icon::kHand);
    date2_ = invoiceDate;
  }
  return kBenign;
}

void InvoicingCriteria::TakeInvoiceNo() {
  // Only a number typed under manual numbering is checked against existing transactions. A
  // duplicate is cleared, after which CheckInvoiceNo refuses it as blank.
  if (invoiceNo_.IsBlank() || !ManualNumbering()) return;
  if (quarn::QueryCount("select count(*) from DBA.RPTransHdr where TrNo='" +
                        core::SqlEscape(core::Clip(invoiceNo_.View())) + "'") != 0) {
    runtime::Message("Transaction No already exists", "Warning", runtime::icon::kHand);
    invoiceNo_ = "";
  }
}

}  // namespace torva
