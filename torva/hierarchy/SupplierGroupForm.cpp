#include "torva/hierarchy/SupplierGroupForm.h"

#include <array>
#include <string>

#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/FormWindow.h"
#include "torva/frame/KeptName.h"
#include "torva/hierarchy/DeleteWhileUsed.h"
#include "torva/hierarchy/GroupNumberLength.h"
#include "torva/hierarchy/GroupTrees.h"
#include "torva/hierarchy/SegmentMembers.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;

std::string Segment(int segment) {
  return "SEGMENT0" + std::to_string(segment);
}
// The drop list of segment n, which shows the chosen code's description.
std::string_view SegmentDrop(int segment) {
  return KeptName("?" + Segment(segment) + "STR");
}

FormProfile GroupFormProfile(const GroupTree& tree) {
  std::string_view number = KeptControl(tree.prefix, tree.number);
  FormProfile profile{
      .procedure = tree.form,
      .resource = tree.formResource,
      .table = tree.file,
      .files = {"APTABLENAMES", "PXSETUPAUTOMATICID"},
      .firstField = number,
      .cancelButton = "?CANCEL",
      .history = {{number, 1}, {KeptControl(tree.prefix, "Description"), 2}},
      .confirmCancel = tree.confirmCancel,
  };
  for (int segment = 1; segment <= kSegmentsPerTree; ++segment) {
    const SegmentMember& master = SegmentMemberOf(tree.tree, segment);
    profile.files.push_back(master.file);
    // No empty entry: a code once chosen is not emptied through the form.
    profile.dropLists.push_back(
        {.control = SegmentDrop(segment),
         .file = master.file,
         .sortKey = KeptField(master.prefix, "KEY1"),
         .fields = {std::string(KeptField(master.prefix, "Description"))},
         .updates = {{KeptField(master.prefix, "ID"),
                      KeptField(tree.prefix, "Segment0" + std::to_string(segment))}}});
  }
  return profile;
}

class SupplierGroupForm : public FormWindow {
 public:
  SupplierGroupForm(const FormProfile& profile, runtime::Window& window, const GroupTree& tree)
      : FormWindow(profile, window), tree_(tree) {
    for (int segment = 1; segment <= kSegmentsPerTree; ++segment) {
      window.Bind(Segment(segment) + "STR", dropTexts_[static_cast<size_t>(segment) - 1]);
    }
  }

  // A group that suppliers still belong to stays.
  int PrimeUpdate() override {
    if (request == runtime::kDeleteRecord) {
      if (std::optional<std::string> refusal = GroupInUse(tree_.tree, Number())) {
        RefuseDelete(*refusal);
        response = runtime::kRequestCancelled;
        return kNotify;
      }
    }
    return FormWindow::PrimeUpdate();
  }

  // The scheme for supplier codes is read again at every OK, also when only viewing.
  int TakeAccepted() override {
    if (Window().Field() == Control(Profile().okButton) && !Window().AcceptAll()) {
      Update();
      if (std::optional<int> length = ExceededGroupNumberLength(tree_.tree, Number())) {
        runtime::Message("Max length of current records is " + std::to_string(*length) + " digits.",
                         "Warning", runtime::icon::kHand);
        Window().Select(Control(Profile().firstField));
        return kNotify;
      }
    }
    return FormWindow::TakeAccepted();
  }

 protected:
  int OpenedForm() override {
    ReadFirstHierarchyNames();
    Window()["?TAB1"].SetText(TreeName(tree_.tree).Str());
    for (int segment = 1; segment <= kSegmentsPerTree; ++segment) {
      std::string name = SegmentName(tree_.tree, segment).Str();
      runtime::Control& prompt =
          Window()[std::string(KeptControl(tree_.prefix, Segment(segment))) + ":PROMPT"];
      if (IsBlankName(name)) {
        prompt.Hide();
        Window()[SegmentDrop(segment)].Hide();
      } else {
        prompt.SetText(name);
      }
    }
    return kBenign;
  }

 private:
  core::LONG Number() const { return GroupNumberOf(tree_.tree); }

  const GroupTree& tree_;
  std::array<core::CSTRING<26>, kSegmentsPerTree> dropTexts_;
};

}  // namespace

void ShowSupplierGroupForm(SupplierTree tree) {
  static const std::array<FormProfile, 2> profiles = {
      GroupFormProfile(GroupTreeOf(SupplierTree::A)),
      GroupFormProfile(GroupTreeOf(SupplierTree::B))};
  classlib::RunWindow<SupplierGroupForm>(profiles[tree == SupplierTree::A ? 0 : 1],
                                         GroupTreeOf(tree));
}

}  // namespace torva
