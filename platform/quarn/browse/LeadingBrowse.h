#pragma once
// An SQL browse whose row decides what a following list of the same window shows: each
// time the browse reads one of its rows, the follower's global filter is forced to the
// follower's column equal to a field of that row (the rates of the highlighted period), or
// to no row when the list has none. The leading browse puts nothing into the buffers as
// it moves; its Select still leaves the chosen row there. One per list, on the window's
// thread.

#include <string>

#include "platform/quarn/browse/QRBSQL1.h"

namespace quarn {

class BrowseSet;

class LeadingBrowse : public QRBSQL1 {
 public:
  // follower: the index of the following list in the window's browses; keyField: the
  // queue field of this list whose value the follower shows the rows of; followerField:
  // the follower's record field that holds it ("PXX4:XRPeriod").
  LeadingBrowse(BrowseSet& browses, size_t follower, size_t keyField, std::string followerField);

  int FetchQueue(size_t row) override;

 private:
  BrowseSet& browses_;
  size_t follower_;
  size_t keyField_;
  std::string followerField_;
};

}  // namespace quarn
