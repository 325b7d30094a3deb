// POSTBATCH_AP: posts the document in the RPTransHdr buffer into a G/L batch the login
// may post into. Opening warns when the supplier's G/L group lacks the payables account
// (and, for invoices and returns, the tax account) the posting needs; OK refuses a
// document whose number is already a journal number in the ledger, and otherwise has
// the database post it (RP_CreateGL_No). A document that is not of an AP kind, already
// posted or not approved is left as it is. The buffer keeps what it held; the caller
// reads the row again.

#include <string>

#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DialogWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/posting/PostingWindows.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::RPT;

constexpr const char* kBatchList = "?LOC:BatchDescription";

const DialogProfile kProfile{
    .procedure = "PostBatch_ap",
    .resource = "torva$torva062",
    .files = {"APGLGROUPDTL", "APSUPPLIER", "DUMMYTOTALS", "GLBATCHUSERS", "RPTRANSHDR"},
    .firstField = kBatchList,
    .dropLists =
        {{.control = kBatchList,
          .file = "GLBATCHUSERS",
          .sortKey = "GLBU:KEY1",
          .filter = "GLBU:LoginID = GLO:CurrentLogin",
          .fields = {"GLB2:Description", "GLBU:BatchID"},
          .updates = {{"GLB2:Description", "LOC:BatchDescription"},
                      {"GLBU:BatchID", "LOC:BatchID"}},
          .joins = {{.file = "GLBATCH", .key = "GLB2:KEY1", .linkingFields = {"GLBU:BatchID"}}}}},
};

bool IsPostedKind(core::SHORT kind) {
  return kind == 1 || kind == 2 || kind == 11 || kind == 12 || kind == 32;
}

// The account of the supplier's G/L group for the document's entity; 0 when it is not
// set or there is no such row. A failure stops the program.
long long GroupAccount(std::string_view column) {
  std::string query = "Select " + std::string(column) +
                      " from DBA.APSupplier A,DBA.APGLGroupDtl B where A.SuppID='" +
                      core::SqlEscape(RPT().SuppID.View()) +
                      "' and A.GL_GroupID=B.ID and B.EntityID='" +
                      core::SqlEscape(RPT().EntityID.View()) + "'";
  return quarn::QueryNumber(query, quarn::SqlFailure::Stop()).ToInteger();
}

class PostBatchDialog : public DialogWindow {
 public:
  PostBatchDialog(const DialogProfile& profile, runtime::Window& window)
      : DialogWindow(profile, window) {
    window.Bind("LOC:BatchDescription", batchDescription_);
    window.Bind("LOC:BatchID", batchID_);
    BindName("GLO:CurrentLogin", &quarn::GLO_CurrentLogin());
  }

 protected:
  int OpenedDialog() override {
    core::SHORT kind = RPT().TransCode;
    if (!IsPostedKind(kind)) return kBenign;
    bool withTax = kind == 1 || kind == 2;
    long long payable = GroupAccount("AP_Acc");
    long long tax = withTax ? GroupAccount("VAT") : 1;
    if (payable == 0)
      runtime::Message("COAID From Account Payable not found", "Warning",
                       runtime::icon::kExclamation);
    if (tax == 0)
      runtime::Message("COAID From Tax Account not found", "Warning", runtime::icon::kExclamation);
    return kBenign;
  }

  int CheckValues() override {
    if (!batchID_.IsBlank()) return kBenign;
    Window().Select(Window().Equate(kBatchList));
    return kNotify;
  }

  void DoWork() override {
    const quarn::RPTransHdr& document = RPT();
    if (!IsPostedKind(document.TransCode) || document.Posted != 0 || document.Approved != 1) return;
    core::LONG journals =
        quarn::QueryCount("select Count(*) from DBA.GLTRHdr where JournalNo='" +
                              core::SqlEscape(core::Clip(document.TrNo.View())) + "'",
                          quarn::SqlFailure::Stop());
    if (journals != 0) {
      runtime::Message("Journal number already exists in GL.", "Warning",
                       runtime::icon::kExclamation);
      return;
    }
    quarn::SendStatement(quarn::SqlCall("NoResultCall DBA.RP_CreateGL_No")
                             .Text(core::Clip(document.SiteID.View()))
                             .Number(static_cast<long long>(document.Sys))
                             .LoginAsHeld()
                             .Text(batchID_.View())
                             .Str());
    Window().Display();
  }

 private:
  core::CSTRING<51> batchDescription_;
  core::CSTRING<11> batchID_;
};

const ExportRegistration kExport("POSTBATCH_AP", "()", &ExportedWindow<&POSTBATCH_AP>);

}  // namespace

void POSTBATCH_AP() {
  classlib::RunWindow<PostBatchDialog>(kProfile);
}

}  // namespace torva
