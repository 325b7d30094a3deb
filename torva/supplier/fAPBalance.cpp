// FAPBALANCE: the form of one period balance of a supplier, with the ending payable, the
// cheque, VAT and advance balances and the net balance worked out on screen from the
// row's figures. A new row belongs to the supplier in the APSupplier buffer, in the
// login's current period and entity; a row changed or viewed keeps its own supplier,
// period and entity. A period that does not exist opens the period lookup.

#include "platform/classlib/FileErrors.h"
#include "platform/classlib/FileManager.h"
#include "platform/classlib/WindowResizeClass.h"
#include "platform/core/FieldTypes.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/PX.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/FormWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/NeighbourWindow.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::APB;

constexpr int kPeriodLookup = 1;

void SelectPeriod() {
  OpenNeighbour("SELECTPXPERIOD_AP");
}

const FormProfile kProfile{
    .procedure = "fAPBalance",
    .resource = "torva$torva033",
    .table = "APBALANCE",
    .files = {"APSUPPLIER", "PXPERIOD"},
    .firstField = "?APB:PeriodID",
    // Every field but the supplier.
    .history = {{"?APB:PeriodID", 2},
                {"?APB:EntityID", 3},
                {"?APB:Beginning", 4},
                {"?APB:Purchase", 5},
                {"?APB:Purch_Return", 6},
                {"?APB:Payment", 7},
                {"?APB:DB_Adjust", 8},
                {"?APB:CR_Adjust", 9},
                {"?APB:Checks_Rcv", 10},
                {"?APB:Checks_Begin", 11},
                {"?APB:Checks_Clear", 12},
                {"?APB:Adv_Begin", 13},
                {"?APB:Adv_DB", 14},
                {"?APB:Adv_CR", 15},
                {"?APB:VAT_Begin", 16},
                {"?APB:VAT_DB", 17},
                {"?APB:VAT_CR", 18}},
    .lookups = {&SelectPeriod},
};

class BalanceForm : public FormWindow {
 public:
  BalanceForm(const FormProfile& profile, runtime::Window& window) : FormWindow(profile, window) {
    window.Bind("LOC:Ending", ending_);
    window.Bind("LOC:ChecksBalance", checks_);
    window.Bind("LOC:VATBalance", vat_);
    window.Bind("LOC:AdvanceBalance", advance_);
    window.Bind("LOC:NetBalance", net_);
  }

  void Update() override {
    FormWindow::Update();
    Recompute();
  }

  void Reset(bool force) override {
    if (!Window().AcceptAll()) Recompute();
    FormWindow::Reset(force);
  }

  int TakeAccepted() override {
    int field = Window().Field();
    if (field != 0 && field == Control("?APB:PeriodID")) {
      if (int result = TakePeriod(); result != kBenign) return result;
    }
    return FormWindow::TakeAccepted();
  }

 protected:
  int OpenedForm() override {
    if (request == runtime::kInsertRecord) {
      APB().SuppID = quarn::APS4().SuppID.View();
      APB().PeriodID = quarn::GLO_CurrentPeriod();
      APB().EntityID = quarn::GLO_CurrentEntityID().View();
    }
    resizer_.Init(Window(), classlib::WindowResizeClass::kResize, 1, 0);
    AddItem(resizer_);
    Recompute();
    Window().Display();
    return kBenign;
  }

 private:
  static bool PeriodExists(core::LONG period) {
    quarn::PXP().PeriodID = period;
    return classlib::FileManager::ForFile("PXPERIOD").TryFetch("KEY1") == classlib::kNoError;
  }

  int TakePeriod() {
    runtime::Window& w = Window();
    int field = Control("?APB:PeriodID");
    if (!PeriodExists(APB().PeriodID)) {
      if (Run(kPeriodLookup, runtime::kSelectRecord) != runtime::kRequestCompleted) {
        w.Select(field);
        return kNotify;
      }
      APB().PeriodID = quarn::PXP().PeriodID;
    }
    Reset(false);
    // A period chosen in the lookup is one the books hold; anything else is refused here.
    if (!PeriodExists(APB().PeriodID)) {
      w.Select(field);
      return kNotify;
    }
    return kBenign;
  }

  // The figures of the row: the payable's ending, the side balances and the net of all.
  void Recompute() {
    const quarn::APBalance& b = APB();
    core::Decimal ending = b.Beginning.Value() -
                           (b.Purch_Return.Value() + b.Payment.Value() + b.DB_Adjust.Value()) +
                           (b.Purchase.Value() + b.CR_Adjust.Value());
    core::Decimal checks = b.Checks_Begin.Value() + b.Checks_Rcv.Value() - b.Checks_Clear.Value();
    core::Decimal vat = b.VAT_Begin.Value() - b.VAT_DB.Value() + b.VAT_CR.Value();
    core::Decimal advance = b.Adv_Begin.Value() + b.Adv_DB.Value() - b.Adv_CR.Value();
    ending_ = ending;
    checks_ = checks;
    vat_ = vat;
    advance_ = advance;
    net_ = ending + vat + checks + advance;
  }

  classlib::WindowResizeClass resizer_;
  core::DECIMAL<23, 4> ending_, checks_, vat_, advance_, net_;
};

const ExportRegistration kExport("FAPBALANCE", "()", &ExportedWindow<&FAPBALANCE>);

}  // namespace

void FAPBALANCE() {
  classlib::RunWindow<BalanceForm>(kProfile);
}

}  // namespace torva
