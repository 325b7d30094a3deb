#pragma once
// What the module's lists of AP documents share: their browse over RPTransHdr with the
// supplier and the transaction type joined, the four status icon columns and the header
// columns every such list shows, the sort choices on them, and the browse that gives each
// row its status icons and notes whether its last fill found rows. Each list adds its
// own columns and icon numbers. Plain data and one browse per list, on its thread.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/quarn/browse/BrowseProfile.h"
#include "torva/frame/FillNotingBrowse.h"

namespace torva {

// The browse of RPTransHdr with the columns void, posted, printed and approved (icons),
// entity, site, date, number, manual reference, other reference, supplier name,
// currency and net amount, then the list's own.
quarn::BrowseProfile DocumentListBrowse(std::vector<quarn::BrowseColumn> own, int order = 7);

// A column the queue carries without showing it, and a field the browse only reads.
inline quarn::BrowseColumn HiddenColumn(std::string_view field) {
  return {.field = field, .use = quarn::ColumnUse::Hidden};
}
inline quarn::BrowseColumn ReadColumn(std::string_view field) {
  return {.field = field, .use = quarn::ColumnUse::Read};
}

// The sort choices on the shared columns, then the list's own.
std::vector<std::pair<std::string, std::string>> DocumentSortChoices(
    std::vector<std::pair<std::string, std::string>> own = {});

// The widths of the shared columns in a list's format.
struct DocumentColumnWidths {
  int voided, posted, printed, approved;
  int entity, site, date, number, manualRef, supplier, currency, netAmount;
};

// The list format of the shared columns, then the list's own (in list format text): the
// "Other Ref." column only when it is shown, the net amount only when the login may see
// prices, in the picture of GLO:APPicturePrice.
std::string DocumentListFormat(const DocumentColumnWidths& widths, bool otherRefShown,
                               bool netAmountShown, std::string_view own);

// The icon numbers of the list's icon list for a flag that is set; an unset flag shows
// icon 1, the blank.
struct StatusIcons {
  int voided, posted, printed, approved;
};

class StatusIconBrowse : public FillNotingBrowse {
 public:
  StatusIconBrowse(bool& noRows, StatusIcons icons) : FillNotingBrowse(noRows), icons_(icons) {}
  void UpdateQueue(size_t position) override;

 private:
  StatusIcons icons_;
};

}  // namespace torva
