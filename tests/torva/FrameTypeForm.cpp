// The frame tests' form of an AP transaction type: the history over the description and
// the entity, the entity as a lookup field with its "..." button, new types priming the
// tax calculation.

#include "FrameFixtures.h"
#include "platform/classlib/RelationManager.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/FormWindow.h"

namespace frametest {
namespace {

using classlib::level::kBenign;

// The previous row saved, for the ditto key of the next call on this thread.
thread_local classlib::HistoryArea<quarn::RPTRType> history;

class TypeForm : public torva::FormWindow {
 public:
  explicit TypeForm(runtime::Window& window) : FormWindow("FrameTypeForm", window) {}

  int Init() override {
    runtime::Window& w = Window();
    AddHistoryFile(quarn::RPT1(), history);
    AddHistoryField(w.Equate("?RPT1:Description"), 3);
    AddHistoryField(w.Equate("?RPT1:EntityID"), 16);
    AddLookup(1, &FrameEntityLookup);
    AddFieldLookup(w.Equate("?RPT1:EntityID"), w.Equate("?LookupEntity"), 1,
                   quarn::RPT1().EntityID, quarn::PXE().EntityID, entities_, "PXE:KEY1");
    if (int result = OpenForm({types_, {&entities_}},
                              {w.Equate("?RPT1:TrType"), w.Equate("?OK"), w.Equate("?Cancel")});
        result != kBenign) {
      return result;
    }
    if (request == runtime::kChangeRecord) w["?RPT1:TrType"].SetReadOnly(true);
    SetAlerts();
    return kBenign;
  }

  void PrimeFields() override {
    quarn::RPT1().TaxCalc = "N";
    FormWindow::PrimeFields();
  }

 private:
  classlib::RelationManager& types_ = classlib::RelationManager::ForFile("RPTRTYPE");
  classlib::RelationManager& entities_ = classlib::RelationManager::ForFile("PXENTITY");
};

}  // namespace

void FrameTypeForm() {
  runtime::Window window("fixture$frame", "P1$QUICKWINDOW");
  window.Bind("RPT1:TrType", quarn::RPT1().TrType);
  window.Bind("RPT1:Description", quarn::RPT1().Description);
  window.Bind("RPT1:EntityID", quarn::RPT1().EntityID);
  TypeForm manager(window);
  runtime::GlobalResponse() = static_cast<uint8_t>(manager.Run());
}

}  // namespace frametest
