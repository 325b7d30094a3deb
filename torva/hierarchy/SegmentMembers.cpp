#include "torva/hierarchy/SegmentMembers.h"

#include <array>
#include <stdexcept>

#include "platform/classlib/FileManager.h"
#include "torva/hierarchy/HierarchyWindows.h"

namespace torva {
namespace {

using enum SupplierTree;

// "TARGroupD4_" and "TAPGroupA3_" are each the rights key of several lists, which share
// one set of rights.
constexpr std::array<SegmentMember, 2 * kSegmentsPerTree> kMembers{{
    {A, 1, "APGROUPA1", "APG4", "TAPGroupA1", "torva$torva004", "TARGroupD4_", "1010059",
     "Master AP Group A1", "fTAPGroupA1", "torva$torva008", true, &FTAPGROUPA1},
    {A, 2, "APGROUPA2", "APG3", "TAPGroupA2", "torva$torva005", "TARGroupD4_", "1010060",
     "Master AP Group A2", "fTAPGroupA2", "torva$torva009", false, &FTAPGROUPA2},
    {A, 3, "APGROUPA3", "APG5", "TAPGroupA3", "torva$torva006", "TAPGroupA3_", "1010061",
     "Master AP Group A3", "fTAPGroupA3", "torva$torva010", false, &FTAPGROUPA3},
    {A, 4, "APGROUPA4", "APG6", "TAPGroupA4", "torva$torva011", "TAPGroupA3_", "1010062",
     "Master AP Group A4", "fTAPGroupA4", "torva$torva012", false, &FTAPGROUPA4},
    {A, 5, "APGROUPA5", "APG7", "TAPGroupA5", "torva$torva007", "TAPGroupA3_", "1010063",
     "Master AP Group A5", "fTAPGroupA5", "torva$torva013", false, &FTAPGROUPA5},
    {B, 1, "APGROUPB1", "APG8", "TAPGroupB1", "torva$torva016", "TARGroupD4_", "1010064",
     "Master AP Group B1", "fTAPGroupB1", "torva$torva021", true, &FTAPGROUPB1},
    {B, 2, "APGROUPB2", "APG9", "TAPGroupB2", "torva$torva017", "TARGroupD4_", "1010065",
     "Master AP Group B2", "fTAPGroupB2", "torva$torva022", false, &FTAPGROUPB2},
    {B, 3, "APGROUPB3", "APG10", "TAPGroupB3", "torva$torva018", "TARGroupD4_", "1010066",
     "Master AP Group B3", "fTAPGroupB3", "torva$torva023", false, &FTAPGROUPB3},
    {B, 4, "APGROUPB4", "APG11", "TAPGroupB4", "torva$torva019", "TARGroupD4_", "1010067",
     "Master AP Group B4", "fTAPGroupB4", "torva$torva024", false, &FTAPGROUPB4},
    {B, 5, "APGROUPB5", "APG12", "TAPGroupB5", "torva$torva020", "TARGroupD4_", "1010068",
     "Master AP Group B5", "fTAPGroupB5", "torva$torva025", false, &FTAPGROUPB5},
}};

}  // namespace

std::span<const SegmentMember> SegmentMembers() {
  return kMembers;
}

const SegmentMember& SegmentMemberOf(SupplierTree tree, int segment) {
  for (const SegmentMember& member : kMembers) {
    if (member.tree == tree && member.segment == segment) return member;
  }
  throw std::out_of_range("a supplier tree has no segment " + std::to_string(segment));
}

size_t IndexOf(const SegmentMember& member) {
  return static_cast<size_t>(&member - kMembers.data());
}

quarn::SegmentCodeFields& CodesOf(const SegmentMember& member) {
  // Every master's record is the segment fields alone, so its buffer is one of them.
  return *static_cast<quarn::SegmentCodeFields*>(
      classlib::FileManager::ForFile(member.file).Buffer());
}

}  // namespace torva
