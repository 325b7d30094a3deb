#pragma once
// The project budget check of an invoice line typed by hand (from no order and no
// receiving), as the line form and the change-price dialog run it: the remaining budget
// of the line's item that the database reports for the invoice's project, and the line's
// net (or, with UseTaxableInPurchaseBudget_, its taxable) in the budget's currency tested
// against it when the project keeps a budget per item and the company checks it. Uses the
// calling thread's record buffers; one per window.

#include "platform/core/Decimal.h"
#include "platform/core/FieldTypes.h"

namespace torva {

class LineBudget {
 public:
  // True, with the user told, when the line exceeds what its project has left.
  bool Refuses();
  // What the last check read: the project's budget mode and its remaining budget.
  core::SHORT Mode() const { return mode_; }
  const core::Decimal& Remaining() const { return remaining_; }

 private:
  core::SHORT mode_ = 0;
  core::Decimal remaining_;
};

}  // namespace torva
