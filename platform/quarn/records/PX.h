#pragma once
// Record layouts of the suite's own tables (PX area: periods, suite transaction types,
// configuration, preserved values, login sites and entities, the pass-through carrier,
// the companies and their sites, currencies, rate types, rate periods and rates, tax types
// and the others below) and this thread's record buffers of them, one function per record
// prefix. Buffers belong to the calling thread.

#include <algorithm>
#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/records/FileList.h"
#include "platform/records/LayoutOf.h"
#include "platform/records/RecordDeclaration.h"

namespace quarn {

// An accounting period: its dates, its status per application (0 open, 1 closed, 2
// closed permanently), the opening-balance flag and its closing-rate period.
struct PXPeriod {
  static constexpr std::string_view kTable = "PXPeriod";
  static constexpr std::string_view kPrefix = "PXP";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"), Key("FK_PXPERIOD_REF_PXYEAR"));

  core::LONG TORVA_FIELD(PeriodID, InKey("KEY1"));
  core::CSTRING<26> TORVA_FIELD(Description);
  core::DATE TORVA_FIELD(StartDate);
  core::DATE TORVA_FIELD(EndDate);
  core::SHORT TORVA_FIELD(GL_Status);
  core::SHORT TORVA_FIELD(CA_Status);
  core::SHORT TORVA_FIELD(AR_Status);
  core::SHORT TORVA_FIELD(AP_Status);
  core::SHORT TORVA_FIELD(IN_Status);
  core::SHORT TORVA_FIELD(Year, InKey("FK_PXPERIOD_REF_PXYEAR"));
  core::SHORT TORVA_FIELD(Month, InKey("FK_PXPERIOD_REF_PXYEAR"));
  core::SHORT TORVA_FIELD(BeginningPeriod);  // 1 = the opening-balance period
  core::LONG TORVA_FIELD(ClosingRateID);
};

// A transaction type of the suite (inventory and other modules).
struct PXTrType {
  static constexpr std::string_view kTable = "PXTrType";
  static constexpr std::string_view kPrefix = "PXT";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<6> TORVA_FIELD(TrType, InKey("KEY1"));
  core::CSTRING<41> TORVA_FIELD(Description);
  core::STRING<1> TORVA_FIELD(Numbering);
  core::SHORT TORVA_FIELD(TransCode);
};

// The counters of the suite's transaction types.
struct PXNUMBERING {
  static constexpr std::string_view kTable = "PXNUMBERING";
  static constexpr std::string_view kPrefix = "PXN";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::STRING<5> TORVA_FIELD(TrType, InKey("KEY1"));
  core::STRING<4> TORVA_FIELD(SeqSet, InKey("KEY1"));
  core::LONG TORVA_FIELD(NextNo);
};

// A company setting: its key, two scope letters and its value, as text.
struct PXConfig {
  static constexpr std::string_view kTable = "PXConfig";
  static constexpr std::string_view kPrefix = "PXCF";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<51> TORVA_FIELD(Name, InKey("KEY1"));
  core::STRING<1> TORVA_FIELD(Scope1, InKey("KEY1"));
  core::STRING<1> TORVA_FIELD(Scope2, InKey("KEY1"));
  core::CSTRING<256> TORVA_FIELD(Value);
};

// A setting kept per entity.
struct PXEntConfig {
  static constexpr std::string_view kTable = "PXEntConfig";
  static constexpr std::string_view kPrefix = "PXEC";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(EntityID, InKey("KEY1"));
  core::CSTRING<51> TORVA_FIELD(Name, InKey("KEY1"));
  core::CSTRING<256> TORVA_FIELD(Value);
};

// A preference kept per login: module ("AP", "IN"), login, section and key.
struct PXPreserved {
  static constexpr std::string_view kTable = "PXPreserved";
  static constexpr std::string_view kPrefix = "PXPV";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(Module, InKey("KEY1"));
  core::CSTRING<13> TORVA_FIELD(LoginID, InKey("KEY1"));
  core::CSTRING<41> TORVA_FIELD(Section, InKey("KEY1"));
  core::CSTRING<81> TORVA_FIELD(Name, InKey("KEY1"));
  core::CSTRING<256> TORVA_FIELD(Value);
};

// The sites a login may work in.
struct LoginSites {
  static constexpr std::string_view kTable = "LoginSites";
  static constexpr std::string_view kPrefix = "LGS";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Key("SiteID_"));

  core::CSTRING<13> TORVA_FIELD(LoginID, InKey("PK"));
  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK"), InKey("SiteID_"));
};

// The entities a login may work in.
struct LoginEntities {
  static constexpr std::string_view kTable = "LoginEntities";
  static constexpr std::string_view kPrefix = "LGE";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Key("EntityID_"));

  core::CSTRING<13> TORVA_FIELD(LoginID, InKey("PK"));
  core::CSTRING<11> TORVA_FIELD(EntityID, InKey("PK"), InKey("EntityID_"));
};

// The one-row carrier of the SQL pass-through: statements are sent through it, and the
// views over it receive a query's values (a count in Long1, a text in String1, a number
// in Decimal1; Long2, Real1 and Date1 for the rarer results).
struct DummyTotals {
  static constexpr std::string_view kTable = "DummyTotals";
  static constexpr std::string_view kPrefix = "DUM";
  TORVA_RECORD();

  core::LONG TORVA_FIELD(Long1);
  core::LONG TORVA_FIELD(Long2);
  core::REAL TORVA_FIELD(Real1);
  core::DATE TORVA_FIELD(Date1);
  core::CSTRING<255> TORVA_FIELD(String1);
  core::DECIMAL<19, 4> TORVA_FIELD(Decimal1);
};

// A report of the suite's print buttons, by its report identifier: the report file the
// engine prints it from, the caption of the buttons that print it, and the print
// permission its document prints hand to the preview (0 only shows it, 1 lets the user
// print).
struct PX_PrintButtonReportFile {
  static constexpr std::string_view kTable = "PX_PrintButtonReportFile";
  static constexpr std::string_view kPrefix = "PXPBF";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"));

  core::CSTRING<11> TORVA_FIELD(ReportID, InKey("PK"));
  core::CSTRING<256> TORVA_FIELD(ReportFile);
  core::CSTRING<101> TORVA_FIELD(Label);
  core::LONG TORVA_FIELD(Permission);
};

// One parameter of a print button's report: its name in the report, its value type
// ("Date", anything else is text), its kind ('S' a system value named by Value, 'E' an
// expression, 'U' the stored value itself) and the value.
struct PX_PrintButtonParameter {
  static constexpr std::string_view kTable = "PX_PrintButtonParameter";
  static constexpr std::string_view kPrefix = "PXPBP";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Key("FK_PX_PrintButtonReportFile"));

  core::CSTRING<11> TORVA_FIELD(ReportID, InKey("PK"), InKey("FK_PX_PrintButtonReportFile"));
  core::CSTRING<21> TORVA_FIELD(ParameterName, InKey("PK"));
  core::CSTRING<11> TORVA_FIELD(ValueType);
  core::CSTRING<2> TORVA_FIELD(Kind);
  core::CSTRING<256> TORVA_FIELD(Value);
};

// The fields of an exchange-rate period, a numbered date range of one rate type; the
// commercial periods (PXXRPeriod) and the tax periods (PXXRPeriodTax) share them.
struct ExchangeRatePeriodFields {
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"), Key("FK_PXXRPERIOD_REF_PXXRTYPE"));

  core::LONG TORVA_FIELD(XRPeriod, InKey("KEY1"));
  core::DATE TORVA_FIELD(Date1);  // the first day the period covers
  core::DATE TORVA_FIELD(Date2);  // the last day it covers
  core::STRING<5> TORVA_FIELD(XRType, InKey("FK_PXXRPERIOD_REF_PXXRTYPE"));
};

struct PXXRPeriod : ExchangeRatePeriodFields {
  static constexpr std::string_view kTable = "PXXRPeriod";
  static constexpr std::string_view kPrefix = "PXX3";
};

struct PXXRPeriodTax : ExchangeRatePeriodFields {
  static constexpr std::string_view kTable = "PXXRPeriodTax";
  static constexpr std::string_view kPrefix = "PTAX";
};

// The rate of one currency pair in an exchange-rate period of either kind: units of Ccy1
// for one unit of Ccy2.
struct PXXRate {
  static constexpr std::string_view kTable = "PXXRate";
  static constexpr std::string_view kPrefix = "PXX4";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::LONG TORVA_FIELD(XRPeriod, InKey("KEY1"));
  core::STRING<3> TORVA_FIELD(Ccy1, InKey("KEY1"));
  core::STRING<3> TORVA_FIELD(Ccy2, InKey("KEY1"));
  core::REAL TORVA_FIELD(Rate);
};

// A named approval set, which a transaction type names; its flag is the set's own switch
// (the AR type form accepts only sets where it is 1).
struct PXApprovalSet {
  static constexpr std::string_view kTable = "PXApprovalSet";
  static constexpr std::string_view kPrefix = "PXA";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(AppSetID, InKey("KEY1"));
  core::CSTRING<41> TORVA_FIELD(Description);
  core::SHORT TORVA_FIELD(Status);
};

// A print form set: the forms a supplier's documents are printed on.
struct PXFormSet {
  static constexpr std::string_view kTable = "PXFormSet";
  static constexpr std::string_view kPrefix = "PXFS";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(FormSetID, InKey("KEY1"));
  core::CSTRING<41> TORVA_FIELD(Description);
};

// The suite's one set-up row (ID 1): the names the company gives its header and line
// analysis fields, and whether each header field's value must come from its list.
struct PXSetup {
  static constexpr std::string_view kTable = "PXSetup";
  static constexpr std::string_view kPrefix = "PXS";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::LONG TORVA_FIELD(ID, InKey("KEY1"));
  core::CSTRING<26> TORVA_FIELD(Hdr1Name);
  core::CSTRING<26> TORVA_FIELD(Hdr2Name);
  core::CSTRING<26> TORVA_FIELD(Hdr3Name);
  core::CSTRING<26> TORVA_FIELD(Hdr4Name);
  core::CSTRING<26> TORVA_FIELD(Hdr5Name);
  core::CSTRING<26> TORVA_FIELD(HdrDate1);
  core::CSTRING<26> TORVA_FIELD(Dtl1Name);  // line field 1
  core::CSTRING<26> TORVA_FIELD(Dtl2Name);  // the numeric line field
  core::CSTRING<26> TORVA_FIELD(Dtl3Name);  // line field 2
  core::CSTRING<26> TORVA_FIELD(Dtl4Name);  // line field 3
  core::CSTRING<26> TORVA_FIELD(Dtl5Name);  // line field 4
  core::SHORT TORVA_FIELD(lookup1);
  core::SHORT TORVA_FIELD(lookup2);
  core::SHORT TORVA_FIELD(lookup3);
  core::SHORT TORVA_FIELD(lookup4);
  core::SHORT TORVA_FIELD(DtlLookup1);
  core::SHORT TORVA_FIELD(DtlLookup2);
  core::SHORT TORVA_FIELD(DtlLookup3);
  core::SHORT TORVA_FIELD(DtlLookup4);
};

// A name given as a template argument ("PXHeader1").
template <size_t N>
struct LayoutName {
  constexpr LayoutName(const char (&text)[N]) { std::copy_n(text, N, chars); }
  constexpr std::string_view View() const { return std::string_view(chars, N - 1); }
  char chars[N];
};

// A value list of an analysis field (header fields 1 to 4, line fields 1 to 4): the
// value, its description and whether it may still be chosen (a NULL counts as not
// blocked). Each list is a table of its own; the primary key is named after it.
template <LayoutName Table, LayoutName Prefix>
struct AnalysisValueList {
  static constexpr std::string_view kTable = Table.View();
  static constexpr std::string_view kPrefix = Prefix.View();
  TORVA_RECORD();
  TORVA_KEYS(Primary(kTable));

  core::CSTRING<81> TORVA_FIELD(ID, InKey(kTable));
  core::CSTRING<256> TORVA_FIELD(Description);
  core::BYTE TORVA_FIELD(Blocked, Nullable);
};

using PXHeader1 = AnalysisValueList<"PXHeader1", "PXH">;
using PXHeader2 = AnalysisValueList<"PXHeader2", "PXH2">;
using PXHeader3 = AnalysisValueList<"PXHeader3", "PXH3">;
using PXHeader4 = AnalysisValueList<"PXHeader4", "PXH4">;
using PXDetail1 = AnalysisValueList<"PXDetail1", "PXD1">;
using PXDetail2 = AnalysisValueList<"PXDetail2", "PXD3">;
using PXDetail3 = AnalysisValueList<"PXDetail3", "PXD4">;
using PXDetail4 = AnalysisValueList<"PXDetail4", "PXD5">;

// The session numbers live windows hold, per work table: a number is claimed by adding
// its row, which the primary key makes atomic, and released when the window closes.
struct PXSessionNumber {
  static constexpr std::string_view kTable = "PXSessionNumber";
  static constexpr std::string_view kPrefix = "PXSN";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<129> TORVA_FIELD(WorkTable, InKey("KEY1"));
  core::LONG TORVA_FIELD(SessionID, InKey("KEY1"));
};

// The counter of the largest-plus-one session numbers of a work table.
struct PXSessionCounter {
  static constexpr std::string_view kTable = "PXSessionCounter";
  static constexpr std::string_view kPrefix = "PXSC";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<129> TORVA_FIELD(WorkTable, InKey("KEY1"));
  core::LONG TORVA_FIELD(NextNo);
};

// An entity: a company of the suite, with the accounts its system journals post
// differences to.
struct PXEntity {
  static constexpr std::string_view kTable = "PXEntity";
  static constexpr std::string_view kPrefix = "PXE";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(EntityID, InKey("KEY1"));
  core::CSTRING<51> TORVA_FIELD(Description);
  core::LONG TORVA_FIELD(SystemErrorAcc);  // GLCOA account of system errors
  core::LONG TORVA_FIELD(RoundingAcc);     // GLCOA account of rounding differences
};

// A site: a place of the suite that issues documents.
struct PXSite {
  static constexpr std::string_view kTable = "PXSite";
  static constexpr std::string_view kPrefix = "PXS1";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("KEY1"));
  core::CSTRING<26> TORVA_FIELD(Description);
};

// A currency of the suite.
struct PXCurrency {
  static constexpr std::string_view kTable = "PXCurrency";
  static constexpr std::string_view kPrefix = "PXC";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<4> TORVA_FIELD(CurrencyID, InKey("KEY1"));
  core::CSTRING<26> TORVA_FIELD(Description);
};

// An exchange-rate type (commercial, tax, ...), which rate periods and transaction types
// name.
struct PXXRType {
  static constexpr std::string_view kTable = "PXXRType";
  static constexpr std::string_view kPrefix = "PXXT";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PXXRTYPE"));

  core::STRING<5> TORVA_FIELD(XRType, InKey("PXXRTYPE"));
  core::CSTRING<26> TORVA_FIELD(Description);
};

// A tax type (VAT, ...): the rounding unit of its tax and the smallest base it taxes
// when UseMinAmount is 1. The rates are those of the tax groups (INTaxDetail).
struct PXTaxType {
  static constexpr std::string_view kTable = "PXTaxType";
  static constexpr std::string_view kPrefix = "PXT2";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(TypeID, InKey("KEY1"));
  core::CSTRING<41> TORVA_FIELD(Description);
  core::PDECIMAL<19, 4> TORVA_FIELD(RoundTo);
  core::SHORT TORVA_FIELD(UseMinAmount);
  core::PDECIMAL<19, 4> TORVA_FIELD(MinAmount);
};

// The PX files: each file's label, its buffer (named by the file's prefix) and its
// record.
#define QUARN_PX_FILES(X)                                        \
  X("PX_PRINTBUTTONREPORTFILE", PXPBF, PX_PrintButtonReportFile) \
  X("PX_PRINTBUTTONPARAMETER", PXPBP, PX_PrintButtonParameter)   \
  X("PXPERIOD", PXP, PXPeriod)                                   \
  X("PXTRTYPE", PXT, PXTrType)                                   \
  X("PXNUMBERING", PXN, PXNUMBERING)                             \
  X("PXCONFIG", PXCF, PXConfig)                                  \
  X("PXENTCONFIG", PXEC, PXEntConfig)                            \
  X("PXPRESERVED", PXPV, PXPreserved)                            \
  X("LOGINSITES", LGS, LoginSites)                               \
  X("LOGINENTITIES", LGE, LoginEntities)                         \
  X("DUMMYTOTALS", DUM, DummyTotals)                             \
  X("PXXRPERIOD", PXX3, PXXRPeriod)                              \
  X("PXXRPERIODTAX", PTAX, PXXRPeriodTax)                        \
  X("PXXRATE", PXX4, PXXRate)                                    \
  X("PXAPPROVALSET", PXA, PXApprovalSet)                         \
  X("PXFORMSET", PXFS, PXFormSet)                                \
  X("PXSETUP", PXS, PXSetup)                                     \
  X("PXHEADER1", PXH, PXHeader1)                                 \
  X("PXHEADER2", PXH2, PXHeader2)                                \
  X("PXHEADER3", PXH3, PXHeader3)                                \
  X("PXHEADER4", PXH4, PXHeader4)                                \
  X("PXDETAIL1", PXD1, PXDetail1)                                \
  X("PXDETAIL2", PXD3, PXDetail2)                                \
  X("PXDETAIL3", PXD4, PXDetail3)                                \
  X("PXDETAIL4", PXD5, PXDetail4)                                \
  X("PXSESSIONNUMBER", PXSN, PXSessionNumber)                    \
  X("PXSESSIONCOUNTER", PXSC, PXSessionCounter)                  \
  X("PXENTITY", PXE, PXEntity)                                   \
  X("PXSITE", PXS1, PXSite)                                      \
  X("PXCURRENCY", PXC, PXCurrency)                               \
  X("PXXRTYPE", PXXT, PXXRType)                                  \
  X("PXTAXTYPE", PXT2, PXTaxType)

QUARN_PX_FILES(TORVA_DECLARE_BUFFER)

}  // namespace quarn
