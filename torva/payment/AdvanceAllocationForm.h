#pragma once
// The form of one advance allocation of a settled line (a line that takes advances): the
// advance line picked by its number under the advance number in the vAPAdvance buffer or
// through the advance lookup, its open part proposed and capped at what the settled line
// still needs and what the advance line has open, the project question when the advance's
// project is not the settled document's, and OK refused without a G/L batch or at 0 or
// below. The twins (from the advance list, booked at once by its own journal, and from the
// purchase-invoice form, booked when the invoice is posted) differ in where the settled
// document comes from, what the row is marked, the places of the amount kept at opening
// and what OK does besides. One per window, on its thread.

#include <string_view>

#include "platform/core/Decimal.h"
#include "platform/core/FieldTypes.h"
#include "torva/frame/FormWindow.h"
#include "torva/payment/AdvanceAllocationList.h"

namespace torva {

// The form's profile; its lookup offers the advance lines of the settled document's entity
// only when sameEntity is true.
FormProfile AdvanceAllocationFormProfile(std::string_view procedure, std::string_view resource,
                                         bool sameEntity);

class AdvanceAllocationForm : public FormWindow {
 public:
  // `unallocated`: the settled line's rest as the list holds it (below 0 while the line
  // needs more); `places`: of the amount kept when opened for a change.
  AdvanceAllocationForm(const FormProfile& profile, runtime::Window& window, SettledLine line,
                        double unallocated, core::BYTE fromMovt, int places);

  void PrimeFields() override;
  int TakeAccepted() override;

 protected:
  int OpenedForm() override;
  // Loads the settled document and line into the RPTransHdr and RPTransDtl buffers; false
  // when the form is not to open (its message shown).
  virtual bool LoadSettledLine() = 0;
  // The twin's own checks of OK after the batch and the amount; true when one refused.
  virtual bool RefusesSave() { return false; }

  const SettledLine& Line() const { return line_; }

 private:
  bool Inserting() const;
  void TakeAdvanceLine();
  void ClearAdvanceLine();
  void ShowProject();
  bool AsksAboutProject();
  bool CapAmount();
  bool RefusesOK();

  SettledLine line_;
  double unallocated_;
  core::BYTE fromMovt_;
  int places_;
  core::Decimal openingAmount_;
  core::PDECIMAL<19, 4> advanceAmount_;
};

// The form's controls that its code works with.
namespace advance_allocation_form {
inline constexpr const char* kLineNo = "?RPA1:ADVLINENO";
inline constexpr const char* kLookup = "?CALLLOOKUP";
inline constexpr const char* kAmount = "?RPA1:AMOUNT";
inline constexpr const char* kProject = "?GROUPPROJECT";
inline constexpr const char* kOK = "?OK";
}  // namespace advance_allocation_form

}  // namespace torva
