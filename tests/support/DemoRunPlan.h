#pragma once
// The plan the demo company's February run gets once its sheet is built, as a clerk
// would set it on the sheet: its first rupiah line paid by Cash (CD1), its first dollar
// line by an AP check (CK1), both selected, and the run confirmed. Through the SQL
// pass-through on the calling thread's connection.

#include <string>
#include <tuple>

#include "server/PassThrough.h"
#include "tests/support/PassThroughRows.h"

namespace testsupport {

struct DemoRunPlan {
  std::string sys = {};            // of the run at JKT
  std::string rupiah = {};         // the invoice of the Cash line
  std::string dollars = {};        // the invoice of the check's line
  std::string checkSupplier = {};  // of the dollar line
  bool planned = false;            // every statement ran
};

// The first line of the run's sheet on an invoice in the currency.
inline std::string FirstRunInvoiceIn(const std::string& currency) {
  return PassThroughRows(
      "select min(a.InvoiceNo) from DBA.APCollectionDtl a join DBA.RPTransHdr b on b.TRNo = "
      "a.InvoiceNo where b.CurrencyID = '" + currency + "'");
}

inline DemoRunPlan PlanDemoRun() {
  DemoRunPlan plan{.sys = PassThroughRows("select Sys from DBA.APCollection where SiteID = 'JKT'"),
                   .rupiah = FirstRunInvoiceIn("IDR"),
                   .dollars = FirstRunInvoiceIn("USD")};
  plan.checkSupplier =
      PassThroughRows("select SuppID from DBA.RPTransHdr where TRNo = '" + plan.dollars + "'");
  plan.planned = true;
  for (auto [invoice, type, cashType] :
       {std::tuple{plan.rupiah, "1", "CD1"}, std::tuple{plan.dollars, "3", "CK1"}}) {
    plan.planned = plan.planned &&
                   server::PassThrough::Execute(
                       "Update DBA.APCollectionDtl set Selected = 1, Type_ = " + std::string(type) +
                       ", TRType = '" + cashType + "' where InvoiceNo = '" + invoice + "'");
  }
  plan.planned = plan.planned && server::PassThrough::Execute(
                                     "Update DBA.APCollection set Confirm = 1 where Sys = " + plan.sys);
  return plan;
}

}  // namespace testsupport
