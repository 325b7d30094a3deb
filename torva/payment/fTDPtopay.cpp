// fTDPtopay: one advance allocation of the line picked in the advance list, booked at
// once by its own realised-exchange journal (APFXGLAdvAllocation) in the advance list's
// period; the row and its journal are kept together or not at all.

#include <optional>
#include <utility>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/WorkUnit.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "torva/frame/ReadByKey.h"
#include "torva/payment/AdvanceAllocationForm.h"
#include "torva/payment/AdvanceWindows.h"

namespace torva {
namespace {

using classlib::level::kNotify;

constexpr core::BYTE kFromAdvanceList = 1;

const FormProfile kProfile = AdvanceAllocationFormProfile("fTDPtopay", "torva$torva135", false);

class AdvanceListAllocation : public AdvanceAllocationForm {
 public:
  AdvanceListAllocation(const FormProfile& profile, runtime::Window& window, SettledLine line,
                        double unallocated, core::LONG period)
      : AdvanceAllocationForm(profile, window, std::move(line), unallocated, kFromAdvanceList, 2),
        period_(period) {}

  // The row and its journal are one unit of work: when the booking fails the row is not
  // kept either, and the form stays open with the driver's message shown.
  int TakeCompleted() override {
    std::optional<quarn::WorkUnit> unit;
    if (request == runtime::kInsertRecord) unit.emplace();
    int result = AdvanceAllocationForm::TakeCompleted();
    if (!unit || response != runtime::kRequestCompleted) return result;
    if (Book() && unit->Commit()) return result;
    response = runtime::kRequestCancelled;
    return kNotify;
  }

 protected:
  // The settled document and line, as the list was opened on them.
  bool LoadSettledLine() override {
    quarn::RPTransHdr& document = quarn::RPT();
    records::ClearRecord(document);
    document.SiteID = Line().site;
    document.Sys = Line().sys;
    quarn::RPTransDtl& line = quarn::RPT4();
    records::ClearRecord(line);
    line.SiteID = Line().site;
    line.Sys = Line().sys;
    line.LineNo = Line().lineNo;
    if (ReadByKey(classlib::FileManager::ForFile("RPTRANSHDR"), "RPT:PK") != classlib::kNoError ||
        ReadByKey(classlib::FileManager::ForFile("RPTRANSDTL"), "RPT4:RPTransDtl") !=
            classlib::kNoError) {
      runtime::Message("Missing link to previous transaction.|Form cannot be opened.",
                       "Information", runtime::icon::kAsterisk);
      return false;
    }
    return true;
  }

 private:
  bool Book() const {
    const quarn::RPAdvAllocation& allocation = quarn::RPA1();
    return quarn::SendStatement(quarn::SqlCall("NoResultCall DBA.APFXGLAdvAllocation")
                                    .Text(allocation.SiteID.View())
                                    .Number(allocation.Sys)
                                    .Number(allocation.AdvLineNo)
                                    .Number(allocation.LineNo)
                                    .Text(allocation.AdvTrNo.View())
                                    .Text(quarn::GLO_CurrentEntityID().View())
                                    .Number(period_)
                                    .LoginAsHeld()
                                    .Text(quarn::GLO_APBatchID().View())
                                    .Str());
  }

  core::LONG period_;
};

}  // namespace

void FTDPTOPAY(std::string_view siteID, core::LONG sys, core::LONG lineNo, double unallocated,
               core::LONG period) {
  classlib::RunWindow<AdvanceListAllocation>(
      kProfile, SettledLine{std::string(siteID), sys, lineNo}, unallocated, period);
}

}  // namespace torva
