#pragma once
// The list of the advance allocations (RPAdvAllocation) of one settled line, a line that
// takes advances (its amount below 0): the line's amount, what its allocations total and
// what is left unallocated (the amount plus the allocated sum), with Insert, Change and
// Delete as the twin decides once when it opens. That lock is applied again with the
// rights whenever the window regains the focus, so that a locked line never gets its
// buttons back. The twins (from the advance list and from the purchase-invoice form)
// differ in where the settled line comes from, the places of their totals, their button
// rule, their delete refusals and the form they open. One per window, on its thread.

#include <string>

#include "platform/core/Decimal.h"
#include "platform/core/FieldTypes.h"
#include "torva/frame/ListWindow.h"

namespace torva {

// The settled line: its document (site, Sys) and its number.
struct SettledLine {
  std::string site;
  core::LONG sys = 0;
  core::LONG lineNo = 0;
};

// The list's profile: the allocations of the line with their advances and journals.
ListProfile AdvanceAllocationListProfile(std::string_view procedure, std::string_view resource,
                                         std::string_view rightsKey);

class AdvanceAllocationList : public ListWindow {
 public:
  // `places`: how many decimals "Allocated" and "Unallocated" keep.
  AdvanceAllocationList(const ListProfile& profile, runtime::Window& window, SettledLine line,
                        int places);

  int TakeWindowEvent() override;

 protected:
  struct Buttons {
    bool insert = false, change = false, remove = false;
  };

  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t index) override;
  quarn::BrowseSetUp SetUpOf(size_t index) override;
  int OpenedList() override;

  // The settled line's amount, as the list opens.
  virtual core::Decimal LineAmount() = 0;
  // Which buttons the line allows, decided once as the list opens.
  virtual Buttons ButtonsAtOpening() = 0;
  // Runs the form with the request in GlobalRequest and the unallocated rest.
  virtual void RunForm(double unallocated) = 0;
  // Before an insert or a delete (the row in the RPAdvAllocation buffer): true when the
  // window refuses it, its message shown.
  virtual bool RefusesInsert() { return false; }
  virtual bool RefusesDelete() = 0;
  // After an insert through the form, whatever its outcome.
  virtual void AfterInsert() {}

  const SettledLine& Line() const { return line_; }
  // Whether the line has allocations, or allocations made where fromMovt says.
  bool HasAllocations() const;
  bool HasAllocationsFrom(core::BYTE fromMovt) const;
  // Refuses the delete of the highlighted row while its journal is posted, with the text
  // followed by the journal's number and "|has been posted.".
  bool RefusesPostedJournal(std::string_view text, std::string_view caption) const;

 private:
  void ReadTotals();
  void ApplyLock();
  std::string LineCondition() const;

  SettledLine line_;
  int places_;
  Buttons buttons_;
  core::PDECIMAL<19, 4> lineAmount_, allocated_, unallocated_;
};

}  // namespace torva
