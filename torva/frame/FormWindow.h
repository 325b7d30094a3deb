#pragma once
// An update form of the module: edits the row of one table that a list hands over with
// the request (1 insert, 2 change, 3 delete, 6 view). The caption tells the request; the
// window manager primes, checks and writes the row; entry fields keep a history for the
// ditto key (Ctrl+'); lookup fields and their "..." buttons call the form's lookups
// through Run(n, request), which a viewed row never calls; detail lists inside the form
// are browses under the label "SQL10". In view mode nothing is saved and OK closes.
// Its Init is the window's own: the history fields, then OpenForm, then its own set-up.
// One per window, on its thread.

#include <functional>
#include <string>
#include <vector>

#include "platform/classlib/FileErrors.h"
#include "platform/classlib/FileManager.h"
#include "platform/classlib/RelationManager.h"
#include "platform/runtime/ValueAccess.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ModuleWindow.h"

namespace torva {

class FormWindow : public ModuleWindow {
 public:
  using ModuleWindow::ModuleWindow;

  void Ask() override;
  using WindowManager::Run;
  int Run(int number, int requested) override;
  int TakeAccepted() override;

  // Whether the form saves nothing (the view request, outside batch mode).
  bool Viewing() const;

 protected:
  struct FormTables {
    // The table the form writes, and the other tables it reads or writes.
    classlib::RelationManager& table;
    std::vector<classlib::RelationManager*> others;
  };
  struct FormControls {
    int firstField = 0;
    int okButton = 0;
    int cancelButton = 0;
  };
  // The opening up to the open window: the procedure's name, the request, the rights, the
  // toolbar and translator, the history key when history fields were given, the update
  // file and the Cancel button, the relations, then the request's mode: a view saves
  // nothing and has no OK control; otherwise the row is prepared for the request, and
  // when that fails the window does not open (level 5). A level other than 0 ends Init.
  int OpenForm(const FormTables& tables, const FormControls& controls);

  // Lookup n (numbered from 1), called by Run(n, request).
  void AddLookup(int number, std::function<void()> procedure);
  // An entry field whose value must exist in the lookup table: accepted empty when not
  // required, else looked up by the key; a value the table lacks opens lookup n with the
  // select request and takes the chosen key, or keeps the focus on the field. Its "..."
  // button (0: none) opens the lookup on the field's value at any time.
  template <typename Field, typename Key>
  void AddFieldLookup(int control, int button, int number, Field& field, Key& key,
                      classlib::RelationManager& table, std::string keyName) {
    fieldLookups_.push_back(
        {control, button, number, [&field] { return !runtime::ReadValue(field).IsTrue(); },
         [&field, &key] { key = field; },
         [&table, keyName] { return table.Me().TryFetch(keyName) == classlib::kNoError; },
         [&field, &key] { field = key; }});
  }
  // A list of dependent rows inside the form.
  void AddDetailBrowse(quarn::QRBSQL1& browse);

 private:
  struct FieldLookup {
    int control;
    int button;
    int number;
    std::function<bool()> empty;
    std::function<void()> primeKey;
    std::function<bool()> exists;
    std::function<void()> takeChoice;
  };
  int TakeLookupField(const FieldLookup& lookup);
  void TakeLookupButton(const FieldLookup& lookup);

  int okButton_ = 0;
  std::vector<std::function<void()>> lookups_;
  std::vector<FieldLookup> fieldLookups_;
};

}  // namespace torva
