// TAP_OUTSTANDINGHISTORY: the movements, debits and credits, behind the open line the
// outstanding list leaves in the VAP_OUTSTANDINGBYSCHEDULE buffer, with their totals and
// what is still outstanding. Source opens the form of the movement's document read-only:
// the document in the RPTransHdr buffer, GlobalRequest 2 and the parameter 1.

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/core/FixedString.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/ListFormat.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/FillNotingBrowse.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/NeighbourWindow.h"
#include "torva/frame/ReadByKey.h"
#include "torva/inquiry/InquiryChoices.h"
#include "torva/inquiry/InquiryPrint.h"
#include "torva/inquiry/InquiryWindows.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::ColumnUse;

constexpr size_t kSource = 1;
// One less than the CSTRING<66> members that take the captions, which leaves room for the
// terminator.
constexpr size_t kCaptionLength = 65;

const ListProfile kProfile{
    .procedure = "TAP_OutstandingHistory",
    .resource = "torva$torva191",
    .rights = {.key = "TAP_OutstandingHistory", .rights = {{kSource, "Source", {"?SOURCE"}}}},
    .files = {"DUMMYTOTALS", "PXENTITY", "RPTRANSHDR", "APSUPPLIER"},
    .browses =
        {{.file = "VRPOUTSTANDINGHISTORY",
          .alias = "vRPOH",
          .list = "?LIST",
          .columns = {{.field = "vRPOH:RefDate"},
                      {.field = "vRPOH:RefNo"},
                      {.field = "vRPOH:desc_eng"},
                      {.field = "vRPOH:RefCurrencyID"},
                      {.field = "vRPOH:NetAmt"},
                      {.field = "vRPOH:Debit"},
                      {.field = "vRPOH:Credit"},
                      {.field = "vRPOH:TRManualRef"},
                      {.field = "vRPOH:TRManualRef2"},
                      {.field = "vRPOH:CATRNo"},
                      {.field = "vRPOH:PmtType"},
                      {.field = "vRPOH:Transcode", .use = ColumnUse::Hidden},
                      {.field = "vRPOH:RefSiteID", .use = ColumnUse::Hidden},
                      {.field = "vRPOH:RefSys", .use = ColumnUse::Hidden},
                      {.field = "vRPOH:SiteID", .use = ColumnUse::Read, .key = "vRPOH:KEY1"}},
          .buttons = {.close = "?EXIT"}}},
};

// These count the profile's columns from 1: NetAmt, Debit and Credit. They have to follow when the
// columns above are rearranged.
constexpr size_t kAmountColumns[] = {5, 6, 7};

// The form of each document kind.
const char* FormOf(core::SHORT kind) {
  // The five kinds here are the ones the list's filter lets through, so a kind added to one
  // belongs in the other as well. A kind without a form gives a null pointer, which OpenSource
  // checks before use.
  switch (kind) {
    case 1:
      return "FAPPURCHASEINVOICE";
    case 2:
      return "FPURCHASEINVOICERETURN";
    case 11:
      return "FAPCREDITNOTE";
    case 12:
      return "FAPPAYMENT";
    case 32:
      return "FAPDEBITNOTE";
    default:
      return nullptr;
  }
}

std::string Caption(std::string_view code, std::string_view name) {
  std::string caption = std::string(core::Clip(code)) + " (" + std::string(core::Clip(name)) + ")";
  // The cut applies to the whole caption: a code of 10 characters and a name of 60 make 73, so the
  // end of the name and the closing bracket are lost. An empty name leaves "()" after the code.
  return caption.substr(0, kCaptionLength);
}

// The window is tied to one outstanding line, read from the vAP6 buffer rather than passed in.
// LineMatch turns that line into a condition used by both the list's filter and the totals, so the
// buffer must still hold the line whenever the browse is set up. The RPTransHdr buffer is used
// twice: for the currency on opening, and to hand a document to its form.
class OutstandingHistory : public ListWindow {
 public:
  OutstandingHistory(const ListProfile& profile, runtime::Window& window)
      : ListWindow(profile, window) {
    window.Bind("Currency", currency_);
    window.Bind("LOC:SuppIDName", supplierCaption_);
    window.Bind("LOC:EntityIDDesc", entityCaption_);
    window.Bind("TotalDB", debit_);
    window.Bind("TotalCR", credit_);
    window.Bind("Ending", ending_);
  }

  int TakeEvent() override {
    int result = ListWindow::TakeEvent();
    runtime::Window& w = Window();
    // Only events of the list lead to a new state of the Source button, and only while the window
    // is open after the base class has handled them.
    if (w.IsOpen() && w.Field() == Control("?LIST")) ShowSourceButton();
    return result;
  }

 protected:
  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t) override {
    // Nothing in this class assigns noRows_. It is handed to the browse made here, and
    // ShowSourceButton reads it.
    return std::make_unique<FillNotingBrowse>(noRows_);
  }

  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.globalFilter = "vRPOH.\"Transcode\" IN (1, 2, 11, 12, 32) AND " + LineMatch("vRPOH.");
    return setUp;
  }

  int OpenedList() override {
    runtime::Window& w = Window();
    const quarn::VAP_OUTSTANDINGBYSCHEDULE& line = quarn::vAP6();
    supplierCaption_ = Caption(quarn::APS4().SuppID.View(), quarn::APS4().SuppName.View());
    // The entity's name is looked up by the line's own entity, which leaves the PXENTITY buffer
    // changed. An entity without a row is shown as its code followed by "()".
    entityCaption_ = Caption(line.EntityID.View(), EntityDescription(line.EntityID.Clipped()));
    for (const char* figure : {"?TOTALDB", "?TOTALCR", "?ENDING"})
      w[figure].SetPicture(InquiryAmountPicture());
    runtime::Control& list = w["?LIST"];
    runtime::ListFormat format = list.Format();
    for (size_t column : kAmountColumns)
      format.Columns().at(column - 1).picture = InquiryAmountPicture();
    // The pictures were changed in a local format, so the list takes them only when its text is
    // set back.
    list.SetFormat(format.Text());
    quarn::RPTransHdr& header = quarn::RPT();
    // The clear removes what an earlier document left in the buffer before the two key fields are
    // set.
    records::ClearRecord(header);
    header.SiteID = line.SiteID.View();
    header.Sys = line.Sys;
    // The currency shown is that of the line's document. If its header can't be read, GLO:CCY1
    // stands in, so the field is not left with an earlier value.
    currency_ =
        ReadByKey(classlib::FileManager::ForFile("RPTRANSHDR"), "RPT:PK") == classlib::kNoError
            ? header.CurrencyID.View()
            : quarn::GLO_CCY1().View();
    // The view is queried directly here, without the browse's alias, hence the empty prefix.
    std::string match = " from DBA.vRPOutstandingHistory where " + LineMatch("");
    debit_ = quarn::QueryNumber("select sum(Debit)" + match, quarn::SqlFailure::Stop());
    credit_ = quarn::QueryNumber("select sum(Credit)" + match, quarn::SqlFailure::Stop());
    // Debits less credits, so the sign shows which side is larger: a debit of 300 against a credit
    // of 1000 gives -700.
    ending_ = core::Decimal(debit_) - core::Decimal(credit_);
    return kBenign;
  }

  int TakeAcceptedFirst() override {
    if (Window().Field() == Control("?SOURCE")) {
      OpenSource();
      return kNotify;
    }
    return ListWindow::TakeAcceptedFirst();
  }

 private:
  // The movements of the instalment, or of the document without instalments (No_ 0).
  static std::string LineMatch(const std::string& alias) {
    const quarn::VAP_OUTSTANDINGBYSCHEDULE& line = quarn::vAP6();
    std::string no = std::to_string(line.No_), sys = std::to_string(line.Sys);
    std::string site = core::SqlString(line.SiteID.Clipped());
    // No_ is written in as a literal, so it decides which half can match. With No_ 2 and Sys 5,
    // the first half looks for SchSys = 5 and SchNo_ = 2, and "2 = 0" rules out the second. The
    // outer brackets are needed because SetUpOf puts an AND in front; without them the OR would
    // let rows past the Transcode condition.
    return "((" + no + " <> 0 AND " + alias + "SchSiteID = " + site + " AND " + alias +
           "SchSys = " + sys + " AND " + alias + "SchNo_ = " + no + ") OR (" + no + " = 0 AND " +
           alias + "SiteID = " + site + " AND " + alias + "Sys = " + sys + " AND " + alias +
           "No_ = 0))";
  }

  void ShowSourceButton() { Window()["?SOURCE"].SetDisabled(noRows_ || Browse().Records() == 0); }

  // The form of the listed movement's document, read-only; a document whose header is
  // gone opens nothing.
  void OpenSource() {
    // With no rows or no selected row there is no movement to fetch, so the call ends before any
    // buffer is touched.
    if (Browse().Records() == 0 || Browse().Selected() == 0) return;
    // The selected row is fetched first, since the kind and the document key below are read from
    // the vRPOH buffer.
    Browse().FetchQueue(Browse().Selected());
    const quarn::vRPOutstandingHistory& movement = quarn::vRPOH();
    const char* form = FormOf(movement.Transcode);
    quarn::RPTransHdr& header = quarn::RPT();
    records::ClearRecord(header);
    // The key is the movement's RefSiteID and RefSys, which name its own document. SiteID and Sys
    // are what LineMatch compares with the outstanding line.
    header.SiteID = movement.RefSiteID.View();
    header.Sys = movement.RefSys;
    // This read does two jobs: it checks that the document exists and leaves it in the RPTransHdr
    // buffer for the form. It comes before the check of the form, so a missing document is
    // reported whatever its kind.
    if (ReadByKey(classlib::FileManager::ForFile("RPTRANSHDR"), "RPT:PK") != classlib::kNoError) {
      runtime::Message("Document " + movement.RefNo.Clipped() + " not found.", "Warning");
      return;
    }
    if (form == nullptr) return;
    // The global request is set only after the last early return, so a call that opens no form
    // leaves it as it was.
    runtime::GlobalRequest() = runtime::kChangeRecord;
    const core::ProcedureValue fromHistory[] = {1LL};
    OpenNeighbour(form, fromHistory);
  }

  core::STRING<3> currency_;
  core::CSTRING<66> supplierCaption_, entityCaption_;
  core::PDECIMAL<19, 4> debit_, credit_, ending_;
  bool noRows_ = false;
};

const ExportRegistration kExport("TAP_OUTSTANDINGHISTORY", "()",
                                 &ExportedWindow<&TAP_OUTSTANDINGHISTORY>);

}  // namespace

void TAP_OUTSTANDINGHISTORY() {
  classlib::RunWindow<OutstandingHistory>(kProfile);
}

}  // namespace torva
