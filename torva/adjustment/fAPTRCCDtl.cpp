// FAPTRCCDTL: one line of an adjustment's cost-centre split, for the number highlighted
// in the allocation window. The share is typed as a percentage or as an amount, each
// limited to what the number's other lines leave; the other is computed, and the amount
// converted into the two home currencies where the rate period has their rates. A cost
// centre closed since the line was made comes up without its ID, so that the line is not
// stored again on it.

#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/adjustment/CostCentreRates.h"
#include "torva/adjustment/CostCentreWindows.h"
#include "torva/frame/FormWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"
#include "torva/purchase/PurchaseProcedures.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;
using core::Decimal;

// Shown for a refused amount as well as for a refused percentage, since both go through Refuse.
constexpr const char* kOverShare = "Total Percentage is more than 100%";

const FormProfile kProfile{
    .procedure = "fAPTRCCDtl",
    .resource = "torva$torva093",
    .table = "RPTRCCDTL",
    .files = {"GLCOSTCENTER", "PXXRATE", "RPTRANSHDR"},
    .firstField = "?RPT3:CC_ID",
    .cancelButton = "?CANCEL",
    .history = {{"?RPT3:CC_NO", 3},
                {"?RPT3:CC_ID", 4},
                {"?RPT3:PCT_", 5},
                {"?RPT3:PCT", 6},
                {"?RPT3:AMOUNT", 7}},
    .lookups = {&SelectCCID_AP},
};

// Pct_ decides which of the two figures is typed: 1 for the percentage, any other value for the
// amount. OpenedForm fixes the limits once, TakePercentage and TakeAmount test against them, and
// Accepted stores what follows from the figure taken.
class CostCentreLineForm : public FormWindow {
 public:
  CostCentreLineForm(const FormProfile& profile, runtime::Window& window, core::SHORT editFlag)
      : FormWindow(profile, window), editable_(editFlag != 0) {
    window.Bind("CCIDSTR", description_);
  }

  void PrimeFields() override {
    quarn::RPTRCCDtl& line = quarn::RPT3();
    // Pct_ of 0 stands for an amount line, so the percentage is not the figure asked for first.
    line.Pct_ = 0;
    FormWindow::PrimeFields();
  }

  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
    // Tested ahead of the AcceptAll condition, so that OK cannot pass without a cost centre. The
    // ID can be blank because ShowCostCentre emptied it, not just because nothing was typed.
    if (field != 0 && field == Control("?OK") && !Viewing()) {
      Update();
      if (Line().CC_ID.IsBlank()) {
        w.Select(Control("?RPT3:CC_ID"));
        return kNotify;
      }
    }
    // While the window is accepting all its fields these steps are skipped, and the event goes
    // straight to the base class.
    if (field != 0 && !w.AcceptAll()) {
      Update();
      if (field == Control("?RPT3:CC_ID")) {
        ShowCostCentre();
      } else if (field == Control("?RPT3:CC_ID:CL")) {
        // Returns without the base class; the Accepted event posted by the lookup brings the
        // control back through this method as ?RPT3:CC_ID.
        LookUpCostCentre();
        return kBenign;
      } else if (field == Control("?RPT3:PCT_")) {
        ShowEntryMode(true);
      } else if (field == Control("?RPT3:PCT")) {
        if (TakePercentage() != kBenign) return kNotify;
      } else if (field == Control("?RPT3:AMOUNT")) {
        if (TakeAmount() != kBenign) return kNotify;
      }
    }
    return FormWindow::TakeAccepted();
  }

 protected:
  // Reads the document in RPT, the totals in VSU5 and the number in vCC as they stand, so the
  // caller must have filled all three for the same document and number.
  int OpenedForm() override {
    runtime::Window& w = Window();
    quarn::RPTRCCDtl& line = Line();
    const quarn::RPTransHdr& document = quarn::RPT();
    const quarn::vSumRPCCDtl& sum = quarn::VSU5();
    line.SiteID = document.SiteID;
    line.Sys = document.Sys;
    line.CC_No = quarn::vCC().cc_no;
    remainingPct_ = Decimal(100) - sum.Pct.Value();
    remainingAmount_ = document.Taxable.Value() - sum.Amount.Value();
    // An existing line is already part of the totals, so its own share is given back. With 85 %
    // allotted and 25 % of that on this line, 15 + 25 = 40 % may be entered. A new line has no
    // share to return.
    if (request != runtime::kInsertRecord) {
      remainingPct_ += line.Pct.Value();
      remainingAmount_ += line.Amount.Value();
      previousPct_ = line.Pct.Value();
      previousAmount_ = line.Amount.Value();
    }
    ShowEntryMode(request == runtime::kInsertRecord || request == runtime::kChangeRecord);
    // The edit flag matters only for a change: with 0 the line can be looked at but not confirmed.
    if (request == runtime::kChangeRecord && !editable_) w["?OK"].Disable();
    ShowCostCentre();
    return kBenign;
  }

  // The caption tells the request as every form's does, and which line it is about.
  void Ask() override {
    if (request == runtime::kInsertRecord) {
      Window().SetCaption("Record Will Be Added  (New)");
    } else if (request == runtime::kChangeRecord) {
      Window().SetCaption("Record Will Be Changed  (" + std::to_string(Line().CC_No) + ")");
    } else {
      return FormWindow::Ask();
    }
    // Goes past FormWindow's Ask, which the remaining requests use, straight to the one of its
    // base.
    ModuleWindow::Ask();
  }

 private:
  static quarn::RPTRCCDtl& Line() { return quarn::RPT3(); }

  // A percentage line takes its percentage, an amount line its amount; the prompt and
  // entry of the percentage show only on a percentage line.
  void ShowEntryMode(bool showPercentage) {
    runtime::Window& w = Window();
    // Exactly one of the two entries is enabled at a time, so the computed figure cannot be typed
    // over.
    bool byPercentage = Line().Pct_ == 1;
    w["?RPT3:PCT"].SetDisabled(!byPercentage);
    w["?RPT3:AMOUNT"].SetDisabled(byPercentage);
    if (showPercentage) {
      w["?RPT3:PCT:PROMPT"].SetHidden(!byPercentage);
      w["?RPT3:PCT"].SetHidden(!byPercentage);
    }
    w.Display();
  }

  void ShowCostCentre() {
    quarn::GLCostCenter& centre = quarn::GLC8();
    records::ClearRecord(centre);
    centre.CC_No = Line().CC_No;
    centre.CC_ID = Line().CC_ID.View();
    // The blank test comes first and saves the read. A blank ID, one not on file and a closed
    // centre all end in the same branch, which empties both the description and the ID.
    if (!Line().CC_ID.IsBlank() &&
        ReadByKey(classlib::FileManager::ForFile("GLCOSTCENTER"), "GLC8:KEY1") ==
            classlib::kNoError &&
        centre.Closed == 0) {
      description_ = centre.Description.View();
    } else {
      description_ = "";
      Line().CC_ID = "";
    }
    Window().Display();
  }

  void LookUpCostCentre() {
    // The event waits in the queue until the selection is over, so ShowCostCentre then checks the
    // chosen ID. It is posted even when nothing is chosen, which reads GLC8 again for the ID still
    // on the line.
    Window().Post(runtime::event::kAccepted, Control("?RPT3:CC_ID"));
    quarn::GLCostCenter& centre = quarn::GLC8();
    centre.CC_No = Line().CC_No;
    centre.CC_ID = Line().CC_ID.View();
    if (Run(1, runtime::kSelectRecord) == runtime::kRequestCompleted) {
      Line().CC_No = centre.CC_No;
      Line().CC_ID = centre.CC_ID.View();
    }
    Window().Display();
  }

  // The restore argument is a plain function pointer, so the lambdas passed in can capture nothing
  // and reach the record through the static Line().
  int Refuse(const char* control, void (*restore)(const Decimal&), const Decimal& previous) {
    runtime::Message(kOverShare, "Warning", runtime::icon::kAsterisk);
    restore(previous);
    Window().Display();
    Window().Select(Control(control));
    return kNotify;
  }

  int TakePercentage() {
    quarn::RPTRCCDtl& line = Line();
    if (line.Pct_ != 1) return kBenign;
    if (line.Pct.Value() > remainingPct_) {
      return Refuse(
          "?RPT3:PCT", [](const Decimal& pct) { Line().Pct = pct; }, previousPct_);
    }
    // 12.5 % of a taxable amount of 2000 gives 250.
    line.Amount = line.Pct.Value() / Decimal(100) * quarn::RPT().Taxable.Value();
    Accepted();
    return kBenign;
  }

  int TakeAmount() {
    quarn::RPTRCCDtl& line = Line();
    // Sizes are compared, so that a negative document has a limit too: with -150 left, -160 is
    // refused and -150 is taken.
    if (line.Amount.Value().Abs() > remainingAmount_.Abs()) {
      return Refuse(
          "?RPT3:AMOUNT", [](const Decimal& amount) { Line().Amount = amount; }, previousAmount_);
    }
    const Decimal taxable = quarn::RPT().Taxable.Value();
    // The reverse of the percentage step: 250 of 2000 gives 12.5. A taxable amount of zero gives 0
    // % instead of a division by zero.
    line.Pct = taxable.IsZero() ? Decimal() : line.Amount.Value() / taxable * Decimal(100);
    Accepted();
    return kBenign;
  }

  // The share taken: its home-currency amounts, and the values a later refusal returns to.
  void Accepted() {
    quarn::RPTRCCDtl& line = Line();
    const quarn::RPTransHdr& document = quarn::RPT();
    if (HomeRate(document.CurrencyID.View())) {
      line.Amount1 = INGETCONVCURR2_AP(document.XRPeriod, document.CurrencyID.View(),
                                       quarn::GLO_CCY1().View(), line.Amount.Value());
    }
    if (HomeRate(quarn::GLO_CCY2().View())) {
      line.Amount2 = INGETCONVCURR2_AP(document.XRPeriod, document.CurrencyID.View(),
                                       quarn::GLO_CCY2().View(), line.Amount.Value());
    }
    // Both figures are kept, whichever was typed. A refusal puts back only the typed one, and the
    // other still matches it because it is computed only after the limit has been passed.
    previousPct_ = line.Pct.Value();
    previousAmount_ = line.Amount.Value();
    Window().Display();
  }

  const bool editable_;
  core::CSTRING<41> description_;
  // What this line may take at most, its own stored share included. Set at opening and not lowered
  // while figures are typed.
  Decimal remainingPct_, remainingAmount_;
  Decimal previousPct_, previousAmount_;
};

const ExportRegistration kExport("FAPTRCCDTL", "(SHORT)", &ExportedShortWindow<&fAPTRCCDtl>);

}  // namespace

void fAPTRCCDtl(core::SHORT editFlag) {
  classlib::RunWindow<CostCentreLineForm>(kProfile, editFlag);
}

}  // namespace torva
