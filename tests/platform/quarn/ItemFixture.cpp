#include "ItemFixture.h"

#include "platform/classlib/FileManager.h"
#include "platform/classlib/RelationManager.h"
#include "platform/quarn/FileDefinition.h"
#include "platform/quarn/browse/QRBLOCMANAGER.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/quarn/windows/BrowseWindow.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/Window.h"

namespace quarntest {

QuarnItem& QIT() {
  thread_local QuarnItem buffer;
  return buffer;
}

QuarnGroup& QGR() {
  thread_local QuarnGroup buffer;
  return buffer;
}

ItemListSetup& ItemListOptions() {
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

const quarn::FileRegistration kFiles({
    quarn::DefineFile<QuarnItem, &QIT>("QUARNITEM", "QIT"),
    quarn::DefineFile<QuarnGroup, &QGR>("QUARNGROUP", "QGR"),
});

struct ItemRow {
  core::CSTRING<11> code;
  core::CSTRING<41> description;
  core::SHORT kind = 0;
  core::DECIMAL<14, 2> amount;
  core::CSTRING<31> group;
  core::DATE added;
  core::LONG groupID = 0;
  core::BYTE mark = 0;
  core::CSTRING<1024> position;
};

// The browse counts what the list found, as the module's lists that track an empty
// list do.
class ItemBrowse : public quarn::QRBSQL1 {
 public:
  void BrowseRecordsFound() override { ++ItemListLast().foundCalls; }
  void BrowseNoRecordsFound() override { ++ItemListLast().emptyCalls; }
  int CallUpdate(int request) override {
    SetUpdateProcedure(&ItemForm);
    return QRBSQL1::CallUpdate(request);
  }
};

class ItemListWindow : public quarn::BrowseWindow {
 public:
  ItemListWindow(runtime::Window& window, runtime::QueueBase& queue)
      : BrowseWindow("QuarnItems", window), queue_(queue) {}

  int Init() override {
    if (int result = OpenBrowseWindow({&items_, &groups_}); result != kBenign) return result;
    runtime::Window& w = Window();
    window_locator_ = "";
    w.Bind("LOC:Locator", window_locator_);
    items_.Me().UseFile(request == runtime::kSelectRecord ? 3 : 2);
    AddBrowse(browse_, "SQL1");
    SetUpBrowse();
    browse_.InitUpdate(
        w.Equate("?Insert"), runtime::key::kInsert, w.Equate("?Change"),
        request == runtime::kSelectRecord ? runtime::key::kEnter : runtime::key::kMouseLeft2,
        w.Equate("?Delete"), runtime::key::kDelete);
    browse_.InitSelect(w.Equate("?Select"), runtime::key::kMouseLeft2, request);
    browse_.InitClose(w.Equate("?Close"), runtime::key::kEsc);
    SetAlerts();
    browse_.InitLocator(200, w.Equate("?LOC:Locator"), locator_, "@D10-",
                        w.Equate("?LocatorPrompt"), w.Equate("?ClearLocator"));
    SetSortChoices(w.Equate("?SortList"), w.Equate("?SortButton"),
                   {{"Code", "QIT:Code"},
                    {"Description", "QIT:Description"},
                    {"Kind", "QIT:Kind"},
                    {"Group", "QGR:Name"},
                    {"Added", "QIT:Added"},
                    {"Nothing", ""}});
    browse_.ApplyOrder(1);
    browse_.SelectBrowse(1, 0);
    ItemListLast().sqlName = browse_.GetFieldSQLName("QIT:Kind");
    ++ItemListsOpened();
    return kBenign;
  }

  // The row refresh, as the document lists run it after their actions.
  int TakeAccepted() override {
    int result = BrowseWindow::TakeAccepted();
    if (result == kBenign && Window().Field() == Window().Equate("?Refresh")) {
      browse_.RefreshSelectedRow();
    }
    return result;
  }

  int Kill() override {
    ItemListLast().rowsFetched = browse_.RowsFetched();
    return BrowseWindow::Kill();
  }

 private:
  // The set-up routine, in the order of the calls of every list.
  void SetUpBrowse() {
    const ItemListSetup& o = ItemListOptions();
    runtime::Window& w = Window();
    browse_.SetUpView(items_.Me(), "QIT", queue_, 8, 9, w.Equate("?List"));
    browse_.pageRows = o.pageRows;
    browse_.AddSelectField(1, "QIT:Code", "QIT:PK", "QIT");
    browse_.AddSelectField(2, "QIT:Description", "QIT:Description_", "QIT");
    browse_.AddSelectField(3, "QIT:Kind", "QIT:Kind_", "QIT");
    browse_.AddSelectField(4, "QIT:Amount", "", "QIT");
    browse_.AddSelectField(5, "QIT:GroupID", "", "QIT");
    browse_.AddSelectField(6, "QIT:Added", "", "QIT");
    browse_.AddSelectField(7, "QGR:Name", "", "QGR");
    browse_.AddQueueField(1, "QIT:Code", 1, 0);
    browse_.AddQueueField(2, "QIT:Description", 2, 0);
    browse_.AddQueueField(3, "QIT:Kind", 3, 0);
    browse_.AddQueueField(4, "QIT:Amount", 4, 0);
    browse_.AddQueueField(5, "QGR:Name", 5, 0);
    browse_.AddQueueField(6, "QIT:Added", 6, 0);
    browse_.AddQueueField(0, "QIT:GroupID", 7, 1);
    browse_.AddRelation("QGR:KEY1", "QGR", {"QIT:GroupID"});
    browse_.SetUpFilters(o.globalFilter.empty() ? " " : o.globalFilter, o.whereClause,
                         o.saveFormat ? 1 : 0, o.order);
    browse_.SetFetchRecord(o.fetchRecord ? 1 : 0);
    browse_.SetJoinType(o.joinType);
    if (o.sortColumn != 0) browse_.SetSortColumn(o.sortColumn);
  }

  runtime::QueueBase& queue_;
  classlib::RelationManager& items_ = classlib::RelationManager::ForFile("QUARNITEM");
  classlib::RelationManager& groups_ = classlib::RelationManager::ForFile("QUARNGROUP");
  ItemBrowse browse_;
  quarn::QRBLOCMANAGER locator_;
  core::CSTRING<201> window_locator_;
};

class ItemFormWindow : public classlib::WindowManager {
 public:
  explicit ItemFormWindow(runtime::Window& window) : window_(window) {}

  int Init() override {
    request = runtime::GlobalRequest();
    if (int result = WindowManager::Init(); result != kBenign) return result;
    window_.Bind("QIT:Code", QIT().Code);
    window_.Bind("QIT:Description", QIT().Description);
    window_.Bind("QIT:Kind", QIT().Kind);
    AddUpdateFile(items_.Me());
    primary = &items_;
    items_.Open();
    okControl = window_.Equate("?OK");
    deleteAction = classlib::kDeleteAuto;
    AddItem(window_.Equate("?Cancel"), runtime::kRequestCancelled);
    if (PrimeUpdate() != kBenign) return classlib::level::kNotify;
    Open(window_);
    SetAlerts();
    return kBenign;
  }

  int Kill() override {
    int result = WindowManager::Kill();
    items_.Close();
    return result;
  }

 private:
  runtime::Window& window_;
  classlib::RelationManager& items_ = classlib::RelationManager::ForFile("QUARNITEM");
};

}  // namespace

void ItemList() {
  runtime::Queue<ItemRow> queue({{"QIT:Code", &ItemRow::code},
                                 {"QIT:Description", &ItemRow::description},
                                 {"QIT:Kind", &ItemRow::kind},
                                 {"QIT:Amount", &ItemRow::amount},
                                 {"QGR:Name", &ItemRow::group},
                                 {"QIT:Added", &ItemRow::added},
                                 {"QIT:GroupID", &ItemRow::groupID},
                                 {"Mark", &ItemRow::mark},
                                 {"Position", &ItemRow::position}});
  runtime::Window window("fixture$quarnitems", "P1$BROWSEWINDOW");
  ItemListWindow manager(window, queue);
  ItemListLast() = {};
  runtime::GlobalResponse() = static_cast<uint8_t>(manager.Run());
}

void ItemForm() {
  runtime::Window window("fixture$quarnitems", "P1$FORMWINDOW");
  ItemFormWindow manager(window);
  runtime::GlobalResponse() = static_cast<uint8_t>(manager.Run());
}

}  // namespace quarntest
