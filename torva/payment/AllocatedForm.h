#pragma once
// The form of one allocation a paying document makes to an invoice instalment, booked at
// once by its own realised-exchange journal (APFXGLMovement): the instalment picked
// through the form's lookup and checked against the periods (the later of the payer's and
// the invoice's open for AP, closing rates between them), the amount proposed and capped
// at what the payer has unallocated and what the instalment owes, refused at 0 or below,
// without an existing AP batch or in a closed period. The row and its journal are kept
// together or not at all. Opened for a change it only shows the row; rows the system made
// (FromMovt 2) are not deleted here. The payer is the RPTransHdr document or a statement
// movement (AllocationPayer). One per window, on its thread.

#include <string_view>

#include "platform/core/CString.h"
#include "platform/core/Decimal.h"
#include "platform/core/FieldTypes.h"
#include "torva/frame/FormWindow.h"
#include "torva/payment/AllocationPayer.h"
#include "torva/payment/ShownInstalment.h"

namespace torva {

// The form's profile; `lookup` chooses the instalment (the form's lookup 1).
FormProfile AllocatedFormProfile(std::string_view procedure, std::string_view resource,
                                 void (*lookup)());

class AllocatedForm : public FormWindow {
 public:
  AllocatedForm(const FormProfile& profile, runtime::Window& window, AllocationPayer payer);

  int PrimeUpdate() override;
  void PrimeFields() override;
  void Reset(bool force = false) override;
  int TakeAccepted() override;
  int TakeCompleted() override;

 protected:
  int OpenedForm() override;

 private:
  bool Inserting() const;
  void TakeInstalment();
  void ClearInstalment();
  core::Decimal Cap() const;
  bool CapAmount();
  bool RefusesSave();
  bool BookAllocation();

  AllocationPayer payer_;
  ShownInstalment<4> shown_;
};

}  // namespace torva
