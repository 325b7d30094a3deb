#include "torva/lookups/ScheduleForm.h"

#include <algorithm>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ReadByKey.h"
#include "torva/lookups/ScheduleDocument.h"

namespace torva {

using classlib::level::kBenign;
using classlib::level::kNotify;

FormProfile ScheduleFormProfile(std::string_view procedure, std::string_view resource,
                                const ScheduleTable& table) {
  return FormProfile{
      .procedure = procedure,
      .resource = resource,
      .table = table.file,
      .files = {"DUMMYTOTALS", "RPTRANSHDR", "RPPMTALLOCATION"},
      .firstField = table.entries.dueDate,
      .history = {{table.entries.siteID, 1},
                  {table.entries.dueDate, 4},
                  {table.entries.amount, 5},
                  {table.entries.remarks, 6}},
  };
}

ScheduleForm::ScheduleForm(const FormProfile& profile, runtime::Window& window,
                           const ScheduleTable& table)
    : FormWindow(profile, window), table_(table) {}

// The instalment is read again as its document holds it; one that an allocation pays is
// not deleted, and the form does not open.
bool ScheduleForm::RefusesToDelete() {
  quarn::InstalmentFields& instalment = table_.instalment();
  instalment.SiteID = quarn::RPT().SiteID;
  instalment.Sys = quarn::RPT().Sys;
  bool found =
      ReadByKey(classlib::FileManager::ForFile(table_.file), table_.key) == classlib::kNoError;
  if (!found || request != runtime::kDeleteRecord ||
      !InstalmentAllocated(instalment.SiteID.View(), instalment.Sys, instalment.No_)) {
    return false;
  }
  runtime::Message("Cannot delete Schedule record", "Warning", runtime::icon::kHand);
  response = runtime::kRequestCancelled;
  return true;
}

int ScheduleForm::PrimeUpdate() {
  if (table_.allocated && RefusesToDelete()) return kNotify;
  return FormWindow::PrimeUpdate();
}

// A new instalment falls due the document's terms after its date.
void ScheduleForm::PrimeFields() {
  const quarn::RPTransHdr& document = quarn::RPT();
  quarn::InstalmentFields& instalment = table_.instalment();
  instalment.SiteID = document.SiteID;
  instalment.Sys = document.Sys;
  instalment.DueDate =
      document.TrDate.IsEmpty() ? core::Date() : document.TrDate + document.TOP_days;
  FormWindow::PrimeFields();
}

int ScheduleForm::OpenedForm() {
  runtime::Window& w = Window();
  w[table_.entries.amount].SetPicture(ScheduleAmountPicture());
  if (request != runtime::kInsertRecord) {
    bool locked = DocumentApproved();
    for (std::string_view entry :
         {table_.entries.siteID, table_.entries.dueDate, table_.entries.amount}) {
      w[entry].SetDisabled(locked);
    }
  }
  otherInstalments_ = table_.OtherInstalments();
  return kBenign;
}

int ScheduleForm::TakeAccepted() {
  int field = Window().Field();
  bool acceptingAll = Window().AcceptAll();
  int result = FormWindow::TakeAccepted();
  if (result == kBenign && !acceptingAll && field != 0 &&
      field == Window().Equate(table_.entries.amount)) {
    CheckAmount();
  }
  return result;
}

// The schedule may not exceed the document's net amount: the amount is cut back to what
// the other instalments leave, and to 0 when they leave nothing, as an instalment is
// never negative.
void ScheduleForm::CheckAmount() {
  quarn::InstalmentFields& instalment = table_.instalment();
  const core::Decimal net = quarn::RPT().NetAmt.Value();
  if (WithinNetAmount(otherInstalments_ + instalment.Amount.Value())) return;
  runtime::Message("Total Amount > " + net.ToString(), "Warning", runtime::icon::kHand);
  instalment.Amount = std::max(net - otherInstalments_, core::Decimal());
  Window().Display(Window().Equate(table_.entries.amount));
}

}  // namespace torva
