// FAPINVDISC(read-only): the header discount of the purchase invoice in the RPTransHdr
// buffer, either up to five percentages cascading over the lines' amount after their own
// discounts or a plain amount. Exit stores the header of an open invoice, has the database
// spread the discount over the lines and rebuilds the approval rows; an approved, partly
// approved or void invoice, one in a period closed for A/P, or one the header form shows
// read-only (parameter 1) is shown read-only and nothing is stored.

#include <array>
#include <optional>
#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/GETDETAILAPPROVED.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "server/lines/LineDiscount.h"
#include "torva/frame/DialogWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"
#include "torva/purchase/ApprovalRebuild.h"
#include "torva/purchase/PurchaseWindows.h"

namespace torva {
namespace {

using classlib::FileManager;
using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::RPT;

constexpr size_t kPercents = 5;
const char* const kPercentControls[kPercents] = {"?RPT:DISCPCT", "?RPT:DISCPCT2", "?RPT:DISCPCT3",
                                                 "?RPT:DISCPCT4", "?RPT:DISCPCT5"};
using PercentField = core::DECIMAL<7, 4> quarn::RPTransHdr::*;
constexpr PercentField kPercentFields[kPercents] = {
    &quarn::RPTransHdr::DISCPCT, &quarn::RPTransHdr::DISCPCT2, &quarn::RPTransHdr::DISCPCT3,
    &quarn::RPTransHdr::DISCPCT4, &quarn::RPTransHdr::DISCPCT5};

const DialogProfile kProfile{
    .procedure = "fAPInvDisc",
    .resource = "torva$torva075",
    .files = {"DUMMYTOTALS", "INTRANSHDR", "PXTRTYPE", "RPTRANSHDR", "VSUMRPTRANSDTL",
              "PXPERIOD"},
    .firstField = "?RPT:DISCPCT_",
    .okButton = "?Exit",
    .cancelButton = "",
};

bool Found(std::string_view file, std::string_view key) {
  return ReadByKey(FileManager::ForFile(file), key) == classlib::kNoError;
}

// The A/P status of the current period; a period that cannot be read counts as closed.
core::SHORT CurrentPeriodAPStatus() {
  quarn::PXP() = {};
  quarn::PXP().PeriodID = quarn::GLO_CurrentPeriod();
  return Found("PXPERIOD", "PXP:KEY1") ? quarn::PXP().AP_Status : core::SHORT(1);
}

void ReadLineTotals() {
  quarn::VSUMRP() = {};
  quarn::VSUMRP().SiteID = RPT().SiteID.View();
  quarn::VSUMRP().Sys = RPT().Sys;
  if (!Found("VSUMRPTRANSDTL", "VSUMRP:PK_")) quarn::VSUMRP() = {};
}

class InvoiceDiscountDialog : public DialogWindow {
 public:
  InvoiceDiscountDialog(const DialogProfile& profile, runtime::Window& window,
                        core::SHORT formReadOnly)
      : DialogWindow(profile, window), formReadOnly_(formReadOnly == 1) {}

  int TakeAccepted() override {
    int field = Window().Field();
    bool acceptingAll = Window().AcceptAll();
    int result = DialogWindow::TakeAccepted();
    if (result != kBenign || field == 0) return result;
    if (field == Control("?RPT:DISCPCT_")) {
      ShowModes();
      Window().Display();
      if (!acceptingAll) ClearOtherMode();
      return kBenign;
    }
    if (acceptingAll) return result;
    for (size_t i = 0; i < kPercents; ++i) {
      if (field == Control(kPercentControls[i])) return TakePercent(i);
    }
    if (field == Control("?RPT:DISCAMT") && RPT().DISCAMT.Value() < core::Decimal()) {
      RPT().DISCAMT = 0;
      Window().Display(Control("?RPT:DISCAMT"));
      Window().Select(Control("?RPT:DISCAMT"));
      return kNotify;
    }
    return result;
  }

 protected:
  int OpenedDialog() override {
    core::SHORT status = CurrentPeriodAPStatus();
    locked_ = RPT().Approved == 1 || status == 1 || status == 2 || RPT().Void_ == 1 ||
              formReadOnly_ || PartlyApproved();
    if (locked_) {
      Window()["?RPT:DISCPCT_"].Disable();
      for (const char* control : kPercentControls) Window()[control].SetReadOnly(true);
      Window()["?RPT:DISCAMT"].SetReadOnly(true);
    }
    ReadLineTotals();
    base_ = quarn::VSUMRP().GrossAmt.Value() - quarn::VSUMRP().LineDiscAmt.Value();
    ShowModes();
    Window().Display();
    return kBenign;
  }

  // An open invoice is stored with its discount, which the database spreads over the
  // lines; the approval rows follow the new total.
  void DoWork() override {
    if (locked_ || CurrentPeriodAPStatus() != 0 || RPT().Approved == 1 || PartlyApproved())
      return;
    FileManager& header = FileManager::ForFile("RPTRANSHDR");
    if (header.Update() != classlib::kNoError) return;
    quarn::SendStatement("NoResultCall \"DBA\".RP_InvDisc('" +
                         core::SqlEscape(core::Clip(RPT().SiteID.View())) + "'," +
                         std::to_string(RPT().Sys) + ")");
    ReadByKey(header, "RPT:PK");
    ReadLineTotals();
    RebuildInvoiceApprovals(RPT(), quarn::VSUMRP().NetAmt1.Value());
    Window().Display();
  }

 private:
  static bool PartlyApproved() {
    return quarn::GETDETAILAPPROVED(RPT().SiteID.View(), RPT().Sys, "RP") == 1;
  }

  // The percentages or the amount, whichever the check box chooses, may be typed.
  void ShowModes() {
    bool byPercent = RPT().DISCPCT_ == 1;
    Window()["?GroupPct"].SetDisabled(!byPercent);
    Window()["?RPT:DISCAMT"].SetDisabled(byPercent);
  }

  // The percentages and the amount are alternatives: choosing one clears the other.
  void ClearOtherMode() {
    if (RPT().DISCPCT_ == 1) {
      RPT().DISCAMT = 0;
    } else {
      for (PercentField percent : kPercentFields) RPT().*percent = 0;
    }
    Window().Display();
  }

  // A percentage above 100 is refused and becomes 0; either way the amount is the
  // cascade of the percentages shown.
  int TakePercent(size_t index) {
    core::Decimal percent = (RPT().*kPercentFields[index]).Value();
    std::optional<server::lines::LineMessage> refusal = server::lines::RefuseAboveHundred(percent);
    if (refusal) {
      runtime::Message(refusal->text, server::lines::kCaptionWarning, runtime::icon::kHand);
      RPT().*kPercentFields[index] = percent;
    }
    Cascade();
    if (!refusal) return kBenign;
    Window().Select(Control(kPercentControls[index]));
    return kNotify;
  }

  void Cascade() {
    std::array<core::Decimal, kPercents> percents;
    for (size_t i = 0; i < kPercents; ++i) percents[i] = (RPT().*kPercentFields[i]).Value();
    RPT().DISCAMT = server::lines::CascadeDiscount(base_, percents);
    Window().Display();
  }

  bool formReadOnly_;
  bool locked_ = false;
  core::Decimal base_;
};

const ExportRegistration kExport("FAPINVDISC", "(SHORT)", &ExportedShortWindow<&fAPInvDisc>);

}  // namespace

void fAPInvDisc(core::SHORT formReadOnly) {
  classlib::RunWindow<InvoiceDiscountDialog>(kProfile, formReadOnly);
}

}  // namespace torva
