#include "platform/quarn/windows/ValueLookup.h"

#include "platform/classlib/FileManager.h"
#include "platform/classlib/RelationManager.h"
#include "platform/quarn/FieldRef.h"
#include "platform/quarn/browse/QRBLOCMANAGER.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/windows/BrowseWindow.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/Window.h"

namespace quarn {
namespace {

using classlib::level::kBenign;

struct ValueRow {
  core::BYTE blocked = 0;
  core::BYTE icon = 0;  // 1: the blocked icon
  core::CSTRING<81> code;
  core::CSTRING<256> description;
  core::BYTE mark = 0;
  core::CSTRING<1024> position;
};

constexpr size_t kBlockedField = 1, kIconField = 2, kCodeField = 3, kDescriptionField = 4;

// Rows of a blocked value get the blocked icon.
class ValueBrowse : public QRBSQL1 {
 public:
  ValueBrowse(runtime::QueueBase& queue, bool icons) : queue_(queue), icons_(icons) {}
  void UpdateQueue(size_t position) override {
    QRBSQL1::UpdateQueue(position);
    if (icons_) {
      bool blocked = queue_.Field(position, kBlockedField).IsTrue();
      queue_.SetField(position, kIconField, core::Value(blocked ? 1 : 0));
    }
  }

 private:
  runtime::QueueBase& queue_;
  bool icons_;
};

class ValueLookupWindow : public BrowseWindow {
 public:
  ValueLookupWindow(const ValueLookupProfile& profile, runtime::Window& window,
                    runtime::QueueBase& queue)
      : BrowseWindow(profile.procedure, window),
        profile_(profile),
        queue_(queue),
        table_(classlib::RelationManager::ForFile(profile.file)),
        browse_(queue, !profile.blockedField.empty()) {}

  int Init() override {
    runtime::Window& w = Window();
    w.Bind("LOC:Locator", locatorText_);
    if (int result = OpenBrowseWindow({&table_}); result != kBenign) return result;
    if (!profile_.captionField.empty()) SetCaptionFromSetup();
    table_.Me().UseFile(request == runtime::kSelectRecord ? 3 : 2);
    AddBrowse(browse_, "SQL1");
    SetUpBrowse();
    browse_.InitSelect(w.Equate("?Select"), runtime::key::kMouseLeft2, request);
    browse_.InitClose(w.Equate("?Close"), runtime::key::kEsc);
    SetAlerts();
    browse_.InitLocator(200, w.Equate("?LOC:Locator"), locator_, "@D10-",
                        w.Equate("?LocatorPrompt"), w.Equate("?ClearLocator"));
    SetSortChoices(w.Equate("?SortList"), w.Equate("?SortButton"), profile_.sortChoices);
    browse_.ApplyOrder(1);
    browse_.SelectBrowse(1, 0);
    return kBenign;
  }

 private:
  // The caption is the company's name for the field, also when that name is empty; without
  // the set-up row the window keeps its own caption.
  void SetCaptionFromSetup() {
    classlib::FileManager& setup = classlib::FileManager::ForFile("PXSETUP");
    PXS().ID = 1;
    if (setup.TryFetch("KEY1") != classlib::kNoError) return;
    if (auto name = FieldRef::Find(profile_.captionField)) {
      Window().SetCaption(name->Get().AsText());
    }
  }

  void SetUpBrowse() {
    runtime::Window& w = Window();
    const std::string& alias = profile_.alias;
    browse_.SetUpView(table_.Me(), alias, queue_, 5, 6, w.Equate("?List"));
    const std::string primary = alias + ":" + table_.Me().File().layout->PrimaryKey()->name;
    int n = 0;
    browse_.AddSelectField(++n, profile_.codeField, primary, alias);
    browse_.AddSelectField(++n, profile_.descriptionField, "", alias);
    if (!profile_.blockedField.empty()) {
      browse_.AddSelectField(++n, profile_.blockedField, "", alias);
      browse_.AddQueueField(1, profile_.blockedField, kBlockedField, 0);
    }
    int column = profile_.blockedField.empty() ? 1 : 2;
    browse_.AddQueueField(column, profile_.codeField, kCodeField, 0);
    browse_.AddQueueField(column + 1, profile_.descriptionField, kDescriptionField, 0);
    browse_.SetUpFilters(profile_.globalFilter.empty() ? " " : profile_.globalFilter);
    if (!profile_.blockedField.empty()) w["?List"].SetIconName(1, "~wizcncl.ico");
  }

  const ValueLookupProfile& profile_;
  runtime::QueueBase& queue_;
  classlib::RelationManager& table_;
  ValueBrowse browse_;
  QRBLOCMANAGER locator_;
  core::CSTRING<201> locatorText_;
};

}  // namespace

void ValueLookup(const ValueLookupProfile& profile) {
  runtime::Queue<ValueRow> queue({{"Blocked", &ValueRow::blocked},
                                  {"Icon", &ValueRow::icon},
                                  {"Code", &ValueRow::code},
                                  {"Description", &ValueRow::description},
                                  {"Mark", &ValueRow::mark},
                                  {"Position", &ValueRow::position}});
  runtime::Window window(profile.resource, "P1$BROWSEWINDOW");
  ValueLookupWindow manager(profile, window, queue);
  runtime::GlobalResponse() = static_cast<uint8_t>(manager.Run());
}

}  // namespace quarn
