#pragma once
// Record layouts of the suite's own tables (PX area: periods, suite transaction types,
// configuration, preserved values, login sites and entities, the pass-through carrier,
// the companies and their sites, currencies, rate types, rate periods and rates, tax types
// and the others below) and this thread's record buffers of them, one function per record
// prefix. Buffers belong to the calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/records/FileList.h"
#include "platform/records/LayoutName.h"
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
  core::SHORT TORVA_FIELD(AP_Transfer);  // 1 = the AP balances may go on to the next period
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
  core::SHORT TORVA_FIELD(UseOrder);       // 1 = its receivings are made on a purchase order
  core::SHORT TORVA_FIELD(MultipleOrder);  // 1 = on several orders at once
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

// An additional remark of a document header: any number of numbered texts per document
// (its site and Sys) and application ("RP" for the AP documents). Number is given by the
// record layer when the row is added, within the document and application.
struct PXAdditionalRemarks {
  static constexpr std::string_view kTable = "PXAdditionalRemarks";
  static constexpr std::string_view kPrefix = "PXAR";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PX_AdditionalRemarks").AutoNumbered());

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PX_AdditionalRemarks"));
  core::LONG TORVA_FIELD(Sys, InKey("PX_AdditionalRemarks"));
  core::CSTRING<3> TORVA_FIELD(App, InKey("PX_AdditionalRemarks"));
  core::LONG TORVA_FIELD(Number, InKey("PX_AdditionalRemarks"));
  core::CSTRING<1001> TORVA_FIELD(Remarks);
};

// An additional remark of a document line (the line's LineNo within the document).
struct PXAdditionalRemarksDetail {
  static constexpr std::string_view kTable = "PXAdditionalRemarksDetail";
  static constexpr std::string_view kPrefix = "PXAD";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PX_AdditionalRemarksDetail").AutoNumbered());

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PX_AdditionalRemarksDetail"));
  core::LONG TORVA_FIELD(Sys, InKey("PX_AdditionalRemarksDetail"));
  core::LONG TORVA_FIELD(LineNo, InKey("PX_AdditionalRemarksDetail"));
  core::CSTRING<3> TORVA_FIELD(App, InKey("PX_AdditionalRemarksDetail"));
  core::LONG TORVA_FIELD(Number, InKey("PX_AdditionalRemarksDetail"));
  core::CSTRING<1001> TORVA_FIELD(Remarks);
};

// The session work table of a batch print: one row per document to print, by its number
// and its key (site and Sys), with the report file to print it from, or "-" when no
// printout form was found for it. The database's RP_BatchPrint fills it.
struct PXBatchPrint {
  static constexpr std::string_view kTable = "PXBatchPrint";
  static constexpr std::string_view kPrefix = "PXB";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PXBATCHPRINT"));

  core::LONG TORVA_FIELD(SessionID, InKey("PXBATCHPRINT"));
  core::CSTRING<16> TORVA_FIELD(TRNo, InKey("PXBATCHPRINT"));
  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PXBATCHPRINT"));
  core::CSTRING<256> TORVA_FIELD(ReportFile);
  core::LONG TORVA_FIELD(Sys, InKey("PXBATCHPRINT"));
};

// A printout form of a print form set: the report file the documents of one entity and
// transaction type print from on one of their lists' forms (the form number).
struct PXForm {
  static constexpr std::string_view kTable = "PXForm";
  static constexpr std::string_view kPrefix = "PXF2";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(FormSetID, InKey("KEY1"));
  core::CSTRING<11> TORVA_FIELD(EntityID, InKey("KEY1"));
  core::STRING<5> TORVA_FIELD(TrType, InKey("KEY1"));
  core::LONG TORVA_FIELD(FormNo, InKey("KEY1"));
  core::CSTRING<256> TORVA_FIELD(ReportFile);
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

// The suite's scheme for the automatic codes of one master table (masterID "APSupplier"
// for the suppliers): whether codes are drawn, and up to five named segments of fixed
// lengths that a drawn code is made of; a length of 0 sets no length.
struct PXSetupAutomaticID {
  static constexpr std::string_view kTable = "PXSetupAutomaticID";
  static constexpr std::string_view kPrefix = "PXSID";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<31> TORVA_FIELD(masterID, InKey("KEY1"));
  core::SHORT TORVA_FIELD(Autonumber);  // 1: the codes are drawn
  core::CSTRING<41> TORVA_FIELD(SegmentName1);
  core::CSTRING<41> TORVA_FIELD(SegmentName2);
  core::CSTRING<41> TORVA_FIELD(SegmentName3);
  core::CSTRING<41> TORVA_FIELD(SegmentName4);
  core::CSTRING<41> TORVA_FIELD(SegmentName5);
  core::SHORT TORVA_FIELD(SegmentLength1);
  core::SHORT TORVA_FIELD(SegmentLength2);
  core::SHORT TORVA_FIELD(SegmentLength3);
  core::SHORT TORVA_FIELD(SegmentLength4);
  core::SHORT TORVA_FIELD(SegmentLength5);
};

// A value list of an analysis field (header fields 1 to 4, line fields 1 to 4): the
// value, its description and whether it may still be chosen (a NULL counts as not
// blocked). Each list is a table of its own; the primary key is named after it.
template <records::LayoutName Table, records::LayoutName Prefix>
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
  core::LONG TORVA_FIELD(SystemErrorAcc);    // GLCOA account of system errors
  core::LONG TORVA_FIELD(RoundingAcc);       // GLCOA account of rounding differences
  core::CSTRING<11> TORVA_FIELD(BatchID);    // the ledger batch of its system journals
  core::CSTRING<6> TORVA_FIELD(AP_UFXType);  // the journal type of its unrealised exchange journals
  core::CSTRING<6> TORVA_FIELD(AP_JournalType);  // the journal type its AP documents are posted in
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
  // The account AP postings book this tax on; 0 = the group's VAT account.
  core::LONG TORVA_FIELD(APTaxAcc);
};

// The suite's exception log: one row per notable action of a user, with the server's day
// and time, a status, the text and the module, menu and submenu it came from.
struct PXExceptionLog {
  static constexpr std::string_view kTable = "PXExceptionLog";
  static constexpr std::string_view kPrefix = "PXEL";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK").AutoNumbered());

  core::LONG TORVA_FIELD(Sys, InKey("PK"));  // given by the record layer when the row is added
  core::DATE TORVA_FIELD(EventDate_DATE, InTimestamp("EventDate"));
  core::TIME TORVA_FIELD(EventDate_TIME, InTimestamp("EventDate"));
  core::SHORT TORVA_FIELD(EventStatus);
  core::CSTRING<256> TORVA_FIELD(EventStr);
  core::CSTRING<11> TORVA_FIELD(Module);
  core::CSTRING<26> TORVA_FIELD(Menu);
  core::CSTRING<26> TORVA_FIELD(Submenu);
};

// A viewing's copy of exception log entries, under the session number the copying
// function gave it.
struct PXTempExceptionLog {
  static constexpr std::string_view kTable = "PXTempExceptionLog";
  static constexpr std::string_view kPrefix = "PXE2";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"));

  core::LONG TORVA_FIELD(SessionID, InKey("PK"));
  core::LONG TORVA_FIELD(Sys, InKey("PK"));  // the entry's number in the log
  // The entry's day and time, apart, so that a list shows and sorts each.
  core::DATE TORVA_FIELD(EventDate_DATE);
  core::TIME TORVA_FIELD(EventDate_TIME);
  core::SHORT TORVA_FIELD(EventStatus);
  core::CSTRING<256> TORVA_FIELD(EventStr);
  core::CSTRING<26> TORVA_FIELD(Menu);
  core::CSTRING<26> TORVA_FIELD(Submenu);
  core::CSTRING<11> TORVA_FIELD(Module);
  core::CSTRING<13> TORVA_FIELD(LoginID);  // who asked for the copy
};

// A cost-centre template of an account: a stored split of its taxable amount.
struct PXCCTpl {
  static constexpr std::string_view kTable = "PXCCTpl";
  static constexpr std::string_view kPrefix = "PXC5";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK_PXCCTpl"));

  core::CSTRING<11> TORVA_FIELD(TemplateID, InKey("PK_PXCCTpl"));
  core::CSTRING<26> TORVA_FIELD(Description);
  core::LONG TORVA_FIELD(COAID, InKey("PK_PXCCTpl"));
};

// A line of a cost-centre template: a cost-centre number, an ID and its percentage.
struct PXCCTplDtl {
  static constexpr std::string_view kTable = "PXCCTplDtl";
  static constexpr std::string_view kPrefix = "PXC6";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Key("FK_"));

  core::CSTRING<11> TORVA_FIELD(TemplateID, InKey("PK", 1), InKey("FK_", 1));
  core::SHORT TORVA_FIELD(LineNo, InKey("PK", 3));
  core::LONG TORVA_FIELD(CC_No);
  core::CSTRING<11> TORVA_FIELD(CC_ID);
  core::PDECIMAL<19, 4> TORVA_FIELD(Pct);
  core::LONG TORVA_FIELD(COAID, InKey("PK", 2), InKey("FK_", 2));
};

// The work rows of a cost-centre choice: the IDs of one number offered for one document
// (line 0 is the whole document), the marked ones with their shares. They belong to the
// document and module, not to a window.
struct PXTempCCID {
  static constexpr std::string_view kTable = "PXTempCCID";
  static constexpr std::string_view kPrefix = "PXTCC";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PXTempCCID"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PXTempCCID"));
  core::LONG TORVA_FIELD(Sys, InKey("PXTempCCID"));
  core::LONG TORVA_FIELD(LineNo, InKey("PXTempCCID"));
  core::CSTRING<4> TORVA_FIELD(Module, InKey("PXTempCCID"));
  core::LONG TORVA_FIELD(CC_No, InKey("PXTempCCID"));
  core::CSTRING<11> TORVA_FIELD(CC_ID, InKey("PXTempCCID"));
  core::PDECIMAL<7, 3> TORVA_FIELD(Pct);
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount);
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount1);
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount2);
  core::SHORT TORVA_FIELD(Selected);  // 1 = marked
};

// One row per process that only one user may run at a time: a run holds its row locked
// for its transaction, so the lock goes with a commit, a rollback or a lost connection.
struct PXLock {
  static constexpr std::string_view kTable = "PXLock";
  static constexpr std::string_view kPrefix = "PXLK";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"));

  core::CSTRING<41> TORVA_FIELD(Process, InKey("PK"));
  core::CSTRING<13> TORVA_FIELD(LoginID);  // the last login that ran it
};

// Which analysis fields each kind of document uses: a field's test code ('DT1' ...
// 'DT5', 'NDT') with the document kind's name ('Purchase Invoice').
struct PXDetailTransaction {
  static constexpr std::string_view kTable = "PXDetailTransaction";
  static constexpr std::string_view kPrefix = "PXDT";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"));

  core::CSTRING<11> TORVA_FIELD(ID, InKey("PK"));
  core::CSTRING<41> TORVA_FIELD(Transcode, InKey("PK"));
};

// The suite's common master data that the document forms pick from: projects with their
// cost centres, forwarders, delivery methods and dispatch codes.

// A project: open (Closed 0) or closed, its group, its cost centre, the date range it runs
// and how it uses its budget (0 and 5: not by date).
struct PXProjects {
  static constexpr std::string_view kTable = "PXProjects";
  static constexpr std::string_view kPrefix = "PXP2";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"), Key("FK_PXPROJECTS_REF_PXPROJECTSGROUP"));

  core::CSTRING<11> TORVA_FIELD(ProjectID, InKey("KEY1"));
  core::CSTRING<51> TORVA_FIELD(Description);
  core::CSTRING<11> TORVA_FIELD(GroupID, InKey("FK_PXPROJECTS_REF_PXPROJECTSGROUP"));
  core::SHORT TORVA_FIELD(Closed);
  core::LONG TORVA_FIELD(CC_No);
  core::CSTRING<11> TORVA_FIELD(CC_ID);
  core::DATE TORVA_FIELD(ProjectStartDate);
  core::DATE TORVA_FIELD(ProjectEndDate);
  core::SHORT TORVA_FIELD(Use_Budget);
  core::STRING<3> TORVA_FIELD(Ccy_BudgetRemain);  // the currency of the remaining budget
};

// A forwarder that carries a supplier's goods.
struct PXForwarder {
  static constexpr std::string_view kTable = "PXForwarder";
  static constexpr std::string_view kPrefix = "PXF";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(ForwarderID, InKey("KEY1"));
  core::CSTRING<51> TORVA_FIELD(Description);
  core::CSTRING<101> TORVA_FIELD(Address);
};

// A delivery method.
struct PXDeliveryMtd {
  static constexpr std::string_view kTable = "PXDeliveryMtd";
  static constexpr std::string_view kPrefix = "PXD";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PXDeliveryMtd"));

  core::CSTRING<11> TORVA_FIELD(DeliveryMtdID, InKey("PXDeliveryMtd"));
  core::CSTRING<26> TORVA_FIELD(Description);
};

// A dispatch code.
struct PXDispatch {
  static constexpr std::string_view kTable = "PXDispatch";
  static constexpr std::string_view kPrefix = "PXD2";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PXDispatch"));

  core::CSTRING<11> TORVA_FIELD(DispatchID, InKey("PXDispatch"));
  core::CSTRING<26> TORVA_FIELD(Description);
};

// The suite's masters that suppliers name: countries and terms of payment; and the running
// numbers of the automatic master codes.

// A country.
struct PXCountry {
  static constexpr std::string_view kTable = "PXCountry";
  static constexpr std::string_view kPrefix = "PXC2";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::STRING<2> TORVA_FIELD(CountryID, InKey("KEY1"));
  core::CSTRING<26> TORVA_FIELD(Name_);
};

// Terms of payment: the days a document of the terms falls due in.
struct PXTopid {
  static constexpr std::string_view kTable = "PXTopid";
  static constexpr std::string_view kPrefix = "PXTP";
  TORVA_RECORD();
  // KEY2: the terms by name, as the supplier form offers them.
  TORVA_KEYS(Primary("KEY1"), Key("KEY2"));

  core::CSTRING<11> TORVA_FIELD(TOP_ID, InKey("KEY1"));
  core::CSTRING<41> TORVA_FIELD(Description, InKey("KEY2"));
  core::SHORT TORVA_FIELD(TOP_days);
};

// The running number of the automatic codes of a master table that share the text before
// it (PXGetNewMasterID): the number the next code gets.
struct PXMasterIDCounter {
  static constexpr std::string_view kTable = "PXMasterIDCounter";
  static constexpr std::string_view kPrefix = "PXMC";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<31> TORVA_FIELD(MasterID, InKey("KEY1"));
  core::CSTRING<101> TORVA_FIELD(Prefix, InKey("KEY1"));
  core::LONG TORVA_FIELD(NextNo);
};

// A named sequence of the database: the number its next draw hands out. The allocations'
// line numbers (RPPmtAllocation.No_) are drawn from the row "RPPmtAllocation".
struct PXSequence {
  static constexpr std::string_view kTable = "PXSequence";
  static constexpr std::string_view kPrefix = "PXSQ";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<65> TORVA_FIELD(Name, InKey("KEY1"));
  core::LONG TORVA_FIELD(NextNo);
};

// The amount bands of an approval set: the band whose range holds a document's home
// amount (ToAmount 0 = no upper bound) governs its chain, with its order (sequential, by
// approver group) and how many approvals complete it (partial, at least Minimal).
struct PXApprovalSetDtl {
  static constexpr std::string_view kTable = "PXApprovalSetDtl";
  static constexpr std::string_view kPrefix = "PXA2";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK_").AutoNumbered(), Key("FK_AppSetID"));

  core::LONG TORVA_FIELD(PK_, InKey("PK_"));  // given by the record layer when the band is added
  core::CSTRING<11> TORVA_FIELD(AppSetID, InKey("FK_AppSetID"));
  core::PDECIMAL<19, 4> TORVA_FIELD(FromAmount);
  core::PDECIMAL<19, 4> TORVA_FIELD(ToAmount);
  core::SHORT TORVA_FIELD(Sequential);
  core::SHORT TORVA_FIELD(Partial);
  core::SHORT TORVA_FIELD(Minimal);
  core::BYTE TORVA_FIELD(ByGroup);
};

// An approver of an amount band: the band (its PK_), the approver's place in its group
// and the group; a chain lists the approvers by group, then by place.
struct PXApprovalSetUser {
  static constexpr std::string_view kTable = "PXApprovalSetUser";
  static constexpr std::string_view kPrefix = "PXA3";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Key("LoginID_"));

  core::LONG TORVA_FIELD(PK_, InKey("PK"));
  core::SHORT TORVA_FIELD(Seq, InKey("PK"));
  core::CSTRING<13> TORVA_FIELD(LoginID, InKey("LoginID_"));
  core::BYTE TORVA_FIELD(GroupNo);
};

// Whether the unrealised exchange calculation of an application, period and entity must
// be made again (Reprocess_ 1): every AP journal written or removed in the period marks
// it and the later periods.
struct PXCalculateUFXLog {
  static constexpr std::string_view kTable = "PXCalculateUFXLog";
  static constexpr std::string_view kPrefix = "PXUL";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"));

  core::CSTRING<3> TORVA_FIELD(AppID, InKey("PK"));
  core::LONG TORVA_FIELD(PeriodID, InKey("PK"));
  core::CSTRING<11> TORVA_FIELD(EntityID, InKey("PK"));
  core::SHORT TORVA_FIELD(Reprocess_);
};

// The header analysis fields a document kind requires: one row per field ('HT1' to
// 'HT4') and kind, the kind by its name ("Purchase Invoice").
struct PXHeaderTransaction {
  static constexpr std::string_view kTable = "PXHeaderTransaction";
  static constexpr std::string_view kPrefix = "PXHT";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"));

  core::CSTRING<11> TORVA_FIELD(ID, InKey("PK"));
  core::CSTRING<36> TORVA_FIELD(Transcode, InKey("PK"));
};

// The PX files: each file's label, its buffer (named by the file's prefix) and its
// record.
#define QUARN_PX_FILES(X)                                         \
  X("PX_PRINTBUTTONREPORTFILE", PXPBF, PX_PrintButtonReportFile)  \
  X("PX_PRINTBUTTONPARAMETER", PXPBP, PX_PrintButtonParameter)    \
  X("PXADDITIONALREMARKS", PXAR, PXAdditionalRemarks)             \
  X("PXADDITIONALREMARKSDETAIL", PXAD, PXAdditionalRemarksDetail) \
  X("PXBATCHPRINT", PXB, PXBatchPrint)                            \
  X("PXFORM", PXF2, PXForm)                                       \
  X("PXPERIOD", PXP, PXPeriod)                                    \
  X("PXTRTYPE", PXT, PXTrType)                                    \
  X("PXNUMBERING", PXN, PXNUMBERING)                              \
  X("PXCONFIG", PXCF, PXConfig)                                   \
  X("PXENTCONFIG", PXEC, PXEntConfig)                             \
  X("PXPRESERVED", PXPV, PXPreserved)                             \
  X("LOGINSITES", LGS, LoginSites)                                \
  X("LOGINENTITIES", LGE, LoginEntities)                          \
  X("DUMMYTOTALS", DUM, DummyTotals)                              \
  X("PXXRPERIOD", PXX3, PXXRPeriod)                               \
  X("PXXRPERIODTAX", PTAX, PXXRPeriodTax)                         \
  X("PXXRATE", PXX4, PXXRate)                                     \
  X("PXAPPROVALSET", PXA, PXApprovalSet)                          \
  X("PXFORMSET", PXFS, PXFormSet)                                 \
  X("PXSETUP", PXS, PXSetup)                                      \
  X("PXSETUPAUTOMATICID", PXSID, PXSetupAutomaticID)              \
  X("PXHEADER1", PXH, PXHeader1)                                  \
  X("PXHEADER2", PXH2, PXHeader2)                                 \
  X("PXHEADER3", PXH3, PXHeader3)                                 \
  X("PXHEADER4", PXH4, PXHeader4)                                 \
  X("PXDETAIL1", PXD1, PXDetail1)                                 \
  X("PXDETAIL2", PXD3, PXDetail2)                                 \
  X("PXDETAIL3", PXD4, PXDetail3)                                 \
  X("PXDETAIL4", PXD5, PXDetail4)                                 \
  X("PXSESSIONNUMBER", PXSN, PXSessionNumber)                     \
  X("PXSESSIONCOUNTER", PXSC, PXSessionCounter)                   \
  X("PXENTITY", PXE, PXEntity)                                    \
  X("PXSITE", PXS1, PXSite)                                       \
  X("PXCURRENCY", PXC, PXCurrency)                                \
  X("PXXRTYPE", PXXT, PXXRType)                                   \
  X("PXTAXTYPE", PXT2, PXTaxType)                                 \
  X("PXEXCEPTIONLOG", PXEL, PXExceptionLog)                       \
  X("PXDETAILTRANSACTION", PXDT, PXDetailTransaction)             \
  X("PXCOUNTRY", PXC2, PXCountry)                                 \
  X("PXTOPID", PXTP, PXTopid)                                     \
  X("PXMASTERIDCOUNTER", PXMC, PXMasterIDCounter)                 \
  X("PXSEQUENCE", PXSQ, PXSequence)                               \
  X("PXPROJECTS", PXP2, PXProjects)                               \
  X("PXFORWARDER", PXF, PXForwarder)                              \
  X("PXDELIVERYMTD", PXD, PXDeliveryMtd)                          \
  X("PXDISPATCH", PXD2, PXDispatch)                               \
  X("PXAPPROVALSETDTL", PXA2, PXApprovalSetDtl)                   \
  X("PXAPPROVALSETUSER", PXA3, PXApprovalSetUser)                 \
  X("PXCALCULATEUFXLOG", PXUL, PXCalculateUFXLog)               \
  X("PXHEADERTRANSACTION", PXHT, PXHeaderTransaction)             \
  X("PXTEMPEXCEPTIONLOG", PXE2, PXTempExceptionLog)               \
  X("PXLOCK", PXLK, PXLock)                                       \
  X("PXCCTPL", PXC5, PXCCTpl)                                     \
  X("PXCCTPLDTL", PXC6, PXCCTplDtl)                               \
  X("PXTEMPCCID", PXTCC, PXTempCCID)

QUARN_PX_FILES(TORVA_DECLARE_BUFFER)

}  // namespace quarn
