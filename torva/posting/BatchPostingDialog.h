#pragma once
// The criteria dialog that posts to, or unposts from, the general ledger every AP document
// of the current period in the ranges the user gives (dates within the period, types the
// login may use, entities, numbers), in one run on the database, and then reports how many
// went through and how many did not, from the documents counted ready before and after
// the run and those left unapproved. The twins differ in the states they count, the
// batch, the closing-rate check, the statement and the report. One per window, on its
// thread.

#include <string>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/SqlCall.h"
#include "torva/frame/DialogWindow.h"

namespace torva {

// The ranges of the run as the dialog holds them.
struct BatchRange {
  core::DATE fromDate, toDate;
  core::CSTRING<6> fromType, toType;
  core::CSTRING<11> fromEntity, toEntity;
  core::CSTRING<16> fromNo, toNo;
};

// The profile of a twin, from its own procedure name, resource and rights key, with the
// drop lists they share (and the destination batch when `withBatch`).
DialogProfile BatchPostingProfile(std::string_view procedure, std::string_view resource,
                                  bool withBatch);

class BatchPostingDialog : public DialogWindow {
 public:
  BatchPostingDialog(const DialogProfile& profile, runtime::Window& window);

  int TakeAccepted() override;

 protected:
  int OpenedDialog() override;
  int CheckValues() override;
  void DoWork() override;

  // The twin's particulars.
  // The count's terms after the number range, with "Approved=<approved>" first, and the
  // terms between the entity range and the type permission.
  virtual std::string StateTerms(int approved) const = 0;
  virtual std::string AfterEntityTerms() const = 0;
  // The twin's own field that must not be empty, after the common ones; none by default.
  virtual const char* MissingOwnField() const { return nullptr; }
  // The twin's own check after the common ones, unless the documents are posted without
  // journals; level 0 lets the run go on.
  virtual int CheckRun() { return classlib::level::kBenign; }
  // The statement of the run: its head ("NoResultCall DBA.RP_CreateGL"), and the twin's
  // batch argument after the dates, when it has one.
  virtual std::string_view StatementHead() const = 0;
  virtual void AddBatch(quarn::SqlCall&) const {}
  // The report's caption and its text for so many done and so many failed.
  virtual std::string ReportCaption() const = 0;
  virtual std::string ReportText(long long done, long long failed) const = 0;

 private:
  int Refuse(const char* control, std::string_view message = {});
  // A date left outside [low, high] is refused under its name and reset.
  int KeepBetween(core::DATE& date, const char* control, std::string_view name, core::Date low,
                  core::Date high, core::Date reset);
  std::string RunStatement() const;
  bool ReadPeriod();
  int DateOutsidePeriod();
  std::string CountQuery(int approved) const;

  BatchRange range_;
};

}  // namespace torva
