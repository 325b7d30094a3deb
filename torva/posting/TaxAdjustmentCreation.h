#pragma once
// The dialog that creates a tax adjustment run's adjustments: the debit and the credit
// adjustment type (the login's types of the current site that number themselves and are
// no system types, of the current entity or of any when types may carry no entity), then
// the database's creation for the session's marked invoices and the report of how many
// went through and how many did not. The twins differ in the routine they call and the
// report; the reprocess's routine answers a negative number while another user runs it,
// and the dialog then stays open for another try. One per window, on its thread.

#include <string>
#include <string_view>

#include "platform/core/FieldTypes.h"
#include "torva/frame/DialogWindow.h"

namespace torva {

DialogProfile TaxAdjustmentCreationProfile(std::string_view procedure, std::string_view resource);

class TaxAdjustmentCreation : public DialogWindow {
 public:
  TaxAdjustmentCreation(const DialogProfile& profile, runtime::Window& window, core::LONG session,
                        core::LONG marked);

  int TakeAccepted() override;

 protected:
  int OpenedDialog() override;
  int CheckValues() override;
  void DoWork() override {}

  // "select DBA.APCreateTaxAdj": the routine that creates the adjustments.
  virtual std::string_view CreatingRoutine() const = 0;
  // Reports the routine's answer for so many marked rows; false keeps the dialog open.
  virtual bool Report(long long answer, long long marked) = 0;
  // Shown while the database works (the reprocess's please-wait text).
  virtual void Working(bool) {}

 private:
  core::LONG session_, marked_;
  core::STRING<5> debitType_, creditType_;
  core::SHORT clearEntity_ = 0;
};

}  // namespace torva
