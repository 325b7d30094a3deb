// EDIT_EF2: the analysis fields of the invoice line in the RPTransDtl buffer, which stay
// editable through it after the invoice is approved. A field shows when its caption is
// set and the suite uses it for purchase invoices; a field with a value list then takes
// only a value of its list that is not blocked, with the value's description shown.
// OK stores the line.

#include <array>

#include "platform/quarn/records/RP.h"
#include "platform/quarn/windows/QuarnWindows.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/FormWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/PickerWindows.h"
#include "torva/purchase/LineExtraFields.h"
#include "torva/purchase/PurchaseWindows.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;

// Where each of the line's four analysis fields stands in the window, and its lookup.
struct FieldControls {
  const char* group;
  const char* entry;
  const char* button;
  const char* description;
  int lookup;
};

const std::array<FieldControls, 4> kControls{{
    {"?GROUPFIELD1", "?RPT4:STRING1", "?CallLookup", "?PXD1:DESCRIPTION", 3},
    {"?GROUPFIELD2", "?RPT4:STRING2", "?CallLookup:2", "?PXD3:DESCRIPTION", 4},
    {"?GROUPFIELD3", "?RPT4:STRING3", "?CallLookup:3", "?PXD4:DESCRIPTION", 2},
    {"?GROUPFIELD4", "?RPT4:STRING4", "?CallLookup:4", "?PXD5:DESCRIPTION", 1},
}};

const FormProfile kProfile{
    .procedure = "Edit_EF2",
    .resource = "torva$torva154",
    .table = "RPTRANSDTL",
    .files = {"PXSETUP", "PXDETAIL1", "PXDETAIL2", "PXDETAIL3", "PXDETAIL4"},
    .firstField = "?RPT4:STRING1",
    .lookups = {&quarn::TPXDETAIL4P, &quarn::TPXDETAIL3P, &TPXDETAIL1P, &quarn::TPXDETAIL2P},
};

class ExtraFieldsForm : public FormWindow {
 public:
  using FormWindow::FormWindow;

  int TakeAccepted() override {
    int field = Window().Field();
    bool acceptingAll = Window().AcceptAll();
    for (size_t i = 0; i < kControls.size(); ++i) {
      if (field != 0 && field == Control(kControls[i].button)) {
        TakeLookup(i, acceptingAll);
        return kBenign;
      }
    }
    int result = FormWindow::TakeAccepted();
    if (result != kBenign || field == 0 || acceptingAll) return result;
    for (size_t i = 0; i < kControls.size(); ++i) {
      if (field == Control(kControls[i].entry) && ExtraFieldGoverned(kLineExtraFields[i])) {
        return TakeValue(i);
      }
    }
    return result;
  }

 protected:
  int OpenedForm() override {
    runtime::Window& w = Window();
    ReadExtraFieldSetUp();
    for (size_t i = 0; i < kControls.size(); ++i) {
      const LineExtraField& f = kLineExtraFields[i];
      const FieldControls& c = kControls[i];
      bool shown = ExtraFieldInUse(f);
      w[c.group].SetHidden(!shown);
      if (!shown) continue;
      bool governed = ExtraFieldGoverned(f);
      w[c.entry].SetRequired(governed);
      w[c.button].SetHidden(!governed);
      w[c.description].SetHidden(!governed);
      ReadExtraFieldValue(f);
    }
    w["?GROUPNUMERIC"].SetHidden(!NumericExtraFieldInUse());
    w.Display();
    return kBenign;
  }

 private:
  int TakeValue(size_t i) {
    bool stands = KeepUsableExtraFieldValue(kLineExtraFields[i]);
    Window().Display();
    if (stands) return kBenign;
    Window().Select(Control(kControls[i].entry));
    return kNotify;
  }

  void TakeLookup(size_t i, bool acceptingAll) {
    const LineExtraField& f = kLineExtraFields[i];
    runtime::Window& w = Window();
    w.Update();
    if (ExtraFieldGoverned(f) && !acceptingAll) w.Post(runtime::event::kAccepted, Control(kControls[i].entry));
    ExtraFieldValueRow row = f.list(true);
    row.ID = (quarn::RPT4().*f.value).View();
    if (Run(kControls[i].lookup, runtime::kSelectRecord) == runtime::kRequestCompleted) {
      quarn::RPT4().*f.value = row.ID.View();
    }
    w.Display();
  }
};

const ExportRegistration kExport("EDIT_EF2", "()", &ExportedWindow<&Edit_EF2>);

}  // namespace

void Edit_EF2() { classlib::RunWindow<ExtraFieldsForm>(kProfile); }

}  // namespace torva
