// FAPGLGROUPDTL2: the form of one entity's accounts of an AP G/L integration group, the
// group its caller holds in the APGLGroup buffer. Six of the row's accounts are shown,
// each by its code with the account's description; a code must name an unblocked system
// account (kind 3) of the row's entity, else the account is cleared without a word. The
// entity is chosen first: its drop list is open only while the row has no account, so
// that accounts never belong to another entity than the row's. The row's other accounts
// are carried as they are.

#include <array>

#include "platform/classlib/FileErrors.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/CString.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/GL.h"
#include "platform/runtime/Event.h"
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
using quarn::APG2;
using quarn::GLC7;

constexpr int kAccountLookup = 1;

void SelectGroupAccount() {
  OpenNeighbour("SELECTGLCOA3_AP");
}

const FormProfile kProfile{
    .procedure = "fAPGLGroupDtl2",
    .resource = "torva$torva128",
    .table = "APGLGROUPDTL",
    .files = {"APGLGROUP", "GLCOA", "PXENTITY"},
    .firstField = "?APG2:ID",
    .history = {{"?APG2:ID", 5}},
    .lookups = {&SelectGroupAccount},
    .dropLists = {{.control = "?LOC:EntityName",
                   .file = "PXENTITY",
                   .sortKey = "PXE:KEY1",
                   .fields = {"PXE:Description", "PXE:EntityID"},
                   .updates = {{"PXE:EntityID", "APG2:EntityID"}}}},
};

// One account of the row as the form shows it: its field, the code typed and the
// account's description.
struct ShownAccount {
  core::LONG quarn::APGLGroupDtl::*field;
  const char* name;  // the part of the controls' equates
  // The Unrealized account is tested before its lookup is offered.
  bool testedFirst = false;
  core::CSTRING<101> code = {};
  core::CSTRING<201> description = {};
};

class GroupAccountForm : public FormWindow {
 public:
  GroupAccountForm(const FormProfile& profile, runtime::Window& window)
      : FormWindow(profile, window) {
    window.Bind("LOC:EntityName", entityName_);
    for (ShownAccount& a : accounts_) {
      window.Bind(Use(a, "Code"), a.code);
      window.Bind(Use(a, "Desc"), a.description);
    }
  }

  void PrimeFields() override {
    APG2().ID = quarn::APG().ID.View();
    FormWindow::PrimeFields();
  }

  int TakeEvent() override {
    int result = FormWindow::TakeEvent();
    if (!Window().AcceptAll()) LockEntity();
    return result;
  }

  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
    if (field == 0) return FormWindow::TakeAccepted();
    if (field == Control("?APG2:ID") && !GroupExists()) {
      w.Select(field);
      return kNotify;
    }
    for (ShownAccount& a : accounts_) {
      if (field == Control("?" + Use(a, "Code"))) {
        if (int result = TakeAccountCode(a); result != kBenign) return result;
        return FormWindow::TakeAccepted();
      }
      if (field == Control("?Lookup" + std::string(a.name))) {
        TakeLookupButton(a);
        return FormWindow::TakeAccepted();
      }
    }
    return FormWindow::TakeAccepted();
  }

 protected:
  int OpenedForm() override {
    APG2().ID = quarn::APG().ID.View();
    if (request != runtime::kInsertRecord) {
      for (ShownAccount& a : accounts_) ShowAccount(a);
    }
    LockEntity();
    Window().Display();
    return kBenign;
  }

 private:
  static std::string Use(const ShownAccount& a, const char* part) {
    return std::string("LOC:") + a.name + part;
  }

  bool GroupExists() const {
    quarn::APG().ID = APG2().ID.View();
    return classlib::FileManager::ForFile("APGLGROUP").TryFetch("KEY1") == classlib::kNoError;
  }

  // The stored account's code and description; both blank for an account not found,
  // which keeps its value.
  void ShowAccount(ShownAccount& a) {
    a.code = "";
    a.description = "";
    GLC7().COAID = APG2().*a.field;
    if (GLC7().COAID == 0) return;
    if (classlib::FileManager::ForFile("GLCOA").TryFetch("KEY1") != classlib::kNoError) return;
    a.code = GLC7().Code.View();
    a.description = GLC7().LongDesc.View();
  }

  bool AnyAccountHasCode(const ShownAccount& a) const {
    GLC7().Code = a.code.View();
    return classlib::FileManager::ForFile("GLCOA").TryFetch("Code_") == classlib::kNoError;
  }

  // The account of the code in the row's entity: codes repeat from one entity's chart to
  // the next, so the code alone does not tell the account.
  bool FetchEntityAccount(const ShownAccount& a) const {
    core::LONG coaid = quarn::QueryCount("select COAID from DBA.GLCOA where Code = '" +
                                         core::SqlEscape(a.code.View()) + "' and EntityID = '" +
                                         core::SqlEscape(APG2().EntityID.View()) + "'");
    if (coaid == 0) return false;
    GLC7().COAID = coaid;
    return classlib::FileManager::ForFile("GLCOA").TryFetch("KEY1") == classlib::kNoError;
  }

  // The code of the entry made the row's account, or the account cleared: a blank entry
  // leaves the row without it, a code that names no usable account is refused.
  int TakeCode(ShownAccount& a) {
    runtime::Window& w = Window();
    if (a.code.View().empty()) {
      APG2().*a.field = 0;
      a.description = "";
      w.Display();
      return kBenign;
    }
    if (FetchEntityAccount(a) && GLC7().Blocked == 0 && GLC7().SystemAcc_ == 3) {
      APG2().*a.field = GLC7().COAID;
      a.description = GLC7().LongDesc.View();
      w.Display();
      return kBenign;
    }
    APG2().*a.field = 0;
    a.code = "";
    a.description = "";
    w.Display();
    w.Select(Control("?" + Use(a, "Code")));
    return kNotify;
  }

  int TakeAccountCode(ShownAccount& a) {
    if (a.testedFirst) {
      if (int result = TakeCode(a); result != kBenign) return result;
    }
    if (!a.code.View().empty() && !AnyAccountHasCode(a)) {
      if (Run(kAccountLookup, runtime::kSelectRecord) != runtime::kRequestCompleted) {
        Window().Select(Control("?" + Use(a, "Code")));
        return kNotify;
      }
      a.code = GLC7().Code.View();
    }
    Reset(false);
    return TakeCode(a);
  }

  void TakeLookupButton(ShownAccount& a) {
    Update();
    GLC7().Code = a.code.View();
    if (Run(kAccountLookup, runtime::kSelectRecord) == runtime::kRequestCompleted) {
      a.code = GLC7().Code.View();
    }
    Reset(true);
    if (!Window().AcceptAll()) {
      Window().Post(runtime::event::kAccepted, Control("?" + Use(a, "Code")));
    }
  }

  // The entity may change only while the row has no account (the advance account aside).
  void LockEntity() {
    const quarn::APGLGroupDtl& row = APG2();
    bool noAccount = row.AP_Acc == 0 && row.AP_TempAcc == 0 && row.AP_DeferredPmt == 0 &&
                     row.Purchase_Acc == 0 && row.Purchase_TempAcc == 0 &&
                     row.PurchaseReturn_Acc == 0 && row.PurchaseReturn_TempAcc == 0 &&
                     row.AP_PmtSuspAcc == 0 && row.AP_Unrealized == 0 && row.AP_Realized == 0 &&
                     accounts_[kTaxAccount].code.View().empty();
    Window()["?LOC:EntityName"].SetDisabled(!noAccount);
  }

  static constexpr size_t kTaxAccount = 3;
  std::array<ShownAccount, 6> accounts_ = {{
      {&quarn::APGLGroupDtl::AP_Acc, "APAcc"},
      {&quarn::APGLGroupDtl::AP_TempAcc, "TempAcc"},
      {&quarn::APGLGroupDtl::AP_DeferredPmt, "DeferredPmt"},
      {&quarn::APGLGroupDtl::VAT, "TaxAcc"},
      {&quarn::APGLGroupDtl::AP_Unrealized, "Unrealized", true},
      {&quarn::APGLGroupDtl::AP_Realized, "Realized"},
  }};
  core::CSTRING<51> entityName_;
};

const ExportRegistration kExport("FAPGLGROUPDTL2", "()", &ExportedWindow<&FAPGLGROUPDTL2>);

}  // namespace

void FAPGLGROUPDTL2() {
  classlib::RunWindow<GroupAccountForm>(kProfile);
}

}  // namespace torva
