// APCHANGEPRICE(price, by percent, percent 1 .. 5, discount amount, from receiving): the
// change-price dialog of the invoice line form. It shows the defaults it is given (the
// order's or the line's terms) and edits the price and discounts of the line in the
// RPTransDtl buffer with its own computation; on every close the line is computed again
// and tested against the project's budget: beyond a remaining budget of 0 or more the
// dialog stays open, beyond a negative one the price becomes 0. It stores nothing; the
// line form does.

#include <array>

#include "platform/core/DecimalField.h"
#include "platform/core/Exports.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "server/lines/LineMessage.h"
#include "torva/frame/DialogWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/purchase/LineBudget.h"
#include "torva/purchase/LineCalculation.h"
#include "torva/purchase/PurchaseWindows.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::RPT4;

constexpr size_t kPercents = 5;
const char* const kPercentControls[kPercents] = {"?RPT4:DISCPCT", "?RPT4:DISCPCT2", "?RPT4:DISCPCT3",
                                                 "?RPT4:DISCPCT4", "?RPT4:DISCPCT5"};

const DialogProfile kProfile{
    .procedure = "APChangePrice",
    .resource = "torva$torva105",
    .files = {"RPTRANSDTL", "RPTRANSTAXDTL", "INITEM", "APSUPPLIERTAXGROUP", "INTAXGROUP",
              "INTAXDETAIL", "PXTAXTYPE", "PXPROJECTS"},
    .firstField = "?RPT4:UNITPRICE",
    .okButton = "?EXIT",
    .cancelButton = "",
};

class ChangePriceDialog : public DialogWindow {
 public:
  ChangePriceDialog(const DialogProfile& profile, runtime::Window& window,
                    ChangePriceDefaults defaults)
      : DialogWindow(profile, window) {
    price_ = defaults.unitPrice;
    byPercent_ = defaults.byPercent;
    for (size_t i = 0; i < kPercents; ++i) percents_[i] = defaults.percents[i];
    amount_ = defaults.discountAmount;
    window.Bind("BASE:PRICE", price_);
    window.Bind("BASE:PCT_", byPercent_);
    window.Bind("BASE:PCT1", percents_[0]);
    window.Bind("BASE:PCT2", percents_[1]);
    window.Bind("BASE:PCT3", percents_[2]);
    window.Bind("BASE:PCT4", percents_[3]);
    window.Bind("BASE:PCT5", percents_[4]);
    window.Bind("BASE:PCTAMT", amount_);
  }

  int TakeAccepted() override {
    int field = Window().Field();
    bool acceptingAll = Window().AcceptAll();
    if (field != 0 && !acceptingAll) {
      if (field == Control("?RPT4:UNITPRICE")) {
        LineCalculation::Gross();
        calculation_.ChangedPriceDiscount();
        Window().Display();
      } else if (field == Control("?RPT4:DISCPCT_")) {
        ClearOtherMode();
      }
    }
    int result = DialogWindow::TakeAccepted();
    if (result != kBenign || field == 0) return result;
    if (field == Control("?RPT4:DISCPCT_")) {
      ShowDiscountControls();
      Window().Display();
    }
    if (acceptingAll) return result;
    for (size_t i = 0; i < kPercents; ++i) {
      if (field == Control(kPercentControls[i])) return TakePercent(i);
    }
    return result;
  }

  // The close box closes the dialog as Exit does.
  int TakeCloseEvent() override {
    if (Window().Event() == runtime::event::kCloseWindow && !closing_) {
      if (CheckValues() != kBenign) return kNotify;
      DoWork();
    }
    return DialogWindow::TakeCloseEvent();
  }

 protected:
  int OpenedDialog() override {
    runtime::Window& w = Window();
    const char* picture = quarn::GLO_APPicturePrice() == 4 ? "@n-25.4" : "@n-25.2";
    w["?BASE:PRICE"].SetPicture(picture);
    w["?RPT4:UNITPRICE"].SetPicture(picture);
    w["?RPT4:DISCPCT_"].Enable();
    ShowDiscountControls();
    w.Display();
    return kBenign;
  }

  // The line computed again, then tested against the project's budget.
  int CheckValues() override {
    Window().Update();
    Recompute();
    if (budget_.Refuses()) {
      if (budget_.Remaining() >= core::Decimal()) {
        Window().Select(Control("?RPT4:UNITPRICE"));
        return kNotify;
      }
      RPT4().UnitPrice = 0;
    }
    return kBenign;
  }

  void DoWork() override {
    closing_ = true;
    Recompute();
  }

 private:
  void Recompute() {
    LineCalculation::Gross();
    calculation_.ChangedPriceTax();
  }

  // A change of mode starts the discount of the other mode again from 0.
  void ClearOtherMode() {
    quarn::RPTransDtl& line = RPT4();
    Window().Update(Control("?RPT4:DISCPCT_"));
    if (line.DISCPCT_ == 1) {
      line.DiscAmt = 0;
    } else {
      for (size_t i = 0; i < kPercents; ++i) LineCalculation::ClearPercent(i);
    }
    Window().Display();
  }

  void ShowDiscountControls() {
    bool byPercent = RPT4().DISCPCT_ == 1;
    for (const char* control : kPercentControls) Window()[control].SetDisabled(!byPercent);
    Window()["?RPT4:DISCAMT"].SetDisabled(byPercent);
  }

  int TakePercent(size_t index) {
    if (LineCalculation::Percents()[index] > core::Decimal(100)) {
      runtime::Message("Discount cannot higher than 100", server::lines::kCaptionError,
                       runtime::icon::kHand);
      LineCalculation::ClearPercent(index);
      calculation_.ChangedPriceDiscount();
      Window().Display();
      Window().Select(Control(kPercentControls[index]));
      return kNotify;
    }
    calculation_.ChangedPriceDiscount();
    Window().Display();
    return kBenign;
  }

  LineCalculation calculation_;
  LineBudget budget_;
  bool closing_ = false;
  core::DECIMAL<19, 4> price_;
  core::SHORT byPercent_ = 0;
  std::array<core::DECIMAL<7, 4>, kPercents> percents_{};
  core::DECIMAL<19, 4> amount_;
};

core::ProcedureValue Exported(std::span<const core::ProcedureValue> arguments) {
  auto real = [&](size_t i) { return core::Decimal::FromDouble(core::RealArgument(arguments, i)); };
  ChangePriceDefaults defaults{
      .unitPrice = real(0),
      .byPercent = static_cast<core::SHORT>(core::NumberArgument(arguments, 1)),
      .percents = {real(2), real(3), real(4), real(5), real(6)},
      .discountAmount = real(7),
      .fromReceiving = static_cast<core::SHORT>(core::NumberArgument(arguments, 8))};
  APChangePrice(defaults);
  return {};
}

const ExportRegistration kExport("APCHANGEPRICE",
                                 "(REAL,SHORT,REAL,REAL,REAL,REAL,REAL,REAL,SHORT)", &Exported);

}  // namespace

void APChangePrice(const ChangePriceDefaults& defaults) {
  classlib::RunWindow<ChangePriceDialog>(kProfile, defaults);
}

}  // namespace torva
