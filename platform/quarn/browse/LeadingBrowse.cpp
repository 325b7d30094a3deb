#include "platform/quarn/browse/LeadingBrowse.h"

#include "platform/core/SqlText.h"
#include "platform/quarn/browse/BrowseProfile.h"
#include "platform/quarn/browse/BrowseSet.h"

namespace quarn {

LeadingBrowse::LeadingBrowse(BrowseSet& browses, size_t follower, size_t keyField,
                             std::string followerField)
    : browses_(browses),
      follower_(follower),
      keyField_(keyField),
      followerField_(std::move(followerField)) {}

int LeadingBrowse::FetchQueue(size_t row) {
  QRBSQL1& follower = browses_.At(follower_);
  if (row == 0 || row > Queue()->Records()) {
    follower.ForceGlobalFilter(kNoRows, 1, 0);
    return 1;
  }
  std::string key = Queue()->Field(row, keyField_).AsText();
  follower.ForceGlobalFilter(
      follower.GetFieldSQLName(followerField_) + " = " + core::SqlString(key), 1, 0);
  return 1;
}

}  // namespace quarn
