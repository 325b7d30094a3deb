#include "platform/quarn/windows/ValueLookup.h"

#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/windows/LookupWindow.h"
#include "platform/records/FieldRef.h"
#include "platform/runtime/Window.h"

namespace quarn {
namespace {

// The blocked flag is the first queue field, its icon number the second.
constexpr size_t kBlockedField = 1, kIconField = 2;

// Rows of a blocked value get the blocked icon.
class ValueBrowse : public QRBSQL1 {
 public:
  void UpdateQueue(size_t position) override {
    QRBSQL1::UpdateQueue(position);
    runtime::QueueBase& queue = *Queue();
    bool blocked = queue.Field(position, kBlockedField).IsTrue();
    queue.SetField(position, kIconField, core::Value(blocked ? 1 : 0));
  }
};

class ValueLookupWindow : public LookupWindow {
 public:
  ValueLookupWindow(const LookupProfile& lookup, runtime::Window& window,
                    const ValueLookupProfile& profile)
      : LookupWindow(lookup, window), profile_(profile) {}

 protected:
  std::unique_ptr<QRBSQL1> MakeBrowse(size_t /*index*/) override {
    if (profile_.blockedField.empty()) return std::make_unique<QRBSQL1>();
    return std::make_unique<ValueBrowse>();
  }

  void OpenedLookup() override {
    if (!profile_.captionField.empty()) SetCaptionFromSetup();
    if (!profile_.blockedField.empty()) Window()["?List"].SetIconName(1, "~wizcncl.ico");
  }

 private:
  // The caption is the company's name for the field, also when that name is empty; without
  // the set-up row the window keeps its own caption.
  void SetCaptionFromSetup() {
    classlib::FileManager& setup = classlib::FileManager::ForFile("PXSETUP");
    PXS().ID = 1;
    if (setup.TryFetch("KEY1") != classlib::kNoError) return;
    if (auto name = records::FieldRef::Find(profile_.captionField)) {
      Window().SetCaption(name->Get().AsText());
    }
  }

  const ValueLookupProfile& profile_;
};

}  // namespace

void ValueLookup(const ValueLookupProfile& profile) {
  const records::FileDefinition* file = records::FindFile(profile.file);
  std::string primaryKey = profile.alias + ":" + file->layout->PrimaryKey()->name;
  BrowseProfile browse{
      .file = profile.file,
      .alias = profile.alias,
      .columns = {{.field = profile.codeField, .key = primaryKey},
                  {.field = profile.descriptionField}},
      .globalFilter = profile.globalFilter.empty() ? " " : profile.globalFilter,
      .locator = BrowseLocator{},
      .buttons = {.select = "?Select", .close = "?Close"},
  };
  if (!profile.blockedField.empty()) {
    browse.columns.insert(browse.columns.begin(), {.field = profile.blockedField, .icon = true});
  }
  LookupProfile lookup{.procedure = profile.procedure,
                       .resource = profile.resource,
                       .browses = {browse},
                       .sortChoices = profile.sortChoices};
  classlib::RunWindow<ValueLookupWindow>(lookup, profile);
}

}  // namespace quarn
