#pragma once
// The update form of an AP purchase return (RPTransHdr of TransCode 2), made by the return
// invoicing process and opened from the return list to change or delete, or read-only
// from the outstanding history (stores nothing): the invoice returned against with its
// tax check, the rate periods, the tax-invoice data with its month-end limit, references,
// note, extra fields and remarks; the deletion of its tax adjustments, its allocation to
// invoice instalments, its lines; the approval of the highlighted approval row, and the
// approval rows rebuilt once OK has stored the header. One per window, on its thread.

#include <array>
#include <set>
#include <string>

#include "platform/core/CString.h"
#include "platform/core/Decimal.h"
#include "platform/core/FieldTypes.h"
#include "torva/frame/FormWindow.h"
#include "torva/purchase/InvoiceApproval.h"
#include "torva/returns/form/PurchaseReturnFormState.h"

namespace torva {

class PurchaseReturnForm : public FormWindow {
 public:
  // The parameter: 0 from the return list, 1 from the outstanding history (with the
  // change request: read-only).
  PurchaseReturnForm(const FormProfile& profile, runtime::Window& window, core::SHORT parameter);

  void PrimeFields() override;
  int PrimeUpdate() override;
  void Reset(bool force = false) override;
  void Update() override;
  using FormWindow::Run;
  int Run(int number, int requested) override;
  int TakeEvent() override;
  int TakeAccepted() override;
  int TakeWindowEvent() override;
  int TakeCompleted() override;

 protected:
  int OpenedForm() override;
  quarn::BrowseSetUp SetUpOf(size_t index) override;

 private:
  // Opening.
  void OpenStoredReturn();
  void ReadApprovalCharacteristics();
  void ReadPeriod();
  void ShowDescriptions();
  void RefreshRecords();
  ReturnFacts Facts();
  void ApplyState();
  void ApplyTaxRule();

  // Field rules.
  int TakeType();
  int TakeSupplier();
  void SupplierLookup();
  bool InSupplierGroups() const;
  int TakeTaxCalc();
  int TakeTaxable();
  int TakeTaxInvoiceDate();
  int DeleteTaxAdjustments();
  int CheckOK();
  int TakeRatePeriod();
  void RateLookup();
  int CheckRate();
  int TakeTaxRatePeriod();
  void TaxRateLookup();
  int TakeFromInvoice();
  void InvoiceLookup();
  bool InvoiceMatches() const;
  int TakeExtraValue(int field);
  void ExtraLookup(int field);
  void RemarksForm();
  bool RequiredExtraFieldsGiven();
  bool ExtraFieldCostCentresExist();

  // Completion and approval.
  void DrawNumber();
  void RebuildApprovalRows();
  void ApproveButton();
  bool UnapproveRefused();
  void TakeApprovalRow();
  void ReadHeaderAgain();
  core::Decimal HomeNetAmount() const;

  core::SHORT parameter_;
  bool readOnly_ = false;
  std::set<std::string, std::less<>> hiddenByForm_;

  // Values the window shows.
  core::CSTRING<41> trTypeDesc_;
  core::CSTRING<51> entityDesc_;
  core::LONG invoiceTaxPeriod_ = 0;  // LOC:InvXRPerTax
  core::CSTRING<51> approvalSetDesc_, sequentialText_, partialText_;
  std::array<core::CSTRING<256>, 4> extraDesc_{};
  core::SHORT clearEntity_ = 0;

  // The return as last read, and the settings read when the form opens.
  bool approvedByRows_ = false;
  core::SHORT periodAPStatus_ = 0;
  bool extraFieldAsCC_ = false;
  bool rateMissing_ = false;
  // A new return's type numbers it by hand; its type found no rate period, or it has no
  // taxable amount yet: OK waits.
  bool manualNumbering_ = false;
  bool okShut_ = false;
  core::REAL documentRate_ = 0;

  // What the return was made with, which the form shows and never changes.
  core::CSTRING<11> madeEntity_;
  core::CSTRING<4> madeCurrency_;
  core::CSTRING<2> madeTaxCalc_;

  // The values a refused entry goes back to.
  core::DATE savedTaxInvoiceDate_;
  core::CSTRING<16> savedInvoiceNo_;

  // The approval row highlighted last.
  core::SHORT approverNo_ = 0;
  core::BYTE groupNo_ = 0;
};

}  // namespace torva
