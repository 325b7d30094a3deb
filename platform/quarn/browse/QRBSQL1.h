#pragma once
// The SQL browse of the data module: fills a list from a SELECT over a table and the
// tables joined to it (outer joins), restricted by a global filter and a where clause
// (module SQL text), in the order of the current sort column (a second click on the same
// column reverses it). It fetches only the rows the list shows and the next page as the
// user moves past the last one (fill forward), reading by key position, never by offset;
// a locator jumps to the first row whose sort column reaches a typed text. The record
// buffers follow the selected row. Its buttons insert, change and delete through the
// window's update form, select the row of a lookup and close the window; list formats are
// kept in the INI file. SQL failures are shown through the window's error manager.
// It composes its parts: the query (BrowseQuery), the paging (BrowsePager), the rows kept
// in the buffers and the queue (BrowseSync) and the buttons and events (BrowseEvents).
// A window procedure declares one per list and overrides its hooks locally. Used on the
// window's thread.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classlib/ToolbarTarget.h"
#include "platform/quarn/browse/BrowseEvents.h"
#include "platform/quarn/browse/BrowsePager.h"
#include "platform/quarn/browse/BrowseQuery.h"
#include "platform/quarn/browse/BrowseSync.h"
#include "platform/quarn/browse/QRBSIZES.h"
#include "platform/records/FieldRef.h"
#include "platform/runtime/Queue.h"
#include "server/drivers/SqlValue.h"

namespace runtime {
class Control;
class Window;
}  // namespace runtime

namespace classlib {
class FileManager;
class ToolbarClass;
class WindowManager;
}  // namespace classlib

namespace quarn {

class QRBLOCMANAGER;

class QRBSQL1 : public classlib::ToolbarTarget,
                private BrowsePager::Owner,
                private BrowseEvents::Browse {
 public:
  QRBSQL1();
  ~QRBSQL1() override;
  QRBSQL1(const QRBSQL1&) = delete;
  QRBSQL1& operator=(const QRBSQL1&) = delete;

  // Fields the set-up routine gives: the procedure's own name, the INI file that keeps
  // list formats, the object's label ("SQL1") and the most columns a list may carry.
  std::string procedureName;
  std::string iniFile;
  std::string label = "SQL1";
  int maxColumns = 255;
  // The rows the list shows: each page the browse reads.
  size_t pageRows = 10;

  // Init, in the order the window's Init calls them.
  void SetManager(classlib::WindowManager& manager);
  void Init(std::string_view label, std::string_view procedure);
  // 1: the list fetches while it is not shown (a tab behind); 0: it waits until it is.
  void SetActiveInvisible(int active);

  // The set-up routine, in its order.
  void SetView(classlib::FileManager& file, std::string_view alias);
  void SetQueue(runtime::QueueBase& queue, size_t markField = 0, size_t positionField = 0);
  void SetList(int listControl);
  // 1: the list's keys (moving, the buttons' keys) are alerted.
  void SetAlert(int on);
  // The next load reads one page, the rows the list shows.
  void ResetRows();
  // 1: moving past the last row adds the next page to those shown; 0: it replaces them.
  void SetFillForward(int on = 1);
  // A field the SELECT reads ("RPT1:TrType"), with the key that starts with it ("RPT1:PK",
  // or "") and the SQL alias of its table. Numbered from 1 in the order of the calls.
  void AddSelectField(int number, std::string_view field, std::string_view key,
                      std::string_view alias);
  // A queue field filled from a record field: list columns numbered from 1 in the order
  // of the list's format (hidden 0), fields kept but not shown with column 0, hidden 1.
  void AddQueueField(int column, std::string_view field, size_t queueField, int hidden);
  // A joined table: its key ("GLC7:KEY1"), its alias and the fields of the tables before
  // it that hold the key's values ("RPT:COAID").
  void AddRelation(std::string_view joinedKey, std::string_view alias,
                   std::vector<std::string> linkingFields);
  // The three scope numbers are kept for the window; both filters always apply to every
  // page and every locate.
  void SetFilterScope(int first, int second, int third);
  void SetGlobalFilter(std::string_view filter);
  const std::string& GetGlobalFilter() const { return globalFilter_; }
  void SetColumnMessage(int on) { columnMessage_ = on; }
  void AllowSwapping(int on) { swapping_ = on; }
  // 1: the column widths and the sort are kept in the INI file.
  void SaveBrowseFormat(int on) { saveFormat_ = on != 0; }
  // 1: the whole record of the selected row is read into the table's buffer, not only
  // the select fields.
  void SetFetchRecord(int on) { fetchRecord_ = on != 0; }
  // 3: outer joins (a row whose joined row is missing still shows); other values inner.
  void SetJoinType(int type);
  void SetWhereClause(std::string_view clause);
  const std::string& GetWhereClause() const { return whereClause_; }
  // The values bound to the filters' '?' marks (global filter first), in their order.
  void SetFilterValues(std::vector<server::SqlValue> values);
  const std::vector<server::SqlValue>& GetFilterValues() const { return filterValues_; }
  // 7: the first sort is ascending; 8: descending.
  void SetOrder(int order);
  // The list column the first sort is on (without it, the first column whose field
  // starts a key, else the first column).
  void SetSortColumn(int column);

  // The set-up routine's usual calls in two: steps 3 to 8 (the table and its alias, the
  // queue with its mark and position fields, the list, its keys alerted, one page at a
  // time, filled forward), and steps 13 to 20 with the values most lists pass (filter scope
  // (2, 0, 1), the global filter, column messages off, swapping allowed, the format kept
  // or not, outer joins, the where clause, the order). A list that passes other values
  // calls the single steps after them.
  void SetUpView(classlib::FileManager& file, std::string_view alias, runtime::QueueBase& queue,
                 size_t markField, size_t positionField, int listControl);
  void SetUpFilters(std::string_view globalFilter, std::string_view whereClause = "",
                    int saveFormat = 0, int order = 7);

  // The window's buttons and keys (the rest of Init).
  void InitUpdate(int insertButton, int insertKey, int changeButton, int changeKey,
                  int deleteButton, int deleteKey);
  void InitSelect(int selectButton, int selectKey, int request);
  void InitClose(int closeButton, int closeKey);
  // The locator manager on the window's search entry, its prompt and its clear button;
  // dates are typed in the date picture ("@D10-").
  void InitLocator(size_t maxLength, int entry, QRBLOCMANAGER& manager,
                   std::string_view datePicture, int prompt, int clearButton);
  void AddToolbarTarget(classlib::ToolbarClass& toolbar);
  // Settles the first sort; with 1 the rows are read as well.
  void ApplyOrder(int load);
  // Reads the rows when they are not read yet and puts the focus on the list.
  void SelectBrowse(int focus, int unused = 0);

  // What the window's overrides hand on. A level other than 0 ends the event's handling.
  int TakeAccepted();
  int TakeFieldEvent();
  void Reset(int force);
  void Update();
  // The saved layout given back to the list (the window's Open).
  void UpdateHeaders();
  void SetSortColor(int foreground, int background);
  void Kill();

  // Sorts by the list column of the field as a click on its header does: a second
  // click on the sort column reverses it. A field no column shows sorts nothing; the
  // list is read again either way.
  void ForceHeaderClick(std::string_view field);
  void HeaderClick(int column);
  int SortColumn() const { return sortColumn_; }
  bool SortDescending() const { return descending_; }
  // The global filter set and, with reload 1, the list read again (keepPosition 1 keeps
  // the selected row where it can).
  void ForceGlobalFilter(std::string_view filter, int reload = 1, int keepPosition = 0);
  // alias."Column" of a select field ("PXX4."XRPeriod""), or "" for a field not selected.
  std::string GetFieldSQLName(std::string_view field) const;

  // Shows the rows from the first one whose sort column reaches the text, as the locator
  // does when the user types it; a text no row reaches shows the last rows, an empty one
  // the first.
  void Locate(const std::string& text);

  // The queue the list shows (set by SetQueue).
  runtime::QueueBase* Queue() const { return sync_.Queue(); }

  // The rows the next reload keeps (the list's count after a change).
  void SetRows(size_t rows) { rowsWanted_ = rows; }
  // Reads the rows again from the first one shown; the row number stays selected.
  void ResetQueue();
  void SelectRow(size_t row);
  size_t Selected() const { return pager_.Selected(); }
  size_t Records() const { return sync_.Size(); }
  // The selected row read again from the table, shown and in the buffers, and a new
  // selection posted to the list, so that the window sees it again (the row refresh).
  void RefreshSelectedRow();
  // Rows read from the database since the object was made (for the window and tests).
  size_t RowsFetched() const { return sync_.RowsRead(); }

  // The form the Insert, Change and Delete buttons call; CallUpdate runs it.
  void SetUpdateProcedure(std::function<void()> form) { updateForm_ = std::move(form); }

  // Hooks a window overrides.
  // Sets GlobalRequest, runs the update form and answers GlobalResponse; after a
  // completed change the list keeps its rows and the same row number stays selected.
  virtual int CallUpdate(int request);
  virtual int Insert();
  virtual int Change();
  virtual int Delete();
  // Fills the queue record at the position from the row just read or put back (the
  // buffers hold it).
  virtual void UpdateQueue(size_t position);
  virtual void BrowseRecordsFound() {}
  virtual void BrowseNoRecordsFound() {}
  // Reads the row at the position (0: none) into the record buffers; 1 when there was one.
  virtual int FetchQueue(size_t row);

  bool TakeToolbar(int button) override;
  std::vector<int> ToolbarButtons() const override;

 protected:
  runtime::Window& Window() const;
  runtime::Control& List() const;

 private:
  using Step = BrowseEvents::Step;
  using QueueLink = BrowseSync::QueueLink;

  // What the paging and the events hand to the browse.
  void RowQueued(size_t position) override { UpdateQueue(position); }
  void PageLoaded(bool found) override;
  void ReadFailed(const std::string& message) override { Fail(message); }
  int InsertRow() override { return Insert(); }
  int ChangeRow() override { return Change(); }
  int DeleteRow() override { return Delete(); }
  bool ChooseRow() override { return PrepareRecord(); }
  void Go(Step step) override;
  void SortOn(int listColumn) override { HeaderClick(listColumn); }
  void LocateText(const std::string& text) override { Locate(text); }
  void Unlocate() override { Reload(); }
  void SelectionMoved(size_t row) override;
  void WindowClosing() override;

  // The first sort settled and the list marked read, before a page is read.
  void PrepareLoad();
  void Load(BrowseQuery::From from, std::span<const server::SqlValue> position, size_t rows);
  void Move(long long rows);
  void ApplySort();
  void Reload();
  void ShowSelection();
  bool PrepareRecord();
  void Fail(const std::string& message) const;
  const QueueLink* SortedLink() const;
  // The located value of the sort column for the typed text; none when it does not read
  // as one.
  std::optional<server::SqlValue> LocatedValue(const QueueLink& sorted,
                                               const std::string& text) const;
  bool Visible() const;
  // The rows the next load reads: those a change keeps (SetRows), at least a page.
  size_t TakeRowsWanted();

  classlib::WindowManager* manager_ = nullptr;
  classlib::FileManager* file_ = nullptr;
  int list_ = 0;
  BrowseQuery query_;
  BrowseSync sync_{query_};
  BrowsePager pager_{query_, sync_, *this};
  BrowseEvents events_{*this};
  int selectFields_ = 0;
  std::string globalFilter_, whereClause_;
  std::vector<server::SqlValue> filterValues_;
  int scope_[3] = {0, 0, 0};
  int columnMessage_ = 0, swapping_ = 0;
  bool saveFormat_ = false;
  bool fetchRecord_ = false;
  bool alert_ = false;
  bool activeInvisible_ = true;
  bool firstDescending_ = false;
  int firstSortColumn_ = 0;
  int sortColumn_ = 0;
  bool descending_ = false;
  bool orderApplied_ = false;
  QRBSIZES sizes_;
  std::string datePicture_ = "@D10-";
  classlib::ToolbarClass* toolbar_ = nullptr;
  std::function<void()> updateForm_;

  size_t rowsWanted_ = 0;
  bool loaded_ = false;
  bool pending_ = false;  // a load waits until the list is shown
};

}  // namespace quarn
