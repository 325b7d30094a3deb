// The forms of a document's and a document line's additional remarks, played through the
// scripted driver on each engine: a new remark belongs to the document the globals name
// and takes the next number, a change or a delete acts on the row the list left, a
// thousand characters are kept whole, and a posted or void document or a closed period
// takes no remark at all.

#include <string>
#include <vector>

#include "ModuleWindowTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/FieldRef.h"
#include "platform/records/Record.h"
#include "platform/runtime/Globals.h"
#include "torva/lookups/DocumentWindows.h"

namespace {

using Player = testsupport::ScriptPlayer;
using testsupport::Quoted;
using Strings = std::vector<std::string>;

// The header form and the line form of remarks.
struct Twin {
  const char* name;
  void (*form)();
  const char* table;
  const char* file;
  const char* key;
  const char* prefix;
  const char* entry;
  const char* caption;
  const char* line;  // the line's column and value, or nothing for a header remark
};

const Twin kTwins[] = {
    {"header remarks", &torva::FAPADDREMARKS, "PXAdditionalRemarks", "PXADDITIONALREMARKS",
     "PXAR:PX_AdditionalRemarks", "PXAR", "?PXAR:Remarks", "Update the PXAdditionalRemarks File",
     ""},
    {"line remarks", &torva::FAPADDREMARKSDTL, "PXAdditionalRemarksDetail",
     "PXADDITIONALREMARKSDETAIL", "PXAD:PX_AdditionalRemarksDetail", "PXAD", "?PXAD:Remarks",
     "Update the PXAdditionalRemarksDetail File", "3"},
};

class AdditionalRemarksTest : public torvatest::ModuleWindowTest {
 protected:
  void SetUp() override {
    ModuleWindowTest::SetUp();
    if (!Ready()) return;
    // The calling form names its document through the globals; its header buffer holds
    // the document as the form shows it, and the period buffer the current period.
    quarn::GLO_SiteID() = "JKT";
    quarn::GLO_Sys() = 7;
    quarn::GLO_APP() = "RP";
    quarn::GLO_LineNo() = 3;
    records::ClearRecord(quarn::RPT());
    quarn::RPT().SiteID = "SBY";
    quarn::RPT().Sys = 99;
    records::ClearRecord(quarn::PXP());
  }

  void AddRemark(const Twin& t, const std::string& site, int sys, int number,
                 const std::string& text) {
    std::string line = *t.line ? std::string(", LineNo") : "";
    std::string lineValue = *t.line ? std::string(", ") + t.line : "";
    Sql(std::string("insert into DBA.") + t.table + " (SiteID, Sys" + line +
        ", App, Number, Remarks) values ('" + site + "', " + std::to_string(sys) + lineValue +
        ", 'RP', " + std::to_string(number) + ", '" + text + "')");
  }
  static std::string Remarks(const Twin& t) {
    std::string line = *t.line ? std::string("LineNo, ") : "";
    return Rows("select SiteID, Sys, " + line + "App, Number, Remarks from DBA." + t.table +
                " order by SiteID, Sys, Number");
  }
  // The row the calling list left in the table's buffer.
  static void Hold(const Twin& t, const std::string& site, int sys, int number) {
    auto set = [&t](const char* field, const core::Value& value) {
      std::string error;
      ASSERT_TRUE(records::FieldRef::Find(std::string(t.prefix) + ":" + field)->Set(value, error))
          << error;
    };
    set("SiteID", core::Value(site));
    set("Sys", core::Value(static_cast<long long>(sys)));
    if (*t.line) set("LineNo", core::Value(std::string(t.line)));
    set("App", core::Value(std::string("RP")));
    set("Number", core::Value(static_cast<long long>(number)));
    ASSERT_EQ(classlib::FileManager::ForFile(t.file).Fetch(t.key), classlib::kNoError);
  }
  static int Play(const Twin& t, int request, const std::string& script) {
    Player player(script);
    EXPECT_EQ(player.Play(t.form, request), Strings{});
    return runtime::GlobalResponse();
  }
};

TEST_P(AdditionalRemarksTest, ANewRemarkBelongsToTheDocumentTheGlobalsName) {
  for (const Twin& t : kTwins) {
    SCOPED_TRACE(t.name);
    std::string line = *t.line ? std::string(t.line) + "|" : "";
    for (const char* text : {"Deliver to the back gate", "Call before delivery"}) {
      int response = Play(t, runtime::kInsertRecord,
                          "window \"Record Will Be Added\"\n"
                          "  expect " +
                              std::string(t.entry) +
                              " \"\"\n"
                              "  set " +
                              t.entry + " " + Quoted(text) +
                              "\n"
                              "  press ?OK\n");
      EXPECT_EQ(response, runtime::kRequestCompleted);
    }
    EXPECT_EQ(Remarks(t), "JKT|7|" + line + "RP|1|Deliver to the back gate;JKT|7|" + line +
                              "RP|2|Call before delivery");
  }
}

TEST_P(AdditionalRemarksTest, AChangeOrADeleteActsOnTheRowTheListLeft) {
  for (const Twin& t : kTwins) {
    SCOPED_TRACE(t.name);
    AddRemark(t, "SBY", 4, 1, "First");
    AddRemark(t, "SBY", 4, 2, "Second");
    Hold(t, "SBY", 4, 2);
    Play(t, runtime::kChangeRecord,
         "window \"Record Will Be Changed\"\n"
         "  expect " +
             std::string(t.entry) +
             " \"Second\"\n"
             "  set " +
             t.entry +
             " \"Second, corrected\"\n"
             "  press ?OK\n");
    Hold(t, "SBY", 4, 1);
    Play(t, runtime::kDeleteRecord,
         "message \"Confirm Delete\" \"Are you sure you want to delete this record?\" -> Yes\n");
    std::string line = *t.line ? std::string(t.line) + "|" : "";
    EXPECT_EQ(Remarks(t), "SBY|4|" + line + "RP|2|Second, corrected");
  }
}

TEST_P(AdditionalRemarksTest, AThousandCharactersAreKeptWhole) {
  std::string thousand;
  for (int i = 0; i < 100; ++i) thousand += "remark " + std::to_string(i % 10) + ". ";
  thousand.back() = '!';
  ASSERT_EQ(thousand.size(), 1000u);
  for (const Twin& t : kTwins) {
    SCOPED_TRACE(t.name);
    Play(t, runtime::kInsertRecord,
         "window \"Record Will Be Added\"\n"
         "  set " +
             std::string(t.entry) + " " + Quoted(thousand) +
             "\n"
             "  press ?OK\n");
    EXPECT_EQ(Rows(std::string("select Remarks from DBA.") + t.table), thousand);
  }
}

TEST_P(AdditionalRemarksTest, ALockedDocumentTakesNoRemark) {
  struct Lock {
    const char* what;
    void (*apply)();
  } const locks[] = {
      {"posted", [] { quarn::RPT().Posted = 1; }},
      {"void", [] { quarn::RPT().Void_ = 1; }},
      {"in a closed period", [] { quarn::PXP().AP_Status = 1; }},
      {"in a period closed for good", [] { quarn::PXP().AP_Status = 2; }},
  };
  struct Request {
    int request;
    const char* caption;  // "" for the resource's own
  } const requests[] = {
      {runtime::kInsertRecord, "Record Will Be Added"},
      {runtime::kChangeRecord, "Record Will Be Changed"},
      {runtime::kDeleteRecord, ""},
  };
  for (const Twin& t : kTwins) {
    AddRemark(t, "JKT", 7, 1, "Kept");
    std::string before = Remarks(t);
    for (const Lock& lock : locks) {
      for (const Request& r : requests) {
        SCOPED_TRACE(std::string(t.name) + ", " + lock.what + ", request " +
                     std::to_string(r.request));
        quarn::RPT().Posted = 0;
        quarn::RPT().Void_ = 0;
        quarn::PXP().AP_Status = 0;
        lock.apply();
        Hold(t, "JKT", 7, 1);
        int response = Play(t, r.request,
                            "window " + Quoted(*r.caption ? r.caption : t.caption) +
                                "\n"
                                "  expect ?OK disabled\n"
                                "  expect ?Cancel enabled\n"
                                "  press ?Cancel\n");
        EXPECT_EQ(response, runtime::kRequestCancelled);
        EXPECT_EQ(Remarks(t), before);
      }
    }
  }
}

TORVA_FOR_EACH_ENGINE(AdditionalRemarksTest);

}  // namespace
