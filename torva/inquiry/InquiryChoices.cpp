/*
 * These helpers let the supplier inquiry windows share their drop lists, buffer reads and currency
 * columns. The three readers work through the shared record buffers: they clear the record, set
 * its key, then read by that key. ReadSupplierAgain puts the old record back when the read fails,
 * while the two description readers return an empty string and leave their buffer changed. A
 * window typically takes its drop lists once and asks for the descriptions again after each
 * choice.
 */
#include "torva/inquiry/InquiryChoices.h"

#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/PX.h"
#include "platform/records/Record.h"
#include "platform/runtime/Control.h"
#include "platform/runtime/ListFormat.h"
#include "torva/frame/ReadByKey.h"
#include "torva/inquiry/InquiryPrint.h"

namespace torva {

std::vector<DropListProfile> PeriodAndEntityDropLists(std::string_view periodControl,
                                                      std::string_view entityControl) {
  // The entity list's filter names Glo:CurrentLogin, so a window using it has to bind that name.
  // The text shown comes from PXENTITY, joined on the entity ID of the login's row.
  return {{.control = periodControl,
           .file = "PXPERIOD",
           .sortKey = "PXP:KEY1",
           .fields = {"PXP:Description", "PXP:PeriodID"},
           .updates = {{"PXP:PeriodID", "Loc:PeriodID"}}},
          {.control = entityControl,
           .file = "LOGINENTITIES",
           .sortKey = "LGE:PK",
           .filter = "LGE:LoginID = Glo:CurrentLogin",
           .fields = {"PXE:Description", "LGE:EntityID"},
           .updates = {{"LGE:EntityID", "Loc:EntityID"}},
           .joins = {{.file = "PXENTITY", .key = "PXE:KEY1", .linkingFields = {"LGE:EntityID"}}}}};
}

void ReadSupplierAgain() {
  quarn::APSupplier& supplier = quarn::APS4();
  quarn::APSupplier left = supplier;
  // The ID is copied out as a string first, because the clear below wipes the field it comes from.
  std::string supplierID(supplier.SuppID.View());
  records::ClearRecord(supplier);
  supplier.SuppID = supplierID;
  if (ReadByKey(classlib::FileManager::ForFile("APSUPPLIER"), "APS4:KEY1") != classlib::kNoError)
    supplier = left;
}

std::string PeriodDescription(core::LONG periodID) {
  quarn::PXPeriod& period = quarn::PXP();
  records::ClearRecord(period);
  period.PeriodID = periodID;
  if (ReadByKey(classlib::FileManager::ForFile("PXPERIOD"), "PXP:KEY1") != classlib::kNoError)
    return "";
  return std::string(period.Description.View());
}

std::string EntityDescription(std::string_view entityID) {
  quarn::PXEntity& entity = quarn::PXE();
  records::ClearRecord(entity);
  entity.EntityID = entityID;
  if (ReadByKey(classlib::FileManager::ForFile("PXENTITY"), "PXE:KEY1") != classlib::kNoError)
    return "";
  return std::string(entity.Description.View());
}

void ShowBasisColumns(runtime::Control& list, int basis,
                      const std::vector<std::vector<size_t>>& columnsOfBasis, int width) {
  runtime::ListFormat format = list.Format();
  for (size_t b = 0; b < columnsOfBasis.size(); ++b) {
    for (size_t number : columnsOfBasis[b]) {
      runtime::ListColumn& column = format.Columns().at(number - 1);
      // With basis 2 and the columns {6, 9}, {7, 10}, {8, 11}, columns 7 and 10 get the width and
      // the other four get 0. Columns in no group keep their width.
      column.width = static_cast<int>(b) + 1 == basis ? width : 0;
      column.picture = InquiryAmountPicture();
    }
  }
  list.SetFormat(format.Text());
}

}  // namespace torva
