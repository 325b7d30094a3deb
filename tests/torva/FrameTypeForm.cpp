// The frame tests' form of an AP transaction type: the history over the description and
// the entity, the entity as a lookup field with its "..." button, new types priming the
// tax calculation.

#include "FrameFixtures.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/FormWindow.h"

namespace frametest {
namespace {

const torva::FormProfile kProfile{
    .procedure = "FrameTypeForm",
    .resource = "fixture$frame",
    .table = "RPTRTYPE",
    .files = {"PXENTITY"},
    .firstField = "?RPT1:TrType",
    .history = {{"?RPT1:Description", 3}, {"?RPT1:EntityID", 16}},
    .lookups = {&FrameEntityLookup},
    .fieldLookups = {{.control = "?RPT1:EntityID",
                      .button = "?LookupEntity",
                      .file = "PXENTITY",
                      .keyField = "PXE:EntityID",
                      .key = "PXE:KEY1"}},
};

class TypeForm : public torva::FormWindow {
 public:
  using FormWindow::FormWindow;

  void PrimeFields() override {
    quarn::RPT1().TaxCalc = "N";
    FormWindow::PrimeFields();
  }

 protected:
  int OpenedForm() override {
    if (request == runtime::kChangeRecord) Window()["?RPT1:TrType"].SetReadOnly(true);
    return classlib::level::kBenign;
  }
};

}  // namespace

void FrameTypeForm() { classlib::RunWindow<TypeForm>(kProfile); }

}  // namespace frametest
