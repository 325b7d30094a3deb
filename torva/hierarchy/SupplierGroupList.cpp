#include "torva/hierarchy/SupplierGroupList.h"

#include <array>
#include <string>

#include "platform/runtime/Window.h"
#include "torva/frame/KeptName.h"
#include "torva/frame/ListWindow.h"
#include "torva/hierarchy/GroupTrees.h"
#include "torva/hierarchy/HierarchyLists.h"
#include "torva/hierarchy/SegmentMembers.h"

namespace torva {
namespace {

using quarn::ColumnUse;

// A named segment's column is this wide whatever the saved format says.
constexpr int kSegmentColumnWidth = 70;
// The segment columns follow the number and the description.
constexpr size_t kFirstSegmentColumn = 2;
// The groups' rights list has Print at position 6, after two unnamed positions.
constexpr size_t kPrintRight = 6;

// The group's field of segment n and the key that starts with it, as the group tables
// name them ("APS2:KEY_FK_APSUPPLIERGROUPA_REF_APGROUPA2" for segment 2 of tree A).
std::string_view SegmentField(const GroupTree& tree, int segment) {
  return KeptField(tree.prefix, "Segment0" + std::to_string(segment));
}
std::string_view SegmentKey(const GroupTree& tree, int segment) {
  std::string name;
  for (int n = 1; n < segment; ++n) name += "KEY_";
  return KeptField(tree.prefix, name + "FK_" + std::string(tree.file) + "_REF_" +
                                    std::string(SegmentMemberOf(tree.tree, segment).file));
}

ListProfile GroupListProfile(const GroupTree& tree) {
  quarn::BrowseProfile browse{
      .file = tree.file,
      .alias = tree.prefix,
      .list = "?LIST",
      .columns = {{.field = KeptField(tree.prefix, tree.number),
                   .key = KeptField(tree.prefix, "KEY1")},
                  {.field = KeptField(tree.prefix, "Description")}},
      .saveFormat = 1,
      .locator = HierarchyLocator(),
      .buttons = HierarchyButtons(),
      .form = tree.showForm,
  };
  ListProfile profile{
      .procedure = tree.list,
      .resource = tree.listResource,
      .rights = HierarchyRights(tree.list, kPrintRight),
      .files = {"APTABLENAMES", "DUMMYTOTALS", "PX_PRINTBUTTONPARAMETER"},
      .browses = {},
      .sortChoices = {{"ID", std::string(KeptField(tree.prefix, tree.number))},
                      {"Description", std::string(KeptField(tree.prefix, "Description"))}},
      .printButtons = {{"?PRINT", tree.reportID, tree.reportTitle}},
  };
  for (int segment = 1; segment <= kSegmentsPerTree; ++segment) {
    browse.columns.push_back(
        {.field = SegmentField(tree, segment), .key = SegmentKey(tree, segment)});
  }
  // Every group is listed, also one whose codes match no master row.
  for (int segment = kSegmentsPerTree; segment >= 1; --segment) {
    const SegmentMember& master = SegmentMemberOf(tree.tree, segment);
    std::string_view masterKey = KeptField(master.prefix, "KEY1");
    browse.columns.push_back(
        {.field = KeptField(master.prefix, "ID"), .use = ColumnUse::Read, .key = masterKey});
    browse.joins.push_back({.key = masterKey,
                            .alias = master.prefix,
                            .linkingFields = {std::string(SegmentField(tree, segment))}});
    profile.files.push_back(master.file);
  }
  profile.browses.push_back(std::move(browse));
  return profile;
}

class SupplierGroupList : public ListWindow {
 public:
  SupplierGroupList(const ListProfile& profile, runtime::Window& window, const GroupTree& tree)
      : ListWindow(profile, window), tree_(tree) {}

  // The segments' columns take their names once the saved format has been given back.
  void Open() override {
    ListWindow::Open();
    runtime::Control& list = Window()["?LIST"];
    runtime::ListFormat format = list.Format();
    for (int segment = 1; segment <= kSegmentsPerTree; ++segment) {
      runtime::ListColumn& column =
          format.Columns().at(kFirstSegmentColumn + static_cast<size_t>(segment) - 1);
      const std::string& name = segmentNames_[static_cast<size_t>(segment) - 1];
      column.width = IsBlankName(name) ? 0 : kSegmentColumnWidth;
      if (!IsBlankName(name)) column.header = name;
    }
    list.SetFormat(format.Text());
  }

 protected:
  int OpenedList() override {
    ReadFirstHierarchyNames();
    Window().SetCaption(TreeName(tree_.tree).Str());
    for (int segment = 1; segment <= kSegmentsPerTree; ++segment) {
      segmentNames_[static_cast<size_t>(segment) - 1] = SegmentName(tree_.tree, segment).Clipped();
    }
    return classlib::level::kBenign;
  }

 private:
  const GroupTree& tree_;
  std::array<std::string, kSegmentsPerTree> segmentNames_;
};

}  // namespace

void ShowSupplierGroupList(SupplierTree tree) {
  static const std::array<ListProfile, 2> profiles = {
      GroupListProfile(GroupTreeOf(SupplierTree::A)),
      GroupListProfile(GroupTreeOf(SupplierTree::B))};
  const GroupTree& groups = GroupTreeOf(tree);
  classlib::RunWindow<SupplierGroupList>(profiles[tree == SupplierTree::A ? 0 : 1], groups);
}

}  // namespace torva
