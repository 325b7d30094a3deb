#include "torva/hierarchy/SegmentList.h"

#include <string>
#include <vector>

#include "platform/runtime/Window.h"
#include "torva/frame/KeptName.h"
#include "torva/frame/ListWindow.h"
#include "torva/hierarchy/HierarchyLists.h"
#include "torva/hierarchy/SegmentMembers.h"

namespace torva {
namespace {

using quarn::ColumnUse;

// The segment lists' rights list has Print right after Delete.
constexpr size_t kPrintRight = 4;

ListProfile SegmentListProfile(const SegmentMember& member) {
  std::string_view code = KeptField(member.prefix, "ID");
  std::string_view description = KeptField(member.prefix, "Description");
  quarn::BrowseProfile browse{
      .file = member.file,
      .alias = member.prefix,
      .list = "?LIST",
      .columns = {{.field = code, .key = KeptField(member.prefix, "KEY1")}, {.field = description}},
      // Every code is listed, also one that stands for no cost centre.
      .joins = {{.key = "GLC8:KEY1",
                 .alias = "GLC8",
                 .linkingFields = {std::string(KeptField(member.prefix, "CCNo")),
                                   std::string(KeptField(member.prefix, "CCID"))}}},
      .saveFormat = 1,
      .locator = HierarchyLocator(),
      .buttons = HierarchyButtons(),
  };
  std::vector<std::pair<std::string, std::string>> sortChoices = {
      {"ID", std::string(code)}, {"Description", std::string(description)}};
  if (member.costCentre) {
    browse.columns.push_back({.field = "GLC8:Description"});
    browse.columns.push_back({.field = KeptField(member.prefix, "CCNo"), .use = ColumnUse::Hidden});
    browse.columns.push_back({.field = KeptField(member.prefix, "CCID"), .use = ColumnUse::Hidden});
    sortChoices.emplace_back("Cost Center", "GLC8:Description");
  }
  browse.columns.push_back({.field = "GLC8:CC_No", .use = ColumnUse::Read, .key = "GLC8:KEY1"});
  browse.columns.push_back({.field = "GLC8:CC_ID", .use = ColumnUse::Read});
  return ListProfile{
      .procedure = member.list,
      .resource = member.listResource,
      .rights = HierarchyRights(member.rightsKey, kPrintRight),
      .files = {"APTABLENAMES", "DUMMYTOTALS", "PX_PRINTBUTTONPARAMETER", "GLCOSTCENTER"},
      .browses = {std::move(browse)},
      .sortChoices = std::move(sortChoices),
      .printButtons = {{"?PRINT", member.reportID, member.reportTitle}},
  };
}

class SegmentList : public ListWindow {
 public:
  SegmentList(const ListProfile& profile, runtime::Window& window, const SegmentMember& member)
      : ListWindow(profile, window), member_(member) {}

 protected:
  // The form is handed the segment's link as its SHORT parameter; it reads the whole
  // number from the level names itself.
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.form = [this] { member_.showForm(static_cast<core::SHORT>(link_)); };
    return setUp;
  }

  int OpenedList() override {
    ReadFirstHierarchyNames();
    Window().SetCaption(SegmentName(member_.tree, member_.segment).Str());
    link_ = SegmentLink(member_.tree, member_.segment);
    return classlib::level::kBenign;
  }

 private:
  const SegmentMember& member_;
  core::LONG link_ = 0;
};

}  // namespace

void ShowSegmentList(SupplierTree tree, int segment) {
  static const std::vector<ListProfile> profiles = [] {
    std::vector<ListProfile> made;
    for (const SegmentMember& member : SegmentMembers()) made.push_back(SegmentListProfile(member));
    return made;
  }();
  const SegmentMember& member = SegmentMemberOf(tree, segment);
  classlib::RunWindow<SegmentList>(profiles[IndexOf(member)], member);
}

}  // namespace torva
