#include "torva/hierarchy/SegmentForm.h"

#include <string>
#include <vector>

#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/FormWindow.h"
#include "torva/frame/KeptName.h"
#include "torva/hierarchy/DeleteWhileUsed.h"
#include "torva/hierarchy/SegmentMembers.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;

// The name the cost-centre drop list's filter reads the code's cost-centre name under.
constexpr std::string_view kCostCentreName = "SegmentCCNo";

FormProfile SegmentFormProfile(const SegmentMember& member) {
  std::string_view code = KeptControl(member.prefix, "ID");
  FormProfile profile{
      .procedure = member.form,
      .resource = member.formResource,
      .table = member.file,
      .files = {"APTABLENAMES"},
      .firstField = code,
      .cancelButton = "?CANCEL",
      .history = {{code, 1}, {KeptControl(member.prefix, "Description"), 2}},
      .confirmCancel = true,
  };
  if (member.costCentre) {
    profile.files.push_back("GLCOSTCENTER");
    profile.dropLists.push_back(
        {.control = "?CCSTR",
         .file = "GLCOSTCENTER",
         .sortKey = "GLC8:KEY1",
         .filter = KeptName("GLC8:Closed = 0 AND GLC8:CC_No = " + std::string(kCostCentreName)),
         .fields = {"GLC8:Description"},
         .updates = {{"GLC8:CC_ID", KeptField(member.prefix, "CCID")}}});
  }
  return profile;
}

class SegmentForm : public FormWindow {
 public:
  SegmentForm(const FormProfile& profile, runtime::Window& window, const SegmentMember& member,
              core::SHORT costCentreName)
      : FormWindow(profile, window), member_(member), codes_(CodesOf(member)) {
    bool named = ReadFirstHierarchyNames();
    segmentName_ = SegmentName(member.tree, member.segment).Str();
    link_ = named ? SegmentLink(member.tree, member.segment) : costCentreName;
    if (member.costCentre) {
      window.Bind("CCSTR", costCentre_);
      BindName(kCostCentreName, &codes_.CCNo);
    }
  }

  // A code that a group still combines stays.
  int PrimeUpdate() override {
    if (request == runtime::kDeleteRecord) {
      if (std::optional<std::string> refusal =
              SegmentCodeInUse(member_.tree, member_.segment, codes_.ID.View())) {
        RefuseDelete(*refusal);
        response = runtime::kRequestCancelled;
        return kNotify;
      }
    }
    return FormWindow::PrimeUpdate();
  }

  void PrimeFields() override {
    codes_.CCNo = link_;
    FormWindow::PrimeFields();
  }

 protected:
  int OpenedForm() override {
    Window()["?TAB1"].SetText(segmentName_);
    return kBenign;
  }

 private:
  const SegmentMember& member_;
  quarn::SegmentCodeFields& codes_;
  std::string segmentName_;
  core::LONG link_ = 0;
  core::CSTRING<41> costCentre_;
};

}  // namespace

void ShowSegmentForm(SupplierTree tree, int segment, core::SHORT costCentreName) {
  static const std::vector<FormProfile> profiles = [] {
    std::vector<FormProfile> made;
    for (const SegmentMember& member : SegmentMembers()) made.push_back(SegmentFormProfile(member));
    return made;
  }();
  const SegmentMember& member = SegmentMemberOf(tree, segment);
  classlib::RunWindow<SegmentForm>(profiles[IndexOf(member)], member, costCentreName);
}

}  // namespace torva
