// Gives the document whose header the calling list holds in the RPTransHdr buffer
// another number. The new number must be free among the documents of every site and
// kind; the renumbering of the header and of every row that refers to the document is
// the database's, in one transaction. The header buffer is then read again by its key,
// so that it shows the number the database holds: the new one, or the old one when the
// renumbering failed.

#include <string>

#include "platform/classlib/FileManager.h"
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

const DialogProfile kProfile{
    .procedure = "ChangeTRNo_ap",
    .resource = "torva$torva132",
    .files = {"DUMMYTOTALS", "RPTRANSHDR"},
    .firstField = "?LOC:NEWTRNO",
};

class ChangeNumberDialog : public DialogWindow {
 public:
  ChangeNumberDialog(const DialogProfile& profile, runtime::Window& window)
      : DialogWindow(profile, window) {
    window.Bind("LOC:NEWTRNO", newNumber_);
  }

 protected:
  int CheckValues() override {
    if (newNumber_.IsBlank()) {
      Window().Select(Window().Equate("?LOC:NEWTRNO"));
      return kNotify;
    }
    if (ReadByKey(classlib::FileManager::ForFile("RPTRANSHDR"), "RPT:No_") != classlib::kNoError) return kNotify;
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
    ReadByKey(classlib::FileManager::ForFile("RPTRANSHDR"), "RPT:PK");
  }

 private:
  core::CSTRING<16> newNumber_;
};

}  // namespace

void CHANGETRNO_AP() { classlib::RunWindow<ChangeNumberDialog>(kProfile); }

namespace {
const ExportRegistration kExport("CHANGETRNO_AP", "()", &ExportedWindow<&CHANGETRNO_AP>);
}  // namespace

}  // namespace torva
