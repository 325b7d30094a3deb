#pragma once
// The list of the codes of one supplier extra field (1 to 4), as the four lists share it:
// the codes of its field only, and, when it is opened to choose a code, only those that
// lie, compared as text, within the current entity's range for the field. All four keep
// their rights under one key. One per window, on its thread.

#include <string>
#include <string_view>

#include "platform/core/FieldTypes.h"
#include "torva/frame/ListWindow.h"

namespace torva {

// The profile of a list with its own name ("SuppExtra1Fields") and resource.
ListProfile ExtraFieldListProfile(std::string_view procedure, std::string_view resource);

// The entity's range of codes of extra field n (GETENTCONFIG of the current entity,
// SupExt<n>F and SupExt<n>T, 0 and 9999999 when not set).
struct ExtraFieldRange {
  std::string from, to;
};
ExtraFieldRange ExtraFieldRangeOf(core::SHORT field);

class ExtraFieldList : public ListWindow {
 public:
  ExtraFieldList(const ListProfile& profile, runtime::Window& window, core::SHORT field)
      : ListWindow(profile, window), field_(field) {}

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override;

 private:
  core::SHORT field_;
};

}  // namespace torva
