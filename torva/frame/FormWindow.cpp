/*
 * Runs a record form from its profile. Init sets up rights, history, lookups, files, the record,
 * the window and the detail browses in an order where later steps use what earlier ones prepared.
 * After that, TakeAccepted sends an accepted control to its lookup, which checks the typed value
 * against the lookup table and calls the selection procedure through Run when needed. A view
 * request takes its own path throughout: no record is primed, no lookup is called, and OK just
 * closes the window.
 */
#include "torva/frame/FormWindow.h"

#include <map>

#include "platform/classlib/FileErrors.h"
#include "platform/classlib/FileManager.h"
#include "platform/classlib/RelationManager.h"
#include "platform/core/Text.h"
#include "platform/quarn/Settings.h"
#include "platform/records/FileDefinition.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/Window.h"

namespace torva {

using classlib::level::kBenign;
using classlib::level::kNotify;

namespace {

// The row a form saved last, kept for the thread's whole session so that the ditto key
// restores from it also in the next call of the form.
struct HistorySession {
  records::RecordLayout::RecordPtr row{nullptr, nullptr};
  bool saved = false;
};

HistorySession& HistoryOf(const std::string& procedure, const records::RecordLayout& layout) {
  // One entry per procedure name and thread. Map entries do not move when others are added, so the
  // pointers UseHistory hands out stay valid after this returns.
  thread_local std::map<std::string, HistorySession> sessions;
  HistorySession& session = sessions[procedure];
  // The row is allocated on the first call only; later calls find the one saved before.
  if (!session.row) session.row = layout.New();
  return session;
}

}  // namespace

FormWindow::FormWindow(const FormProfile& profile, runtime::Window& window)
    : ModuleWindow(std::string(profile.procedure), window), profile_(profile) {}

bool FormWindow::Viewing() const { return request == runtime::kViewRecord && !BatchMode(); }

std::string_view FormWindow::ActionMessage(int request) {
  switch (request) {
    case runtime::kViewRecord:
      return "View Record";
    case runtime::kInsertRecord:
      return "Record will be Added";
    case runtime::kChangeRecord:
      return "Record will be Changed";
    default:
      return {};
  }
}

quarn::BrowseSetUp FormWindow::SetUpOf(size_t index) { return browses_.DefaultSetUp(index); }

void FormWindow::SetUpAgain(size_t index) { browses_.SetUp(index, SetUpOf(index)); }

int FormWindow::Init() {
  UseRights(profile_.rights);
  // The steps below look up controls by name, so they come after this one.
  if (int result = BeginWindow(); result != kBenign) return result;
  UseHistory();
  AddFieldLookups();
  classlib::RelationManager& table = classlib::RelationManager::ForFile(profile_.table);
  firstField = Control(profile_.firstField);
  historyKey = runtime::key::kCtrlQuote;
  AddUpdateFile(table.Me());
  if (!profile_.cancelButton.empty()) {
    AddItem(Control(profile_.cancelButton), runtime::kRequestCancelled);
  }
  OpenRelations({&table});
  OpenFiles(profile_.files);
  primary = &table;
  okButton_ = Control(profile_.okButton);
  if (Viewing()) {
    insertAction = classlib::kInsertNone;
    changeAction = classlib::kChangeNone;
    deleteAction = classlib::kDeleteNone;
    // With no okControl the base class has no save button to act on; TakeAccepted handles OK
    // itself through okButton_.
    okControl = 0;
  } else {
    insertAction = QuickEntry() ? classlib::kInsertBatch : classlib::kInsertCaller;
    deleteAction = classlib::kDeleteWarn;
    okControl = okButton_;
    confirmCancel = profile_.confirmCancel;
    // A record that cannot be primed ends Init before the window is opened.
    if (PrimeUpdate() != kBenign) return kNotify;
  }
  OpenWindow();
  if (!profile_.details.empty()) {
    browses_.Attach(*this, Window(), Procedure(), ListFormatFile());
    // Browses are added in profile order, so that index i means the same detail in Add, SetUpOf
    // and InitButtons.
    for (size_t i = 0; i < profile_.details.size(); ++i) {
      browses_.Add(profile_.details[i]);
      browses_.SetUp(i, SetUpOf(i));
      browses_.InitButtons(i, request, false);
    }
  }
  AddDropLists(profile_.dropLists);
  // OpenedForm finds the window, the browses and the drop lists in place; a level other than
  // benign skips the alerts and the first show of the browses.
  if (int result = OpenedForm(); result != kBenign) return result;
  SetAlerts();
  if (!browses_.Empty()) browses_.Show();
  return kBenign;
}

bool FormWindow::QuickEntry() const {
  // Without a setting name nothing is read. Spaces around the value are ignored, and anything but
  // "1" means off.
  return !profile_.quickEntrySetting.empty() &&
         core::Trim(quarn::GETCONFIG(profile_.quickEntrySetting, "G", "G", "0")) == "1";
}

int FormWindow::TakeCompleted() {
  // Noted before the base call, which may change the mode. The next row is started only when the
  // base reports benign and the response is completed, so a failed or cancelled insert starts
  // none.
  bool inserting = BatchMode();
  int result = ModuleWindow::TakeCompleted();
  if (inserting && result == kBenign && response == runtime::kRequestCompleted) StartNextRow();
  return result;
}

void FormWindow::UseHistory() {
  if (profile_.history.empty()) return;
  const records::FileDefinition* file = records::FindFile(profile_.table);
  const records::RecordLayout& layout = *file->layout;
  HistorySession& session = HistoryOf(Procedure(), layout);
  void* record = file->buffer();
  void* saved = session.row.get();
  // The form registers raw pointers to the session's row and its saved flag. They outlive the
  // window because the session belongs to the thread.
  AddHistoryFile(record, layout.RecordSize(), saved,
                 [&layout, record, saved] { layout.Copy(saved, record); }, &session.saved);
  for (const torva::HistoryField& field : profile_.history) {
    AddHistoryField(Control(field.control), field.field);
  }
}

void FormWindow::AddFieldLookups() {
  for (const FieldLookupProfile& lookup : profile_.fieldLookups) {
    int control = Control(lookup.control);
    // A lookup without a button stores 0, which TakeAccepted must rule out before it compares. The
    // form's field is found through the variable the control uses.
    fieldLookups_.push_back({control, lookup.button.empty() ? 0 : Control(lookup.button),
                             lookup.lookup, records::FieldRef::Find(Window().At(control).UseName()),
                             records::FieldRef::Find(lookup.keyField), std::string(lookup.file),
                             std::string(lookup.key)});
    // A misspelled field stops the form in Init and not at the first use of the lookup.
    if (!fieldLookups_.back().field || !fieldLookups_.back().keyField) {
      throw std::invalid_argument(Procedure() + ": the lookup field " + std::string(lookup.control) +
                                  " or its key field " + std::string(lookup.keyField) +
                                  " is no record field");
    }
  }
}

// The caption is set before the base call; a request without a case, such as a delete, keeps the
// window's own caption.
void FormWindow::Ask() {
  switch (request) {
    case runtime::kViewRecord:
      Window().SetCaption("View Record");
      break;
    case runtime::kInsertRecord:
      Window().SetCaption("Record Will Be Added");
      break;
    case runtime::kChangeRecord:
      Window().SetCaption("Record Will Be Changed");
      break;
    default:
      break;
  }
  ModuleWindow::Ask();
}

int FormWindow::Run(int number, int requested) {
  WindowManager::Run(number, requested);
  // A viewed row calls no lookup.
  if (request == runtime::kViewRecord) return runtime::kRequestCancelled;
  // Lookup numbers count from 1, so number 1 calls lookups[0]. The range is tested before the
  // element is read; a number outside it or an empty entry answers as cancelled.
  if (number < 1 || static_cast<size_t>(number) > profile_.lookups.size() ||
      profile_.lookups[static_cast<size_t>(number) - 1] == nullptr) {
    return runtime::kRequestCancelled;
  }
  // The request is set directly before the call and the response read directly after it, since
  // both are thread globals that other procedures also use.
  runtime::GlobalRequest() = static_cast<uint8_t>(requested);
  profile_.lookups[static_cast<size_t>(number) - 1]();
  return runtime::GlobalResponse();
}

int FormWindow::TakeAccepted() {
  int field = Window().Field();
  int result = ModuleWindow::TakeAccepted();
  // A result from the base other than benign is passed on, and no lookup runs.
  if (result != kBenign || field == 0) return result;
  for (const FieldLookup& lookup : fieldLookups_) {
    if (field == lookup.control) return TakeLookupField(lookup);
    if (field == lookup.button && lookup.button != 0) {
      TakeLookupButton(lookup);
      return kBenign;
    }
  }
  // Reached when no lookup matched. While viewing, OK saves nothing and posts the close.
  if (field == okButton_ && Viewing()) {
    Update();
    Window().Post(runtime::event::kCloseWindow);
  }
  return kBenign;
}

// Copies the form's value into the lookup table's key field; TakeLookupChoice copies the other way
// after a selection.
void FormWindow::PrimeLookupKey(const FieldLookup& lookup) const {
  std::string error;
  (void)lookup.keyField->Set(lookup.field->Get(), error);
}

void FormWindow::TakeLookupChoice(const FieldLookup& lookup) const {
  std::string error;
  (void)lookup.field->Set(lookup.keyField->Get(), error);
}

bool FormWindow::LookupValueExists(const FieldLookup& lookup) const {
  // Fetches by the value in the key field, so PrimeLookupKey has to run first.
  return classlib::FileManager::ForFile(lookup.file).TryFetch(lookup.key) == classlib::kNoError;
}

int FormWindow::TakeLookupField(const FieldLookup& lookup) {
  // A number field holding 0 counts as empty too. An empty field that is not required passes
  // unchecked; a required one goes on to the lookup.
  bool empty = !lookup.field->Get().IsTrue();
  if (empty && !Window().At(lookup.control).Required()) return kBenign;
  PrimeLookupKey(lookup);
  if (!LookupValueExists(lookup)) {
    // A typed code with no row opens the selection. A completed choice replaces the code; a
    // cancelled one puts the focus back on the field and returns notify.
    if (Run(lookup.number, runtime::kSelectRecord) != runtime::kRequestCompleted) {
      Window().Select(lookup.control);
      return kNotify;
    }
    TakeLookupChoice(lookup);
  }
  Reset(false);
  return kBenign;
}

void FormWindow::TakeLookupButton(const FieldLookup& lookup) {
  // Takes the screen into the fields first, so that the key is primed with what the user has just
  // typed. Unlike the field check, the button opens the selection even when the value exists, and
  // a cancelled selection leaves the field as it was.
  Update();
  PrimeLookupKey(lookup);
  if (Run(lookup.number, runtime::kSelectRecord) == runtime::kRequestCompleted) {
    TakeLookupChoice(lookup);
  }
  Reset(true);
}

}  // namespace torva
