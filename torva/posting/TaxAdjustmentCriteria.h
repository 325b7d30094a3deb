#pragma once
// The criteria dialog of a tax adjustment run: the invoice (or tax-invoice) dates within
// the current period, the transaction types the login may use for invoices and returns,
// the supplier range and whether returns are included. Its OK draws the run's session
// number, has the database fill the session's rows, opens the run's list and deletes the
// session's rows when the list closes. The twins (the run and its reprocess) differ in
// their rights, the supplier-group range, the default suppliers and To date, the tests of
// a typed To date and supplier, the filling routine and the list they open. One per
// window, on its thread.

#include <string>
#include <string_view>

#include "platform/core/FieldTypes.h"
#include "torva/frame/DialogWindow.h"

namespace torva {

// The twins' profile, from the procedure's name, its resource and its rights key (none
// for a dialog that opens for every login).
DialogProfile TaxAdjustmentCriteriaProfile(std::string_view procedure, std::string_view resource,
                                           std::string_view rightsKey);

class TaxAdjustmentCriteria : public DialogWindow {
 public:
  TaxAdjustmentCriteria(const DialogProfile& profile, runtime::Window& window);

  int TakeAccepted() override;

 protected:
  int OpenedDialog() override;
  int CheckValues() override;
  void DoWork() override;

  // The twin's particulars.
  // Reads the supplier-group range the supplier tests use (the run does; the reprocess
  // does not test it).
  virtual void LoadSupplierRange() {}
  virtual bool UsesSupplierRange() const { return false; }
  // The query of the lowest ("min") or highest ("max") default supplier.
  virtual std::string DefaultSupplierQuery(std::string_view bound) const = 0;
  // The To date the dialog opens with, from the current period's last day.
  virtual core::Date DefaultToDate(core::Date periodEnd) const { return periodEnd; }
  // Whether a typed To date must lie within the current period.
  virtual bool ToDateWithinPeriod() const { return true; }
  // "NoResultCall DBA.APTaxAdjust": the routine that fills the session.
  virtual std::string_view FillingRoutine() const = 0;
  // Runs the twin's list on the session until it closes.
  virtual void RunList(core::LONG session) const = 0;

  core::DATE date1_, date2_;
  core::STRING<5> type1_, type2_;
  core::CSTRING<11> supplier1_, supplier2_;
  core::SHORT withReturns_ = 0;
  core::SHORT clearEntity_ = 0;

 private:
  int Refuse(const char* control);
  int CheckDate(core::DATE& date, const char* control, bool periodTest, bool isFrom);
  int CheckSupplier(core::CSTRING<11>& supplier, core::CSTRING<11>& other, const char* control);
  // The supplier lookup on the field; true when a supplier was chosen.
  bool LookUpSupplier(core::CSTRING<11>& supplier);
  bool ReadPeriod();
};

}  // namespace torva
