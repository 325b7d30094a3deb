#include "torva/numbering/NumberingList.h"

#include <string>

#include "platform/classlib/RelationManager.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Queue.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ReadByKey.h"

namespace torva {
namespace {

using classlib::level::kBenign;

// Insert, Change and Delete at positions 1 to 3, the rest empty.
const std::string kRightsList = "Access|Insert|Change|Delete" + std::string(28, '|');

struct CounterRow {
  core::CSTRING<5> seqSet;
  core::LONG nextNo = 0;
  core::CSTRING<6> trType;
  core::STRING<1> numbering;  // the AR list keeps the type's method in its rows
  core::BYTE mark = 0;
  core::CSTRING<1024> position;
};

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

class CounterList : public ListWindow {
 public:
  CounterList(const NumberingListProfile& profile, runtime::Window& window,
              runtime::QueueBase& rows, const core::STRING<5>& type)
      : ListWindow(profile.procedure, window),
        profile_(profile),
        rows_(rows),
        type_(type),
        browse_(type) {}

  int Init() override {
    runtime::Window& w = Window();
    UseRights(profile_.rightsKey, kRightsList);
    Rights().Govern(w.Equate("?Insert"), 1, accesslib::RightEffect::Disabled);
    Rights().Govern(w.Equate("?Change"), 2, accesslib::RightEffect::Disabled);
    Rights().Govern(w.Equate("?Delete"), 3, accesslib::RightEffect::Disabled);
    if (int result = OpenList({&counters_, &types_}); result != kBenign) return result;
    AddListBrowse(browse_, counters_.Me());
    SetUpBrowse();
    browse_.SetUpdateProcedure(profile_.form);
    InitUpdateButtons(browse_, w.Equate("?Insert"), w.Equate("?Change"), w.Equate("?Delete"));
    InitSelectAndClose(browse_, w.Equate("?Select"), w.Equate("?Close"));
    // Only Change is offered until the window gains the focus and the rights decide.
    w["?Insert"].Disable();
    w["?Delete"].Disable();
    ShowList(browse_);
    return kBenign;
  }

 private:
  void SetUpBrowse() {
    bool ar = profile_.side == NumberingListProfile::Side::AR;
    browse_.SetUpView(counters_.Me(), "RPN", rows_, 5, 6, Window().Equate("?List"));
    browse_.AddSelectField(1, "RPN:TrType", "RPN:PK", "RPN");
    browse_.AddSelectField(2, "RPN:SeqSet", "", "RPN");
    browse_.AddSelectField(3, "RPN:NextNo", "", "RPN");
    browse_.AddSelectField(4, "RPT1:TrType", "RPT1:PK", "RPT1");
    if (ar) browse_.AddSelectField(5, "RPT1:Numbering", "", "RPT1");
    browse_.AddQueueField(1, "RPN:SeqSet", 1, 0);
    browse_.AddQueueField(2, "RPN:NextNo", 2, 0);
    browse_.AddQueueField(0, "RPN:TrType", 3, 1);
    if (ar) browse_.AddQueueField(0, "RPT1:Numbering", 4, 1);
    browse_.AddRelation("RPT1:PK", "RPT1", {"RPN:TrType"});
    if (ar) {
      browse_.SetUpFilters(" ", "RPN.\"TRTYPE\" = '" + core::SqlEscape(type_.Clipped()) + "'");
      browse_.SetFilterScope(1, 0, 1);
    } else {
      // The type goes with its five characters, as the type list holds it.
      browse_.SetUpFilters("RPN.\"TrType\"='" + core::SqlEscape(type_.View()) + "'");
    }
  }

  const NumberingListProfile& profile_;
  runtime::QueueBase& rows_;
  const core::STRING<5>& type_;
  classlib::RelationManager& counters_ = classlib::RelationManager::ForFile("RPNUMBERING");
  classlib::RelationManager& types_ = classlib::RelationManager::ForFile("RPTRTYPE");
  CounterBrowse browse_;
};

}  // namespace

void ShowNumberingList(const NumberingListProfile& profile, std::string_view type) {
  runtime::Queue<CounterRow> rows({{"RPN:SeqSet", &CounterRow::seqSet},
                                   {"RPN:NextNo", &CounterRow::nextNo},
                                   {"RPN:TrType", &CounterRow::trType},
                                   {"RPT1:Numbering", &CounterRow::numbering},
                                   {"Mark", &CounterRow::mark},
                                   {"Position", &CounterRow::position}});
  core::STRING<5> shownType;
  shownType.AssignCut(type);
  runtime::Window window(profile.resource, "P1$BROWSEWINDOW");
  window.Bind("LOC:Type", shownType);
  CounterList manager(profile, window, rows, shownType);
  runtime::GlobalResponse() = static_cast<uint8_t>(manager.Run());
}

}  // namespace torva
