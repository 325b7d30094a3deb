// The ledger's list of the journals the AP side has written: number, date, kind, posted
// flag and the debit and credit in the home currency. Post and Unpost run the ledger's
// GL_PostJournal and GL_UnpostJournal on the highlighted journal and read the list again;
// a refusal (a journal posted already, an unrealised exchange journal) shows its reason in
// the "File Error" box. Once the ledger has posted a document's journal, the AP side can no
// longer unpost the document.

#include <string>

#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/windows/LookupWindow.h"
#include "platform/runtime/Window.h"
#include "platform/ledger/LedgerWindows.h"
#include "platform/ledger/SiblingExports.h"

namespace siblings {
namespace {

const quarn::LookupProfile kProfile{
    .procedure = "GLAPJournals",
    .resource = "bukra$apjournals",
    .browses = {{.file = "VGLAPJOURNAL",
                 .alias = "vGLJ",
                 .columns = {{.field = "vGLJ:JournalNo", .key = "vGLJ:PK"},
                             {.field = "vGLJ:JournalDate", .key = "vGLJ:Date_"},
                             {.field = "vGLJ:SourceKind"},
                             {.field = "vGLJ:Posted"},
                             {.field = "vGLJ:Debit1"},
                             {.field = "vGLJ:Credit1"}},
                 .locator = quarn::BrowseLocator{},
                 .buttons = {.close = "?Close"}}},
};

class JournalList : public quarn::LookupWindow {
 public:
  using LookupWindow::LookupWindow;

  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
    if (field != 0 && !w.AcceptAll()) {
      if (field == w.Equate("?Post")) {
        RunOnHighlighted("GL_PostJournal");
      } else if (field == w.Equate("?Unpost")) {
        RunOnHighlighted("GL_UnpostJournal");
      }
    }
    return LookupWindow::TakeAccepted();
  }

 private:
  // The ledger's routine on the highlighted journal, then the rows read again so that the
  // posted flag shows what the database holds; nothing without a row.
  void RunOnHighlighted(const std::string& routine) {
    quarn::QRBSQL1& list = Browses().Main();
    if (list.FetchQueue(list.Selected()) == 0) return;
    quarn::SendStatement(quarn::SqlCall("NoResultCall DBA." + routine)
                             .Text(quarn::vGLJ().JournalNo.Clipped())
                             .Login()
                             .Str());
    list.ResetQueue();
  }
};

const SiblingWindowRegistration kExport("GLAPJOURNALS", &SiblingWindow<&GLAPJOURNALS>);

}  // namespace

void GLAPJOURNALS() {
  classlib::RunWindow<JournalList>(kProfile);
}

}  // namespace siblings
