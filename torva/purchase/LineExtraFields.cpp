/*
 * Decides which analysis fields an invoice line uses and whether a value in them may stand, driven
 * by a table that ties each field to its set-up columns, line column and value list.
 * ReadExtraFieldSetUp has to run first, because the in-use and governed tests read the PXSetup
 * buffer without loading it. A value goes from the line buffer into its list's buffer as the key,
 * and the row read stays there for display.
 */
#include "torva/purchase/LineExtraFields.h"

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/SqlPassThrough.h"
#include "torva/frame/ReadByKey.h"

namespace torva {
namespace {

// The row returned holds references into the thread's record buffer, so writing its ID sets the
// key for the next read.
template <typename List, List& (*Buffer)()>
ExtraFieldValueRow ListBuffer(bool cleared) {
  List& row = Buffer();
  if (cleared) row = {};
  return {row.ID, row.Description, row.Blocked};
}

bool ListedForPurchaseInvoices(std::string_view testID, std::string_view selected) {
  return quarn::QueryCount("select 1 where exists (select " + std::string(selected) +
                           " from DBA.PXDetailTransaction where ID='" + std::string(testID) +
                           "' and Transcode='Purchase Invoice')") == 1;
}

}  // namespace

// Dtl2Name captions the numeric field, so from the second row on the numbers part: text field 2
// pairs Dtl3Name and DT3 with DtlLookup2 and STRING2.
const std::array<LineExtraField, 4> kLineExtraFields{{
    {"PXDETAIL1", "PXD1:PXDetail1", "DT1", &quarn::PXSetup::Dtl1Name, &quarn::PXSetup::DtlLookup1,
     &quarn::RPTransDtl::STRING1, &ListBuffer<quarn::PXDetail1, &quarn::PXD1>},
    {"PXDETAIL2", "PXD3:PXDetail2", "DT3", &quarn::PXSetup::Dtl3Name, &quarn::PXSetup::DtlLookup2,
     &quarn::RPTransDtl::STRING2, &ListBuffer<quarn::PXDetail2, &quarn::PXD3>},
    {"PXDETAIL3", "PXD4:PXDetail3", "DT4", &quarn::PXSetup::Dtl4Name, &quarn::PXSetup::DtlLookup3,
     &quarn::RPTransDtl::STRING3, &ListBuffer<quarn::PXDetail3, &quarn::PXD4>},
    {"PXDETAIL4", "PXD5:PXDetail4", "DT5", &quarn::PXSetup::Dtl5Name, &quarn::PXSetup::DtlLookup4,
     &quarn::RPTransDtl::STRING4, &ListBuffer<quarn::PXDetail4, &quarn::PXD5>},
}};

void ReadExtraFieldSetUp() {
  quarn::PXSetup& setUp = quarn::PXS();
  setUp = {};
  setUp.ID = 1;
  if (ReadByKey(classlib::FileManager::ForFile("PXSETUP"), "PXS:KEY1") != classlib::kNoError) {
    setUp = {};
  }
}

// Asks the database rather than the buffer, so it also works before ReadExtraFieldSetUp.
bool AnyExtraFieldNamed() {
  return quarn::QueryCount(
             "select 1 where exists (select * from DBA.PXSetup where Dtl1Name <>'' or Dtl2Name "
             "<>'' or Dtl3Name <>'' or Dtl4Name <>'' or Dtl5Name <>'')") == 1;
}

bool ExtraFieldInUse(const LineExtraField& field) {
  return !(quarn::PXS().*field.caption).Clipped().empty() &&
         ListedForPurchaseInvoices(field.testID, "1");
}

bool NumericExtraFieldInUse() {
  return !quarn::PXS().Dtl2Name.Clipped().empty() && ListedForPurchaseInvoices("NDT", "*");
}

bool ExtraFieldGoverned(const LineExtraField& field) { return quarn::PXS().*field.governed == 1; }

bool ReadExtraFieldValue(const LineExtraField& field) {
  ExtraFieldValueRow row = field.list(true);
  row.ID = (quarn::RPT4().*field.value).View();
  bool found = ReadByKey(classlib::FileManager::ForFile(field.file), field.key) == classlib::kNoError;
  if (!found) row.Description = "";
  return found;
}

bool KeepUsableExtraFieldValue(const LineExtraField& field) {
  // Blocked counts only once the read has found the row; list(true) here would blank it.
  if (ReadExtraFieldValue(field) && field.list(false).Blocked != 1) return true;
  quarn::RPT4().*field.value = "";
  field.list(false).Description = "";
  return false;
}

}  // namespace torva
