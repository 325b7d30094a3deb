// APTRCCDTL: the split of an adjustment's taxable amount over the cost centres of its
// contra account. The upper list holds the account's cost-centre numbers, the lower one
// the document's lines of the highlighted number with their totals; lines come from the
// line form, from a template of the account or from the choice window ("Show All"). The
// window closes only when every number of the account totals the taxable amount, unless
// the document can no longer change (posted, void, its period closed for AP, or opened
// with edit flag 0).

#include <functional>
#include <optional>

#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/browse/LeadingBrowse.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/adjustment/CostCentreRates.h"
#include "torva/adjustment/CostCentreWindows.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"
#include "torva/frame/RightsCheckedBrowse.h"

namespace torva {
namespace {

using accesslib::RightEffect;
using classlib::level::kBenign;
using classlib::level::kNotify;
using core::Decimal;
using quarn::ColumnUse;

constexpr size_t kNumbers = 0, kLines = 1;
// The cost-centre number is the first field of the number list's queue.
constexpr size_t kNumberField = 1;
// The rights' positions in the list "Access|Insert|Change|Delete|UseTemplate|...".
constexpr size_t kInsertRight = 1, kChangeRight = 2, kDeleteRight = 3;
// The Amount column of the line list.
constexpr size_t kAmountColumn = 4;
constexpr const char* kNotTotalled = "Cost Center total must be same with taxable";

const ListProfile kProfile{
    .procedure = "APTrCCDtl",
    .resource = "torva$torva094",
    .rights = {.key = "APTrCCDtl",
               .rights = {{kInsertRight, "Insert", {"?INSERT"}, RightEffect::Hidden},
                          {kChangeRight, "Change", {"?CHANGE"}, RightEffect::Hidden},
                          {kDeleteRight, "Delete", {"?DELETE"}, RightEffect::Hidden},
                          {4, "UseTemplate", {"?GROUPUSETPL"}},
                          {5, "Template", {"?GROUPTPL"}},
                          {6, "ShowAll", {"?GROUPSHOWALL"}}}},
    .files = {"DUMMYTOTALS", "RPTRANSHDR", "GLCOA", "VSUMRPCCDTL", "PXCCTPL", "PXCCTPLDTL",
              "PXXRATE", "GLCOSTCENTER", "PXTEMPCCID"},
    .browses = {{.label = "SQL1",
                 .file = "VCCDTL",
                 .alias = "vCC",
                 .list = "?LIST:2",
                 .columns = {{.field = "vCC:cc_no", .key = "vCC:PK_"},
                             {.field = "vCC:description"},
                             {.field = "vCC:coaid", .use = ColumnUse::Read}},
                 .globalFilter = quarn::kNoRows},
                {.label = "SQL2",
                 .file = "RPTRCCDTL",
                 .alias = "RPT3",
                 .list = "?LIST",
                 .columns = {{.field = "RPT3:CC_ID"},
                             {.field = "GLC8:Description"},
                             {.field = "RPT3:Pct"},
                             {.field = "RPT3:Amount"},
                             {.field = "RPT3:SiteID", .use = ColumnUse::Read},
                             {.field = "RPT3:Sys", .use = ColumnUse::Read},
                             {.field = "RPT3:CC_No", .use = ColumnUse::Read},
                             {.field = "RPT3:Pct_", .use = ColumnUse::Read},
                             {.field = "RPT3:Amount1", .use = ColumnUse::Read},
                             {.field = "RPT3:Amount2", .use = ColumnUse::Read}},
                 .joins = {{.key = "GLC8:KEY1",
                            .alias = "GLC8",
                            .linkingFields = {"RPT3:CC_No", "RPT3:CC_ID"}}},
                 .globalFilter = quarn::kNoRows,
                 .buttons = {.insert = "?INSERT",
                             .change = "?CHANGE",
                             .remove = "?DELETE",
                             .close = "?EXIT"},
                 .loadOnOpen = false}},
};

// The number list leads the line list; the window hears of every number it settles on
// (none when the account has no number).
class NumberBrowse : public quarn::LeadingBrowse {
 public:
  NumberBrowse(quarn::BrowseSet& browses, std::function<void(std::optional<core::LONG>)> settled)
      : LeadingBrowse(browses, kLines, kNumberField, "RPT3:CC_No"), settled_(std::move(settled)) {}

  int FetchQueue(size_t row) override {
    std::optional<core::LONG> number;
    if (row != 0 && row <= Queue()->Records()) {
      number = static_cast<core::LONG>(Queue()->Field(row, kNumberField).AsNumber().ToInteger());
    }
    int result = LeadingBrowse::FetchQueue(row);
    settled_(number);
    return result;
  }

 private:
  std::function<void(std::optional<core::LONG>)> settled_;
};

std::string DocumentText() {
  const quarn::RPTransHdr& document = quarn::RPT();
  return "SiteID='" + core::SqlEscape(document.SiteID.Clipped()) +
         "' and Sys=" + std::to_string(document.Sys);
}

class CostCentreAllocation : public ListWindow {
 public:
  CostCentreAllocation(const ListProfile& profile, runtime::Window& window, core::SHORT editFlag)
      : ListWindow(profile, window), editable_(editFlag != 0) {
    window.Bind("LOC:USETPL", useTemplate_);
    window.Bind("LOC:TPL", template_);
    window.Bind("HOMECCY", currency_);
    window.Bind("LOC:TPCT", totalPct_);
    window.Bind("LOC:TAMOUNT", totalAmount_);
  }

  int TakeEvent() override {
    int result = ListWindow::TakeEvent();
    if (HasWindow() && Window().IsOpen()) {
      if (Window().Field() == Control("?LIST")) ShowTotals();
      FollowDocument();
    }
    return result;
  }

  int TakeCloseEvent() override {
    if (!ClosingAllowed()) return kNotify;
    return ListWindow::TakeCloseEvent();
  }

 protected:
  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t index) override {
    if (index == kNumbers) {
      return std::make_unique<NumberBrowse>(
          *Browses(), [this](std::optional<core::LONG> number) { SettleOn(number); });
    }
    return std::make_unique<RightsCheckedBrowse>(Rights(), [this] { ShowTotals(); });
  }

  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    if (index == kNumbers) {
      setUp.globalFilter = "vCC.\"coaid\" = " + std::to_string(quarn::RPT().COAID);
    } else {
      const quarn::RPTransHdr& document = quarn::RPT();
      setUp.whereClause = "RPT3.\"SiteID\" = '" + core::SqlEscape(document.SiteID.Clipped()) +
                          "' and RPT3.\"Sys\" = " + std::to_string(document.Sys);
      core::SHORT flag = editable_ ? 1 : 0;
      setUp.form = [flag] { fAPTRCCDtl(flag); };
    }
    return setUp;
  }

  int OpenedList() override {
    runtime::Window& w = Window();
    const quarn::RPTransHdr& document = quarn::RPT();
    currency_ = document.CurrencyID.Clipped();
    account_ = document.COAID;
    if (core::Trim(quarn::GETCONFIG("CCShowAll", "G", "G", "0")) != "1") w["?SHOWALL"].Hide();
    w["?LIST"].SetHeader(kAmountColumn, document.CurrencyID.Clipped());
    quarn::RPTRCCDtl& line = quarn::RPT3();
    line.SiteID = document.SiteID;
    line.Sys = document.Sys;
    ShowTemplateEntry();
    FollowDocument();
    ShowTotals();
    return kBenign;
  }

  int TakeAcceptedFirst() override {
    int field = Window().Field();
    if (field == Control("?LOC:USETPL")) {
      Update();
      ShowTemplateEntry();
    } else if (field == Control("?LOC:TPL")) {
      Update();
      TakeTemplate();
    } else if (field == Control("?CALLLOOKUP")) {
      LookUpTemplate();
    } else if (field == Control("?SHOWALL")) {
      ShowAll();
    } else {
      return ListWindow::TakeAcceptedFirst();
    }
    return kNotify;
  }

 private:
  const quarn::RPTransHdr& Document() const { return quarn::RPT(); }

  // Nothing can change the split of a posted or void document, one of a closed period,
  // or one shown with edit flag 0: its window closes without the total check.
  bool Frozen() const {
    return !editable_ || Document().Posted != 0 || Document().Void_ != 0 ||
           quarn::PXP().AP_Status != 0;
  }

  void SettleOn(std::optional<core::LONG> number) {
    number_ = number;
    if (number) {
      quarn::vCC().cc_no = *number;
      quarn::vCC().coaid = account_;
    }
    ShowTotals();
  }

  // The totals of the highlighted number, also as the line form reads them.
  void ShowTotals() {
    quarn::vSumRPCCDtl& sum = quarn::VSU5();
    records::ClearRecord(sum);
    sum.SiteID = Document().SiteID;
    sum.Sys = Document().Sys;
    sum.CC_No = number_.value_or(0);
    if (!number_ || ReadByKey(classlib::FileManager::ForFile("VSUMRPCCDTL"), "VSU5:PK2") !=
                        classlib::kNoError) {
      sum.Pct = 0;
      sum.Amount = 0;
    }
    totalPct_ = sum.Pct.Value();
    totalAmount_ = sum.Amount.Value();
    if (HasWindow() && Window().IsOpen()) {
      FollowDocument();
      Window().Display(Control("?LOC:TPCT"));
      Window().Display(Control("?LOC:TAMOUNT"));
    }
  }

  // What the edit flag locks, and Insert as the totals and the document allow it.
  void FollowDocument() {
    runtime::Window& w = Window();
    if (!editable_) {
      for (const char* control : {"?LOC:USETPL", "?LOC:TPL:PROMPT", "?LOC:TPL", "?CALLLOOKUP",
                                  "?INSERT", "?DELETE", "?SHOWALL"}) {
        w[control].Disable();
      }
    }
    w["?INSERT"].SetDisabled(totalPct_.Value() >= Decimal(100) || Document().Posted == 1 ||
                             quarn::PXP().AP_Status != 0 || !editable_);
  }

  void ShowTemplateEntry() {
    runtime::Window& w = Window();
    bool shown = useTemplate_ == 1;
    for (const char* control : {"?LOC:TPL:PROMPT", "?LOC:TPL", "?CALLLOOKUP"}) {
      w[control].SetHidden(!shown);
    }
    w.Display();
  }

  void DropTemplate() {
    template_ = "";
    Window().Display();
  }

  void TakeTemplate() {
    std::string id = core::Upper(core::Clip(template_.View()));
    template_ = id;
    quarn::PXCCTpl& stored = quarn::PXC5();
    records::ClearRecord(stored);
    stored.TemplateID = id;
    stored.COAID = account_;
    if (id.empty() || ReadByKey(classlib::FileManager::ForFile("PXCCTPL"), "PXC5:PK_PXCCTpl") !=
                          classlib::kNoError) {
      runtime::Message("Cannot find TemplateID.", "Warning", runtime::icon::kExclamation);
      return DropTemplate();
    }
    if (!ReplaceLines(id)) return DropTemplate();
    FillFromTemplate(id);
    Browse(kLines).ResetQueue();
    ShowTotals();
    Window().Display();
  }

  // A document that already shows lines asks before the template replaces them; the
  // replacement removes the document's lines of the numbers this account's template
  // covers, never those a template of the same ID on another account names.
  bool ReplaceLines(const std::string& id) {
    quarn::RPTRCCDtl& line = quarn::RPT3();
    line.SiteID = Document().SiteID;
    line.Sys = Document().Sys;
    if (ReadByKey(classlib::FileManager::ForFile("RPTRCCDTL"), "RPT3:PK") != classlib::kNoError) {
      return true;
    }
    if (runtime::Message("Change the template ?", "Warning", runtime::icon::kQuestion,
                         runtime::button::kYes | runtime::button::kNo,
                         runtime::button::kNo) != runtime::button::kYes) {
      return false;
    }
    quarn::SendStatement("delete DBA.RPTRCCDtl where " + DocumentText() +
                         " and  CC_No in (select distinct CC_No from DBA.PXCCTplDtl where "
                         "TemplateID='" +
                         core::SqlEscape(id) + "' and COAID=" + std::to_string(account_) + ")");
    return true;
  }

  // Each template line becomes a line of the document, its amount the taxable's share on
  // its own: no remainder rule, so that three thirds may fall short of the whole.
  void FillFromTemplate(const std::string& id) {
    classlib::FileManager& templateLines = classlib::FileManager::ForFile("PXCCTPLDTL");
    classlib::FileManager& lines = classlib::FileManager::ForFile("RPTRCCDTL");
    quarn::PXCCTplDtl& source = quarn::PXC6();
    records::ClearRecord(source);
    source.TemplateID = id;
    source.COAID = account_;
    templateLines.SetFromBuffer("PXC6:FK_");
    const Decimal taxable = Document().Taxable.Value();
    const std::optional<double> documentRate = HomeRate(Document().CurrencyID.View());
    const std::optional<double> secondRate = HomeRate(quarn::GLO_CCY2().View());
    while (templateLines.TryNext() == classlib::kNoError) {
      if (core::Upper(core::Clip(source.TemplateID.View())) != id || source.COAID != account_) {
        break;
      }
      quarn::RPTRCCDtl& line = quarn::RPT3();
      records::ClearRecord(line);
      line.SiteID = Document().SiteID;
      line.Sys = Document().Sys;
      line.CC_No = source.CC_No;
      line.CC_ID = source.CC_ID.View();
      line.Pct_ = 1;
      line.Pct = source.Pct.Value().Round(3);
      line.Amount = (taxable * source.Pct.Value() / Decimal(100)).Round(4);
      double share = source.Pct.Value().ToDouble() / 100;
      if (documentRate) {
        line.Amount1 = Decimal::FromDouble(taxable.ToDouble() * *documentRate * share).Round(4);
        if (secondRate && *secondRate != 0) {
          line.Amount2 =
              Decimal::FromDouble(taxable.ToDouble() * *documentRate / *secondRate * share)
                  .Round(4);
        }
      }
      lines.Insert();  // a line the document already has is reported by the file layer
    }
  }

  void LookUpTemplate() {
    Update();
    quarn::PXC5().TemplateID = template_.View();
    runtime::GlobalRequest() = runtime::kSelectRecord;
    SelectPXCCTpl2_ap();
    if (runtime::GlobalResponse() == runtime::kRequestCompleted) {
      template_ = quarn::PXC5().TemplateID.View();
    }
    Window().Display();
    Window().Post(runtime::event::kAccepted, Control("?LOC:TPL"));
  }

  // The work rows of the document are made afresh for the highlighted number before the
  // choice window opens on them.
  void ShowAll() {
    const quarn::RPTransHdr& document = Document();
    std::string site = core::SqlEscape(document.SiteID.Clipped());
    std::string sys = std::to_string(document.Sys);
    quarn::SendStatement("Delete from DBA.PXTempCCID where SiteID = '" + site +
                             "' and Sys = " + sys + " and Module = 'RP'",
                         quarn::SqlFailure::Untitled("Delete PXTempCCID : "));
    quarn::SendStatement("NoResultCall DBA.PX_InsCCIDTemp('" + site + "'," + sys + ",0,'RP'," +
                             std::to_string(number_.value_or(0)) + ")",
                         quarn::SqlFailure::Untitled("PX_InsCCIDTemp : "));
    quarn::RPTRCCDtl& line = quarn::RPT3();
    line.SiteID = document.SiteID;
    line.Sys = document.Sys;
    quarn::vCC().cc_no = number_.value_or(0);
    CallWithWindowUpdated(&fShowAllCCID_AP);
    Browse(kNumbers).ResetQueue();
    Browse(kLines).ResetQueue();
    ShowTotals();
  }

  bool ClosingAllowed() {
    if (Frozen()) return true;
    classlib::FileManager& numbers = classlib::FileManager::ForFile("VCCDTL");
    classlib::FileManager& sums = classlib::FileManager::ForFile("VSUMRPCCDTL");
    quarn::vCCDtl& number = quarn::vCC();
    records::ClearRecord(number);
    number.coaid = account_;
    numbers.SetFromBuffer("vCC:COAID_");
    bool totalled = true;
    while (totalled && numbers.TryNext() == classlib::kNoError && number.coaid == account_) {
      quarn::vSumRPCCDtl& sum = quarn::VSU5();
      records::ClearRecord(sum);
      sum.SiteID = Document().SiteID;
      sum.Sys = Document().Sys;
      sum.CC_No = number.cc_no;
      totalled = ReadByKey(sums, "VSU5:PK2") == classlib::kNoError &&
                 sum.Amount.Value() == Document().Taxable.Value();
    }
    SettleOn(number_);
    if (totalled) return true;
    runtime::Message(kNotTotalled, "Warning", runtime::icon::kExclamation);
    return false;
  }

  const bool editable_;
  core::LONG account_ = 0;
  std::optional<core::LONG> number_;
  core::BYTE useTemplate_ = 0;
  core::CSTRING<11> template_;
  core::STRING<3> currency_;
  core::PDECIMAL<7, 3> totalPct_;
  core::PDECIMAL<19, 4> totalAmount_;
};

const ExportRegistration kExport("APTRCCDTL", "(SHORT)", &ExportedShortWindow<&APTrCCDtl>);

}  // namespace

void APTrCCDtl(core::SHORT editFlag) {
  classlib::RunWindow<CostCentreAllocation>(kProfile, editFlag);
}

}  // namespace torva
