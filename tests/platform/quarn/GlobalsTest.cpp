/*
 * Checks the values kept for a login: reached by name through NamedGlobals or by typed accessors,
 * held apart for each thread, and kept separate from the report connection. It also checks the
 * window counters and the list of open procedures. The tests share the main thread's values, so
 * they set the login they need or compare with a snapshot taken at the start.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/quarn/Globals.h"
#include "platform/quarn/PrintLoginContext.h"
#include "platform/quarn/ReportLogon.h"
#include "platform/quarn/WindowCounts.h"
#include "platform/runtime/NamedGlobals.h"

namespace {

runtime::NamedGlobals& Named() {
  return runtime::NamedGlobals::Instance();
}

TEST(Globals, ScenarioFilesReachTheLoginContextByName) {
  struct Case {
    const char* name;
    const char* value;
    const char* reads;
  };
  // The third text is what reading back gives: fixed-width values come back padded with blanks, so
  // "PI" reads as "PI   ", while the others return as they were set.
  for (const Case& c :
       {Case{"GLO:CurrentLogin", "ann", "ann         "}, Case{"glo:currentsiteid", "S1", "S1"},
        Case{"GLO:CurrentPeriod", "202403", "202403"}, Case{"Glo:Entity2", "E9", "E9"},
        Case{"GLO:CCY1", "IDR", "IDR"}, Case{"GLO:RPTRType", "PI", "PI   "},
        Case{"GLO:APPicturePrice", "4", "4"}, Case{"GLO:RoundingProtectionLimit", "0.5", "0.5"},
        Case{"AppNameDesc", "tamor", "tamor               "}}) {
    ASSERT_TRUE(Named().Set(c.name, c.value)) << c.name;
    EXPECT_EQ(Named().Get(c.name)->AsText(), c.reads) << c.name;
  }
  // The accessor sees what was set by name, already converted from text to a number.
  EXPECT_EQ(quarn::GLO_CurrentPeriod(), 202403);
  EXPECT_EQ(quarn::CurrentLoginText(), "ann");
  // Text that is no number is refused for a numeric value, and a refused Set leaves the old value
  // in place, as the IDR check shows.
  EXPECT_FALSE(Named().Set("GLO:CurrentPeriod", "next"));
  EXPECT_FALSE(Named().Set("GLO:CCY1", "EURO")) << "three characters at most";
  EXPECT_EQ(quarn::GLO_CCY1(), "IDR");
}

TEST(Globals, EachThreadHasItsOwnLoginButTheApplicationNameIsShared) {
  quarn::GLO_CurrentLogin() = "ANN";
  quarn::AppNameDesc() = "tamor";
  std::string other, name;
  // join() ends the thread before its results are read, so the plain strings need no lock. The BOB
  // written there must not reach this thread's login.
  std::thread([&] {
    other = quarn::GLO_CurrentLogin().Clipped();
    name = quarn::AppNameDesc().Clipped();
    quarn::GLO_CurrentLogin() = "BOB";
  }).join();
  EXPECT_EQ(other, "");
  EXPECT_EQ(name, "tamor");
  EXPECT_EQ(quarn::GLO_CurrentLogin(), "ANN");
}

TEST(Globals, TheReportConnectionGoesOnlyToTheReportObject) {
  for (const char* name : {"GLO:DSN", "GLO:UID", "GLO:PWD"}) {
    EXPECT_FALSE(Named().Has(name)) << name;
  }
  // The test needs a thread without a log-on at its start, and clears its own before the end.
  EXPECT_FALSE(quarn::ReportLogon::IsSet());
  quarn::ReportLogon::Set("torva", "dba", "s3cret");
  std::string seen;
  quarn::ReportLogon::Use([&](std::string_view dsn, std::string_view uid, std::string_view pwd) {
    // A string_view does not own its text, so the callback copies the three values.
    seen = std::string(dsn) + "/" + std::string(uid) + "/" + std::string(pwd);
  });
  EXPECT_EQ(seen, "torva/dba/s3cret");
  quarn::ReportConnectionValues reportSees = quarn::CurrentReportConnectionValues();
  EXPECT_EQ(reportSees.dataSource + "/" + reportSees.user + "/" + reportSees.password,
            "torva/dba/s3cret")
      << "the report object logs on with them";
  bool setElsewhere = true;
  std::thread([&] { setElsewhere = quarn::ReportLogon::IsSet(); }).join();
  EXPECT_FALSE(setElsewhere) << "another login's thread has its own connection";
  quarn::ReportLogon::Clear();
  // After Clear the callback still runs, with empty values; otherwise seen would keep the earlier
  // text.
  quarn::ReportLogon::Use([&](std::string_view dsn, std::string_view uid, std::string_view pwd) {
    seen = std::string(dsn) + std::string(uid) + std::string(pwd);
  });
  EXPECT_EQ(seen, "");
}

TEST(WindowCounts, OpeningsAndClosingsAreCountedAndNeverGoBelowZero) {
  quarn::GLO_CurrentLogin() = "ANN";
  // Earlier openings may already be counted, so the checks below are relative to this snapshot.
  quarn::WindowCounts before = quarn::CurrentWindowCounts();
  EXPECT_EQ(quarn::SETCOUNTWINDOW(1), before.windows + 1);
  EXPECT_EQ(quarn::SETCOUNTWINDOW3(1), before.processWindows + 1);
  quarn::SETCOUNTPENDAPPROVAL(1);
  // 1 adds the procedure to the login's list and 2 takes it off. The list is found whatever the
  // case of the login.
  quarn::MYACCESSECURITY(1, "TAPPurchaseInvoice");
  quarn::MYACCESSECURITY(1, "TAPSupplier");
  EXPECT_EQ(quarn::OpenProcedures("ann"),
            (std::vector<std::string>{"TAPPurchaseInvoice", "TAPSupplier"}));
  quarn::MYACCESSECURITY(2, "TAPPurchaseInvoice");
  EXPECT_EQ(quarn::OpenProcedures("ANN"), std::vector<std::string>{"TAPSupplier"});
  EXPECT_TRUE(quarn::OpenProcedures("BOB").empty());
  quarn::SETCOUNTWINDOW(0);
  quarn::SETCOUNTWINDOW3(0);
  quarn::SETCOUNTPENDAPPROVAL(0);
  // One opening and two closings: the second closing has to stop at 0 and not reach -1.
  quarn::SETCOUNTPENDAPPROVAL(0);
  quarn::WindowCounts after = quarn::CurrentWindowCounts();
  EXPECT_EQ(after.windows, before.windows);
  EXPECT_EQ(after.processWindows, before.processWindows);
  EXPECT_EQ(after.pendingApprovalWindows, 0) << "a close without an open counts nothing";
}

}  // namespace
