#pragma once
// Record layouts of the suite's own tables (PX area: periods, suite transaction types,
// configuration, preserved values, login sites and entities, the pass-through carrier,
// the companies and their sites, currencies, rate types, rate periods and rates, tax types
// and the others below) and this thread's record buffers of them, one function per record
// prefix. Buffers belong to the calling thread.

#include <algorithm>
#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/records/KeyBuilder.h"
#include "platform/quarn/records/LayoutName.h"
#include "platform/quarn/records/LayoutOf.h"

namespace quarn {

// An accounting period: its dates, its status per application (0 open, 1 closed, 2
// closed permanently), the opening-balance flag and its closing-rate period.
struct PXPeriod {
  static constexpr std::string_view kTable = "PXPeriod";
  static constexpr std::string_view kPrefix = "PXP";

  core::LONG PeriodID = 0;
  core::CSTRING<26> Description;
  core::DATE StartDate;
  core::DATE EndDate;
  core::SHORT GL_Status = 0;
  core::SHORT CA_Status = 0;
  core::SHORT AR_Status = 0;
  core::SHORT AP_Status = 0;
  core::SHORT IN_Status = 0;
  core::SHORT Year = 0;
  core::SHORT Month = 0;
  core::SHORT BeginningPeriod = 0;  // 1 = the opening-balance period
  core::LONG ClosingRateID = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("PeriodID", PeriodID);
    v.Field("Description", Description);
    v.Field("StartDate", StartDate);
    v.Field("EndDate", EndDate);
    v.Field("GL_Status", GL_Status);
    v.Field("CA_Status", CA_Status);
    v.Field("AR_Status", AR_Status);
    v.Field("AP_Status", AP_Status);
    v.Field("IN_Status", IN_Status);
    v.Field("Year", Year);
    v.Field("Month", Month);
    v.Field("BeginningPeriod", BeginningPeriod);
    v.Field("ClosingRateID", ClosingRateID);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("KEY1", {"PeriodID"}).Key("FK_PXPERIOD_REF_PXYEAR", {"Year", "Month"});
  }
};

// A transaction type of the suite (inventory and other modules).
struct PXTrType {
  static constexpr std::string_view kTable = "PXTrType";
  static constexpr std::string_view kPrefix = "PXT";

  core::CSTRING<6> TrType;
  core::CSTRING<41> Description;
  core::STRING<1> Numbering;
  core::SHORT TransCode = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("TrType", TrType);
    v.Field("Description", Description);
    v.Field("Numbering", Numbering);
    v.Field("TransCode", TransCode);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"TrType"}); }
};

// The counters of the suite's transaction types.
struct PXNUMBERING {
  static constexpr std::string_view kTable = "PXNUMBERING";
  static constexpr std::string_view kPrefix = "PXN";

  core::STRING<5> TrType;
  core::STRING<4> SeqSet;
  core::LONG NextNo = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("TrType", TrType);
    v.Field("SeqSet", SeqSet);
    v.Field("NextNo", NextNo);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"TrType", "SeqSet"}); }
};

// A company setting: its key, two scope letters and its value, as text.
struct PXConfig {
  static constexpr std::string_view kTable = "PXConfig";
  static constexpr std::string_view kPrefix = "PXCF";

  core::CSTRING<51> Name;
  core::STRING<1> Scope1;
  core::STRING<1> Scope2;
  core::CSTRING<256> Value;

  template <typename V>
  void Fields(V& v) {
    v.Field("Name", Name);
    v.Field("Scope1", Scope1);
    v.Field("Scope2", Scope2);
    v.Field("Value", Value);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"Name", "Scope1", "Scope2"}); }
};

// A setting kept per entity.
struct PXEntConfig {
  static constexpr std::string_view kTable = "PXEntConfig";
  static constexpr std::string_view kPrefix = "PXEC";

  core::CSTRING<11> EntityID;
  core::CSTRING<51> Name;
  core::CSTRING<256> Value;

  template <typename V>
  void Fields(V& v) {
    v.Field("EntityID", EntityID);
    v.Field("Name", Name);
    v.Field("Value", Value);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"EntityID", "Name"}); }
};

// A preference kept per login: module ("AP", "IN"), login, section and key.
struct PXPreserved {
  static constexpr std::string_view kTable = "PXPreserved";
  static constexpr std::string_view kPrefix = "PXPV";

  core::CSTRING<11> Module;
  core::CSTRING<13> LoginID;
  core::CSTRING<41> Section;
  core::CSTRING<81> Name;
  core::CSTRING<256> Value;

  template <typename V>
  void Fields(V& v) {
    v.Field("Module", Module);
    v.Field("LoginID", LoginID);
    v.Field("Section", Section);
    v.Field("Name", Name);
    v.Field("Value", Value);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"Module", "LoginID", "Section", "Name"}); }
};

// The sites a login may work in.
struct LoginSites {
  static constexpr std::string_view kTable = "LoginSites";
  static constexpr std::string_view kPrefix = "LGS";

  core::CSTRING<13> LoginID;
  core::CSTRING<11> SiteID;

  template <typename V>
  void Fields(V& v) {
    v.Field("LoginID", LoginID);
    v.Field("SiteID", SiteID);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("PK", {"LoginID", "SiteID"}).Key("SiteID_", {"SiteID"});
  }
};

// The entities a login may work in.
struct LoginEntities {
  static constexpr std::string_view kTable = "LoginEntities";
  static constexpr std::string_view kPrefix = "LGE";

  core::CSTRING<13> LoginID;
  core::CSTRING<11> EntityID;

  template <typename V>
  void Fields(V& v) {
    v.Field("LoginID", LoginID);
    v.Field("EntityID", EntityID);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("PK", {"LoginID", "EntityID"}).Key("EntityID_", {"EntityID"});
  }
};

// The one-row carrier of the SQL pass-through: statements are sent through it, and the
// views over it receive a query's values (a count in Long1, a text in String1, a number
// in Decimal1; Long2, Real1 and Date1 for the rarer results).
struct DummyTotals {
  static constexpr std::string_view kTable = "DummyTotals";
  static constexpr std::string_view kPrefix = "DUM";

  core::LONG Long1 = 0;
  core::LONG Long2 = 0;
  core::REAL Real1 = 0;
  core::DATE Date1;
  core::CSTRING<255> String1;
  core::DECIMAL<19, 4> Decimal1;

  template <typename V>
  void Fields(V& v) {
    v.Field("Long1", Long1);
    v.Field("Long2", Long2);
    v.Field("Real1", Real1);
    v.Field("Date1", Date1);
    v.Field("String1", String1);
    v.Field("Decimal1", Decimal1);
  }
  static void Keys(KeyBuilder&) {}
};

// A report of the suite's print buttons, by its report identifier: the report file the
// engine prints it from, the caption of the buttons that print it, and the print
// permission its document prints hand to the preview (0 only shows it, 1 lets the user
// print).
struct PX_PrintButtonReportFile {
  static constexpr std::string_view kTable = "PX_PrintButtonReportFile";
  static constexpr std::string_view kPrefix = "PXPBF";

  core::CSTRING<11> ReportID;
  core::CSTRING<256> ReportFile;
  core::CSTRING<101> Label;
  core::LONG Permission = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("ReportID", ReportID);
    v.Field("ReportFile", ReportFile);
    v.Field("Label", Label);
    v.Field("Permission", Permission);
  }
  static void Keys(KeyBuilder& k) { k.Primary("PK", {"ReportID"}); }
};

// One parameter of a print button's report: its name in the report, its value type
// ("Date", anything else is text), its kind ('S' a system value named by Value, 'E' an
// expression, 'U' the stored value itself) and the value.
struct PX_PrintButtonParameter {
  static constexpr std::string_view kTable = "PX_PrintButtonParameter";
  static constexpr std::string_view kPrefix = "PXPBP";

  core::CSTRING<11> ReportID;
  core::CSTRING<21> ParameterName;
  core::CSTRING<11> ValueType;
  core::CSTRING<2> Kind;
  core::CSTRING<256> Value;

  template <typename V>
  void Fields(V& v) {
    v.Field("ReportID", ReportID);
    v.Field("ParameterName", ParameterName);
    v.Field("ValueType", ValueType);
    v.Field("Kind", Kind);
    v.Field("Value", Value);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("PK", {"ReportID", "ParameterName"}).Key("FK_PX_PrintButtonReportFile", {"ReportID"});
  }
};

PX_PrintButtonReportFile& PXPBF();
PX_PrintButtonParameter& PXPBP();

// An additional remark of a document header: any number of numbered texts per document
// (its site and Sys) and application ("RP" for the AP documents). Number is given by the
// record layer when the row is added, within the document and application.
struct PXAdditionalRemarks {
  static constexpr std::string_view kTable = "PXAdditionalRemarks";
  static constexpr std::string_view kPrefix = "PXAR";

  core::CSTRING<11> SiteID;
  core::LONG Sys = 0;
  core::CSTRING<3> App;
  core::LONG Number = 0;
  core::CSTRING<1001> Remarks;

  template <typename V>
  void Fields(V& v) {
    v.Field("SiteID", SiteID);
    v.Field("Sys", Sys);
    v.Field("App", App);
    v.Field("Number", Number);
    v.Field("Remarks", Remarks);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("PX_AdditionalRemarks", {"SiteID", "Sys", "App", "Number"}).AutoNumbered();
  }
};

// An additional remark of a document line (the line's LineNo within the document).
struct PXAdditionalRemarksDetail {
  static constexpr std::string_view kTable = "PXAdditionalRemarksDetail";
  static constexpr std::string_view kPrefix = "PXAD";

  core::CSTRING<11> SiteID;
  core::LONG Sys = 0;
  core::LONG LineNo = 0;
  core::CSTRING<3> App;
  core::LONG Number = 0;
  core::CSTRING<1001> Remarks;

  template <typename V>
  void Fields(V& v) {
    v.Field("SiteID", SiteID);
    v.Field("Sys", Sys);
    v.Field("LineNo", LineNo);
    v.Field("App", App);
    v.Field("Number", Number);
    v.Field("Remarks", Remarks);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("PX_AdditionalRemarksDetail", {"SiteID", "Sys", "LineNo", "App", "Number"})
        .AutoNumbered();
  }
};

// The session work table of a batch print: one row per document to print, by its number
// and its key (site and Sys), with the report file to print it from, or "-" when no
// printout form was found for it. The database's RP_BatchPrint fills it.
struct PXBatchPrint {
  static constexpr std::string_view kTable = "PXBatchPrint";
  static constexpr std::string_view kPrefix = "PXB";

  core::LONG SessionID = 0;
  core::CSTRING<16> TRNo;
  core::CSTRING<11> SiteID;
  core::CSTRING<256> ReportFile;
  core::LONG Sys = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("SessionID", SessionID);
    v.Field("TRNo", TRNo);
    v.Field("SiteID", SiteID);
    v.Field("ReportFile", ReportFile);
    v.Field("Sys", Sys);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("PXBATCHPRINT", {"SessionID", "TRNo", "SiteID", "Sys"});
  }
};

// A printout form of a print form set: the report file the documents of one entity and
// transaction type print from on one of their lists' forms (the form number).
struct PXForm {
  static constexpr std::string_view kTable = "PXForm";
  static constexpr std::string_view kPrefix = "PXF2";

  core::CSTRING<11> FormSetID;
  core::CSTRING<11> EntityID;
  core::STRING<5> TrType;
  core::LONG FormNo = 0;
  core::CSTRING<256> ReportFile;

  template <typename V>
  void Fields(V& v) {
    v.Field("FormSetID", FormSetID);
    v.Field("EntityID", EntityID);
    v.Field("TrType", TrType);
    v.Field("FormNo", FormNo);
    v.Field("ReportFile", ReportFile);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("KEY1", {"FormSetID", "EntityID", "TrType", "FormNo"});
  }
};

PXAdditionalRemarks& PXAR();
PXAdditionalRemarksDetail& PXAD();
PXBatchPrint& PXB();
PXForm& PXF2();

PXPeriod& PXP();
PXTrType& PXT();
PXNUMBERING& PXN();
PXConfig& PXCF();
PXEntConfig& PXEC();
PXPreserved& PXPV();
LoginSites& LGS();
LoginEntities& LGE();
DummyTotals& DUM();

// The fields of an exchange-rate period, a numbered date range of one rate type; the
// commercial periods (PXXRPeriod) and the tax periods (PXXRPeriodTax) share them.
struct ExchangeRatePeriodFields {
  core::LONG XRPeriod = 0;
  core::DATE Date1;  // the first day the period covers
  core::DATE Date2;  // the last day it covers
  core::STRING<5> XRType;

  template <typename V>
  void Fields(V& v) {
    v.Field("XRPeriod", XRPeriod);
    v.Field("Date1", Date1);
    v.Field("Date2", Date2);
    v.Field("XRType", XRType);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("KEY1", {"XRPeriod"}).Key("FK_PXXRPERIOD_REF_PXXRTYPE", {"XRType"});
  }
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

  core::LONG XRPeriod = 0;
  core::STRING<3> Ccy1;
  core::STRING<3> Ccy2;
  core::REAL Rate = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("XRPeriod", XRPeriod);
    v.Field("Ccy1", Ccy1);
    v.Field("Ccy2", Ccy2);
    v.Field("Rate", Rate);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"XRPeriod", "Ccy1", "Ccy2"}); }
};

// A named approval set, which a transaction type names; its flag is the set's own switch
// (the AR type form accepts only sets where it is 1).
struct PXApprovalSet {
  static constexpr std::string_view kTable = "PXApprovalSet";
  static constexpr std::string_view kPrefix = "PXA";

  core::CSTRING<11> AppSetID;
  core::CSTRING<41> Description;
  core::SHORT Status = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("AppSetID", AppSetID);
    v.Field("Description", Description);
    v.Field("Status", Status);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"AppSetID"}); }
};

// A print form set: the forms a supplier's documents are printed on.
struct PXFormSet {
  static constexpr std::string_view kTable = "PXFormSet";
  static constexpr std::string_view kPrefix = "PXFS";

  core::CSTRING<11> FormSetID;
  core::CSTRING<41> Description;

  template <typename V>
  void Fields(V& v) {
    v.Field("FormSetID", FormSetID);
    v.Field("Description", Description);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"FormSetID"}); }
};

// The suite's one set-up row (ID 1): the names the company gives its header and line
// analysis fields, and whether each header field's value must come from its list.
struct PXSetup {
  static constexpr std::string_view kTable = "PXSetup";
  static constexpr std::string_view kPrefix = "PXS";

  core::LONG ID = 0;
  core::CSTRING<26> Hdr1Name;
  core::CSTRING<26> Hdr2Name;
  core::CSTRING<26> Hdr3Name;
  core::CSTRING<26> Hdr4Name;
  core::CSTRING<26> Hdr5Name;
  core::CSTRING<26> HdrDate1;
  core::CSTRING<26> Dtl1Name;  // line field 1
  core::CSTRING<26> Dtl2Name;  // the numeric line field
  core::CSTRING<26> Dtl3Name;  // line field 2
  core::CSTRING<26> Dtl4Name;  // line field 3
  core::CSTRING<26> Dtl5Name;  // line field 4
  core::SHORT lookup1 = 0;
  core::SHORT lookup2 = 0;
  core::SHORT lookup3 = 0;
  core::SHORT lookup4 = 0;
  core::SHORT DtlLookup1 = 0;
  core::SHORT DtlLookup2 = 0;
  core::SHORT DtlLookup3 = 0;
  core::SHORT DtlLookup4 = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("ID", ID);
    v.Field("Hdr1Name", Hdr1Name);
    v.Field("Hdr2Name", Hdr2Name);
    v.Field("Hdr3Name", Hdr3Name);
    v.Field("Hdr4Name", Hdr4Name);
    v.Field("Hdr5Name", Hdr5Name);
    v.Field("HdrDate1", HdrDate1);
    v.Field("Dtl1Name", Dtl1Name);
    v.Field("Dtl2Name", Dtl2Name);
    v.Field("Dtl3Name", Dtl3Name);
    v.Field("Dtl4Name", Dtl4Name);
    v.Field("Dtl5Name", Dtl5Name);
    v.Field("lookup1", lookup1);
    v.Field("lookup2", lookup2);
    v.Field("lookup3", lookup3);
    v.Field("lookup4", lookup4);
    v.Field("DtlLookup1", DtlLookup1);
    v.Field("DtlLookup2", DtlLookup2);
    v.Field("DtlLookup3", DtlLookup3);
    v.Field("DtlLookup4", DtlLookup4);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"ID"}); }
};

// The suite's scheme for the automatic codes of one master table (masterID "APSupplier"
// for the suppliers): whether codes are drawn, and up to five named segments of fixed
// lengths that a drawn code is made of; a length of 0 sets no length.
struct PXSetupAutomaticID {
  static constexpr std::string_view kTable = "PXSetupAutomaticID";
  static constexpr std::string_view kPrefix = "PXSID";

  core::CSTRING<31> masterID;
  core::SHORT Autonumber = 0;  // 1: the codes are drawn
  core::CSTRING<41> SegmentName1;
  core::CSTRING<41> SegmentName2;
  core::CSTRING<41> SegmentName3;
  core::CSTRING<41> SegmentName4;
  core::CSTRING<41> SegmentName5;
  core::SHORT SegmentLength1 = 0;
  core::SHORT SegmentLength2 = 0;
  core::SHORT SegmentLength3 = 0;
  core::SHORT SegmentLength4 = 0;
  core::SHORT SegmentLength5 = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("masterID", masterID);
    v.Field("Autonumber", Autonumber);
    v.Field("SegmentName1", SegmentName1);
    v.Field("SegmentName2", SegmentName2);
    v.Field("SegmentName3", SegmentName3);
    v.Field("SegmentName4", SegmentName4);
    v.Field("SegmentName5", SegmentName5);
    v.Field("SegmentLength1", SegmentLength1);
    v.Field("SegmentLength2", SegmentLength2);
    v.Field("SegmentLength3", SegmentLength3);
    v.Field("SegmentLength4", SegmentLength4);
    v.Field("SegmentLength5", SegmentLength5);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"masterID"}); }
};

// The fields of a value list of an analysis field (header fields 1 to 4, line fields 1
// to 4): the value, its description and whether it may still be chosen (a NULL counts
// as not blocked). Each list is a table of its own; the primary key is named after it.
struct AnalysisValueFields {
  core::CSTRING<81> ID;
  core::CSTRING<256> Description;
  core::BYTE Blocked = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("ID", ID);
    v.Field("Description", Description);
    v.Field("Blocked", Blocked, FieldOption::Nullable);
  }
};

template <LayoutName Table, LayoutName Prefix>
struct AnalysisValueList : AnalysisValueFields {
  static constexpr std::string_view kTable = Table.View();
  static constexpr std::string_view kPrefix = Prefix.View();
  static void Keys(KeyBuilder& k) { k.Primary(kTable, {"ID"}); }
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

  core::CSTRING<129> WorkTable;
  core::LONG SessionID = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("WorkTable", WorkTable);
    v.Field("SessionID", SessionID);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"WorkTable", "SessionID"}); }
};

// The counter of the largest-plus-one session numbers of a work table.
struct PXSessionCounter {
  static constexpr std::string_view kTable = "PXSessionCounter";
  static constexpr std::string_view kPrefix = "PXSC";

  core::CSTRING<129> WorkTable;
  core::LONG NextNo = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("WorkTable", WorkTable);
    v.Field("NextNo", NextNo);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"WorkTable"}); }
};

PXXRPeriod& PXX3();
PXXRPeriodTax& PTAX();
PXXRate& PXX4();
PXApprovalSet& PXA();
PXFormSet& PXFS();
PXSetup& PXS();
PXSetupAutomaticID& PXSID();
PXHeader1& PXH();
PXHeader2& PXH2();
PXHeader3& PXH3();
PXHeader4& PXH4();
PXDetail1& PXD1();
PXDetail2& PXD3();
PXDetail3& PXD4();
PXDetail4& PXD5();
PXSessionNumber& PXSN();
PXSessionCounter& PXSC();

// An entity: a company of the suite, with the accounts its system journals post
// differences to.
struct PXEntity {
  static constexpr std::string_view kTable = "PXEntity";
  static constexpr std::string_view kPrefix = "PXE";

  core::CSTRING<11> EntityID;
  core::CSTRING<51> Description;
  core::LONG SystemErrorAcc = 0;  // GLCOA account of system errors
  core::LONG RoundingAcc = 0;     // GLCOA account of rounding differences
  core::CSTRING<11> BatchID;      // the ledger batch of its system journals
  core::CSTRING<6> AP_UFXType;    // the journal type of its unrealised exchange journals
  core::CSTRING<6> AP_JournalType;  // the journal type its AP documents are posted in

  template <typename V>
  void Fields(V& v) {
    v.Field("EntityID", EntityID);
    v.Field("Description", Description);
    v.Field("SystemErrorAcc", SystemErrorAcc);
    v.Field("RoundingAcc", RoundingAcc);
    v.Field("BatchID", BatchID);
    v.Field("AP_UFXType", AP_UFXType);
    v.Field("AP_JournalType", AP_JournalType);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"EntityID"}); }
};

// A site: a place of the suite that issues documents.
struct PXSite {
  static constexpr std::string_view kTable = "PXSite";
  static constexpr std::string_view kPrefix = "PXS1";

  core::CSTRING<11> SiteID;
  core::CSTRING<26> Description;

  template <typename V>
  void Fields(V& v) {
    v.Field("SiteID", SiteID);
    v.Field("Description", Description);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"SiteID"}); }
};

// A currency of the suite.
struct PXCurrency {
  static constexpr std::string_view kTable = "PXCurrency";
  static constexpr std::string_view kPrefix = "PXC";

  core::CSTRING<4> CurrencyID;
  core::CSTRING<26> Description;

  template <typename V>
  void Fields(V& v) {
    v.Field("CurrencyID", CurrencyID);
    v.Field("Description", Description);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"CurrencyID"}); }
};

// An exchange-rate type (commercial, tax, ...), which rate periods and transaction types
// name.
struct PXXRType {
  static constexpr std::string_view kTable = "PXXRType";
  static constexpr std::string_view kPrefix = "PXXT";

  core::STRING<5> XRType;
  core::CSTRING<26> Description;

  template <typename V>
  void Fields(V& v) {
    v.Field("XRType", XRType);
    v.Field("Description", Description);
  }
  static void Keys(KeyBuilder& k) { k.Primary("PXXRTYPE", {"XRType"}); }
};

// A tax type (VAT, ...): the rounding unit of its tax and the smallest base it taxes
// when UseMinAmount is 1. The rates are those of the tax groups (INTaxDetail).
struct PXTaxType {
  static constexpr std::string_view kTable = "PXTaxType";
  static constexpr std::string_view kPrefix = "PXT2";

  core::CSTRING<11> TypeID;
  core::CSTRING<41> Description;
  core::PDECIMAL<19, 4> RoundTo;
  core::SHORT UseMinAmount = 0;
  core::PDECIMAL<19, 4> MinAmount;
  core::LONG APTaxAcc = 0;  // the account AP postings book this tax on; 0 = the group's VAT

  template <typename V>
  void Fields(V& v) {
    v.Field("TypeID", TypeID);
    v.Field("Description", Description);
    v.Field("RoundTo", RoundTo);
    v.Field("UseMinAmount", UseMinAmount);
    v.Field("MinAmount", MinAmount);
    v.Field("APTaxAcc", APTaxAcc);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"TypeID"}); }
};

// The suite's exception log: one row per notable action of a user, with the server's day
// and time, a status, the text and the module, menu and submenu it came from.
struct PXExceptionLog {
  static constexpr std::string_view kTable = "PXExceptionLog";
  static constexpr std::string_view kPrefix = "PXEL";

  core::LONG Sys = 0;  // given by the record layer when the row is added
  core::DATE EventDate_DATE;
  core::TIME EventDate_TIME;
  core::SHORT EventStatus = 0;
  core::CSTRING<256> EventStr;
  core::CSTRING<11> Module;
  core::CSTRING<26> Menu;
  core::CSTRING<26> Submenu;

  template <typename V>
  void Fields(V& v) {
    v.Field("Sys", Sys);
    v.Timestamp("EventDate", "EventDate_DATE", EventDate_DATE, "EventDate_TIME", EventDate_TIME);
    v.Field("EventStatus", EventStatus);
    v.Field("EventStr", EventStr);
    v.Field("Module", Module);
    v.Field("Menu", Menu);
    v.Field("Submenu", Submenu);
  }
  static void Keys(KeyBuilder& k) { k.Primary("PK", {"Sys"}).AutoNumbered(); }
};

// Which analysis fields each kind of document uses: a field's test code ('DT1' ...
// 'DT5', 'NDT') with the document kind's name ('Purchase Invoice').
struct PXDetailTransaction {
  static constexpr std::string_view kTable = "PXDetailTransaction";
  static constexpr std::string_view kPrefix = "PXDT";

  core::CSTRING<11> ID;
  core::CSTRING<41> Transcode;

  template <typename V>
  void Fields(V& v) {
    v.Field("ID", ID);
    v.Field("Transcode", Transcode);
  }
  static void Keys(KeyBuilder& k) { k.Primary("PK", {"ID", "Transcode"}); }
};

// The suite's common master data that the document forms pick from: projects with their
// cost centres, forwarders, delivery methods and dispatch codes.

// A project: open (Closed 0) or closed, its group, its cost centre, the date range it runs
// and how it uses its budget (0 and 5: not by date).
struct PXProjects {
  static constexpr std::string_view kTable = "PXProjects";
  static constexpr std::string_view kPrefix = "PXP2";

  core::CSTRING<11> ProjectID;
  core::CSTRING<51> Description;
  core::CSTRING<11> GroupID;
  core::SHORT Closed = 0;
  core::LONG CC_No = 0;
  core::CSTRING<11> CC_ID;
  core::DATE ProjectStartDate;
  core::DATE ProjectEndDate;
  core::SHORT Use_Budget = 0;
  core::STRING<3> Ccy_BudgetRemain;  // the currency of the remaining budget

  template <typename V>
  void Fields(V& v) {
    v.Field("ProjectID", ProjectID);
    v.Field("Description", Description);
    v.Field("GroupID", GroupID);
    v.Field("Closed", Closed);
    v.Field("CC_No", CC_No);
    v.Field("CC_ID", CC_ID);
    v.Field("ProjectStartDate", ProjectStartDate);
    v.Field("ProjectEndDate", ProjectEndDate);
    v.Field("Use_Budget", Use_Budget);
    v.Field("Ccy_BudgetRemain", Ccy_BudgetRemain);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("KEY1", {"ProjectID"}).Key("FK_PXPROJECTS_REF_PXPROJECTSGROUP", {"GroupID"});
  }
};

// A forwarder that carries a supplier's goods.
struct PXForwarder {
  static constexpr std::string_view kTable = "PXForwarder";
  static constexpr std::string_view kPrefix = "PXF";

  core::CSTRING<11> ForwarderID;
  core::CSTRING<51> Description;
  core::CSTRING<101> Address;

  template <typename V>
  void Fields(V& v) {
    v.Field("ForwarderID", ForwarderID);
    v.Field("Description", Description);
    v.Field("Address", Address);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"ForwarderID"}); }
};

// A delivery method.
struct PXDeliveryMtd {
  static constexpr std::string_view kTable = "PXDeliveryMtd";
  static constexpr std::string_view kPrefix = "PXD";

  core::CSTRING<11> DeliveryMtdID;
  core::CSTRING<26> Description;

  template <typename V>
  void Fields(V& v) {
    v.Field("DeliveryMtdID", DeliveryMtdID);
    v.Field("Description", Description);
  }
  static void Keys(KeyBuilder& k) { k.Primary("PXDeliveryMtd", {"DeliveryMtdID"}); }
};

// A dispatch code.
struct PXDispatch {
  static constexpr std::string_view kTable = "PXDispatch";
  static constexpr std::string_view kPrefix = "PXD2";

  core::CSTRING<11> DispatchID;
  core::CSTRING<26> Description;

  template <typename V>
  void Fields(V& v) {
    v.Field("DispatchID", DispatchID);
    v.Field("Description", Description);
  }
  static void Keys(KeyBuilder& k) { k.Primary("PXDispatch", {"DispatchID"}); }
};

PXProjects& PXP2();
PXForwarder& PXF();
PXDeliveryMtd& PXD();
PXDispatch& PXD2();

PXEntity& PXE();
PXSite& PXS1();
PXCurrency& PXC();
PXXRType& PXXT();
PXTaxType& PXT2();
PXExceptionLog& PXEL();
PXDetailTransaction& PXDT();

// The suite's masters that suppliers name: countries and terms of payment; and the running
// numbers of the automatic master codes.

// A country.
struct PXCountry {
  static constexpr std::string_view kTable = "PXCountry";
  static constexpr std::string_view kPrefix = "PXC2";

  core::STRING<2> CountryID;
  core::CSTRING<26> Name_;

  template <typename V>
  void Fields(V& v) {
    v.Field("CountryID", CountryID);
    v.Field("Name_", Name_);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"CountryID"}); }
};

// Terms of payment: the days a document of the terms falls due in.
struct PXTopid {
  static constexpr std::string_view kTable = "PXTopid";
  static constexpr std::string_view kPrefix = "PXTP";

  core::CSTRING<11> TOP_ID;
  core::CSTRING<41> Description;
  core::SHORT TOP_days = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("TOP_ID", TOP_ID);
    v.Field("Description", Description);
    v.Field("TOP_days", TOP_days);
  }
  // KEY2: the terms by name, as the supplier form offers them.
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"TOP_ID"}).Key("KEY2", {"Description"}); }
};

// The running number of the automatic codes of a master table that share the text before
// it (PXGetNewMasterID): the number the next code gets.
struct PXMasterIDCounter {
  static constexpr std::string_view kTable = "PXMasterIDCounter";
  static constexpr std::string_view kPrefix = "PXMC";

  core::CSTRING<31> MasterID;
  core::CSTRING<101> Prefix;
  core::LONG NextNo = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("MasterID", MasterID);
    v.Field("Prefix", Prefix);
    v.Field("NextNo", NextNo);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"MasterID", "Prefix"}); }
};

PXCountry& PXC2();
PXTopid& PXTP();
PXMasterIDCounter& PXMC();

// The amount bands of an approval set: the band whose range holds a document's home
// amount (ToAmount 0 = no upper bound) governs its chain, with its order (sequential, by
// approver group) and how many approvals complete it (partial, at least Minimal).
struct PXApprovalSetDtl {
  static constexpr std::string_view kTable = "PXApprovalSetDtl";
  static constexpr std::string_view kPrefix = "PXA2";

  core::LONG PK_ = 0;  // given by the record layer when the band is added
  core::CSTRING<11> AppSetID;
  core::PDECIMAL<19, 4> FromAmount;
  core::PDECIMAL<19, 4> ToAmount;
  core::SHORT Sequential = 0;
  core::SHORT Partial = 0;
  core::SHORT Minimal = 0;
  core::BYTE ByGroup = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("PK_", PK_);
    v.Field("AppSetID", AppSetID);
    v.Field("FromAmount", FromAmount);
    v.Field("ToAmount", ToAmount);
    v.Field("Sequential", Sequential);
    v.Field("Partial", Partial);
    v.Field("Minimal", Minimal);
    v.Field("ByGroup", ByGroup);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("PK_", {"PK_"}).AutoNumbered().Key("FK_AppSetID", {"AppSetID"});
  }
};

// An approver of an amount band: the band (its PK_), the approver's place in its group
// and the group; a chain lists the approvers by group, then by place.
struct PXApprovalSetUser {
  static constexpr std::string_view kTable = "PXApprovalSetUser";
  static constexpr std::string_view kPrefix = "PXA3";

  core::LONG PK_ = 0;
  core::SHORT Seq = 0;
  core::CSTRING<13> LoginID;
  core::BYTE GroupNo = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("PK_", PK_);
    v.Field("Seq", Seq);
    v.Field("LoginID", LoginID);
    v.Field("GroupNo", GroupNo);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("PK", {"PK_", "Seq"}).Key("LoginID_", {"LoginID"});
  }
};

// Whether the unrealised exchange calculation of an application, period and entity must
// be made again (Reprocess_ 1): every AP journal written or removed in the period marks
// it and the later periods.
struct PXCalculateUFXLog {
  static constexpr std::string_view kTable = "PXCalculateUFXLog";
  static constexpr std::string_view kPrefix = "PXUL";

  core::CSTRING<3> AppID;
  core::LONG PeriodID = 0;
  core::CSTRING<11> EntityID;
  core::SHORT Reprocess_ = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("AppID", AppID);
    v.Field("PeriodID", PeriodID);
    v.Field("EntityID", EntityID);
    v.Field("Reprocess_", Reprocess_);
  }
  static void Keys(KeyBuilder& k) { k.Primary("PK", {"AppID", "PeriodID", "EntityID"}); }
};

PXApprovalSetDtl& PXA2();
PXApprovalSetUser& PXA3();
PXCalculateUFXLog& PXUL();

}  // namespace quarn
