// The purchase invoice header form's four analysis fields (typed or chosen from their
// masters, and checked as cost centres where the company uses them so) and the checks OK
// makes before the form completes.

#include <array>
#include <string>

#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/purchase/InvoiceFormSupport.h"
#include "torva/purchase/PurchaseInvoiceForm.h"

namespace torva {

using namespace invoice_form;

namespace {

struct AnalysisField {
  const char* control;
  const char* lookupButton;
  int lookup;  // the form's lookup number
};

constexpr std::array<AnalysisField, 4> kAnalysisFields{{{"?RPT:STRING1", "?CallLookup:2", 7},
                                                        {"?RPT:STRING2", "?CallLookup:4", 8},
                                                        {"?RPT:STRING3", "?CallLookup:5", 9},
                                                        {"?RPT:STRING4", "?CallLookup:6", 10}}};

core::CSTRING<81>& FieldValue(size_t index) {
  quarn::RPTransHdr& h = RPT();
  core::CSTRING<81>* values[] = {&h.STRING1, &h.STRING2, &h.STRING3, &h.STRING4};
  return *values[index];
}

struct MasterRow {
  bool found = false;
  bool blocked = false;
  std::string description;
};

template <typename Record>
MasterRow ReadMaster(Record& buffer, std::string_view file, std::string_view key,
                     std::string_view value) {
  buffer = {};
  buffer.ID = core::Clip(value);
  if (!Found(file, key)) return {};
  return {true, buffer.Blocked == 1, std::string(buffer.Description.View())};
}

MasterRow Master(size_t index, std::string_view value) {
  switch (index) {
    case 0:
      return ReadMaster(quarn::PXH(), "PXHEADER1", "PXH:PXHeader1", value);
    case 1:
      return ReadMaster(quarn::PXH2(), "PXHEADER2", "PXH2:PXHeader2", value);
    case 2:
      return ReadMaster(quarn::PXH3(), "PXHEADER3", "PXH3:PXHeader3", value);
    default:
      return ReadMaster(quarn::PXH4(), "PXHEADER4", "PXH4:PXHeader4", value);
  }
}

// The set-up row: the fields' captions and whether each is chosen from its master.
const quarn::PXSetup& Setup() {
  quarn::PXS() = {};
  quarn::PXS().ID = 1;
  if (!Found("PXSETUP", "PXS:KEY1")) quarn::PXS() = {};
  return quarn::PXS();
}

bool ChosenFromMaster(const quarn::PXSetup& setup, size_t index) {
  const core::SHORT flags[] = {setup.lookup1, setup.lookup2, setup.lookup3, setup.lookup4};
  return flags[index] == 1;
}

}  // namespace

int PurchaseInvoiceForm::AnalysisFieldIndex(int field) {
  for (size_t k = 0; k < kAnalysisFields.size(); ++k) {
    if (field == Control(kAnalysisFields[k].control)) return static_cast<int>(k);
  }
  return -1;
}

int PurchaseInvoiceForm::AnalysisLookupIndex(int field) {
  for (size_t k = 0; k < kAnalysisFields.size(); ++k) {
    if (field == Control(kAnalysisFields[k].lookupButton)) return static_cast<int>(k);
  }
  return -1;
}

// A field chosen from its master takes only a value the master has and has not blocked;
// another value is cleared with its description.
int PurchaseInvoiceForm::TakeAnalysisField(size_t index) {
  if (!ChosenFromMaster(Setup(), index)) return kBenign;
  return ShowAnalysisValue(index, true);
}

// The field's description from its master; a value the master lacks (or has blocked,
// when that counts) empties the field.
int PurchaseInvoiceForm::ShowAnalysisValue(size_t index, bool refuseBlocked) {
  MasterRow row = Master(index, FieldValue(index).View());
  bool refused = !row.found || (refuseBlocked && row.blocked);
  if (refused) FieldValue(index) = "";
  efDesc_[index] = refused ? std::string() : row.description;
  Window().Display();
  return refused ? kNotify : kBenign;
}

// The lookup of a field: the choice goes to the field, which is then read from its master
// again (without the blocked test: the lookup offers what it offers).
int PurchaseInvoiceForm::AnalysisLookup(size_t index) {
  Update();
  const AnalysisField& f = kAnalysisFields[index];
  if (Run(f.lookup, runtime::kSelectRecord) == runtime::kRequestCompleted) {
    const std::string_view chosen[] = {quarn::PXH().ID.View(), quarn::PXH2().ID.View(),
                                       quarn::PXH3().ID.View(), quarn::PXH4().ID.View()};
    FieldValue(index) = chosen[index];
  }
  Window().Display();
  if (Window().AcceptAll() || !ChosenFromMaster(Setup(), index)) return kBenign;
  return ShowAnalysisValue(index, false);
}

// The first field the company requires for purchase invoices (chosen from its master, its
// lookup shown) that is empty gets the focus, on an invoice nobody began to approve.
bool PurchaseInvoiceForm::RequiredAnalysisFieldEmpty() {
  ReadDocumentState();
  if (partlyApproved_ || RPT().Void_ == 1 || readOnly_) return false;
  const quarn::PXSetup& setup = Setup();
  for (size_t k = 0; k < kAnalysisFields.size(); ++k) {
    if (ChosenFromMaster(setup, k) && FieldValue(k).IsBlank() &&
        !hiddenByForm_.contains(kAnalysisFields[k].lookupButton)) {
      Window().Select(Control(kAnalysisFields[k].control));
      return true;
    }
  }
  return false;
}

// With the analysis fields used as cost centres, each field given a dimension must name a
// cost centre of it that is open; the first that does not is cleared and refused.
bool PurchaseInvoiceForm::CostCentresOpen() {
  const quarn::PXSetup& setup = Setup();
  extraFieldError_ = false;
  if (RPT().Approved == 1 || RPT().Void_ == 1 || Setting("PR_ExtraFieldAsCC", "0") == "0") {
    return true;
  }
  const std::string_view captions[] = {setup.Hdr1Name.View(), setup.Hdr2Name.View(),
                                       setup.Hdr3Name.View(), setup.Hdr4Name.View()};
  for (size_t k = 0; k < kAnalysisFields.size(); ++k) {
    core::SHORT dimension = SettingNumber("PR_ExtraField" + std::to_string(k + 1), "0");
    if (dimension == 0) continue;
    quarn::GLCostCenter& centre = quarn::GLC8();
    centre = {};
    centre.CC_No = dimension;
    centre.CC_ID.AssignCut(FieldValue(k).Clipped());
    if (Found("GLCOSTCENTER", "GLC8:KEY1") && centre.Closed != 1) continue;
    runtime::Message(
        "Extra Field : " + std::string(core::Clip(captions[k])) + " must be in Cost Center Details",
        "Warning", runtime::icon::kExclamation);
    extraFieldError_ = true;
    FieldValue(k) = "";
    efDesc_[k] = "";
    Window().Display();
    Window().Select(Control(kAnalysisFields[k].control));
    return false;
  }
  return true;
}

// The checks of OK before the window completes the form; a refusal keeps it open with
// the focus on what needs a value.
int PurchaseInvoiceForm::OkRefused() {
  runtime::Window& w = Window();
  if (readOnly_ || request == runtime::kViewRecord) return kBenign;
  auto focus = [&](const char* control) {
    w.Select(Control(control));
    return kNotify;
  };
  Update();
  if (request == runtime::kInsertRecord && ReadType(RPT().TrType.View()) &&
      quarn::RPT1().Numbering.Clipped() == "1" &&
      (RPT().TrNo.IsBlank() || RPT().TrNo.Clipped().starts_with(":"))) {
    if (RPT().TrNo.Clipped().starts_with(":")) RPT().TrNo = "";
    w.Display(Control("?RPT:TrNo"));
    return focus("?RPT:TrNo");
  }
  okPressed_ = true;
  ReadDocumentState();
  if (request == runtime::kChangeRecord) {
    RPT().Changed_by = quarn::GLO_CurrentLogin().Clipped();
    if (RPT().TaxCalc.Clipped() != "N" && (RPT().Approved == 1 || partlyApproved_) &&
        allowApproveWithout_ != 1 && !RPT().Tax.Value().IsZero()) {
      const char* missing = RPT().TaxInvoiceNo.IsBlank()           ? "?RPT:TaxInvoiceNo"
                            : RPT().TaxInvoiceDate == core::DATE{} ? "?RPT:TaxInvoiceDate"
                                                                   : nullptr;
      if (missing) {
        runtime::Message(RPT().TaxInvoiceNo.IsBlank() ? "Tax Invoice No cannot be empty."
                                                      : "Tax Invoice Date cannot be empty.",
                         "Warning", runtime::icon::kExclamation);
        okPressed_ = false;
        return focus(missing);
      }
    }
  }
  if (RequiredAnalysisFieldEmpty() || !CostCentresOpen()) return kNotify;
  if (RPT().SUPPTAXTO.IsBlank()) return focus("?RPT:SUPPTAXTO");
  if (useProject_ == 1 && RPT().ProjectID.IsBlank()) return focus("?RPT:ProjectID");
  std::string taxCalc(RPT().TaxCalc.Clipped());
  if ((taxCalc == "E" || taxCalc == "I") && RPT().TaxInvoiceDate != core::DATE{} &&
      RPT().XRPeriodTax == 0) {
    return focus("?RPT:XRPeriodTax");
  }
  return kBenign;
}

}  // namespace torva
