// FAPSUPPLIERBANK: the form of one bank account of the supplier in the APSupplier buffer.
// A new account takes the next number of the supplier's accounts. While the company
// setting APSupplierBank_ref_CABank is 1 the bank is a bank of the cash module, picked by
// its code, whose code the account keeps as its bank name; otherwise the bank name is
// typed.

#include "platform/classlib/FileErrors.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/CString.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/CA.h"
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
using quarn::APS;
using quarn::CAB;

constexpr int kBankLookup = 1;

void SelectCashBank() {
  OpenNeighbour("SELECTAPCABANKS");
}

const FormProfile kProfile{
    .procedure = "fAPSupplierBank",
    .resource = "torva$torva032",
    .table = "APSUPPLIERBANK",
    .files = {"APSUPPLIER", "PXCURRENCY", "CABANKS"},
    .firstField = "?APS:No",
    .history = {{"?APS:No", 7},
                {"?APS:BankName", 8},
                {"?APS:BankAddress", 3},
                {"?APS:AccountHolder", 4},
                {"?APS:AccountNo", 5},
                {"?APS:Remarks", 6}},
    .lookups = {&SelectCashBank},
    .dropLists = {{.control = "?LOC:CurrencyName",
                   .file = "PXCURRENCY",
                   .sortKey = "PXC:KEY1",
                   .fields = {"PXC:Description", "PXC:CurrencyID"},
                   .updates = {{"PXC:CurrencyID", "APS:CurrencyID"}}}},
};

class SupplierBankForm : public FormWindow {
 public:
  SupplierBankForm(const FormProfile& profile, runtime::Window& window)
      : FormWindow(profile, window) {
    window.Bind("LOC:CurrencyName", currencyName_);
    window.Bind("LOC:BankCode", bankCode_);
    window.Bind("LOC:BankDescription", bankDescription_);
  }

  void PrimeFields() override {
    APS().SuppID = quarn::APS4().SuppID.View();
    // The highest number of the supplier's accounts, plus one.
    core::LONG highest = quarn::QueryCount("Select max(No) from dba.APSupplierBank Where SuppID='" +
                                               core::SqlEscape(quarn::APS4().SuppID.View()) + "'",
                                           quarn::SqlFailure::Stop());
    APS().No = static_cast<core::SHORT>(highest + 1);
    FormWindow::PrimeFields();
  }

  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
    if (cashBanks_ && field != 0) {
      if (field == Control("?LOC:BankCode")) {
        if (int result = TakeBankCode(); result != kBenign) return result;
      } else if (field == Control("?LookupBank")) {
        TakeLookupButton();
      }
    }
    return FormWindow::TakeAccepted();
  }

 protected:
  int OpenedForm() override {
    runtime::Window& w = Window();
    APS().SuppID = quarn::APS4().SuppID.View();
    cashBanks_ = quarn::GETCONFIG("APSupplierBank_ref_CABank", "G", "G", "0") == "1";
    w["?APS:BankName"].SetHidden(cashBanks_);
    w["?APS:BankName:Prompt"].SetHidden(cashBanks_);
    for (const char* control :
         {"?LOC:BankCode:Prompt", "?LOC:BankCode", "?LookupBank", "?LOC:BankDescription"}) {
      w[control].SetHidden(!cashBanks_);
    }
    if (cashBanks_ && request != runtime::kInsertRecord) {
      bankCode_ = core::Sub(APS().BankName.View(), 1, 11);
      if (FindBank()) bankDescription_ = CAB().Description.View();
    }
    w.Display();
    return kBenign;
  }

 private:
  // A code longer than the bank codes names no bank.
  bool FindBank() const {
    if (!decltype(quarn::CABANKS::BankID)::Fits(bankCode_.View())) return false;
    CAB().BankID = bankCode_.View();
    return classlib::FileManager::ForFile("CABANKS").TryFetch("KEY1") == classlib::kNoError;
  }

  void TakeBank() {
    APS().BankName = CAB().BankID.View();
    bankCode_ = CAB().BankID.View();
    bankDescription_ = CAB().Description.View();
    Window().Display();
  }

  int TakeBankCode() {
    runtime::Window& w = Window();
    int entry = Control("?LOC:BankCode");
    if (!w.AcceptAll() && !FindBank()) {
      // A code that names no bank goes back to the account's bank.
      bankCode_ = core::Sub(APS().BankName.View(), 1, 11);
      w.Display(entry);
      w.Select(entry);
      return kNotify;
    }
    if (bankCode_.View().empty() && !w.At(entry).Required()) return kBenign;
    if (!FindBank()) {
      if (Run(kBankLookup, runtime::kSelectRecord) != runtime::kRequestCompleted) {
        APS().BankName = "";
        bankDescription_ = "";
        w.Display();
        w.Select(entry);
        return kNotify;
      }
    }
    TakeBank();
    return kBenign;
  }

  void TakeLookupButton() {
    Update();
    CAB().BankID.AssignCut(bankCode_.View());
    if (Run(kBankLookup, runtime::kSelectRecord) == runtime::kRequestCompleted) TakeBank();
    Reset(true);
  }

  bool cashBanks_ = false;
  core::CSTRING<26> currencyName_;
  core::CSTRING<12> bankCode_;
  core::CSTRING<41> bankDescription_;
};

const ExportRegistration kExport("FAPSUPPLIERBANK", "()", &ExportedWindow<&FAPSUPPLIERBANK>);

}  // namespace

void FAPSUPPLIERBANK() {
  classlib::RunWindow<SupplierBankForm>(kProfile);
}

}  // namespace torva
