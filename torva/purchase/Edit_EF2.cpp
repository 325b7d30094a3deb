// EDIT_EF2: the analysis fields of the invoice line in the RPTransDtl buffer, which stay
// editable through it after the invoice is approved. A field shows when its caption is
// set and the suite uses it for purchase invoices; a field with a value list then takes
// only a value of its list that is not blocked, with the value's description shown.
// OK stores the line.

#include <array>
#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/quarn/windows/QuarnWindows.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/FormWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"
#include "torva/lookups/PickerWindows.h"
#include "torva/purchase/PurchaseWindows.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;

// The fields of a value list's buffer that the window reads, whichever list it is.
struct ValueRow {
  core::CSTRING<81>& ID;
  core::CSTRING<256>& Description;
  core::BYTE& Blocked;
};

// One analysis field of the line: its caption in the set-up, its column, its value list,
// the code the suite lists it under for purchase invoices, its lookup flag and lookup.
struct ExtraField {
  const char* group;
  const char* entry;
  const char* button;
  const char* description;
  const char* file;
  const char* key;
  const char* testID;
  int lookup;
  core::CSTRING<26> quarn::PXSetup::*caption;
  core::SHORT quarn::PXSetup::*flag;
  core::CSTRING<81> quarn::RPTransDtl::*value;
  ValueRow (*list)(bool cleared);
};

// The list's buffer, blanked first when `cleared`.
template <typename List, List& (*Buffer)()>
ValueRow ListBuffer(bool cleared) {
  List& row = Buffer();
  if (cleared) row = {};
  return {row.ID, row.Description, row.Blocked};
}

const std::array<ExtraField, 4> kFields{{
    {"?GROUPFIELD1", "?RPT4:STRING1", "?CallLookup", "?PXD1:DESCRIPTION", "PXDETAIL1",
     "PXD1:PXDetail1", "DT1", 3, &quarn::PXSetup::Dtl1Name, &quarn::PXSetup::DtlLookup1,
     &quarn::RPTransDtl::STRING1, &ListBuffer<quarn::PXDetail1, &quarn::PXD1>},
    {"?GROUPFIELD2", "?RPT4:STRING2", "?CallLookup:2", "?PXD3:DESCRIPTION", "PXDETAIL2",
     "PXD3:PXDetail2", "DT3", 4, &quarn::PXSetup::Dtl3Name, &quarn::PXSetup::DtlLookup2,
     &quarn::RPTransDtl::STRING2, &ListBuffer<quarn::PXDetail2, &quarn::PXD3>},
    {"?GROUPFIELD3", "?RPT4:STRING3", "?CallLookup:3", "?PXD4:DESCRIPTION", "PXDETAIL3",
     "PXD4:PXDetail3", "DT4", 2, &quarn::PXSetup::Dtl4Name, &quarn::PXSetup::DtlLookup3,
     &quarn::RPTransDtl::STRING3, &ListBuffer<quarn::PXDetail3, &quarn::PXD4>},
    {"?GROUPFIELD4", "?RPT4:STRING4", "?CallLookup:4", "?PXD5:DESCRIPTION", "PXDETAIL4",
     "PXD5:PXDetail4", "DT5", 1, &quarn::PXSetup::Dtl5Name, &quarn::PXSetup::DtlLookup4,
     &quarn::RPTransDtl::STRING4, &ListBuffer<quarn::PXDetail4, &quarn::PXD5>},
}};

bool UsedForPurchaseInvoices(const char* testID, bool numeric) {
  std::string any = numeric ? "*" : "1";
  return quarn::QueryCount("select 1 where exists (select " + any +
                           " from DBA.PXDetailTransaction where ID='" + testID +
                           "' and Transcode='Purchase Invoice')") == 1;
}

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
    for (const ExtraField& f : kFields) {
      if (field != 0 && field == Control(f.button)) {
        TakeLookup(f, acceptingAll);
        return kBenign;
      }
    }
    int result = FormWindow::TakeAccepted();
    if (result != kBenign || field == 0 || acceptingAll) return result;
    for (const ExtraField& f : kFields) {
      if (field == Control(f.entry) && HasList(f)) return TakeValue(f);
    }
    return result;
  }

 protected:
  int OpenedForm() override {
    runtime::Window& w = Window();
    quarn::PXSetup& setup = quarn::PXS();
    setup = {};
    setup.ID = 1;
    ReadByKey(classlib::FileManager::ForFile("PXSETUP"), "PXS:KEY1");
    for (const ExtraField& f : kFields) {
      bool shown = !(setup.*f.caption).Clipped().empty() && UsedForPurchaseInvoices(f.testID, false);
      w[f.group].SetHidden(!shown);
      if (!shown) continue;
      bool listed = HasList(f);
      w[f.entry].SetRequired(listed);
      w[f.button].SetHidden(!listed);
      w[f.description].SetHidden(!listed);
      ReadValue(f);
    }
    bool numeric = !setup.Dtl2Name.Clipped().empty() && UsedForPurchaseInvoices("NDT", true);
    w["?GROUPNUMERIC"].SetHidden(!numeric);
    w.Display();
    return kBenign;
  }

 private:
  static bool HasList(const ExtraField& f) { return quarn::PXS().*f.flag == 1; }

  // The value's row in its list, its description emptied when there is none.
  static bool ReadValue(const ExtraField& f) {
    ValueRow row = f.list(true);
    row.ID = (quarn::RPT4().*f.value).View();
    bool found = ReadByKey(classlib::FileManager::ForFile(f.file), f.key) == classlib::kNoError;
    if (!found) row.Description = "";
    return found;
  }

  // A value of the list that is not blocked stands; any other is emptied.
  int TakeValue(const ExtraField& f) {
    if (ReadValue(f) && f.list(false).Blocked != 1) {
      Window().Display();
      return kBenign;
    }
    quarn::RPT4().*f.value = "";
    f.list(false).Description = "";
    Window().Display();
    Window().Select(Control(f.entry));
    return kNotify;
  }

  void TakeLookup(const ExtraField& f, bool acceptingAll) {
    runtime::Window& w = Window();
    w.Update();
    if (HasList(f) && !acceptingAll) w.Post(runtime::event::kAccepted, Control(f.entry));
    ValueRow row = f.list(true);
    row.ID = (quarn::RPT4().*f.value).View();
    if (Run(f.lookup, runtime::kSelectRecord) == runtime::kRequestCompleted) {
      quarn::RPT4().*f.value = row.ID.View();
    }
    w.Display();
  }
};

const ExportRegistration kExport("EDIT_EF2", "()", &ExportedWindow<&Edit_EF2>);

}  // namespace

void Edit_EF2() { classlib::RunWindow<ExtraFieldsForm>(kProfile); }

}  // namespace torva
