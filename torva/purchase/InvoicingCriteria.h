#pragma once
// The criteria dialog of the invoicing processes that fill a session by one supplier: the
// older invoicing of receivings and the return invoicing. The user gives the document
// dates, one supplier, currency, tax calculation and type (a type numbered by hand too,
// with the number of its one document), the invoice date and the rates; OK draws a session
// number, has the process fill and list the session (RunSession) and deletes the
// session's rows when the list closes. What the two tell apart is data (CriteriaRules)
// beside a few overrides. One per window, on its thread.

#include <string_view>
#include <vector>

#include "platform/core/FieldTypes.h"
#include "platform/core/FixedString.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DialogWindow.h"
#include "torva/frame/WindowProfile.h"

namespace torva {

struct CriteriaRules {
  core::SHORT transCode = 1;  // the kind of the types offered
  // The invoice number's entry and its prompt, shown for a type numbered by hand.
  std::string_view invoiceNo, invoiceNoUse, invoiceNoPrompt;
  // The texts of the date checks, each followed by the date it names.
  std::string_view fromAfterPeriod;   // then the period's end and " for this period"
  std::string_view fromAfterTo;       // then the To date
  std::string_view toAfterPeriod;     // then the period's end and " for this period"
  std::string_view toBeforeFrom;      // then the From date
  std::string_view invoiceBeforeTo;   // then the To date
  std::string_view toAfterInvoice;    // then the invoice date; empty: not checked
  // A supplier outside the login's supplier groups counts as unknown.
  bool supplierInGroupRange = false;
  // No tax rate period for the type: the rate period stands in (unless 'N').
  bool taxPeriodFallsBack = false;
  // A type without a rate period holding the invoice date says so.
  bool typeTellsMissingPeriod = false;
};

// The drop lists of the currency, the login's types (description shown, code kept in
// LOC:RPTRTYPE; the window sets the filter) and the login's entities.
std::vector<DropListProfile> CriteriaDropLists();

class InvoicingCriteria : public DialogWindow {
 public:
  InvoicingCriteria(const DialogProfile& profile, runtime::Window& window,
                    const CriteriaRules& rules);

  int TakeAccepted() override;

 protected:
  int OpenedDialog() override;
  int CheckValues() override;
  void DoWork() final;

  // The process's own priming once the common values are set.
  virtual void OpenedCriteria() {}
  // A type was chosen: numbered by hand or not (the number's entry is shown already).
  virtual void TakeNumbering(bool manual) = 0;
  // The checks after the required values, in the process's order.
  virtual int CheckBatch() = 0;
  // The session's fill and its list, which returns when the list closed.
  virtual void RunSession(core::LONG session) = 0;

  int Refuse(const char* control);
  int Refuse(std::string_view control);
  // The type chosen is numbered by hand (RPT1 holds it after).
  bool ManualNumbering();
  // The number a type numbered by hand needs.
  int CheckInvoiceNo();
  // No tax rate period unless 'N': the rate period's.
  void TaxPeriodFallsBack();

  core::SHORT useProject_ = 0, clearEntity_ = 0;
  core::DATE date1_, date2_, lastGoodDate_;
  core::CSTRING<11> supplier_;
  core::STRING<40> supplierName_;
  core::STRING<3> currency_;
  core::CSTRING<41> typeDescription_;
  core::STRING<5> type_;
  core::STRING<1> taxCalc_;
  core::CSTRING<11> entity_;
  core::LONG ratePeriod_ = 0, taxRatePeriod_ = 0;
  core::PDECIMAL<19, 4> standardRate_, currencyRate_;
  core::CSTRING<16> invoiceNo_;

 private:
  bool ReadType();
  void ApplyTypeFilter();
  bool TypeUsable();
  int TakeInvoiceDate();
  int TakeSupplier();
  void EnableType();
  void TakeCurrency();
  void TakeType();
  void TakeTaxCalculation();
  void FindTaxRatePeriod();
  void ReadRates();
  void LookUpRates(bool told);
  void TakeRatePeriod();
  int TakeFromDate();
  int TakeToDate();
  void TakeInvoiceNo();

  const CriteriaRules& rules_;
};

}  // namespace torva
