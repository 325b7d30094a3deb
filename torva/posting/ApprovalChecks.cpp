/*
 * CheckBeforeApproval runs a chain of small checks that answer true to go on, or false once Refuse
 * has shown their message. They work on the document in the RPT buffer, ask the database with text
 * built from its site and Sys, and look up single records through Found. ReadAgainChecks reads the
 * header anew, so the checks after it see the values of that row. The period, line summary, setup
 * and cost centre buffers are overwritten on the way, so a caller must not count on their earlier
 * content.
 */
#include "torva/posting/ApprovalChecks.h"

#include <array>
#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/core/ApprovalKindName.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/DummyTotalsView.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/MessageBox.h"
#include "torva/frame/ReadByKey.h"
#include "torva/posting/ApprovalChain.h"

namespace torva {
namespace {

using quarn::RPT;

// The constant false lets a check show its message and fail in one return statement.
bool Refuse(std::string_view text, const char* icon = runtime::icon::kHand) {
  runtime::Message(text, "Warning", icon);
  return false;
}

// The document's site and Sys as the checks' queries name them.
std::string Where() {
  return "SiteID='" + core::SqlEscape(core::Clip(RPT().SiteID.View())) +
         "' and Sys=" + std::to_string(RPT().Sys);
}

std::string Site() {
  return core::SqlEscape(core::Clip(RPT().SiteID.View()));
}

// A query whose failure stops the program.
long long Ask(const std::string& query) {
  return quarn::QueryNumber(query, quarn::SqlFailure::Stop()).ToInteger();
}

// The caller fills the key fields in the file's record buffer beforehand; the record found stays
// there after the file is closed.
bool Found(std::string_view file, std::string_view key) {
  classlib::FileManager& manager = classlib::FileManager::ForFile(file);
  manager.Open();
  bool found = ReadByKey(manager, key) == classlib::kNoError;
  manager.Close();
  return found;
}

// Both sides are rounded, so a sum of 100.004 matches a net of 100.00 while 100.01 does not.
bool SameToCents(const core::Decimal& sum, const core::Decimal& net) {
  return sum.Round(2) == net.Round(2);
}

bool Lines(bool openingPeriod) {
  if (RPT().TransCode != 1) return true;
  quarn::vSumRPTransDtl& summary = quarn::VSUMRP();
  records::ClearRecord(summary);
  summary.SiteID = RPT().SiteID;
  summary.Sys = RPT().Sys;
  // A row in the summary means that the document has lines; only then is a line with quantity 0
  // looked for. Without lines the document passes in the opening period alone.
  if (Found("VSUMRPTRANSDTL", "VSUMRP:PK_")) {
    if (Ask("select 1 where exists(select * from DBA.RPTransDtl where " + Where() +
            " and QT = 0)") == 1)
      return Refuse("Access denied !|One or more item(s) has no quantity.");
    return true;
  }
  if (openingPeriod) return true;
  return Refuse("Access denied !|Transaction detail is empty.");
}

// Asks in one query whether a required header field is empty. The loop adds one bracketed term for
// each of the four fields, joined by "or", and the last term closes the bracket opened before the
// loop.
bool HeaderFields(std::string_view kind) {
  std::string query = "Select 1 from DBA.RPTransHdr a where a.SiteId = '" + Site() +
                      "' and a.Sys = " + std::to_string(RPT().Sys) + "  and( ";
  for (int i = 1; i <= 4; ++i) {
    std::string n = std::to_string(i);
    // Three conditions must meet for a field to count as missing. For field 2: String2 is empty,
    // HT2 is listed for this kind of document, and the setup row has a name in Hdr2Name with
    // lookup2 = 1.
    query += " (isnull(String" + n +
             ",'') = '' and Exists(Select 1 From DBA.PXHeaderTransaction "
             "Where ID='HT" +
             n + "' And Transcode='" + core::SqlEscape(kind) +
             "') and Exists(Select 1 From DBA.PXSetup Where ID=1 And Hdr" + n +
             "Name<>'' and lookup" + n + " = 1))" + (i < 4 ? " or " : ")");
  }
  if (Ask(query) == 1) return Refuse("Access denied !|One or more extra fields has not been set.");
  return true;
}

bool Scheduled(const char* table) {
  std::string query = std::string("select Sum(amount) from DBA.") + table + " where SiteID='" +
                      Site() + "' and sys=" + std::to_string(RPT().Sys);
  // The rows are counted apart from the sum, so a document without schedule rows is refused even
  // when its net amount is 0. Rows of 60.00 and 40.00 pass for a net of 100.00.
  bool any =
      quarn::QueryCount(std::string("select count(*) from DBA.") + table + " where SiteID='" +
                            Site() + "' and sys=" + std::to_string(RPT().Sys),
                        quarn::SqlFailure::Stop()) > 0;
  if (any && SameToCents(quarn::QueryNumber(query, quarn::SqlFailure::Stop()), RPT().NetAmt))
    return true;
  return Refuse("Access denied !|Amount is not fully scheduled.");
}

// With mustAllocate 1 the sum is always compared, with 0 only when allocation rows exist, and with
// another value not at all. The rows are found by the document's number, not by site and Sys.
bool Allocated(core::SHORT mustAllocate) {
  std::string number = core::SqlEscape(core::Clip(RPT().TrNo.View()));
  bool test = mustAllocate == 1;
  if (mustAllocate == 0) {
    test =
        quarn::QueryCount("select count(*) from DBA.RPPmtAllocation where TRNo = '" + number + "'",
                          quarn::SqlFailure::Stop()) > 0;
  }
  if (!test) return true;
  core::Decimal sum = quarn::QueryNumber(
      "Select Sum(Amount) From DBA.RPPmtAllocation Where TRNo = '" + number + "'",
      quarn::SqlFailure::Stop());
  if (SameToCents(sum, RPT().NetAmt)) return true;
  return Refuse("Access denied !|Amount is not fully allocated.");
}

// Looks for negative lines, of items whose group has c.X = 1, that their allocations do not bring
// to exactly 0. A line of -100 with 100 allocated passes; with 80 allocated it leaves -20 and
// refuses. A line without allocations counts as 0 allocated.
bool AdvanceLines() {
  std::string query =
      "select 1 where exists(select * from DBA.RPTransDtl a,DBA.INItem b, DBA.INGLGroup c  "
      "where a.ItemID = b.ItemId and b.GL_GroupID = c.ID  and a.SiteId = '" +
      Site() + "' and a.Sys = " + std::to_string(RPT().Sys) +
      " and c.X = 1 and a.Taxable < 0  and (a.Taxable + isnull((select sum(x.amount) from "
      "DBA.RPAdvAllocation x      where x.siteid = a.SiteID and x.sys = a.sys and x.lineno = "
      "a.lineno),0)) <> 0)";
  if (Ask(query) == 1)
    return Refuse("Access denied !|One or more advance item is not fully allocated.");
  return true;
}

bool ShippingCost() {
  std::string query = quarn::SqlCall("select DBA.RP_ShippingCostAllocation")
                          .Text(core::Clip(RPT().SiteID.View()))
                          .Number(static_cast<long long>(RPT().Sys))
                          .Number(1LL);
  std::string_view refusal = ShippingCostRefusal(Ask(query));
  // An empty refusal ends the expression as true, so Refuse runs only when there is a text to
  // show.
  return refusal.empty() || Refuse(refusal);
}

// The exemptions come first: other kinds, TaxCalc "N", the setting that allows approval without an
// invoice, and a tax of 0. After them kind 1 needs both the number and the date, kind 11 only the
// date.
bool TaxInvoice() {
  core::SHORT kind = RPT().TransCode;
  if (kind != 1 && kind != 11) return true;
  if (core::Clip(RPT().TaxCalc.View()) == "N") return true;
  if (core::Trim(quarn::GETCONFIG("AP_AllowApprovePurchaseWithout", "G", "G", "1")) == "1")
    return true;
  if (RPT().Tax == core::Decimal()) return true;
  if (kind == 1 && (RPT().TaxInvoiceNo.IsBlank() || RPT().TaxInvoiceDate.IsEmpty()))
    return Refuse("Access denied !|Tax Invoice No not found or Tax Invoice Date is null.");
  if (kind == 11 && RPT().TaxInvoiceDate.IsEmpty())
    return Refuse("Access denied !|Tax Invoice Date is null.");
  return true;
}

// Steps 6a to 6f, on the header read again by its number.
bool ReadAgainChecks(bool openingPeriod) {
  quarn::RPTransHdr shown = RPT();
  bool read = Found("RPTRANSHDR", "RPT:No_");
  if (!read) {
    // The later checks go on using RPT, so the row as it was before the read is put back.
    RPT() = shown;
    return true;
  }
  core::SHORT kind = RPT().TransCode;
  // Stays 0 for the kinds without a setting of their own; Allocated is called only for kinds 2, 12
  // and 32.
  core::SHORT mustAllocate = 0;
  if (kind == 2) mustAllocate = quarn::GLO_APMustAllocateRet();
  if (kind == 12) mustAllocate = quarn::GLO_APMustAllocatePmt();
  if (kind == 32) mustAllocate = quarn::GLO_APMustAllocateAdj();
  if (kind == 0) runtime::Message("fileerror");
  if (kind == 11 && RPT().TAXPMT != 0) Found("RPTRANSHDR", "RPT:PK");
  if ((kind == 1 || kind == 11) && !Scheduled("RPPmtSch")) return false;
  // Kind 32 needs a schedule only when both CustSellTo and PriceID are filled, and its rows are
  // taken from RPPmtSchTemp instead of RPPmtSch.
  if (kind == 32 && !RPT().CustSellTo.IsBlank() && !RPT().PriceID.IsBlank() &&
      !Scheduled("RPPmtSchTemp"))
    return false;
  if ((kind == 2 || kind == 12 || kind == 32) && !openingPeriod && !Allocated(mustAllocate))
    return false;
  if (kind == 1 && (!AdvanceLines() || !ShippingCost())) return false;
  return TaxInvoice();
}

bool CostCentres() {
  if (Ask("Select 1 where exists(select * from DBA.RPTRCCDtl where SiteID = '" + Site() +
          "' and Sys=" + std::to_string(RPT().Sys) + " and CC_ID='0')") == 1)
    return Refuse("Cannot approve transaction with default \"0\" cost center number",
                  runtime::icon::kExclamation);
  std::string total = quarn::SqlCall("Select DBA.RPTrHdr_CheckCC")
                          .Text(core::Clip(RPT().SiteID.View()))
                          .Number(static_cast<long long>(RPT().Sys));
  // The function answers 0 when the totals agree; every other answer refuses.
  if (Ask(total) != 0)
    return Refuse("Cost Center total must be same with taxable", runtime::icon::kExclamation);
  return true;
}

// Checks that header fields used as analysis values exist as open cost centres. Each PR_ExtraField
// setting holds the cost centre number under which the field's value is looked up: with
// PR_ExtraField2 = "5", STRING2 must be a CC_ID under CC_No 5.
bool AnalysisCostCentres() {
  core::SHORT kind = RPT().TransCode;
  if (kind != 1 && kind != 2 && kind != 11 && kind != 32) return true;
  if (core::Trim(quarn::GETCONFIG("PR_ExtraFieldAsCC", "G", "G", "0")) == "0") return true;
  quarn::PXSetup& setup = quarn::PXS();
  records::ClearRecord(setup);
  setup.ID = 1;
  Found("PXSETUP", "PXS:KEY1");
  const std::array<std::string_view, 4> values{RPT().STRING1.View(), RPT().STRING2.View(),
                                               RPT().STRING3.View(), RPT().STRING4.View()};
  // These are views, not copies, so they are taken after the setup row is read, and the loop must
  // leave the setup and header buffers alone.
  const std::array<std::string_view, 4> captions{setup.Hdr1Name.View(), setup.Hdr2Name.View(),
                                                 setup.Hdr3Name.View(), setup.Hdr4Name.View()};
  for (int i = 0; i < 4; ++i) {
    std::string number = quarn::GETCONFIG("PR_ExtraField" + std::to_string(i + 1), "G", "G", "0");
    long long ccNo = std::atoll(std::string(core::Trim(number)).c_str());
    // A setting of 0, or text that atoll cannot read as a number, leaves this field unchecked.
    if (ccNo == 0) continue;
    quarn::GLCostCenter& centre = quarn::GLC8();
    records::ClearRecord(centre);
    centre.CC_No = static_cast<core::LONG>(ccNo);
    centre.CC_ID.AssignCut(values[i]);
    // A closed cost centre is refused just like a missing one. A blank field value is looked up as
    // well, so it passes only if such a centre exists.
    if (!Found("GLCOSTCENTER", "GLC8:KEY1") || centre.Closed == 1) {
      return Refuse("Extra Field : " + std::string(core::Clip(captions[i])) +
                    " must be in Cost Center Details");
    }
  }
  return true;
}

// A failed budget query shows "File Error" and ticks nothing: a document whose budget
// cannot be checked is not approved unseen.
bool Budget() {
  if (core::Trim(quarn::GETCONFIG("PR_CheckRemainingBudget", "G", "G", "1")) != "0") return true;
  std::string query = quarn::SqlCall("Select DBA.AP_ApproveCheckBudgetRemainError")
                          .Text(core::Clip(RPT().SiteID.View()))
                          .Number(static_cast<long long>(RPT().Sys));
  quarn::DummyTotalsView view({quarn::dummy::kText});
  if (!view.Query(query)) return false;
  std::string text(core::Clip(quarn::DUM().String1.View()));
  // The database answers with the refusal text itself, and a blank answer lets the document go on.
  // A document marked with BUDGETEXCEPTION 1 passes even when there is a text.
  if (text.empty() || RPT().BUDGETEXCEPTION == 1) return true;
  return Refuse(text, runtime::icon::kExclamation);
}

bool ZeroAmount() {
  core::SHORT kind = RPT().TransCode;
  if (kind != 11 && kind != 32) return true;
  // Both amounts must differ from 0, so a taxable amount of 0.00 with a net of 5.00 is refused
  // too.
  if (RPT().Taxable != core::Decimal() && RPT().NetAmt != core::Decimal()) return true;
  return Refuse("Cannot approve this transaction because net amount = 0",
                runtime::icon::kExclamation);
}

}  // namespace

// The views point at string literals, so a caller may keep them as long as it likes.
std::string_view ShippingCostRefusal(long long answer) {
  switch (answer) {
    case 2:
      return "Access denied !|Incomplete Cost Allocation in detail transaction.";
    case 3:
      return "Access denied !|Shipping Cost master has not been set.";
    case 4:
      return "Access denied !|Incomplete weight of item master.";
    case 5:
      return "Access denied !|Incomplete volume of item master.";
    default:
      return {};
  }
}

ApprovalCheck CheckBeforeApproval(core::LONG seenKey) {
  using enum ApprovalCheck;
  if (RPT().TrNo.View().starts_with(":")) {
    Refuse("Cannot approve document with malformed transaction number (:nnn...).");
    return Refused;
  }
  quarn::PXPeriod& period = quarn::PXP();
  records::ClearRecord(period);
  period.PeriodID = quarn::GLO_CurrentPeriod();
  Found("PXPERIOD", "PXP:KEY1");
  // A closed period takes no approval, as Approve All and the document lists hold.
  if (period.AP_Status != 0) {
    Refuse("Error : Cannot approve because this period is closed.");
    return Refused;
  }
  // Kept as a value for two later checks: it excuses a document without lines and one whose amount
  // is not allocated.
  bool openingPeriod = period.BeginningPeriod == 1;
  if (!Lines(openingPeriod)) return Refused;
  if (!HeaderFields(core::ApprovalKindName(RPT().TransCode))) return Refused;
  if (!ReadAgainChecks(openingPeriod)) return Refused;
  if (!CostCentres()) return Refused;
  // The only check that answers ListChanged, which tells the caller to read its list again instead
  // of just staying on the document.
  if (!ApprovalChain::StillGoverns(seenKey, core::Clip(RPT().SiteID.View()), RPT().Sys))
    return ListChanged;
  // The operators stop at the first check that fails, so only one message is shown.
  if (!AnalysisCostCentres() || !Budget() || !ZeroAmount()) return Refused;
  return Passed;
}

}  // namespace torva
