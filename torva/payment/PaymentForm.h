#pragma once
// The update form of an AP payment header (RPTransHdr of TransCode 12): a new payment
// primed from the login's default type, the read-only opening from the outstanding history
// (marked void in the buffer only, nothing stored), the delete refusal of an approved
// payment, the rules of date, type, number, entity, rate period, supplier, currency and
// amounts, the OK checks with the approval rows rebuilt, the numbering on completion and
// the Approval tab. A payment that is allocated in the form (fAPPayment) also has Invoice
// to Pay with its temporary number and the allocation locks; the opening payment form
// (fAPPayment2) is the same form without allocations, and overrides what it does
// differently. The file manager writes only the columns the form changed, so the approved,
// posted, void and printed marks of another session survive an OK. One per window, on its
// thread.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/CString.h"
#include "platform/core/FieldTypes.h"
#include "torva/frame/FormWindow.h"

namespace quarn {
struct APSupplier;
}

namespace torva {

// The drop lists of a payment form, the currency first: the currencies, the login's
// payment types of the site and entity range that are no system types, and the entities.
std::vector<DropListProfile> PaymentDropLists();

class PaymentForm : public FormWindow {
 public:
  // The lookups of the profile: the rate periods and the suppliers.
  static constexpr int kRateLookup = 1, kSupplierLookup = 3;

  PaymentForm(const FormProfile& profile, runtime::Window& window, core::SHORT readOnly);

  int TakeEvent() override;
  int TakeAccepted() override;
  int TakeSelected() override;
  int TakeCompleted() override;

 protected:
  int PrimeUpdate() override;
  void PrimeFields() override;
  quarn::BrowseSetUp SetUpOf(size_t index) override;
  int OpenedForm() override;

  // Whether the form allocates the payment (Invoice to Pay, the temporary number and the
  // locks of an allocated payment).
  virtual bool Allocates() const { return true; }
  // Whether a new payment's date (today's) is put through the date rule at once.
  virtual bool DateCheckedAtOnce();
  // Whether another document carries the typed manual number; a check that fails counts
  // as not carried.
  virtual bool NumberTaken();
  // The supplier's terms the payment takes with the supplier: the days of its code.
  virtual void TakeSupplierTerms(const quarn::APSupplier& supplier);
  // The checks of OK on an insert, then the approval rows rebuilt; true when OK is refused.
  virtual bool OkRefused();
  virtual int DateAccepted();
  virtual void TypeAccepted();
  // The approval tab: its caption, the selected row and the Approve button.
  virtual void ShowTabCaption();
  // The tab's set-up once the window is open: the approval characteristics of an existing
  // payment and the Approve button.
  virtual void OpenApprovalTab();
  virtual void FollowApprovalRow();
  virtual void PressApprove();

  bool ReadOnly() const { return readOnly_; }
  void PrimeInsert();
  void ReadEntity();
  static bool ReadRate(std::string_view currency);
  // The currency drop shows the cleared currency as no entry.
  void ClearCurrency();
  // The currency's rate in the payment's rate period; a missing one is told (its text
  // ending in `stop`) and clears the currency.
  bool TakeCurrencyRate(std::string_view stop = "");
  // The date within the current period; otherwise the refusal (its text ending in
  // `stop`) is shown and the previous date put back with the cursor on it.
  bool DateInCurrentPeriod(std::string_view stop);
  // The first rate period of the type's rate type that holds the date, passing over the
  // one the last search took; none is told, clears the rate period and disables OK (and
  // after a type change the amount), and gives 0.
  core::LONG FindRatePeriod(bool fromType);
  // The rate period of the date and its rates, after a date (or a type) change.
  virtual void SearchRatePeriod(bool fromType);
  // The rates of the payment's period; a period chosen there becomes the payment's.
  void LookupRate();
  // The rate period must hold the date, and the currency must have a rate in it. The
  // amount follows the period, and the supplier is checked again against it: one whose
  // currency had no rate in the former period is taken now.
  void RateChecks();
  // A new payment's amount may be typed whatever its rate period; a stored payment's amount
  // is locked once a rate period is chosen for it here. The locks of an approved or
  // allocated payment, and of amounts copied from the allocations, hold either way.
  void KeepTaxableToRatePeriod();
  void SupplierAccepted();
  void CurrencyAccepted();
  bool EntityMayChange();
  void CheckManualNumber();
  void KeepNetAmount();
  void TaxableAccepted();
  // The header as the screen has it, written over the stored one (only what changed).
  void StoreHeader();
  void GiveTemporaryNumber();
  void InvoiceToPay();
  void ApplyAllocationLocks(bool allocated);
  // The refusals of OK on an insert in their order: an empty date, no type, a manual
  // number empty or temporary (':', emptied), no supplier, no currency, no amount. True
  // when one refused, with the cursor on its field.
  bool InsertIncomplete();
  // The approval characteristics of an existing payment.
  void ShowApprovalCharacteristics();
  static bool PeriodOpen();
  void AfterApproveAction();

  core::CSTRING<41> trTypeStr_;
  core::CSTRING<51> entityDesc_;
  core::SHORT immediateApprove_ = 0;
  core::SHORT clearEntity_ = 0;
  core::DATE prevTrDate_;
  core::CSTRING<11> prevSuppID_;
  core::STRING<3> prevCurrencyID_;
  core::CSTRING<11> prevEntityID_;
  // The rate period the last search took, which the next search passes over.
  core::LONG origXRPeriod_ = 0;
  double rate_ = 0;
  core::SHORT selApproverNo_ = 0;
  core::BYTE selGroupNo_ = 0;
  bool selApproved_ = false;

 private:
  bool readOnly_;
};

}  // namespace torva
