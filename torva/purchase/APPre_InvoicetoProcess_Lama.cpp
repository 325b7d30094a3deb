// APPRE_INVOICETOPROCESS_LAMA: the older invoicing process's criteria. The user gives the
// receiving dates, one supplier, currency, tax calculation and type (a type numbered by
// hand too, with the number of its one invoice), the invoice date and the rates; OK draws
// a session number, has the database fill the session with the supplier's receivings,
// opens their list and deletes the session's rows when the list closes.

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/core/Picture.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SessionNumbers.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/quarn/windows/QuarnWindows.h"
#include "platform/records/Record.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DialogWindow.h"
#include "torva/frame/DropLists.h"
#include "torva/frame/ListState.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"
#include "torva/purchase/InvoiceFormSupport.h"
#include "torva/purchase/InvoicingSession.h"
#include "torva/purchase/InvoicingWindows.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;

constexpr const char* kWorkTable = "APInvoiceToProcess";
constexpr size_t kInvoiceDate = 1;

const DialogProfile kProfile{
    .procedure = "APPre_InvoicetoProcess_Lama",
    .resource = "torva$torva086",
    .rights = {.key = "APPre_InvoicetoProcess",
               .rights = {{kInvoiceDate,
                           "Invoice_Date",
                           {"?GLO:DATE"},
                           accesslib::RightEffect::ReadOnly}}},
    .files = {"DUMMYTOTALS", "APINVOICETOPROCESS", "APSUPPLIER", "PXPERIOD", "PXXRPERIOD",
              "RPTRTYPE", "RPTRANSHDR"},
    .firstField = "?LOC:DATE",
    .okButton = "?OKBUTTON",
    .cancelButton = "?CANCELBUTTON",
    .dropLists = {CurrencyDropList("?LOC:CURRENCYID", "LOC:CURRENCYID"),
                  LoginTypeDropList(
                      "?LOC:RPTRTYPESTR", "",
                      {{"RPT1:Description", "LOC:RPTRTYPESTR"}, {"RPU:TrType", "LOC:RPTRTYPE"}},
                      TypeShown::Description),
                  {.control = "?LOC:ENTITYID",
                   .file = "LOGINENTITIES",
                   .sortKey = "LGE:PK",
                   .filter = "LGE:LoginID = Glo:CurrentLogin",
                   .fields = {"LGE:EntityID"},
                   .updates = {{"LGE:EntityID", "LOC:ENTITYID"}}}},
    .countsWindow = true};

std::string Shown(core::Date date) {
  return core::Format(date, "@d6-");
}

class OlderInvoicingCriteria : public DialogWindow {
 public:
  OlderInvoicingCriteria(const DialogProfile& profile, runtime::Window& window)
      : DialogWindow(profile, window) {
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
    window.Bind("LOC:TRNO", invoiceNo_);
    window.Bind("RETURN_", withReturns_);
    BindName("Glo:CurrentLogin", &quarn::GLO_CurrentLogin());
    BindName("Loc:ClearEntity", &clearEntity_);
  }

  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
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
    else if (field == w.Equate("?LOC:TRNO"))
      TakeInvoiceNo();
    w.Display();
    return result;
  }

 protected:
  int OpenedDialog() override {
    taxCalc_ = "E";
    invoiceNo_ = "";
    clearEntity_ = static_cast<core::SHORT>(std::atoi(
        std::string(core::Trim(quarn::GETCONFIG("UseClearEntityOnTRType_", "G", "G", "0")))
            .c_str()));
    if (ReadListPeriod().found) {
      const quarn::PXPeriod& period = quarn::PXP();
      core::Date today = core::Date::Today();
      date2_ = today < period.StartDate ? period.StartDate
                                        : (today > period.EndDate ? period.EndDate : today);
      date1_ = period.StartDate;
      quarn::GLO_Date() = date2_;
      lastGoodDate_ = date2_;
    }
    useProject_ = 0;
    ApplyTypeFilter();
    Window().Display();
    return kBenign;
  }

  int CheckValues() override {
    if (date1_.IsEmpty()) return Refuse("?LOC:DATE");
    if (date2_.IsEmpty()) return Refuse("?LOC:DATE2");
    if (supplier_.IsBlank()) return Refuse("?LOC:SUPPID");
    if (currency_.IsBlank()) return Refuse("?LOC:CURRENCYID");
    if (taxCalc_.IsBlank()) return Refuse("?LOC:TAXCALC");
    if (type_.IsBlank()) return Refuse("?LOC:RPTRTYPESTR");
    if (ratePeriod_ == 0 || standardRate_.Value().IsZero() || currencyRate_.Value().IsZero())
      return Refuse("?LOC:XRPERIOD");
    if (taxRatePeriod_ == 0 && core::Clip(taxCalc_.View()) != "N") taxRatePeriod_ = ratePeriod_;
    core::Date invoiceDate = quarn::GLO_Date();
    if (invoiceDate < date2_) {
      runtime::Message(
          "Invoice Date must be greater than or equal with To Receiving Date : " + Shown(date2_),
          "Warning", runtime::icon::kHand);
      return Refuse("?GLO:DATE");
    }
    if (ManualNumbering()) {
      if (invoiceNo_.IsBlank()) return Refuse("?LOC:TRNO");
    } else {
      invoiceNo_ = "";
    }
    return kBenign;
  }

  void DoWork() override {
    core::LONG session = quarn::SessionNumbers::DrawRandom(kWorkTable);
    if (session == 0) return;
    quarn::SendStatement(quarn::SqlCall("NoResultCall DBA.APInvoiceToProcess")
                             .Number(static_cast<long long>(session))
                             .Text(quarn::GLO_CurrentSiteID().View())
                             .Date(date1_)
                             .Date(date2_)
                             .Text(core::Clip(supplier_.View()))
                             .Text(taxCalc_.View())
                             .Text(currency_.View())
                             .Number(static_cast<long long>(useProject_ == 1 ? 1 : 0))
                             .Text(entity_.View())
                             .Number(static_cast<long long>(withReturns_ == 1 ? 1 : 0))
                             .Str());
    TAPINVOICETOPROCESS(session, quarn::GLO_Date(), core::Clip(type_.View()), ratePeriod_,
                        taxRatePeriod_, entity_.View(), currency_.View(), withReturns_,
                        core::Clip(invoiceNo_.View()));
    quarn::SendStatement("Delete from DBA.APInvoiceToProcess where SessionID=" +
                         std::to_string(session));
    quarn::SessionNumbers::Release(kWorkTable, session);
  }

 private:
  int Refuse(const char* control) {
    Window().Select(Window().Equate(control));
    return kNotify;
  }

  bool ReadType() { return invoice_form::ReadType(type_.View()); }

  bool ManualNumbering() { return ReadType() && core::Clip(quarn::RPT1().Numbering.View()) == "1"; }

  // The login's purchase invoice types of the current site in the project mode; unless
  // the entity setting is 1, only types with an entity. Building it clears the type.
  void ApplyTypeFilter() {
    std::string filter = "RPT1:SiteID='" + core::SqlEscape(quarn::GLO_CurrentSiteID().View()) +
                         "' and RPT1:TransCode=1 and RPU:LoginID='" +
                         core::SqlEscape(quarn::GLO_CurrentLogin().View()) +
                         "' and RPT1:UseProject=" + std::to_string(useProject_ == 1 ? 1 : 0) +
                         " and (" + std::to_string(clearEntity_) + " = 1 or (" +
                         std::to_string(clearEntity_) + "=0 and RPT1:EntityID <> ''))";
    DropList(1).SetFilter(filter);
    DropList(1).ResetQueue();
    type_ = "";
    typeDescription_ = "";
  }

  bool TypeUsable() {
    const quarn::RPTRType& type = quarn::RPT1();
    return ReadType() && type.TransCode == 1 &&
           core::Clip(type.SiteID.View()) == core::Clip(quarn::GLO_CurrentSiteID().View());
  }

  int TakeInvoiceDate() {
    core::Date date = quarn::GLO_Date();
    if (ReadListPeriod().found) {
      const quarn::PXPeriod& period = quarn::PXP();
      std::string refusal;
      if (date < period.StartDate || date > period.EndDate)
        refusal = "Date must be within " + Shown(period.StartDate) + " and " +
                  Shown(period.EndDate) + " for this period.";
      else if (date < date2_)
        refusal =
            "Invoice Date must be greater than or equal with To Receiving Date : " + Shown(date2_);
      if (!refusal.empty()) {
        runtime::Message(refusal, "Warning", runtime::icon::kHand);
        quarn::GLO_Date() = lastGoodDate_;
        return Refuse("?GLO:DATE");
      }
    }
    lastGoodDate_ = date;
    if (!type_.IsBlank()) LookUpRates(true);
    return kBenign;
  }

  int TakeSupplier() {
    runtime::Window& w = Window();
    quarn::APS4().SuppID = supplier_.View();
    if (ReadByKey(classlib::FileManager::ForFile("APSUPPLIER"), "APS4:KEY1") !=
        classlib::kNoError) {
      supplier_ = "";
      supplierName_ = "";
      w["?LOC:RPTRTYPESTR"].SetDisabled(true);
      return Refuse("?LOC:SUPPID");
    }
    supplierName_.AssignCut(quarn::APS4().SuppName.View().substr(0, 40));
    currency_ = quarn::APS4().CurrencyID.View();
    EnableType();
    return kBenign;
  }

  void EnableType() {
    bool ready = !supplier_.IsBlank() && !currency_.IsBlank() && !quarn::GLO_Date().IsEmpty();
    if (ready) Window()["?LOC:RPTRTYPESTR"].SetDisabled(false);
  }

  void TakeCurrency() {
    EnableType();
    if (ratePeriod_ != 0) TakeRatePeriod();
  }

  void TakeType() {
    if (!TypeUsable()) return;
    const quarn::RPTRType& type = quarn::RPT1();
    runtime::Window& w = Window();
    w["?LOC:ENTITYID"].SetDisabled(clearEntity_ != 1);
    entity_ = type.EntityID.IsBlank() ? quarn::GLO_CurrentEntityID().View() : type.EntityID.View();
    taxCalc_ = type.TaxCalc.View();
    bool manual = core::Clip(type.Numbering.View()) == "1";
    if (!manual) invoiceNo_ = "";
    w["?LOC:TRNO"].SetHidden(!manual);
    w["?LOC:TRNO:Prompt"].SetHidden(!manual);
    if (!quarn::GLO_Date().IsEmpty()) LookUpRates(false);
  }

  void TakeTaxCalculation() {
    if (!type_.IsBlank() && !quarn::GLO_Date().IsEmpty() && TypeUsable()) FindTaxRatePeriod();
  }

  void FindTaxRatePeriod() {
    if (core::Clip(taxCalc_.View()) == "N") {
      taxRatePeriod_ = 0;
      return;
    }
    taxRatePeriod_ =
        RatePeriodHolding("PXXRPeriod", quarn::RPT1().XRTypeTax.View(), quarn::GLO_Date());
    if (taxRatePeriod_ == 0) taxRatePeriod_ = ratePeriod_;
  }

  // The rate of the currency against the home currency in the period; 0 with the warning
  // when the period has no rate for it.
  static core::Decimal RateOf(core::LONG period, std::string_view currency, const char* which) {
    std::string rate =
        quarn::QueryText("select Rate from DBA.PXXRate where XRPeriod = " + std::to_string(period) +
                         " and Ccy1 = '" + core::SqlEscape(quarn::GLO_CCY1().View()) +
                         "' and Ccy2 = '" + core::SqlEscape(currency) + "'");
    if (core::Trim(rate).empty()) {
      runtime::Message(std::string("WARNING: ") + which +
                           "Currency Rate for Exchange Rate Period = " + std::to_string(period) +
                           " had not been set",
                       "Warning", runtime::icon::kAsterisk);
      return {};
    }
    return core::Decimal::Parse(core::Trim(rate)).value_or(core::Decimal()).Round(4);
  }

  void ReadRates() {
    standardRate_ = RateOf(ratePeriod_, quarn::GLO_CCY2().View(), "2nd ");
    currencyRate_ = RateOf(ratePeriod_, currency_.View(), "");
  }

  void LookUpRates(bool told) {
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

  void TakeRatePeriod() {
    quarn::PXX3().XRPeriod = ratePeriod_;
    bool found =
        ReadByKey(classlib::FileManager::ForFile("PXXRPERIOD"), "PXX3:KEY1") == classlib::kNoError;
    core::Date date = quarn::GLO_Date();
    if (found && date >= quarn::PXX3().Date1 && date <= quarn::PXX3().Date2) {
      ReadRates();
      return;
    }
    ratePeriod_ = 0;
    standardRate_ = core::Decimal();
    currencyRate_ = core::Decimal();
    Refuse("?LOC:XRPERIOD");
  }

  int TakeFromDate() {
    std::string refusal;
    if (ReadListPeriod().found && date1_ > quarn::PXP().EndDate) {
      refusal = "From Receiving Date must be less than or equal with " +
                Shown(quarn::PXP().EndDate) + " for this period";
      date1_ = quarn::GLO_Date();
    } else if (!date2_.IsEmpty() && date1_ > date2_) {
      refusal = "From Receiving Date must be less than or equal with To Receiving Date : " +
                Shown(date2_);
      date1_ = date2_;
    }
    if (refusal.empty()) return kBenign;
    runtime::Message(refusal, "Warning", runtime::icon::kHand);
    return Refuse("?LOC:DATE");
  }

  int TakeToDate() {
    if (ReadListPeriod().found && date2_ > quarn::PXP().EndDate) {
      runtime::Message("Date must be less than or equal with " + Shown(quarn::PXP().EndDate) +
                           " for this period",
                       "Warning", runtime::icon::kHand);
      date2_ = quarn::GLO_Date();
      return Refuse("?LOC:DATE2");
    }
    if (!date1_.IsEmpty() && date2_ < date1_) {
      runtime::Message(
          "To Receiving Date must be greater than or equal with From Receiving Date : " +
              Shown(date1_),
          "Warning", runtime::icon::kHand);
      date2_ = quarn::GLO_Date();
      return Refuse("?LOC:DATE");
    }
    return kBenign;
  }

  void TakeInvoiceNo() {
    if (invoiceNo_.IsBlank() || !ManualNumbering()) return;
    if (quarn::QueryCount("select count(*) from DBA.RPTransHdr where TrNo='" +
                          core::SqlEscape(core::Clip(invoiceNo_.View())) + "'") != 0) {
      runtime::Message("Transaction No already exists", "Warning", runtime::icon::kHand);
      invoiceNo_ = "";
    }
  }

  core::SHORT useProject_ = 0, withReturns_ = 0, clearEntity_ = 0;
  core::DATE date1_, date2_, lastGoodDate_;
  core::CSTRING<11> supplier_;
  core::STRING<40> supplierName_;
  core::STRING<3> currency_;
  core::CSTRING<41> typeDescription_;
  core::STRING<5> type_;
  core::STRING<1> taxCalc_;
  core::CSTRING<11> entity_;
  core::LONG ratePeriod_ = 0, taxRatePeriod_ = 0;
  core::PDECIMAL<19, 4> standardRate_, currencyRate_;
  core::CSTRING<16> invoiceNo_;
};

const ExportRegistration kExport("APPRE_INVOICETOPROCESS_LAMA", "()",
                                 &ExportedWindow<&APPRE_INVOICETOPROCESS_LAMA>);

}  // namespace

void APPRE_INVOICETOPROCESS_LAMA() {
  classlib::RunWindow<OlderInvoicingCriteria>(kProfile);
}

}  // namespace torva
