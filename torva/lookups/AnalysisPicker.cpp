#include "torva/lookups/AnalysisPicker.h"

#include "platform/quarn/Settings.h"
#include "torva/lookups/FilterValues.h"

namespace torva {

AnalysisFieldProfile::AnalysisFieldProfile(std::string procedure, std::string resource,
                                           std::string table, std::string alias,
                                           std::string captionField, std::string costCentreKey)
    : values{.procedure = std::move(procedure),
             .resource = std::move(resource),
             .file = table,
             .alias = alias,
             .codeField = alias + ":ID",
             .descriptionField = alias + ":Description",
             .blockedField = alias + ":Blocked",
             .captionField = std::move(captionField),
             .sortChoices = {{"ID", alias + ":ID"}, {"Description", alias + ":Description"}}},
      costCentreKey(std::move(costCentreKey)),
      list{.procedure = values.procedure,
           .resource = values.resource,
           .browses = {quarn::ValueBrowseProfile(values)},
           .sortChoices = values.sortChoices} {}

AnalysisFieldProfile HeaderFieldProfile(int field) {
  std::string k = std::to_string(field);
  return AnalysisFieldProfile("TPXHeader" + k + "p", "torva$torva" + std::to_string(108 + field),
                              "PXHEADER" + k, field == 1 ? "PXH" : "PXH" + k,
                              "PXS:Hdr" + k + "Name", "PR_ExtraField" + k);
}

AnalysisPicker::AnalysisPicker(const ListProfile& list, runtime::Window& window,
                               const AnalysisFieldProfile& profile)
    : ListWindow(list, window), profile_(profile) {}

std::unique_ptr<quarn::QRBSQL1> AnalysisPicker::MakeBrowse(size_t /*index*/) {
  return quarn::MakeValueBrowse(profile_.values);
}

// The unblocked values; of a header field linked with a cost-centre dimension N, those
// that are open cost centres of N.
quarn::BrowseSetUp AnalysisPicker::SetUpOf(size_t index) {
  quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
  const std::string& a = profile_.values.alias;
  std::string unblocked = "isnull(" + a + ".\"Blocked\",0) = 0";
  if (profile_.costCentreKey.empty()) {
    setUp.globalFilter = unblocked;
    return setUp;
  }
  core::SHORT dimension = 0;
  if (quarn::GETCONFIG("PR_ExtraFieldAsCC", "G", "G", "0") != "0") {
    // Held as a short, as the setting's number always was.
    dimension =
        static_cast<core::SHORT>(CompanySettingNumber(profile_.costCentreKey, "0").ToInteger());
  }
  std::string n = std::to_string(dimension);
  setUp.globalFilter = "(" + n + "=0 or exists(select 1 from DBA.GLCostCenter where CC_No=" + n +
                       " and CC_ID=" + a + ".\"ID\" and Closed=0)) and " + unblocked;
  return setUp;
}

int AnalysisPicker::OpenedList() {
  quarn::ShowValueWindow(Window(), profile_.values);
  return ListWindow::OpenedList();
}

}  // namespace torva
