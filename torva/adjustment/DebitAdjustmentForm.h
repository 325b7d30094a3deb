#pragma once
// The adjustment form as the AP debit adjustment (kind 32) has it: the rate ID stands
// when its period covers the date; the supplier stays within the login's groups and
// differs from the couple's; the document is allocated to invoice instalments through
// "Invoice to Pay..." under a provisional number until its own is given, and its
// allocations close its supplier, currency and tax method (under copy-allocation they
// also give its amount, and "E" splits the net amount); it may ask for a couple credit
// adjustment to another supplier, whose instalments "New Payment &Schedule" keeps; and
// approval checks the allocation and the couple's schedule, unapproval the statement
// allocations and the couple. One per window, on its thread.

#include "torva/adjustment/AdjustmentForm.h"

namespace torva {

class DebitAdjustmentForm : public AdjustmentForm {
 public:
  DebitAdjustmentForm(const FormProfile& profile, runtime::Window& window,
                      const AdjustmentKind& kind, core::SHORT parameter);

  using AdjustmentForm::Run;
  int Run(int number, int requested) override;

 protected:
  void OpenKind() override;
  int TakeKindAccepted(int field) override;
  void AddFacts(AdjustmentFacts& facts) override;
  bool RatePeriodAllowed(core::LONG typed) override;
  bool NetDrivesTax() const override;
  bool AmountRequired() const override;
  void AmountTaken(const char* control) override;
  bool KindChecksPass() override;
  bool UnapproveRefused() override;
  InvoiceApprovalHooks ApprovalHooks() override;
  int TakeSupplier() override;
  void StartNextRow() override;

 private:
  void GiveProvisionalNumber();
  bool Allocated();
  void InvoiceToPay();
  void NewSchedule();
  void ReadCouple();
  int TakeAdjustToOther();
  int TakeOtherSupplier();
  void OtherSupplierLookup();
  int TakeCreditType();
  int KeepAllocatedEntity();

  core::SHORT adjustToOther_ = 0;
  core::CSTRING<51> otherSupplierName_;
  core::CSTRING<41> creditTypeDesc_;
  bool allocated_ = false;
  bool allocationLocksAmounts_ = false;
};

}  // namespace torva
