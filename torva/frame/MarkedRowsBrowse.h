#pragma once
// A list of work rows the user marks: the mark is the first field of its queue and its
// icon number the second, so that marked rows show the tick (icon 1) and the others
// nothing. One per list, on the window's thread.

#include "platform/quarn/browse/QRBSQL1.h"

namespace torva {

class MarkedRowsBrowse : public quarn::QRBSQL1 {
 public:
  void UpdateQueue(size_t position) override;
};

}  // namespace torva
