#include "torva/hierarchy/DeleteWhileUsed.h"

#include "platform/core/SqlText.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/records/FileDefinition.h"
#include "platform/runtime/MessageBox.h"
#include "torva/hierarchy/GroupTrees.h"

namespace torva {
namespace {

// "supplier S00001" or "supplier S00001 and 3 other suppliers", with the verb agreeing.
std::string Users(std::string_view kind, const std::string& first, core::LONG count,
                  std::string_view one, std::string_view many) {
  std::string users = std::string(kind) + " " + first;
  if (count <= 1) return users + " " + std::string(one);
  return users + " and " + std::to_string(count - 1) + " other " + std::string(kind) +
         (count > 2 ? "s" : "") + " " + std::string(many);
}

}  // namespace

std::optional<std::string> GroupInUse(SupplierTree tree, core::LONG group) {
  std::string where = " from DBA.APSupplier where " + std::string(GroupTreeOf(tree).number) +
                      " = " + std::to_string(group);
  core::LONG count = quarn::QueryCount("Select count(*)" + where);
  if (count == 0) return std::nullopt;
  std::string first = quarn::QueryText("Select min(SuppID)" + where);
  return "Group " + std::to_string(group) + " cannot be deleted: " +
         Users("supplier", first, count, "belongs to it.", "belong to it.");
}

std::optional<std::string> SegmentCodeInUse(SupplierTree tree, int segment, std::string_view code) {
  const GroupTree& groups = GroupTreeOf(tree);
  std::string where = " from DBA." + records::FindFile(groups.file)->layout->Table() +
                      " where Segment0" + std::to_string(segment) + " = " + core::SqlString(code);
  core::LONG count = quarn::QueryCount("Select count(*)" + where);
  if (count == 0) return std::nullopt;
  std::string first = quarn::QueryText("Select min(" + std::string(groups.number) + ")" + where);
  return "Code " + std::string(code) +
         " cannot be deleted: " + Users("group", first, count, "uses it.", "use it.");
}

void RefuseDelete(const std::string& refusal) {
  runtime::Message(refusal, "Warning", runtime::icon::kHand);
}

}  // namespace torva
