#include "torva/numbering/NumberingList.h"

#include "platform/classlib/FileManager.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ReadByKey.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using quarn::ColumnUse;

// A new counter belongs to the type the list shows: its row is read into the type
// buffer, which the counter form primes the new row from.
class CounterBrowse : public quarn::QRBSQL1 {
 public:
  explicit CounterBrowse(const core::STRING<5>& type) : type_(type) {}

  int Insert() override {
    quarn::RPT1().TrType = type_.Clipped();
    ReadByKey(classlib::FileManager::ForFile("RPTRTYPE"), "RPT1:PK");
    return QRBSQL1::Insert();
  }

 private:
  const core::STRING<5>& type_;
};

}  // namespace

ListProfile CounterListProfile(std::string_view procedure, std::string_view rightsKey,
                               std::string_view resource, void (*form)(),
                               std::vector<quarn::BrowseColumn> typeColumns,
                               std::array<int, 3> filterScope) {
  quarn::BrowseProfile browse{
      .file = "RPNUMBERING",
      .alias = "RPN",
      .columns = {{.field = "RPN:SeqSet"},
                  {.field = "RPN:NextNo"},
                  {.field = "RPN:TrType", .use = ColumnUse::Hidden, .key = "RPN:PK"},
                  {.field = "RPT1:TrType", .use = ColumnUse::Read, .key = "RPT1:PK"}},
      .joins = {{.key = "RPT1:PK", .alias = "RPT1", .linkingFields = {"RPN:TrType"}}},
      .filterScope = filterScope,
      .buttons = {.insert = "?Insert",
                  .change = "?Change",
                  .remove = "?Delete",
                  .select = "?Select",
                  .close = "?Close"},
      .form = form,
  };
  for (quarn::BrowseColumn& column : typeColumns) browse.columns.push_back(column);
  return ListProfile{.procedure = procedure,
                     .resource = resource,
                     .rights = {.key = rightsKey,
                                .rights = {{1, "Insert", {"?Insert"}},
                                           {2, "Change", {"?Change"}},
                                           {3, "Delete", {"?Delete"}}}},
                     .browses = {browse}};
}

CounterList::CounterList(const ListProfile& profile, runtime::Window& window,
                         std::string_view type)
    : ListWindow(profile, window) {
  type_.AssignCut(type);
  window.Bind("LOC:Type", type_);
}

std::unique_ptr<quarn::QRBSQL1> CounterList::MakeBrowse(size_t /*index*/) {
  return std::make_unique<CounterBrowse>(type_);
}

// Only Change is offered until the window gains the focus and the rights decide.
int CounterList::OpenedList() {
  Window()["?Insert"].Disable();
  Window()["?Delete"].Disable();
  return kBenign;
}

}  // namespace torva
