/*
 * Runs a code-and-description lookup from a ValueLookupProfile. ValueLookup turns the profile into
 * a window description with one browse, and the window then calls back for the browse object and,
 * once open, for its caption and icon. The blocked flag ties these steps together: column order,
 * queue field numbers and icon number must agree.
 */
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
    // The base update comes first, because the flag is then read back from the queue row at this
    // position.
    QRBSQL1::UpdateQueue(position);
    runtime::QueueBase& queue = *Queue();
    bool blocked = queue.Field(position, kBlockedField).IsTrue();
    // Icon number 1 is the one ShowValueWindow names; an unblocked row is given 0.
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
    return MakeValueBrowse(profile_);
  }
  void OpenedLookup() override { ShowValueWindow(Window(), profile_); }

 private:
  const ValueLookupProfile& profile_;
};

}  // namespace

BrowseProfile ValueBrowseProfile(const ValueLookupProfile& profile) {
  // The file must be known to FindFile and have a primary key, as the code column takes its sort
  // key from there.
  const records::FileDefinition* file = records::FindFile(profile.file);
  BrowseProfile browse{
      .file = profile.file,
      .alias = profile.alias,
      // The layout keeps the key's name for as long as the program runs.
      .columns = {{.field = profile.codeField, .key = file->layout->PrimaryKey()->name},
                  {.field = profile.descriptionField}},
      .globalFilter = profile.globalFilter.empty() ? " " : profile.globalFilter,
      .locator = BrowseLocator{},
      .buttons = {.select = "?Select", .close = "?Close"},
  };
  // The flag goes in front of the code, which makes it queue field 1 with its icon number in field
  // 2, as ValueBrowse expects. Appended at the end, it would leave ValueBrowse testing the code
  // instead.
  if (!profile.blockedField.empty()) {
    browse.columns.insert(browse.columns.begin(), {.field = profile.blockedField, .icon = true});
  }
  return browse;
}

std::unique_ptr<QRBSQL1> MakeValueBrowse(const ValueLookupProfile& profile) {
  if (profile.blockedField.empty()) return std::make_unique<QRBSQL1>();
  return std::make_unique<ValueBrowse>();
}

void ShowValueWindow(runtime::Window& window, const ValueLookupProfile& profile) {
  if (!profile.captionField.empty()) {
    classlib::FileManager& setup = classlib::FileManager::ForFile("PXSETUP");
    // The key field is set before the fetch, which looks up the set-up row by KEY1.
    PXS().ID = 1;
    if (setup.TryFetch("KEY1") == classlib::kNoError) {
      if (auto name = records::FieldRef::Find(profile.captionField)) {
        window.SetCaption(name->Get().AsText());
      }
    }
  }
  if (!profile.blockedField.empty()) window["?List"].SetIconName(1, "~wizcncl.ico");
}

void ValueLookup(const ValueLookupProfile& profile) {
  LookupProfile lookup{.procedure = profile.procedure,
                       .resource = profile.resource,
                       .browses = {ValueBrowseProfile(profile)},
                       .sortChoices = profile.sortChoices};
  classlib::RunWindow<ValueLookupWindow>(lookup, profile);
}

}  // namespace quarn
