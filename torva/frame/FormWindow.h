#pragma once
// An update form of the module, run from its profile: edits the row of one table that a
// list hands over with the request (1 insert, 2 change, 3 delete, 6 view). The caption
// tells the request; the window manager primes, checks and writes the row; the history
// fields keep, for the whole session of the thread, the row the form last saved, so the
// ditto key (Ctrl+') restores a field from it also when the form is opened again; lookup
// fields and their "..." buttons call the form's lookups through Run(n, request), which a
// viewed row never calls; lists inside the form are browses under the label "SQL10"; drop
// lists fill from their tables. In view mode nothing is saved and OK closes. A form with
// a quick-entry setting that is 1 stays open after each completed insert on the next row. Its Init is
// always, in this order: the opening up to the open window with the row prepared, the
// lists and drop lists, the window's own set-up (OpenedForm), the alerts, the lists read.
// One per window, on its thread.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classlib/RunWindow.h"
#include "platform/quarn/browse/BrowseSet.h"
#include "platform/records/FieldRef.h"
#include "torva/frame/ModuleWindow.h"

namespace torva {

class FormWindow : public ModuleWindow {
 public:
  FormWindow(const FormProfile& profile, runtime::Window& window);

  int Init() final;
  void Ask() override;
  using WindowManager::Run;
  int Run(int number, int requested) override;
  int TakeAccepted() override;
  int TakeCompleted() override;

  // Whether the form saves nothing (the view request, outside batch mode).
  bool Viewing() const;
  // What a form that tells its request in a line of its own shows there: "Record will be
  // Added", "Record will be Changed", "View Record", or nothing.
  static std::string_view ActionMessage(int request);

 protected:
  const FormProfile& Profile() const { return profile_; }
  quarn::BrowseSet* Browses() override { return browses_.Empty() ? nullptr : &browses_; }
  quarn::QRBSQL1& Detail(size_t index = 0) const { return browses_.At(index); }
  // The filters and update form of a list inside the form; the profile's by default.
  virtual quarn::BrowseSetUp SetUpOf(size_t index);
  // Sets the list up again when what it shows changes (another row of the form's table).
  void SetUpAgain(size_t index);
  // The window's own set-up, once the window is open with its row and lists. A level
  // other than 0 ends Init.
  virtual int OpenedForm() { return classlib::level::kBenign; }
  // Quick entry: the next row has been primed after a completed insert, in the same
  // window; the form makes its screen ready for it.
  virtual void StartNextRow() {}

 private:
  struct FieldLookup {
    int control;
    int button;
    int number;
    std::optional<records::FieldRef> field;
    std::optional<records::FieldRef> keyField;
    std::string file;
    std::string key;
  };
  bool QuickEntry() const;
  void UseHistory();
  void AddFieldLookups();
  int TakeLookupField(const FieldLookup& lookup);
  void TakeLookupButton(const FieldLookup& lookup);
  bool LookupValueExists(const FieldLookup& lookup) const;
  void PrimeLookupKey(const FieldLookup& lookup) const;
  void TakeLookupChoice(const FieldLookup& lookup) const;

  const FormProfile& profile_;
  int okButton_ = 0;
  std::vector<FieldLookup> fieldLookups_;
  quarn::BrowseSet browses_;
};

}  // namespace torva
