// Gives the document whose header the calling list holds in the RPTransHdr buffer
// another number. The new number must be free among the documents of every site and
// kind; the renumbering of the header and of every row that refers to the document is
// the database's, in one transaction. The header buffer is then read again by its key,
// so that it shows the number the database holds: the new one, or the old one when the
// renumbering failed.

#include <string>

#include "platform/classlib/RelationManager.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DialogWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"
#include "torva/numbering/NumberingWindows.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;

class ChangeNumberDialog : public DialogWindow {
 public:
  ChangeNumberDialog(runtime::Window& window, core::CSTRING<16>& newNumber)
      : DialogWindow("ChangeTRNo_ap", window), newNumber_(newNumber) {}

  int Init() override {
    runtime::Window& w = Window();
    if (int result = OpenDialog({&passThrough_, &headers_},
                                {w.Equate("?LOC:NEWTRNO"), w.Equate("?OK"), w.Equate("?Cancel")});
        result != kBenign) {
      return result;
    }
    newNumber_ = "";
    SetAlerts();
    return kBenign;
  }

 protected:
  int CheckValues() override {
    if (newNumber_.IsBlank()) {
      Window().Select(Window().Equate("?LOC:NEWTRNO"));
      return kNotify;
    }
    if (ReadByKey(headers_.Me(), "RPT:No_") != classlib::kNoError) return kNotify;
    // The number must be free among the documents of every site and kind, this one too.
    core::LONG used = quarn::QueryCount("Select 1 where exists(Select * from DBA.RPTransHdr "
                                        "where trno='" +
                                            core::SqlEscape(newNumber_.View()) + "')",
                                        quarn::SqlFailure::Stop());
    if (used != 0) {
      runtime::Message("Duplicate number exists", "Change No", runtime::icon::kExclamation);
      return kNotify;
    }
    return kBenign;
  }

  void DoWork() override {
    quarn::RPTransHdr& header = quarn::RPT();
    quarn::SendStatement(quarn::SqlCall("NoResultCall DBA.RPChangeTRNo")
                             .Text(header.TrNo.Clipped())
                             .Text(newNumber_.View())
                             .Number(header.TransCode)
                             .Login()
                             .Str());
    // The database has renumbered the header with its references, or left all of them
    // as they were; the buffer takes what it holds.
    ReadByKey(headers_.Me(), "RPT:PK");
  }

 private:
  core::CSTRING<16>& newNumber_;
  classlib::RelationManager& passThrough_ = classlib::RelationManager::ForFile("DUMMYTOTALS");
  classlib::RelationManager& headers_ = classlib::RelationManager::ForFile("RPTRANSHDR");
};

}  // namespace

void CHANGETRNO_AP() {
  core::CSTRING<16> newNumber;
  runtime::Window window("torva$torva132", "P1$WINDOW");
  window.Bind("RPT:TrNo", quarn::RPT().TrNo);
  window.Bind("LOC:NEWTRNO", newNumber);
  ChangeNumberDialog manager(window, newNumber);
  runtime::GlobalResponse() = static_cast<uint8_t>(manager.Run());
}

namespace {
const ExportRegistration kExport("CHANGETRNO_AP", "()", &ExportedWindow<&CHANGETRNO_AP>);
}  // namespace

}  // namespace torva
