#include "torva/hierarchy/HierarchyNames.h"

#include <array>
#include <stdexcept>

#include "platform/classlib/FileErrors.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/AP.h"

namespace torva {
namespace {

using Name = core::CSTRING<26> quarn::APTableNames::*;
using Link = core::LONG quarn::APTableNames::*;
using quarn::APTableNames;

constexpr std::array<std::array<Name, kSegmentsPerTree>, 2> kSegmentNames{{
    {&APTableNames::A1, &APTableNames::A2, &APTableNames::A3, &APTableNames::A4, &APTableNames::A5},
    {&APTableNames::B1, &APTableNames::B2, &APTableNames::B3, &APTableNames::B4, &APTableNames::B5},
}};
constexpr std::array<std::array<Link, kSegmentsPerTree>, 2> kSegmentLinks{{
    {&APTableNames::A1CCNo, &APTableNames::A2CCNo, &APTableNames::A3CCNo, &APTableNames::A4CCNo,
     &APTableNames::A5CCNo},
    {&APTableNames::B1CCNo, &APTableNames::B2CCNo, &APTableNames::B3CCNo, &APTableNames::B4CCNo,
     &APTableNames::B5CCNo},
}};

size_t TreeIndex(SupplierTree tree) {
  return tree == SupplierTree::A ? 0 : 1;
}

size_t SegmentIndex(int segment) {
  if (segment < 1 || segment > kSegmentsPerTree) {
    throw std::out_of_range("a supplier tree has no segment " + std::to_string(segment));
  }
  return static_cast<size_t>(segment - 1);
}

classlib::FileManager& NamesFile() {
  return classlib::FileManager::ForFile("APTABLENAMES");
}

}  // namespace

bool ReadFirstHierarchyNames() {
  classlib::FileManager& file = NamesFile();
  file.Set("KEY1");
  if (file.TryNext() == classlib::kNoError) return true;
  file.ClearBuffer();
  return false;
}

bool ReadHierarchyNamesRow() {
  quarn::APT().ID = 1;
  return NamesFile().TryFetch("KEY1") == classlib::kNoError;
}

bool IsBlankName(std::string_view name) {
  return name.find_first_not_of(' ') == std::string_view::npos;
}

core::CSTRING<26>& TreeName(SupplierTree tree) {
  return tree == SupplierTree::A ? quarn::APT().GroupA : quarn::APT().GroupB;
}

core::CSTRING<26>& SegmentName(SupplierTree tree, int segment) {
  return quarn::APT().*kSegmentNames[TreeIndex(tree)][SegmentIndex(segment)];
}

core::LONG& SegmentLink(SupplierTree tree, int segment) {
  return quarn::APT().*kSegmentLinks[TreeIndex(tree)][SegmentIndex(segment)];
}

std::string_view TreeLetter(SupplierTree tree) {
  return tree == SupplierTree::A ? "A" : "B";
}

}  // namespace torva
