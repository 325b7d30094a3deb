#include "torva/hierarchy/GroupNumberLength.h"

#include <array>
#include <string>

#include "platform/classlib/FileErrors.h"
#include "platform/classlib/FileManager.h"

namespace torva {
namespace {

constexpr std::string_view kSupplierScheme = "APSupplier";

std::string_view WithoutTrailingBlanks(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace

std::optional<int> ExceededSchemeLength(const quarn::PXSetupAutomaticID& scheme,
                                        std::string_view treeName, core::LONG number) {
  const std::array<std::string_view, kSegmentsPerTree> names = {
      scheme.SegmentName1.View(), scheme.SegmentName2.View(), scheme.SegmentName3.View(),
      scheme.SegmentName4.View(), scheme.SegmentName5.View()};
  const std::array<core::SHORT, kSegmentsPerTree> lengths = {
      scheme.SegmentLength1, scheme.SegmentLength2, scheme.SegmentLength3, scheme.SegmentLength4,
      scheme.SegmentLength5};
  int written = static_cast<int>(std::to_string(number).size());
  for (size_t k = 0; k < names.size(); ++k) {
    if (WithoutTrailingBlanks(names[k]) != WithoutTrailingBlanks(treeName) || lengths[k] == 0) {
      continue;
    }
    if (written > lengths[k]) return lengths[k];
  }
  return std::nullopt;
}

std::optional<int> ExceededGroupNumberLength(SupplierTree tree, core::LONG number) {
  classlib::FileManager& schemes = classlib::FileManager::ForFile("PXSETUPAUTOMATICID");
  quarn::PXSID().masterID = kSupplierScheme;
  if (schemes.TryFetch("KEY1") != classlib::kNoError) schemes.ClearBuffer();
  if (!ReadHierarchyNamesRow()) return std::nullopt;
  return ExceededSchemeLength(quarn::PXSID(), TreeName(tree).View(), number);
}

}  // namespace torva
