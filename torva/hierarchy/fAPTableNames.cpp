// FAPTABLENAMES: the form of the one row of level names. It always edits that row (an
// insert when the table is empty, a change otherwise, whatever the list asked), shows the
// names of the trees as the captions of their segment tabs and prompts, links the first
// segment of each tree to a cost-centre name of the ledger, never one another segment of
// the tree (or the other tree's first segment) holds, and on OK forgets the segment
// names of a tree that has no name.

#include <array>
#include <string>

#include "platform/quarn/records/AP.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/FormWindow.h"
#include "torva/frame/KeptName.h"
#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyNames.h"
#include "torva/hierarchy/HierarchyWindows.h"

namespace torva {
namespace {

using classlib::level::kBenign;

constexpr size_t kLinks = 2 * kSegmentsPerTree;
constexpr std::array<SupplierTree, 2> kTrees = {SupplierTree::A, SupplierTree::B};
// The segments' drop lists of cost-centre names, tree A's and then tree B's.
constexpr std::array<std::string_view, kLinks> kDrops = {
    "?A1CCSTR", "?A2CCSTR", "?A3CCSTR", "?A4CCSTR", "?A5STR",
    "?B1CCSTR", "?B2CCSTR", "?B3CCSTR", "?B4CCSTR", "?B5CCSTR"};
// The field numbers of the names in the record: the trees' 2 and 3, the segments' from 4.
constexpr int kFirstSegmentField = 4;

SupplierTree TreeOf(size_t link) {
  return kTrees[link / kSegmentsPerTree];
}
int SegmentOf(size_t link) {
  return static_cast<int>(link % kSegmentsPerTree) + 1;
}
core::LONG& Link(size_t link) {
  return SegmentLink(TreeOf(link), SegmentOf(link));
}

std::string SegmentField(SupplierTree tree, int segment) {
  return "APT:" + std::string(TreeLetter(tree)) + std::to_string(segment);
}
std::string_view NameEntry(SupplierTree tree, int segment) {
  return KeptName("?" + SegmentField(tree, segment));
}
std::string_view LinkField(SupplierTree tree, int segment) {
  return KeptName(SegmentField(tree, segment) + "CCNo");
}

FormProfile NamesFormProfile() {
  FormProfile profile{
      .procedure = "fAPTableNames",
      .resource = "torva$torva026",
      .rights = {.key = "fAPTableNames"},
      .table = "APTABLENAMES",
      .files = {"GLCOSTCENTERNAMES"},
      .firstField = "?APT:GROUPA",
      .cancelButton = "?CANCEL",
      .history = {{"?APT:GROUPA", 2}, {"?APT:GROUPB", 3}},
      .confirmCancel = true,
  };
  for (size_t link = 0; link < kLinks; ++link) {
    profile.history.push_back(
        {NameEntry(TreeOf(link), SegmentOf(link)), kFirstSegmentField + static_cast<int>(link)});
    profile.dropLists.push_back(
        {.control = kDrops[link],
         .file = "GLCOSTCENTERNAMES",
         .sortKey = "GLC5:KEY1",
         .fields = {"GLC5:Description"},
         .updates = {{"GLC5:No_", LinkField(TreeOf(link), SegmentOf(link))}}});
  }
  return profile;
}

// The segments whose cost-centre name a segment may not share: the other segments of its
// tree, and for a tree's first segment also the other tree's first.
bool MayNotShare(size_t link, size_t other) {
  if (other == link) return false;
  if (TreeOf(other) == TreeOf(link)) return true;
  return SegmentOf(link) == 1 && SegmentOf(other) == 1;
}

class NamesForm : public FormWindow {
 public:
  NamesForm(const FormProfile& profile, runtime::Window& window) : FormWindow(profile, window) {
    for (size_t link = 0; link < kLinks; ++link)
      window.Bind(kDrops[link].substr(1), dropTexts_[link]);
  }

  void PrimeFields() override {
    quarn::APT().ID = 1;
    FormWindow::PrimeFields();
  }

  int TakeAccepted() override {
    int field = Window().Field();
    bool revalidating = Window().AcceptAll();
    int result = FormWindow::TakeAccepted();
    if (result != kBenign || revalidating || field == 0) return result;
    for (size_t link = 0; link < kLinks; ++link) {
      if (field == Control(kDrops[link])) TakeCostCentreName(link);
    }
    return result;
  }

  // The names show in the captions from the next window-level event on.
  int TakeWindowEvent() override {
    int result = FormWindow::TakeWindowEvent();
    if (Window().IsOpen()) ShowNames();
    return result;
  }

  int TakeCompleted() override {
    Update();
    // A tree without a name keeps no segment names; their cost-centre links stay.
    for (SupplierTree tree : kTrees) {
      if (!IsBlankName(TreeName(tree).View())) continue;
      for (int segment = 1; segment <= kSegmentsPerTree; ++segment) SegmentName(tree, segment) = "";
    }
    Window().Display();
    return FormWindow::TakeCompleted();
  }

 protected:
  int OpenedForm() override {
    for (size_t link = 0; link < kLinks; ++link) {
      accepted_[link] = Link(link);
      // Only the first segment of each tree is linked through the form; the others keep
      // the links the row holds.
      if (SegmentOf(link) != 1) Window()[kDrops[link]].Hide();
    }
    ShowNames();
    return kBenign;
  }

 private:
  void ShowNames() {
    for (SupplierTree tree : kTrees) {
      std::string name = TreeName(tree).Clipped();
      runtime::Control& tab = Window()[tree == SupplierTree::A ? "?TAB:3" : "?TAB:4"];
      tab.SetHidden(IsBlankName(name));
      if (!IsBlankName(name)) tab.SetText(name);
      for (int segment = 1; segment <= kSegmentsPerTree; ++segment) {
        Window()[std::string(NameEntry(tree, segment)) + ":PROMPT"].SetText(
            name + " " + std::to_string(segment));
      }
    }
  }

  void TakeCostCentreName(size_t link) {
    core::LONG chosen = Link(link);
    if (chosen != 0) {
      for (size_t other = 0; other < kLinks; ++other) {
        if (!MayNotShare(link, other) || Link(other) != chosen) continue;
        runtime::Message("Cost center value has been used...!!!", "WARNING", runtime::icon::kHand);
        Link(link) = accepted_[link];
        Reset(true);
        return;
      }
    }
    accepted_[link] = chosen;
  }

  std::array<core::CSTRING<26>, kLinks> dropTexts_;
  std::array<core::LONG, kLinks> accepted_{};
};

const ExportRegistration kExport("FAPTABLENAMES", "()", &ExportedWindow<&FAPTABLENAMES>);

}  // namespace

void FAPTABLENAMES() {
  static const FormProfile profile = NamesFormProfile();
  runtime::GlobalRequest() = static_cast<uint8_t>(
      ReadFirstHierarchyNames() ? runtime::kChangeRecord : runtime::kInsertRecord);
  classlib::RunWindow<NamesForm>(profile);
}

}  // namespace torva
