// APSETFIXDISCREPANCY: the rounding write-off's settings of the current entity. A typed
// contra account must be an open, ordinary account of the entity in an AP contra-account
// list (else the entry is emptied without a message); OK stores the settings once one
// limit is ticked, a ticked limit is not 0, both types and the contra account are given.

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/GL.h"
#include "platform/records/Record.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"
#include "torva/posting/TaxWindows.h"
#include "torva/posting/WriteOffDialog.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;

const DialogProfile kProfile = WriteOffProfile(
    "APSetFixDiscrepancy", "torva$torva162", "SetWriteoffAP_Rounding",
    "RPT1:Transcode=32 and RPT1:Numbering<>'1' and RPT1:System_=0 and (Loc:ClearEntity=1 or "
    "(Loc:ClearEntity=0 and RPT1:EntityID=Loc:EntityID))",
    "RPT1:Transcode=11 and RPT1:Numbering<>'1' and RPT1:System_=0 and (Loc:ClearEntity=1 or "
    "(Loc:ClearEntity=0 and RPT1:EntityID=Loc:EntityID))");

class WriteOffSettingsForm : public WriteOffDialog {
 public:
  using WriteOffDialog::WriteOffDialog;

  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
    if (!w.AcceptAll() && field == w.Equate("?LookupAccount")) {
      Update();
      quarn::GLC7().Code = code_.View();
      runtime::GlobalRequest() = runtime::kSelectRecord;
      SELECTGLCOA_AP_CURENT(core::Clip(entity_.View()));
      if (runtime::GlobalResponse() == runtime::kRequestCompleted) {
        code_ = quarn::GLC7().Code.View();
        settings_.contraAccount = quarn::GLC7().COAID;
      }
      w.Display();
      return kBenign;
    }
    int result = WriteOffDialog::TakeAccepted();
    if (result == kBenign && !w.AcceptAll() && w.IsOpen() && field == w.Equate("?CODE_"))
      return TakeTypedAccount();
    return result;
  }

 protected:
  int OpenedDialog() override {
    entity_ = quarn::GLO_CurrentEntityID().View();
    Window()["?CodePrompt"].SetText(
        "Contra Account (Entity=" + std::string(core::Clip(entity_.View())) + "):");
    ShowSettings(entity_.View());
    return kBenign;
  }

  int CheckValues() override {
    runtime::Window& w = Window();
    if (RefuseWriteOffLimits(w, settings_) != kBenign) return kNotify;
    if (debitDescription_.IsBlank()) return RefuseAt(w, "?DBTYPEDESC");
    if (creditDescription_.IsBlank()) return RefuseAt(w, "?CRTYPEDESC");
    if (settings_.contraAccount == 0) return RefuseAt(w, "?CODE_");
    quarn::GLCOA& account = quarn::GLC7();
    records::ClearRecord(account);
    account.COAID = settings_.contraAccount;
    if (ReadByKey(classlib::FileManager::ForFile("GLCOA"), "GLC7:KEY1") != classlib::kNoError ||
        core::Clip(account.EntityID.View()) != core::Clip(entity_.View())) {
      ForgetAccount();
      return RefuseAt(w, "?CODE_");
    }
    return kBenign;
  }

  void DoWork() override { settings_.Store(entity_.View(), clearEntity_ == 1); }

 private:
  void ForgetAccount() {
    code_ = "";
    settings_.contraAccount = 0;
    Window().Display();
  }

  // A typed code names an open, ordinary AP contra account of the entity, or is emptied.
  // Entities may use the same codes, so the account is the entity's own of that code.
  int TakeTypedAccount() {
    std::string code = core::SqlEscape(core::Clip(code_.View()));
    core::LONG account = 0;
    if (!code.empty()) {
      account = static_cast<core::LONG>(
          quarn::QueryNumber("select isnull((select min(COAID) from DBA.GLCOA where Code='" + code +
                             "' and EntityID='" + core::SqlEscape(core::Clip(entity_.View())) +
                             "' and isnull(Blocked,0)=0 and SystemAcc_=0),0)")
              .ToInteger());
    }
    if (account != 0 &&
        quarn::QueryCount("select if exists (select 1 from DBA.INRP_ContraAccList where locate "
                          "(Module_, 'AP') > 0 and Code='" +
                          code + "') then 1 else 0 endif") != 1)
      account = 0;
    if (account == 0) {
      ForgetAccount();
      Window().Select(Window().Equate("?CODE_"));
      return kNotify;
    }
    settings_.contraAccount = account;
    return kBenign;
  }
};

const ExportRegistration kExport("APSETFIXDISCREPANCY", "()",
                                 &ExportedWindow<&APSETFIXDISCREPANCY>);

}  // namespace

void APSETFIXDISCREPANCY() {
  classlib::RunWindow<WriteOffSettingsForm>(kProfile);
}

}  // namespace torva
