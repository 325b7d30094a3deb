#pragma once
// The SQL browse of a list whose buttons follow whether its last fill found rows (a
// document list disables its actions while it shows none): the window's flag is set as
// each fill ends. One per list, on the window's thread.

#include "platform/quarn/browse/QRBSQL1.h"

namespace torva {

class FillNotingBrowse : public quarn::QRBSQL1 {
 public:
  explicit FillNotingBrowse(bool& noRows) : noRows_(noRows) {}
  void BrowseRecordsFound() override { noRows_ = false; }
  void BrowseNoRecordsFound() override { noRows_ = true; }

 private:
  bool& noRows_;
};

}  // namespace torva
