// APDETAILSEXIST(site, sys): whether an AP document has at least one line, read through
// the shared line buffer by the lines' key to their header.

#include "platform/classlib/FileManager.h"
#include "platform/core/Exports.h"
#include "platform/core/Text.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"
#include "torva/purchase/PurchaseProcedures.h"

namespace torva {
namespace {

constexpr size_t kSiteLength = 10;

core::ProcedureValue Exported(std::span<const core::ProcedureValue> arguments) {
  return static_cast<long long>(APDETAILSEXIST(
      core::TextArgument(arguments, 0), static_cast<core::LONG>(core::NumberArgument(arguments, 1))));
}

const ExportRegistration kExport("APDETAILSEXIST", "(STRING,LONG),SHORT", &Exported);

}  // namespace

core::SHORT APDETAILSEXIST(std::string_view siteID, core::LONG sys) {
  quarn::RPTransDtl& line = quarn::RPT4();
  records::ClearRecord(line);
  line.SiteID = core::Clip(siteID).substr(0, kSiteLength);
  line.Sys = sys;
  classlib::FileManager& lines = classlib::FileManager::ForFile("RPTRANSDTL");
  return ReadByKey(lines, "RPT4:FK_RPTRANSDTL_REF_RPTRANSHDR") == 0 ? 1 : 0;
}

}  // namespace torva
