#pragma once
// The window manager: runs one window from Init to Kill. Its event loop (Ask) hands each
// event to the components added to it and then to its Take... methods, which a window
// procedure overrides locally; the levels they return decide whether the event goes on
// (0), is handled (5, notify) or ends the window (3, fatal). It keeps the request and the
// response, the OK and Cancel controls, the history (ditto) key and fields and, for update
// forms, the insert, change and delete actions. One manager per window, on its thread.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/classlib/Level.h"
#include "platform/classlib/WindowComponent.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Variable.h"

namespace runtime {
class Window;
}

namespace classlib {

class ErrorClass;
class FileManager;
class INIClass;
class RelationManager;
class ToolbarClass;
class TranslatorClass;

// What an update form does after a completed insert, and how it deletes.
inline constexpr int kInsertNone = 0;    // no inserting
inline constexpr int kInsertBatch = 1;   // primes the next row and stays open
inline constexpr int kInsertCaller = 2;  // returns to the caller
inline constexpr int kChangeNone = 0;    // nothing is written
inline constexpr int kChangeCaller = 1;  // writes the row and returns to the caller
inline constexpr int kDeleteNone = 0;    // no deleting
inline constexpr int kDeleteAuto = 1;    // deletes without asking
inline constexpr int kDeleteWarn = 2;    // asks first (the manager's own confirmation)

// The history save area of a form with whether a row was saved into it yet.
template <typename Record>
struct HistoryArea {
  Record row;
  bool saved = false;
};

class WindowManager {
 public:
  WindowManager() = default;
  virtual ~WindowManager() = default;
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  // The life of the window: Run is Init, then Ask when Init returned 0, then Kill;
  // it returns the response.
  virtual int Init();
  virtual int Kill();
  virtual int Run();
  // Calls the n-th window the procedure opens (its lookups) with the request; the
  // manager itself opens none and answers that nothing was chosen. A window that
  // overrides it keeps Run() in view with `using WindowManager::Run;`.
  virtual int Run(int number, int request);
  virtual void Ask();

  // Opens the window and makes it the manager's (from Init).
  void Open(runtime::Window& window);
  // The open-window event: restores the window's saved placement and shows it.
  virtual void Open();
  runtime::Window& GetWindow() const;
  bool HasWindow() const { return window_ != nullptr; }

  // Shows the window again; the components reload their rows when forced or when a
  // forced reset was counted since the last one.
  virtual void Reset(bool force = false);
  // Takes the screen into the variables.
  virtual void Update();
  virtual void SetAlerts();

  virtual int TakeEvent();
  virtual int TakeAccepted();
  virtual int TakeRejected();
  virtual int TakeSelected();
  virtual int TakeNewSelection();
  virtual int TakeFieldEvent();
  virtual int TakeWindowEvent();
  virtual int TakeCompleted();
  virtual int TakeCloseEvent();

  // Update forms: the defaults of a new row, and the preparation of the row for the
  // request; a non-zero level keeps the window shut. With an update file an insert clears
  // the buffer, primes it and, when the file numbers its rows itself, adds the row at once
  // so that its number stands for the form's lists (a cancelled form removes it again); a
  // delete asks (the manager's own confirmation) and deletes here, without a window.
  virtual void PrimeFields();
  virtual int PrimeUpdate();
  // The file the form writes on completion (an insert, or a change of the row it opened
  // with); errors are shown by the file's error handler and keep the form open.
  void AddUpdateFile(FileManager& file);
  FileManager* UpdateFile() const { return updateFile_; }
  // The error manager of the window, or the class library's standard one.
  ErrorClass& Errors() const;

  void AddItem(WindowComponent& component);
  void AddItem(TranslatorClass& translator);
  void AddItem(ToolbarClass& toolbar);
  // A button that ends the window with the response (Cancel: cancelled).
  void AddItem(int control, int response);

  // The history (ditto) record: its current row is copied to the save area after every
  // completed write; the history key restores a history field from it.
  template <typename Record>
  void AddHistoryFile(Record& record, Record& saveArea) {
    historyRecord_ = &record;
    historySize_ = sizeof(Record);
    historyOffset_ = reinterpret_cast<char*>(&saveArea) - reinterpret_cast<char*>(&record);
    saveHistory_ = [&record, &saveArea] { saveArea = record; };
    historySaved_ = &ownHistorySaved_;
  }
  // The same over a save area that outlives the window (a procedure's thread_local one),
  // so that a form opened again restores from the row its last call saved.
  template <typename Record>
  void AddHistoryFile(Record& record, HistoryArea<Record>& area) {
    AddHistoryFile(record, area.row);
    historySaved_ = &area.saved;
  }
  // The same for a record of any layout: its size, how its row is copied into the save
  // area, and where the area keeps whether a row was saved.
  void AddHistoryFile(void* record, size_t size, void* saveArea, std::function<void()> save,
                      bool* saved) {
    historyRecord_ = record;
    historySize_ = size;
    historyOffset_ = static_cast<char*>(saveArea) - static_cast<char*>(record);
    saveHistory_ = std::move(save);
    historySaved_ = saved;
  }
  // A field of the history record shown by the control; the field number names it. The
  // control's use variable must be a field of the history record (checked when the window
  // opens).
  void AddHistoryField(int control, int fieldNumber);
  void SaveHistory();
  // Restores the control's field from the previous row saved; false when nothing has
  // been saved yet or the control is no history field.
  bool RestoreField(int control);

  int request = 0;
  int originalRequest = 0;
  int response = runtime::kRequestCancelled;
  int firstField = 0;
  int okControl = 0;
  int forcedReset = 0;
  int insertAction = kInsertCaller;
  int changeAction = kChangeCaller;
  int deleteAction = kDeleteWarn;
  // Cancelling an insert or a change whose row was altered asks the user first; the form
  // stays open when the user declines.
  bool confirmCancel = false;
  int historyKey = 0;
  int32_t* vcrRequest = &runtime::VCRRequest();
  ErrorClass* errors = nullptr;
  TranslatorClass* translator = nullptr;
  // Where the window's placement is kept, under the procedure's name.
  INIClass* iniMgr = nullptr;
  std::string procedureName;
  // The relation of the form's table (the module opens and closes it).
  RelationManager* primary = nullptr;

  bool Dead() const { return !initialised_; }
  // An insert form that primes the next row after each completed insert.
  bool BatchMode() const {
    return request == runtime::kInsertRecord && insertAction == kInsertBatch;
  }

 private:
  struct HistoryField {
    int control;
    int fieldNumber;
    runtime::Variable saved;  // the field in the save area, once the window is known
  };
  void ResolveHistoryFields();
  int WriteChange();
  void UndoUnfinishedWork();
  bool CancelConfirmed();
  struct ClosingButton {
    int control;
    int response;
  };

  runtime::Window* window_ = nullptr;
  bool initialised_ = false;
  bool opened_ = false;
  std::vector<WindowComponent*> components_;
  std::vector<ClosingButton> closingButtons_;
  ToolbarClass* toolbar_ = nullptr;
  void* historyRecord_ = nullptr;
  size_t historySize_ = 0;
  std::ptrdiff_t historyOffset_ = 0;
  std::function<void()> saveHistory_;
  bool ownHistorySaved_ = false;
  bool* historySaved_ = &ownHistorySaved_;
  std::vector<HistoryField> historyFields_;
  FileManager* updateFile_ = nullptr;
  int originalRow_ = 0;     // the saved copy of the row a change opened with
  int shownRow_ = 0;        // the row as the form showed it first, for confirmCancel
  int provisionalRow_ = 0;  // the saved copy of the row an insert added at once
};

}  // namespace classlib
