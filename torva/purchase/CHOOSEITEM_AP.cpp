// CHOOSEITEM_AP: the item lookup of the invoice line form. A line of a project that keeps
// its budget per item (a budget mode other than 0 and 5) chooses among the project's
// cost-sheet items; any other line among the service items.

#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"
#include "torva/lookups/PickerWindows.h"
#include "torva/purchase/PurchaseWindows.h"

namespace torva {
namespace {

const ExportRegistration kExport("CHOOSEITEM_AP", "()", &ExportedWindow<&CHOOSEITEM_AP>);

}  // namespace

void CHOOSEITEM_AP() {
  const quarn::RPTransDtl& line = quarn::RPT4();
  if (!line.ProjectID.IsBlank()) {
    quarn::PXProjects& project = quarn::PXP2();
    project = {};
    project.ProjectID = line.ProjectID.View();
    bool found = ReadByKey(classlib::FileManager::ForFile("PXPROJECTS"), "PXP2:KEY1") ==
                 classlib::kNoError;
    if (found && project.Use_Budget != 0 && project.Use_Budget != 5) {
      return SelectItemServiceUseProject_ap(line.ProjectID.View(), project.Use_Budget);
    }
  }
  SELECTSERVICEITEM_AP();
}

}  // namespace torva
