// SELECTPXCCTPL2_AP: the cost-centre templates of the document's contra account (GLCOA
// buffer), each with its lines below it; Select leaves the chosen template in the PXCCTpl
// buffer.

#include "platform/quarn/browse/LeadingBrowse.h"
#include "platform/quarn/records/GL.h"
#include "torva/adjustment/CostCentreWindows.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"

namespace torva {
namespace {

using quarn::ColumnUse;

// Shows two linked lists for one contra account, its cost-centre templates and the lines of the
// highlighted one. The template list is built as a leading browse that drives the second list by
// template ID, while both are limited to the account in the GLC7 buffer. That buffer must hold the
// contra account before the window opens.
constexpr size_t kTemplates = 0, kLines = 1;
// The template ID is the first field of the template list's queue.
constexpr size_t kTemplateField = 1;

// kTemplates and kLines index these browses by position, so the templates stay first and the lines
// second. In the joins GLC8 comes before GLC5, because GLC5 is found through GLC8:CC_No and has
// nothing to link on until the line's cost centre is known.
const ListProfile kProfile{
    .procedure = "SelectPXCCTpl2_ap",
    .resource = "torva$torva095",
    .browses = {{.label = "SQL1",
                 .file = "PXCCTPL",
                 .alias = "PXC5",
                 .list = "?LIST",
                 .columns = {{.field = "PXC5:TemplateID", .key = "PXC5:PK_PXCCTpl"},
                             {.field = "PXC5:Description"},
                             {.field = "PXC5:COAID", .use = ColumnUse::Read}},
                 .globalFilter = quarn::kNoRows,
                 .locator = quarn::BrowseLocator{.entry = "?LOCATOR",
                                                 .prompt = "?SEARCHPROMPT",
                                                 .clear = "?BUTTONLOCATORCLEAR"},
                 .buttons = {.select = "?SELECT", .close = "?EXIT"}},
                {.label = "SQL2",
                 .file = "PXCCTPLDTL",
                 .alias = "PXC6",
                 .list = "?LIST:2",
                 .columns = {{.field = "GLC5:Description"},
                             {.field = "GLC8:Description"},
                             {.field = "PXC6:Pct"},
                             {.field = "PXC6:TemplateID", .use = ColumnUse::Read},
                             {.field = "PXC6:LineNo", .use = ColumnUse::Read},
                             {.field = "PXC6:COAID", .use = ColumnUse::Read},
                             {.field = "PXC6:CC_No", .use = ColumnUse::Read},
                             {.field = "PXC6:CC_ID", .use = ColumnUse::Read}},
                 .joins = {{.key = "GLC8:KEY1",
                            .alias = "GLC8",
                            .linkingFields = {"PXC6:CC_No", "PXC6:CC_ID"}},
                           {.key = "GLC5:KEY1", .alias = "GLC5", .linkingFields = {"GLC8:CC_No"}}},
                 .globalFilter = quarn::kNoRows,
                 .loadOnOpen = false}},
};

class TemplatePicker : public ListWindow {
 public:
  using ListWindow::ListWindow;

 protected:
  // The templates lead; their lines follow, restricted to the account here and to the
  // highlighted template by the leading list.
  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t index) override {
    // The lines keep the ordinary browse that ListWindow makes; just the templates need one that
    // leads another list.
    if (index != kTemplates) return ListWindow::MakeBrowse(index);
    // The highlighted row's queue field 1 is matched with PXC6:TemplateID, so putting another
    // column ahead of PXC5:TemplateID in the profile means changing kTemplateField as well.
    return std::make_unique<quarn::LeadingBrowse>(*Browses(), kLines, kTemplateField,
                                                  "PXC6:TemplateID");
  }

  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    // With COAID 40 the templates are filtered by PXC5."COAID" = 40 and the lines by PXC6."COAID"
    // = 40.
    std::string account = std::to_string(quarn::GLC7().COAID);
    if (index == kTemplates) {
      setUp.globalFilter = "PXC5.\"COAID\" = " + account;
    } else {
      // The account goes into the where clause and not the global filter, which this method leaves
      // as ListWindow set it for the lines.
      setUp.whereClause = "PXC6.\"COAID\" = " + account;
    }
    return setUp;
  }
};

const ExportRegistration kExport("SELECTPXCCTPL2_AP", "()", &ExportedWindow<&SelectPXCCTpl2_ap>);

}  // namespace

void SelectPXCCTpl2_ap() {
  classlib::RunWindow<TemplatePicker>(kProfile);
}

}  // namespace torva
