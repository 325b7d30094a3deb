/*
 * Runs a real list window and update form over the item table, so that browse tests can drive them
 * and read what happened. A test fills ItemListOptions, calls ItemList and then reads
 * ItemListLast; the window passes the options to its browse and stores the results as it opens,
 * runs and closes. Insert, change and delete go from the browse to ItemForm, which edits the
 * shared QIT buffer. Options and results are plain statics, and only the count of opened lists is
 * atomic.
 */
#include "ItemFixture.h"

#include "platform/classlib/FileManager.h"
#include "platform/classlib/RelationManager.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/quarn/windows/LookupWindow.h"
#include "platform/records/FileDefinition.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/Window.h"

namespace quarntest {

// One list of files drives both macros, so a file added to QUARNTEST_FILES gets its buffer and its
// registration together.
QUARNTEST_FILES(TORVA_DEFINE_BUFFER)
TORVA_REGISTER_FILES(QUARNTEST_FILES);

ItemListSetup& ItemListOptions() {
  // Lives as long as the process, and ItemList does not reset it: options set by one test stay for
  // the next unless they are put back.
  static ItemListSetup setup;
  return setup;
}

std::atomic<int>& ItemListsOpened() {
  static std::atomic<int> opened{0};
  return opened;
}

ItemListResult& ItemListLast() {
  static ItemListResult result;
  return result;
}

namespace {

using classlib::level::kBenign;

// The browse counts what the list found, as the module's lists that track an empty
// list do.
class ItemBrowse : public quarn::QRBSQL1 {
 public:
  void BrowseRecordsFound() override { ++ItemListLast().foundCalls; }
  void BrowseNoRecordsFound() override { ++ItemListLast().emptyCalls; }
  int CallUpdate(int request) override {
    // Names the form before the base class acts on the request, so that it has a procedure to
    // call.
    SetUpdateProcedure(&ItemForm);
    return QRBSQL1::CallUpdate(request);
  }
};

// The list, with the options the test gave its browse.
quarn::LookupProfile ItemListProfile(const ItemListSetup& o) {
  // QIT:GroupID is selected but hidden, because the join to the group needs it. An empty global
  // filter is passed as a single blank.
  return {.procedure = "QuarnItems",
          .resource = "fixture$quarnitems",
          .browses = {{.file = "QUARNITEM",
                       .alias = "QIT",
                       .columns = {{.field = "QIT:Code", .key = "QIT:PK"},
                                   {.field = "QIT:Description", .key = "QIT:Description_"},
                                   {.field = "QIT:Kind", .key = "QIT:Kind_"},
                                   {.field = "QIT:Amount"},
                                   {.field = "QGR:Name"},
                                   {.field = "QIT:Added"},
                                   {.field = "QIT:GroupID", .use = quarn::ColumnUse::Hidden}},
                       .joins = {{.key = "QGR:KEY1", .alias = "QGR", .linkingFields = {"QIT:GroupID"}}},
                       .globalFilter = o.globalFilter.empty() ? " " : o.globalFilter,
                       .whereClause = o.whereClause,
                       .saveFormat = o.saveFormat ? 1 : 0,
                       .order = o.order,
                       .locator = quarn::BrowseLocator{},
                       .buttons = {.insert = "?Insert",
                                   .change = "?Change",
                                   .remove = "?Delete",
                                   .select = "?Select",
                                   .close = "?Close"}}},
          .sortChoices = {{"Code", "QIT:Code"},
                          {"Description", "QIT:Description"},
                          {"Kind", "QIT:Kind"},
                          {"Group", "QGR:Name"},
                          {"Added", "QIT:Added"},
                          {"Nothing", ""}}};
}

class ItemListWindow : public quarn::LookupWindow {
 public:
  using LookupWindow::LookupWindow;

  // The row refresh, as the document lists run it after their actions.
  int TakeAccepted() override {
    // The base class handles the event first; the row is refreshed only if that ended normally and
    // the control was ?Refresh.
    int result = LookupWindow::TakeAccepted();
    if (result == kBenign && Window().Field() == Window().Equate("?Refresh")) {
      Browses().Main().RefreshSelectedRow();
    }
    return result;
  }

  int Kill() override {
    // Taken before the base class shuts the window down, while the browse can still be asked.
    ItemListLast().rowsFetched = Browses().Main().RowsFetched();
    return LookupWindow::Kill();
  }

 protected:
  // The profile describes a single browse, so the index is not needed.
  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t /*index*/) override {
    auto browse = std::make_unique<ItemBrowse>();
    browse->pageRows = ItemListOptions().pageRows;
    return browse;
  }

  void OpenedLookup() override {
    const ItemListSetup& o = ItemListOptions();
    quarn::QRBSQL1& browse = Browses().Main();
    browse.SetFetchRecord(o.fetchRecord ? 1 : 0);
    browse.SetJoinType(o.joinType);
    // 0 means that the test chose no sort column, and the browse keeps its own.
    if (o.sortColumn != 0) browse.SetSortColumn(o.sortColumn);
    ItemListLast().sqlName = browse.GetFieldSQLName("QIT:Kind");
    // Counted last, so a thread that sees the new count knows that the options are applied and
    // sqlName is written.
    ++ItemListsOpened();
  }
};

class ItemFormWindow : public classlib::WindowManager {
 public:
  explicit ItemFormWindow(runtime::Window& window) : window_(window) {}

  int Init() override {
    // The request is taken over from the caller before the base class Init runs.
    request = runtime::GlobalRequest();
    if (int result = WindowManager::Init(); result != kBenign) return result;
    // The controls are bound to the QIT buffer itself, so what is typed lands in the record the
    // form saves.
    window_.Bind("QIT:Code", QIT().Code);
    window_.Bind("QIT:Description", QIT().Description);
    window_.Bind("QIT:Kind", QIT().Kind);
    AddUpdateFile(items_.Me());
    primary = &items_;
    items_.Open();
    okControl = window_.Equate("?OK");
    deleteAction = classlib::kDeleteAuto;
    AddItem(window_.Equate("?Cancel"), runtime::kRequestCancelled);
    // The record is prepared after the file is open and before the window is. If that fails, Init
    // gives up without showing the form.
    if (PrimeUpdate() != kBenign) return classlib::level::kNotify;
    Open(window_);
    SetAlerts();
    return kBenign;
  }

  int Kill() override {
    int result = WindowManager::Kill();
    // Closes the file that Init opened, after the base class has finished with it.
    items_.Close();
    return result;
  }

 private:
  runtime::Window& window_;
  classlib::RelationManager& items_ = classlib::RelationManager::ForFile("QUARNITEM");
};

}  // namespace

void ItemList() {
  quarn::LookupProfile profile = ItemListProfile(ItemListOptions());
  // Cleared before each run, so counts of an earlier list do not add to this one.
  ItemListLast() = {};
  classlib::RunWindow<ItemListWindow>(profile);
}

void ItemForm() {
  runtime::Window window("fixture$quarnitems", "P1$FORMWINDOW");
  ItemFormWindow manager(window);
  runtime::GlobalResponse() = static_cast<uint8_t>(manager.Run());
}

}  // namespace quarntest
