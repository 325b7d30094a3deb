/*
 * Provides the steps of an AP unrealised exchange run: reading the current period, two checks that
 * warn the user and answer false when data is incomplete, and the database call that does the run.
 * The functions do not call one another, so the run does not repeat the checks; a caller that
 * needs them must make them first.
 */
#include "torva/posting/UnrealisedRun.h"

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/core/Text.h"
#include "platform/quarn/DummyTotalsView.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/PX.h"
#include "platform/records/Record.h"
#include "platform/runtime/MessageBox.h"
#include "torva/frame/ReadByKey.h"

namespace torva {

// On success the period stays in the shared PXP record for the caller to use.
bool ReadCurrentPeriod() {
  quarn::PXPeriod& period = quarn::PXP();
  records::ClearRecord(period);
  period.PeriodID = quarn::GLO_CurrentPeriod();
  return ReadByKey(classlib::FileManager::ForFile("PXPERIOD"), "PXP:KEY1") == classlib::kNoError;
}

// The database answers with the currencies that lack a rate, and an empty list means complete. A
// failed query also gives false, but without the message shown here.
bool ClosingRatesComplete(core::LONG closingRate) {
  std::string query = quarn::SqlCall("Select DBA.fUFX_CurrencyList")
                          .Text("AP")
                          .Text(quarn::GLO_CurrentEntityID().View())
                          .Number(static_cast<long long>(quarn::GLO_CurrentPeriod()))
                          .Date(quarn::GLO_Date())
                          .Number(static_cast<long long>(closingRate));
  quarn::DummyTotalsView view({quarn::dummy::kText});
  if (!view.Query(query)) return false;
  std::string list(core::Clip(quarn::DUM().String1.View()));
  if (list.empty()) return true;
  runtime::Message("Failed creating AP Unrealized Forex Gain/Loss Journal with closing rate " +
                       std::to_string(closingRate) +
                       ".|Rate is not available for the following currency: " + list,
                   "Warning", runtime::icon::kExclamation);
  return false;
}

// Looks at every entity, not only the current one, and counts a null setting as blank. The query
// yields a 1 for each incomplete entity, so any answer other than 1 is taken as complete.
bool EntitySettingsComplete() {
  if (quarn::QueryCount("Select 1 from DBA.PXEntity where isnull(AP_UFXType,'') = '' or "
                        "isnull(BatchID,'') = ''",
                        quarn::SqlFailure::Stop()) != 1)
    return true;
  runtime::Message(
      "Failed creating AP Unrealized Forex Gain/Loss Journal with blank Journal Type or Batch "
      "ID in entity setting.",
      "Warning", runtime::icon::kExclamation);
  return false;
}

// Returns the database function's own answer without interpreting it, so the caller has to judge
// the outcome.
core::LONG RunUnrealisedExchange() {
  std::string query = quarn::SqlCall("Select \"DBA\".Create_UFXAllEntity")
                          .Text(quarn::GLO_CurrentSiteID().View())
                          .Number(static_cast<long long>(quarn::GLO_CurrentPeriod()))
                          .Date(quarn::GLO_Date())
                          .Text("AP")
                          .LoginAsHeld();
  return quarn::QueryCount(query, quarn::SqlFailure::Stop());
}

}  // namespace torva
