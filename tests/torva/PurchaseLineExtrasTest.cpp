// The invoice line form's analysis fields, additional remarks and quick entry, played
// through the scripted driver on each engine: the fields the company uses shown under its
// captions on their own tab or on the "General" tab, governed values kept within their
// lists, the line's remarks listed and edited within the rights and the invoice's state,
// lines entered one after another in one window, and an advance item refused when the
// database cannot tell its tax.

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "PurchaseLineTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "torva/purchase/PurchaseWindows.h"

namespace {

class PurchaseLineExtrasTest : public torvatest::PurchaseLineTest {
 protected:
  // Line field 1 "Colour" governed by its list, field 2 "Note" free, field 3 "Unused"
  // listed for another document kind, field 4 without caption, the numeric "Hours".
  void SetUpExtraFields(bool inFront) {
    for (const char* sql : {
             "insert into DBA.PXSetup (ID, Dtl1Name, Dtl3Name, Dtl4Name, Dtl2Name, DtlLookup1, "
             "DtlLookup2, DtlLookup3) values (1, 'Colour', 'Note', 'Unused', 'Hours', 1, 0, 1)",
             "insert into DBA.PXDetailTransaction (ID, Transcode) values ('DT1', 'Purchase Invoice')",
             "insert into DBA.PXDetailTransaction (ID, Transcode) values ('DT3', 'Purchase Invoice')",
             "insert into DBA.PXDetailTransaction (ID, Transcode) values ('DT4', 'Sales Invoice')",
             "insert into DBA.PXDetailTransaction (ID, Transcode) values ('NDT', 'Purchase Invoice')",
             "insert into DBA.PXDetail1 (ID, Description, Blocked) values ('BLUE', 'Blue', 0)",
             "insert into DBA.PXDetail1 (ID, Description, Blocked) values ('GREY', 'Grey', 1)",
         }) {
      Sql(sql);
    }
    if (inFront) {
      Sql("insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values ('Extrafield_infront', "
          "'G', 'G', '1')");
    }
  }

  void AddRemark(int line, int number, const std::string& text) {
    Sql("insert into DBA.PXAdditionalRemarksDetail (SiteID, Sys, LineNo, App, Number, Remarks) "
        "values ('JKT', 7, " + std::to_string(line) + ", 'RP', " + std::to_string(number) +
        ", '" + text + "')");
  }
  static std::string Remarks() {
    return Rows("select LineNo, Number, Remarks from DBA.PXAdditionalRemarksDetail order by "
                "LineNo, Number");
  }
};

// Where each field shows: on the "Extra Fields" tab or in front, under its caption, with
// its lookup and description when its list governs it; a field without caption or not
// used for purchase invoices nowhere.
TEST_P(PurchaseLineExtrasTest, TheFieldsInUseShowUnderTheirCaptionsInTheCopyTheCompanyChose) {
  struct Case {
    const char* name;
    bool inFront;
    const char* expectations;
  } const cases[] = {
      {"on their tab", false,
       "  expect ?TAB3 visible\n"
       "  expect ?GROUPEXTRAFIELD hidden\n"
       "  expect ?PXS:DTL1NAME \"Colour\"\n"
       "  expect ?RPT4:STRING1 required\n"
       "  expect ?CallLookup:3 visible\n"
       "  expect ?PXD1:DESCRIPTION visible\n"
       "  expect ?PXS:DTL3NAME \"Note\"\n"
       "  expect ?RPT4:STRING2 optional\n"
       "  expect ?CallLookup:7 hidden\n"
       "  expect ?PXD3:DESCRIPTION hidden\n"
       "  expect ?TABEXTFIELD3 hidden\n"
       "  expect ?TABEXTFIELD4 hidden\n"
       "  expect ?PXS:DTL2NAME \"Hours\"\n"
       "  expect ?RPT4:NUMERIC1 visible\n"},
      {"in front", true,
       "  expect ?TAB3 hidden\n"
       "  expect ?GROUPEXTRAFIELD visible\n"
       "  expect ?PXS:DTL1NAME:2 \"Colour\"\n"
       "  expect ?RPT4:STRING1:2 required\n"
       "  expect ?CallLookup:4 visible\n"
       "  expect ?PXS:DTL3NAME:2 \"Note\"\n"
       "  expect ?RPT4:STRING2:2 visible\n"
       "  expect ?CallLookup:10 hidden\n"
       "  expect ?GROUPEXTFIELD3 hidden\n"
       "  expect ?GROUPEXTFIELD4 hidden\n"
       "  expect ?RPT4:NUMERIC1:2 visible\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sql("delete from DBA.PXSetup");
    Sql("delete from DBA.PXDetailTransaction");
    Sql("delete from DBA.PXDetail1");
    Sql("delete from DBA.PXConfig");
    SetUpExtraFields(c.inFront);
    for (int request : {runtime::kInsertRecord, runtime::kChangeRecord}) {
      if (request == runtime::kChangeRecord) {
        Sql("delete from DBA.RPTransDtl");
        StoredLine();
      }
      std::string window = request == runtime::kInsertRecord ? "Record Will Be Added"
                                                             : "Record Will Be Changed";
      EXPECT_EQ(Play("window \"" + window + "\"\n" + c.expectations + "  press ?Cancel\n", request),
                Strings{});
    }
  }
}

TEST_P(PurchaseLineExtrasTest, NoFieldNamedShowsNeitherCopy) {
  Sql("insert into DBA.PXSetup (ID, Hdr1Name) values (1, 'Department')");
  Sql("insert into DBA.PXDetailTransaction (ID, Transcode) values ('DT1', 'Purchase Invoice')");
  for (const char* front : {"0", "1"}) {
    SCOPED_TRACE(front);
    Sql("delete from DBA.PXConfig");
    Sql(std::string("insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values "
                    "('Extrafield_infront', 'G', 'G', '") + front + "')");
    EXPECT_EQ(Play(R"(window "Record Will Be Added"
  expect ?TAB3 hidden
  expect ?GROUPEXTRAFIELD hidden
  press ?Cancel
)",
                   runtime::kInsertRecord),
              Strings{});
  }
}

// A governed field takes only a value its list holds unblocked, typed or chosen, in
// either copy; a free field takes any text; the line stores them.
TEST_P(PurchaseLineExtrasTest, AGovernedFieldTakesOnlyAnUnblockedValueOfItsList) {
  struct Case {
    const char* name;
    bool inFront;
    const char* entry;
    const char* button;
    const char* note;
  } const cases[] = {
      {"on their tab", false, "?RPT4:STRING1", "?CallLookup:3", "?RPT4:STRING2"},
      {"in front", true, "?RPT4:STRING1:2", "?CallLookup:4", "?RPT4:STRING2:2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* sql : {"delete from DBA.PXSetup", "delete from DBA.PXDetailTransaction",
                            "delete from DBA.PXDetail1", "delete from DBA.PXConfig",
                            "delete from DBA.RPTransDtl"}) {
      Sql(sql);
    }
    SetUpExtraFields(c.inFront);
    StoredLine();
    std::string e = c.entry;
    std::string description = c.inFront ? "" : "  expect ?PXD1:DESCRIPTION \"\"\n";
    std::string described = c.inFront ? "" : "  expect ?PXD1:DESCRIPTION \"Blue\"\n";
    std::string tab = c.inFront ? "" : "  tab ?TAB3\n";
    EXPECT_EQ(Play("window \"Record Will Be Changed\"\n" + tab +
                   "  set " + e + " \"GREY\"\n"
                   "  expect " + e + " \"\"\n" + description +
                   "  set " + e + " \"PINK\"\n"
                   "  expect " + e + " \"\"\n"
                   "  press " + c.button + "\n"
                   "window \"Colour\"\n"
                   "  expect ?List rows 1\n"
                   "  choose ?List \"BLUE\"\n"
                   "  press ?Select\n"
                   "window \"Record Will Be Changed\"\n" + tab +
                   "  expect " + e + " \"BLUE\"\n" + described +
                   "  set " + c.note + " \"any text\"\n"
                   "  press ?OK\n",
                   runtime::kChangeRecord),
              Strings{});
    EXPECT_EQ(Rows("select STRING1, STRING2 from DBA.RPTransDtl"), "BLUE|any text");
  }
}

// On an approved invoice the fields are locked in the form and edited in their own window,
// whose stored values the form then shows with their descriptions.
TEST_P(PurchaseLineExtrasTest, AnApprovedInvoicesLineEditsItsFieldsInTheirOwnWindow) {
  SetUpExtraFields(false);
  StoredLine();
  Sql("update DBA.RPTrHdrApproval set Approved = 1");
  Sql("update DBA.RPTransHdr set Approved = 1");
  quarn::RPT().Approved = 1;
  EXPECT_EQ(Play(R"(window "Record Will Be Changed"
  expect ?RPT4:STRING1 disabled
  expect ?CallLookup:3 disabled
  expect ?RPT4:NUMERIC1 disabled
  tab ?TAB4
  expect ?EDITEF visible
  press ?EDITEF
window "Record Will Be Changed"
  set ?RPT4:STRING1 "BLUE"
  press ?OK
window "Record Will Be Changed"
  expect ?RPT4:STRING1 "BLUE"
  expect ?PXD1:DESCRIPTION "Blue"
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select STRING1, NetAmt from DBA.RPTransDtl"), "BLUE|220");
  // Without the right to edit them the button does not show.
  AddLogin("CLERK", 1);
  Grant("fAPPurchaseDtl", "CLERK", 0x1 | (1 << 10));
  ActAs("CLERK");
  EXPECT_EQ(Play(R"(window "Record Will Be Changed"
  expect ?EDITEF hidden
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
}

// The list holds the line's own remarks; its buttons add, change and remove them through
// the remarks form, which knows the line through the globals.
TEST_P(PurchaseLineExtrasTest, TheLinesRemarksAreListedAndEditedThroughTheRemarksForm) {
  StoredLine();
  AddRemark(1, 1, "Checked against the order");
  AddRemark(1, 2, "Second delivery");
  AddRemark(2, 1, "Another line remark");
  EXPECT_EQ(Play(R"(window "Record Will Be Changed"
  tab ?TAB4
  expect ?LIST rows 2
  expect ?LIST row 1 "1" "Checked against the order"
  expect ?LIST row 2 "2" "Second delivery"
  press ?INSERT
window "Record Will Be Added"
  set ?PXAD:Remarks "Pallets returned"
  press ?OK
window "Record Will Be Changed"
  expect ?LIST rows 3
  choose ?LIST 2
  press ?CHANGE
window "Record Will Be Changed"
  expect ?PXAD:Remarks "Second delivery"
  set ?PXAD:Remarks "Second delivery, short one box"
  press ?OK
window "Record Will Be Changed"
  expect ?LIST row 2 "2" "Second delivery, short one box"
  choose ?LIST 1
  press ?DELETE
  message "Confirm Delete" "Are you sure you want to delete this record?" -> Yes
window "Record Will Be Changed"
  expect ?LIST rows 2
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Remarks(), "1|2|Second delivery, short one box;1|3|Pallets returned;2|1|Another "
                       "line remark");
  EXPECT_EQ(quarn::GLO_LineNo(), 1);
  EXPECT_EQ(quarn::GLO_APP().Clipped(), "RP");
}

// The rights govern the list's buttons and its tab; a void invoice or a period closed for
// payables takes no remark added or removed.
TEST_P(PurchaseLineExtrasTest, TheRightsAndTheInvoicesStateGovernTheRemarks) {
  StoredLine();
  AddRemark(1, 1, "Checked against the order");
  struct Case {
    const char* name;
    core::LONG mask;
    const char* state;
    const char* expectations;
  } const cases[] = {
      {"every right", 0x1 | (0x7 << 15) | (1 << 19), "",
       "  expect ?TAB4 visible\n  expect ?INSERT enabled\n  expect ?CHANGE enabled\n"
       "  expect ?DELETE enabled\n"},
      {"change only", 0x1 | (1 << 16) | (1 << 19), "",
       "  expect ?INSERT hidden\n  expect ?CHANGE visible\n  expect ?DELETE hidden\n"},
      {"no remarks", 0x1, "", "  expect ?TAB4 hidden\n"},
      {"void", 0x1 | (0x7 << 15) | (1 << 19), "update DBA.RPTransHdr set Void_ = 1",
       "  expect ?INSERT disabled\n  expect ?CHANGE enabled\n  expect ?DELETE disabled\n"},
      {"period closed", 0x1 | (0x7 << 15) | (1 << 19), "update DBA.PXPeriod set AP_Status = 1",
       "  expect ?INSERT disabled\n  expect ?DELETE disabled\n"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sql("update DBA.RPTransHdr set Void_ = 0");
    Sql("update DBA.PXPeriod set AP_Status = 0");
    if (*c.state) Sql(c.state);
    std::string login = "CLERK" + std::to_string(++n);
    AddLogin(login, 1);
    Grant("fAPPurchaseDtl", login, c.mask);
    ActAs(login);
    EXPECT_EQ(Play(std::string("window \"Record Will Be Changed\"\n") + c.expectations +
                       "  press ?Cancel\n",
                   runtime::kChangeRecord),
              Strings{});
  }
}

// A new line takes remarks under the number it holds while it is entered; a cancel of the
// line takes them away with it.
TEST_P(PurchaseLineExtrasTest, ANewLinesRemarksGoWhenTheLineIsCancelled) {
  struct Case {
    const char* ending;
    const char* lines;
    const char* remarks;
  } const cases[] = {
      {"press ?Cancel", "0", ""},
      {"press ?OK", "1", "SRV1|1|Urgent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ending);
    EXPECT_EQ(Play(std::string(R"(window "Record Will Be Added"
  set ?RPT4:ITEMID "SRV1"
  tab ?TAB4
  press ?INSERT
window "Record Will Be Added"
  set ?PXAD:Remarks "Urgent"
  press ?OK
window "Record Will Be Added"
  expect ?LIST rows 1
  )") + c.ending + "\n",
                   runtime::kInsertRecord),
              Strings{});
    EXPECT_EQ(Rows("select count(*) from DBA.RPTransDtl"), c.lines);
    EXPECT_EQ(Rows("select D.ItemID, R.Number, R.Remarks from DBA.PXAdditionalRemarksDetail R "
                   "left join DBA.RPTransDtl D on D.SiteID = R.SiteID and D.Sys = R.Sys and "
                   "D.LineNo = R.LineNo"),
              c.remarks);
  }
}

// With quick entry set, each completed line is followed by a fresh one in the same window
// until the user cancels; the fresh line starts as any new line does, so the same item
// is priced again and the previous line's price sets no floor.
TEST_P(PurchaseLineExtrasTest, QuickEntryAddsLineAfterLineInOneWindow) {
  Sql("insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values ('AP_QuickForm1', 'G', "
      "'G', '1')");
  Sql("insert into DBA.INItem (ItemID, Description, ItemType, Blocked, UnitSetID, UnitID, "
      "PurchaseUnit, PurchasePrice, PurchaseCcy, GL_GroupID, Tax_GroupID) values ('SRV3', "
      "'Repair', 3, 0, 'JOB', 'JOB', 'JOB', 40, 'IDR', 'SRV', 'G1')");
  EXPECT_EQ(Play(R"(window "Record Will Be Added"
  set ?RPT4:ITEMID "SRV1"
  set ?RPT4:LOCATIONID "L1"
  set ?RPT4:UNITPRICE "150"
  tab ?TAB4
  press ?INSERT
window "Record Will Be Added"
  set ?PXAD:Remarks "First line"
  press ?OK
window "Record Will Be Added"
  press ?OK
  expect ?RPT4:ITEMID ""
  expect ?RPT4:LINETYPE "Trailer"
  expect ?QTY_UNIT ""
  expect ?LOCATIONDESC_ ""
  expect ?LIST rows 0
  tab ?TAB:1
  set ?RPT4:ITEMID "SRV1"
  expect ?RPT4:DESCRIPTION "Cleaning"
  expect ?RPT4:UNITPRICE "100.00"
  set ?RPT4:LOCATIONID "L1"
  press ?OK
  set ?RPT4:ITEMID "SRV3"
  set ?RPT4:UNITPRICE "45"
  expect ?RPT4:UNITPRICE "45.00"
  press ?OK
  press ?Cancel
)",
                 runtime::kInsertRecord),
            Strings{});
  EXPECT_EQ(Lines(), "1|SRV1|T|1|150|150|150|15|165;2|SRV1|T|1|100|100|100|10|110;"
                     "3|SRV3|T|1|45|45|45|4.5|49.5");
  EXPECT_EQ(TaxLines(), "1|VAT|15;2|VAT|10;3|VAT|4.5");
  EXPECT_EQ(Totals(), "295|29.5|324.5");
  EXPECT_EQ(Remarks(), "1|1|First line");
}

TEST_P(PurchaseLineExtrasTest, WithoutQuickEntryACompletedLineClosesTheForm) {
  for (const char* value : {"", "0"}) {
    SCOPED_TRACE(value);
    Sql("delete from DBA.PXConfig");
    if (*value) {
      Sql(std::string("insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values "
                      "('AP_QuickForm1', 'G', 'G', '") + value + "')");
    }
    EXPECT_EQ(Play(R"(window "Record Will Be Added"
  set ?RPT4:ITEMID "SRV1"
  press ?OK
)",
                   runtime::kInsertRecord),
              Strings{});
    EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCompleted);
  }
  EXPECT_EQ(Rows("select count(*) from DBA.RPTransDtl"), "2");
}

// When the database cannot say whether an advance item's tax group taxes, the driver's
// message shows and the item is refused: the line keeps the item it had.
TEST_P(PurchaseLineExtrasTest, AnAdvanceItemWhoseTaxCannotBeReadIsRefused) {
  for (const char* sql : {
           "insert into DBA.INGLGroup (ID, X) values ('ADV', 1)",
           "insert into DBA.INItem (ItemID, Description, ItemType, Blocked, UnitSetID, UnitID, "
           "PurchaseUnit, PurchasePrice, PurchaseCcy, GL_GroupID, Tax_GroupID) values ('ADV1', "
           "'Down payment', 3, 0, 'JOB', 'JOB', 'JOB', 1000, 'IDR', 'ADV', 'G1')",
           "update DBA.RPTransHdr set TaxCalc = 'N'",
           "drop table DBA.INTaxDetail",
       }) {
    Sql(sql);
  }
  testsupport::MessageWatch watch(R"(window "Record Will Be Added"
  set ?RPT4:ITEMID "SRV1"
  set ?RPT4:ITEMID "ADV1"
  expect ?RPT4:ITEMID "SRV1"
  expect ?RPT4:DESCRIPTION "Cleaning"
  expect ?USEORDER2ADV_ hidden
  press ?Cancel
)",
                                  "File Error");
  quarn::RPT().SiteID = "JKT";
  quarn::RPT().Sys = 7;
  ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").Fetch("RPT:PK"), classlib::kNoError);
  EXPECT_EQ(watch.Play([] { torva::fAPPurchaseDtl(1, 0, 0); }, runtime::kInsertRecord), Strings{});
  ASSERT_EQ(watch.texts.size(), 1u);
  // The driver names the table it could not read, in its own words.
  std::string text = watch.texts[0];
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  EXPECT_NE(text.find("intaxdetail"), std::string::npos) << watch.texts[0];
  EXPECT_EQ(Lines(), "");
}

TORVA_FOR_EACH_ENGINE(PurchaseLineExtrasTest);

}  // namespace
