// The invoice line form played through the scripted driver on each engine, on an invoice
// in the header buffer: a new line priced from the item master and taxed as it is
// edited, the price floor, the stock limit of a normal line, a cancelled change and a
// cancelled new line, deletion and its refusal, the locked line of an approved invoice,
// the OK checks, and the log of a price changed against the order behind the line.

#include <string>
#include <vector>

#include "PurchaseLineTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "torva/purchase/PurchaseWindows.h"

namespace {

using Player = testsupport::ScriptPlayer;
using Strings = std::vector<std::string>;

// Each test puts rows into the database, plays a script of window steps against a form or picker,
// and then reads the stored rows, the record buffers or the global response. A script is a strict
// sequence: a "message" line answers the step just before it, and a second "window" line follows
// control into a nested dialog and back. Play and the player return a list of strings that must be
// empty for the run to count as good. State passes between the tests' steps through the database
// and the shared buffers RPT, RPT4, INT4 and vOTA, so setup comes before the run, and a line saved
// by one run is fetched again before a later run changes it.
class PurchaseLineFormTest : public torvatest::PurchaseLineTest {};

// The price field takes a higher price than the item's but not a lower one: 90 is refused and goes
// back to 100, while 120 stays and gives 2 x 120 = 240, plus 24 tax, 264. A new quantity then
// prices the line afresh, so the 120 is lost and 3 x 100 + 30 gives 330.
TEST_P(PurchaseLineFormTest, ANewLineIsPricedFromTheItemAndTaxedAsItIsEdited) {
  Strings sent;
  EXPECT_EQ(Play(R"(window "Record Will Be Added"
  expect ?RPT4:LINETYPE "Trailer"
  expect ?RPT4:LINETYPE disabled
  set ?RPT4:ITEMID "SRV1"
  expect ?RPT4:DESCRIPTION "Cleaning"
  expect ?RPT4:UNITPRICE "100.00"
  set ?RPT4:LOCATIONID "L1"
  expect ?LOCATIONDESC_ "Rack one"
  expect ?RPT4:QT "1.00"
  expect ?RPT4:NETAMT "110.00"
  set ?RPT4:QT "2"
  expect ?RPT4:GROSSAMT "200.00"
  expect ?RPT4:TAXAMT "20.00"
  set ?RPT4:UNITPRICE "90"
  message "Warning" "Use \"Change Price\" button to change unit price"
  expect ?RPT4:UNITPRICE "100.00"
  set ?RPT4:UNITPRICE "120"
  expect ?RPT4:NETAMT "264.00"
  set ?RPT4:QT "3"
  expect ?RPT4:UNITPRICE "100.00"
  expect ?RPT4:NETAMT "330.00"
  press ?OK
)",
                 runtime::kInsertRecord, 0, &sent),
            Strings{});
  // The fields are line number, item, line type, quantity, unit price, gross, gross less discount,
  // tax and net. With no discount the two amounts after the price are equal; the discount test
  // below shows them apart.
  EXPECT_EQ(Lines(), "1|SRV1|T|3|100|300|300|30|330");
  EXPECT_EQ(TaxLines(), "1|VAT|30");
  // The invoice's totals follow from the line that was just added: amount before tax, tax and net.
  EXPECT_EQ(Totals(), "300|30|330");
  // Changed_by comes back padded with blanks, so the expected text must keep them. The stamp
  // belongs to the invoice header, although only a line was edited.
  EXPECT_EQ(Rows("select Changed_by from DBA.RPTransHdr where Sys = 7"), "ANN         ");
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCompleted);
}

// The tax of 10.00 is already worked out on the form when Cancel is pressed, so this run proves
// that the cancel also removes or withholds what the edits produced, and not just the line itself.
TEST_P(PurchaseLineFormTest, ACancelledNewLineLeavesNoLineAndNoTaxLines) {
  EXPECT_EQ(Play(R"(window "Record Will Be Added"
  set ?RPT4:ITEMID "SRV1"
  set ?RPT4:LOCATIONID "L1"
  expect ?RPT4:TAXAMT "10.00"
  press ?Cancel
)",
                 runtime::kInsertRecord),
            Strings{});
  EXPECT_EQ(Lines(), "");
  EXPECT_EQ(TaxLines(), "");
  // The totals are checked as well, since a line that was taken back must not leave its 100 and 10
  // behind in the header.
  EXPECT_EQ(Totals(), "0|0|0");
}

// The line's own stored quantity counts as available when it is edited: 5 + 2 = 7, so 8 is one too
// many. The refused quantity becomes 0 and not the former 2, and the gross follows it to 0, which
// is why the cancel has something to undo.
TEST_P(PurchaseLineFormTest, ANormalLineTakesNoMoreThanTheLocationHoldsAndACancelKeepsItStored) {
  StoredLine();
  // The location holds 5 besides the 2 the line took.
  EXPECT_EQ(Play(R"(window "Record Will Be Changed"
  expect ?RPT4:ITEMID readonly
  set ?RPT4:QT "8"
  message "Warning" "Item's quantity in this location is not enough.|Maximum available quantity = 7 JOB"
  expect ?RPT4:QT "0.00"
  expect ?RPT4:GROSSAMT "0.00"
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Lines(), "1|SRV1|N|2|100|200|200|20|220");
  EXPECT_EQ(TaxLines(), "1|VAT|20");
  // The refused edit had set the quantity to 0. After the cancel the record buffer must hold 2
  // again, as the table does, or code that reads RPT4 after the form closes would work with the
  // abandoned value.
  EXPECT_EQ(quarn::RPT4().QT.Value(), core::Decimal(2));
}

// Each percentage is taken from what the one before it left: 10% of 200 is 20, then 5% of the
// remaining 180 is 9, together 29. A plain sum of 15% would give 30. DISCPCT_ is switched on
// first, before a percentage is entered.
TEST_P(PurchaseLineFormTest, TheDiscountsCascadeAndARefusedPercentageBecomesZero) {
  StoredLine();
  // A refused percentage is replaced by 0 and the amount is made again from those left. Refusing
  // 101 in DISCPCT3 leaves 29.00 as it was; refusing 100.5 in DISCPCT drops the 10% already there,
  // so only 5% of 200 = 10.00 remains. The value 100.5 also shows that the limit is not tested on
  // whole numbers only.
  EXPECT_EQ(Play(R"(window "Record Will Be Changed"
  set ?RPT4:DISCPCT_ on
  set ?RPT4:DISCPCT "10"
  set ?RPT4:DISCPCT5 "5"
  expect ?RPT4:DISCAMT "29.00"
  set ?RPT4:DISCPCT3 "101"
  message "Error" "Discount cannot higher than 100"
  expect ?RPT4:DISCPCT3 "0.00"
  expect ?RPT4:DISCAMT "29.00"
  set ?RPT4:DISCPCT "100.5"
  message "Error" "Discount cannot higher than 100"
  expect ?RPT4:DISCPCT "0.00"
  expect ?RPT4:DISCAMT "10.00"
  press ?OK
)",
                 runtime::kChangeRecord),
            Strings{});
  // Tax is worked out after the discount: 200 - 10 = 190, tax 19, net 209. The gross stays at 200.
  EXPECT_EQ(Lines(), "1|SRV1|N|2|100|200|190|19|209");
  EXPECT_EQ(TaxLines(), "1|VAT|19");
}

// The limit holds on both sides of zero, here -2.2 to 2.2 on a line with a net of 220. The value 5
// is outside and becomes 0; 1.5 is inside and is added to the net after tax: 220 + 1.5 = 221.50.
TEST_P(PurchaseLineFormTest, RoundingBeyondTheLimitIsRefusedAndTheNetMadeAgain) {
  StoredLine();
  EXPECT_EQ(Play(R"(window "Record Will Be Changed"
  set ?RPT4:ROUNDING "5"
  message "Warning" "Rounding value must be >= -2.2 or <= 2.2."
  expect ?RPT4:ROUNDING "0.00"
  set ?RPT4:ROUNDING "1.5"
  expect ?RPT4:NETAMT "221.50"
  press ?OK
)",
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select Rounding, NetAmt from DBA.RPTransDtl"), "1.5|221.5");
}

// Three runs use the same line: a refused deletion, a declined one and a completed one. The first
// two must leave the line whole, because the next run starts from it.
TEST_P(PurchaseLineFormTest, ALineIsDeletedWithItsTaxLinesUnlessApprovalHasBegun) {
  StoredLine();
  // The second of two approvers has approved: the invoice is not approved yet.
  Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, Approved) values ('JKT', 7, 2, 1)");
  // The question comes before the approval check, so the user answers Yes and is then told that
  // the line stays. One approver's mark is enough to block the deletion.
  EXPECT_EQ(Play(R"(message "Confirm Delete" "Are you sure you want to delete the highlighted record?" -> Yes
message "Warning" "It cannot be deleted."
)",
                 runtime::kDeleteRecord),
            Strings{});
  EXPECT_EQ(Lines(), "1|SRV1|N|2|100|200|200|20|220");
  // There is no where clause, so the marks of all approvers are cleared. Were one left set, the
  // last run would be refused like the first.
  Sql("update DBA.RPTrHdrApproval set Approved = 0");
  EXPECT_EQ(Play(R"(message "Confirm Delete" "Are you sure you want to delete the highlighted record?" -> No
)",
                 runtime::kDeleteRecord),
            Strings{});
  EXPECT_EQ(Lines(), "1|SRV1|N|2|100|200|200|20|220");
  EXPECT_EQ(Play(R"(message "Confirm Delete" "Are you sure you want to delete the highlighted record?" -> Yes
)",
                 runtime::kDeleteRecord),
            Strings{});
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCompleted);
  EXPECT_EQ(Lines(), "");
  EXPECT_EQ(TaxLines(), "");
  // Deleting the invoice's only line brings its totals back to zero, and the header is stamped
  // with the user as it is for an added line.
  EXPECT_EQ(Totals(), "0|0|0");
  EXPECT_EQ(Rows("select Changed_by from DBA.RPTransHdr where Sys = 7"), "ANN         ");
}

// The form still opens on the line, so it can be viewed, but its price button is hidden and OK is
// disabled. Cancel is the way out in this script.
TEST_P(PurchaseLineFormTest, TheLineOfAnApprovedInvoiceIsLocked) {
  StoredLine();
  Sql("update DBA.RPTrHdrApproval set Approved = 1");
  EXPECT_EQ(Play(R"(window "Record Will Be Changed"
  expect ?OK disabled
  expect ?CHPRICE hidden
  expect ?RPT4:QT disabled
  expect ?RPT4:UNITPRICE disabled
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Lines(), "1|SRV1|N|2|100|200|200|20|220");
}

// A refused OK keeps the window open, so both scripts end with Cancel. The approval check is seen
// with the item still empty: its message appears, and the focus on the item is expected only in
// the second run, once the approval is cleared.
TEST_P(PurchaseLineFormTest, OKRefusesALineOfAnApprovedInvoiceAndALineWithoutItem) {
  Sql("update DBA.RPTrHdrApproval set Approved = 1");
  EXPECT_EQ(Play(R"(window "Record Will Be Added"
  press ?OK
  message "" "Cannot insert/update approved transaction detail"
  press ?Cancel
)",
                 runtime::kInsertRecord),
            Strings{});
  Sql("update DBA.RPTrHdrApproval set Approved = 0");
  // Without an item, OK moves the focus to the item field and shows no message. STK1 is then
  // turned down by emptying the field, again without a message.
  EXPECT_EQ(Play(R"(window "Record Will Be Added"
  press ?OK
  expect ?RPT4:ITEMID focused
  set ?RPT4:ITEMID "STK1"
  expect ?RPT4:ITEMID ""
  press ?Cancel
)",
                 runtime::kInsertRecord),
            Strings{});
  EXPECT_EQ(Lines(), "");
}

TEST_P(PurchaseLineFormTest, APriceChangedAgainstTheOrderIsLoggedAndTheHeaderStamped) {
  Sql("insert into DBA.PSTransHdr (SiteID, Sys, TrNo, TransCode) values ('JKT', 20, 'PO1', 51)");
  Sql("insert into DBA.PSTransDtl (SiteID, Sys, LineNo, ItemID, UnitPrice) values ('JKT', 20, 1, "
      "'SRV1', 100)");
  // The order's number and line tie the invoice line to the order inserted above. Both order rows
  // must carry this number, Sys and line number for the price to be found.
  StoredLine("PO1", 1);
  Strings sent;
  EXPECT_EQ(Play(R"(window "Record Will Be Changed"
  set ?RPT4:UNITPRICE "130"
  press ?OK
)",
                 runtime::kChangeRecord, 1, &sent),
            Strings{});
  EXPECT_EQ(Rows("select EventStr, Module, Menu, Submenu from DBA.PXExceptionLog"),
            "User ANN changes RPTransDtl (No=PI-001 ItemID=SRV1) UnitPrice:100 to 130|AP|"
            "Transaction|Purchase");
  EXPECT_EQ(Lines(), "1|SRV1|N|2|130|260|260|26|286");
  // The header stamp is looked for among the statements sent, as exact text. The blanks that pad
  // the user name are part of that text, so a change in how the statement is put together fails
  // here even if the table ends up the same.
  EXPECT_NE(std::find(sent.begin(), sent.end(),
                      "Update DBA.RPTranshdr Set Changed_by = 'ANN         ' where SiteID = 'JKT' "
                      "and Sys = 7"),
            sent.end());

  // A price set back to its opening value writes nothing more.
  Sql("delete from DBA.PXExceptionLog");
  // Only the line number is set again; the fetch uses the site and Sys still in the buffer. It
  // makes 130 the price the form opens with.
  quarn::RPT4().LineNo = 1;
  classlib::FileManager::ForFile("RPTRANSDTL").Fetch("RPT4:RPTransDtl");
  EXPECT_EQ(Play(R"(window "Record Will Be Changed"
  set ?RPT4:UNITPRICE "140"
  set ?RPT4:UNITPRICE "130"
  press ?OK
)",
                 runtime::kChangeRecord, 1),
            Strings{});
  // The price of 130 still differs from the order's 100, yet nothing is logged. An entry therefore
  // needs a change from the opening price, and passing through 140 on the way does not count as
  // one.
  EXPECT_EQ(Rows("select count(*) from DBA.PXExceptionLog"), "0");
}

TEST_P(PurchaseLineFormTest, TheTaxDetailsListTheLinesTaxLines) {
  StoredLine();
  Sql("insert into DBA.RPTransTaxDtl (SiteID, Sys, LineNo, TypeID, TaxAmt) values ('JKT', 7, 2, "
      "'VAT', 99)");
  EXPECT_EQ(Play(R"(window "Record Will Be Changed"
  press ?TAXDTL
window "Invoice Tax Details"
  expect ?List rows 1
  expect ?List row 1 "VAT" "20.0000"
  press ?Close
window "Record Will Be Changed"
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
}

// Of three cost sheet rows one is offered: SRV2 is blocked in the item master, though its cost
// sheet row does not say so, and STK1 is left out as well.
TEST_P(PurchaseLineFormTest, AProjectWithABudgetPerItemOffersItsCostSheetsServiceItems) {
  for (const char* sql : {
           "insert into DBA.INItem (ItemID, Description, ItemType, Blocked, UnitSetID, UnitID, "
           "PurchaseUnit, PurchasePrice, PurchaseCcy, GL_GroupID, Tax_GroupID) values ('SRV2', "
           "'Blocked service', 3, 1, 'JOB', 'JOB', 'JOB', 100, 'IDR', 'SRV', 'G1')",
           "insert into DBA.PXProjects (ProjectID, Use_Budget, Ccy_BudgetRemain) values ('P1', 2, "
           "'IDR')",
           "insert into DBA.PRProjectItemCS (ProjectID, LineNo, ItemID, Description, "
           "Purchase_Unit, QT, Unit_Price) values ('P1', 1, 'SRV1', 'Cleaning', 'JOB', 4, 90)",
           "insert into DBA.PRProjectItemCS (ProjectID, LineNo, ItemID, Description, "
           "Purchase_Unit, QT, Unit_Price) values ('P1', 2, 'SRV2', 'Blocked', 'JOB', 1, 90)",
           "insert into DBA.PRProjectItemCS (ProjectID, LineNo, ItemID, Description, "
           "Purchase_Unit, QT, Unit_Price) values ('P1', 3, 'STK1', 'Paper', 'JOB', 1, 5)",
           "update DBA.RPTransHdr set ProjectID = 'P1'",
       }) {
    Sql(sql);
  }
  // The cost sheet limits the amount but does not set the price. The picker shows 90.00, yet the
  // line is priced at the item's 100, so one unit nets 110.00. The budget is 4 x 90 = 360; four
  // units net 400 + 40 = 440, which exceeds it, and the focus stays on the quantity.
  EXPECT_EQ(Play(R"(window "Record Will Be Added"
  press ?CallLookup
window "Select Item for Project = P1"
  expect ?List rows 1
  expect ?List row 1 "SRV1" "Cleaning" "4.00" "JOB" "IDR" "90.00"
  press ?Select
window "Record Will Be Added"
  expect ?RPT4:ITEMID "SRV1"
  expect ?RPT4:DESCRIPTION "Cleaning"
  set ?RPT4:LOCATIONID "L1"
  expect ?RPT4:NETAMT "110.00"
  set ?RPT4:QT "4"
  message "Warning" "Net Amount cannot exceed budget.|Outstanding budget value = IDR 360"
  expect ?RPT4:QT focused
  press ?Cancel
)",
                 runtime::kInsertRecord),
            Strings{});
}

// The project's item picker shows the budget's unit price only to a login with the
// UnitPrice right: without it the sixth column, "Unit Price", has no width.
TEST_P(PurchaseLineFormTest, TheProjectItemPickerHidesTheUnitPriceWithoutItsRight) {
  Sql("insert into DBA.PXProjects (ProjectID, Use_Budget, Ccy_BudgetRemain) values ('P1', 2, "
      "'IDR')");
  Sql("insert into DBA.PRProjectItemCS (ProjectID, LineNo, ItemID, Description, Purchase_Unit, "
      "QT, Unit_Price) values ('P1', 1, 'SRV1', 'Cleaning', 'JOB', 4, 90)");
  struct Case {
    const char* login;
    core::LONG mask;
    const char* width;
  } const cases[] = {{"PRICED", 0x1 | 0x2, "72"}, {"UNPRICED", 0x1, "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.login);
    AddLogin(c.login, 1);
    Grant("SelectItemServiceUseProject_ap", c.login, c.mask);
    ActAs(c.login);
    std::string script = "window \"Select Item for Project = P1\"\n"
                         "  expect ?List header 6 \"Unit Price\"\n"
                         "  expect ?List row 1 \"SRV1\"\n"
                         "  expect ?List width 6 " + std::string(c.width) + "\n"
                         "  press ?Close\n";
    // The picker takes arguments, so it is wrapped in a lambda and played directly, without going
    // through the line form.
    Player player(script);
    EXPECT_EQ(player.Play([] { torva::SelectItemServiceUseProject_ap("P1", 2); },
                          runtime::kSelectRecord),
              Strings{});
  }
}

// Each order after PO1 differs from it in one field, so a wrong row in the list points at the
// condition that failed. PO7 marks the edge of the date test: an order of the invoice's own day is
// still offered.
TEST_P(PurchaseLineFormTest, AnAdvanceLineChoosesAmongTheOrdersThatFitTheInvoice) {
  Sql("update DBA.RPTransHdr set SuppID = 'S1', TrDate = '2026-03-10'");
  struct Order {
    const char *number, *date, *entity, *supplier, *currency, *project;
  } const orders[] = {
      {"PO1", "2026-03-01", "E1", "S1", "IDR", ""},   // offered
      {"PO2", "2026-03-11", "E1", "S1", "IDR", ""},   // after the invoice
      {"PO3", "2026-03-01", "E2", "S1", "IDR", ""},   // another entity
      {"PO4", "2026-03-01", "E1", "S2", "IDR", ""},   // another supplier
      {"PO5", "2026-03-01", "E1", "S1", "USD", ""},   // another currency
      {"PO6", "2026-03-01", "E1", "S1", "IDR", "P1"}, // another project
      {"PO7", "2026-03-10", "E1", "S1", "IDR", ""},   // the invoice's day
  };
  int sys = 20;
  for (const Order& o : orders) {
    std::string key = std::to_string(++sys);
    Sql(std::string("insert into DBA.PSTransHdr (SiteID, Sys, TrNo, TrDate, TransCode, EntityID, "
                    "SuppID, CurrencyID, ProjectID, Void_) values ('JKT', ") + key + ", '" +
        o.number + "', '" + o.date + "', 51, '" + o.entity + "', '" + o.supplier + "', '" +
        o.currency + "', '" + o.project + "', 0)");
    // Each order gets the same line, so the header fields alone decide which orders appear.
    Sql("insert into DBA.PSTransDtl (SiteID, Sys, LineNo, Taxable) values ('JKT', " + key +
        ", 1, 500)");
  }
  // The picker has no parameters and takes the invoice from the RPT buffer. The fetch must come
  // after the update above, or the buffer would lack the supplier and date that the orders are
  // compared with.
  quarn::RPT().SiteID = "JKT";
  quarn::RPT().Sys = 7;
  ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").Fetch("RPT:PK"), classlib::kNoError);
  Player player(R"(window "Select Order No"
  expect ?List rows 2
  expect ?List row 1 "01-03-2026" "PO1"
  expect ?List row 2 "10-03-2026" "PO7"
  choose ?List 2
  press ?Select
)");
  EXPECT_EQ(player.Play(&torva::SelectOrderToAdvance, runtime::kSelectRecord), Strings{});
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCompleted);
  // The chosen order is handed back in the vOTA buffer, and the global response tells the caller
  // that there was a choice.
  EXPECT_EQ(quarn::vOTA().TrNo.Clipped(), "PO7");
}

// The unit drop list offers the units of the line's item's unit set only; an item under
// quantity control at a location that fixes quantities keeps its quantity and unit.
TEST_P(PurchaseLineFormTest, TheUnitsAreTheItemsUnitSetsAndAControlledQuantityIsFixed) {
  for (const char* sql : {
           "insert into DBA.INUnitSetDtl (UnitSetID, UnitID, Factor) values ('JOB', 'HR', 8)",
           "insert into DBA.INUnitSetDtl (UnitSetID, UnitID, Factor) values ('BOX', 'PCS', 1)",
           "insert into DBA.INUnitSetDtl (UnitSetID, UnitID, Factor) values ('BOX', 'BOX', 12)",
           "insert into DBA.INUnitSetDtl (UnitSetID, UnitID, Factor) values ('BOX', 'CTN', 48)",
       }) {
    Sql(sql);
  }
  StoredLine();
  EXPECT_EQ(Play(R"(window "Record Will Be Changed"
  expect ?RPT4:UNITID rows 2
  expect ?RPT4:UNITID row 1 "HR"
  expect ?RPT4:UNITID row 2 "JOB"
  expect ?RPT4:QT editable
  expect ?RPT4:UNITID enabled
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
  Sql("update DBA.INItem set QtyControl = 2 where ItemID = 'SRV1'");
  Sql("update DBA.INLocation set QtyControl = 1 where LocationID = 'L1'");
  EXPECT_EQ(Play(R"(window "Record Will Be Changed"
  expect ?RPT4:QT readonly
  expect ?RPT4:UNITID disabled
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
  // A new line of such an item at such a location takes no quantity of its own.
  Sql("delete from DBA.RPTransDtl");
  Sql("update DBA.RPTransHdr set TaxCalc = 'E'");
  // The location is entered before the item here, so the lock has to be applied when the item
  // completes the pair.
  EXPECT_EQ(Play(R"(window "Record Will Be Added"
  set ?RPT4:LOCATIONID "L1"
  set ?RPT4:ITEMID "SRV1"
  expect ?RPT4:QT readonly
  expect ?RPT4:UNITID disabled
  press ?Cancel
)",
                 runtime::kInsertRecord),
            Strings{});
}

// A shipping-cost item's cost is allocated to an approved receiving of a supplier; OK
// wants the supplier, the receiving and, by "Specific Line", a normal line of it.
TEST_P(PurchaseLineFormTest, AShippingCostLineIsAllocatedToALineOfAReceiving) {
  for (const char* sql : {
           "insert into DBA.INGLGroup (ID, X) values ('FRT', 4)",
           "insert into DBA.INItem (ItemID, Description, ItemType, Blocked, UnitSetID, UnitID, "
           "PurchaseUnit, PurchasePrice, PurchaseCcy, GL_GroupID, Tax_GroupID) values ('FRT1', "
           "'Freight', 3, 0, 'JOB', 'JOB', 'JOB', 50, 'IDR', 'FRT', 'G1')",
           "insert into DBA.INItemBalance (ItemID, LocationID, PeriodID, BeginQty, QtyIn, "
           "QtyOut) values ('FRT1', 'L1', 3, 5, 0, 0)",
           "insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values "
           "('ShippingCostofPurchase', 'G', 'G', '1')",
           "insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values "
           "('ShippingCostMtd', 'G', 'G', '5')",
           "insert into DBA.APSupplier (SuppID, SuppName, BlockReceive_) values ('S1', "
           "'Sea Freight Ltd', 0)",
           "insert into DBA.APSupplier (SuppID, SuppName, BlockReceive_) values ('S9', "
           "'Blocked Ltd', 1)",
           "insert into DBA.INTransHdr (SiteID, Sys, TrNo, Transcode, Approved, SuppID, "
           "EntityID) values ('JKT', 1, 'RCV1', 1, 1, 'S1', 'E1')",
           "insert into DBA.INTransHdr (SiteID, Sys, TrNo, Transcode, Approved, SuppID, "
           "EntityID) values ('JKT', 2, 'RCV2', 1, 0, 'S1', 'E1')",
           "insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, LineType) values ('JKT', 1, "
           "1, 'SRV1', 'N')",
           "insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, LineType) values ('JKT', 1, "
           "2, 'SRV1', 'T')",
       }) {
    Sql(sql);
  }
  EXPECT_EQ(Play(R"(window "Record Will Be Added"
  expect ?COSTALLOCATIONTAB hidden
  set ?RPT4:ITEMID "SRV1"
  expect ?COSTALLOCATIONTAB hidden
  set ?RPT4:ITEMID "FRT1"
  expect ?COSTALLOCATIONTAB visible
  expect ?RPT4:ALLOCATEBASEDON "Specific Line"
  expect ?GROUPALLOCLINE visible
  set ?RPT4:LOCATIONID "L1"
  press ?OK
  expect ?RPT4:ALLOCATESUPPID focused
  set ?RPT4:ALLOCATESUPPID "S9"
  expect ?RPT4:ALLOCATESUPPID ""
  set ?RPT4:ALLOCATESUPPID "S1"
  expect ?LOC:ALLOCSUPPNAME "Sea Freight Ltd"
  press ?OK
  expect ?RPT4:ALLOCATETRNO focused
  set ?RPT4:ALLOCATETRNO "RCV2"
  expect ?RPT4:ALLOCATETRNO ""
  set ?RPT4:ALLOCATETRNO "RCV1"
  press ?OK
  expect ?RPT4:ALLOCATELINENO focused
  set ?RPT4:ALLOCATELINENO "2"
  message "Warning" "Not existing line no or not a normal item"
  expect ?RPT4:ALLOCATELINENO "0"
  set ?RPT4:ALLOCATELINENO "1"
  press ?OK
)",
                 runtime::kInsertRecord),
            Strings{});
  // The basis is stored as a number: "Specific Line" is 5, the same value as the configured
  // default.
  EXPECT_EQ(Rows("select ItemID, ALLOCATESUPPID, ALLOCATETRNO, ALLOCATEBASEDON, ALLOCATELINENO "
                 "from DBA.RPTransDtl"),
            "FRT1|S1|RCV1|5|1");
  // Another basis names no line; another item keeps no allocation.
  quarn::RPT4().SiteID = "JKT";
  quarn::RPT4().Sys = 7;
  quarn::RPT4().LineNo = 1;
  ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSDTL").Fetch("RPT4:RPTransDtl"),
            classlib::kNoError);
  // With the setting turned off, a line that already has an allocation must still show it and let
  // its basis be changed, so the run below can open the tab.
  Sql("update DBA.PXConfig set Value = '0' where Name = 'ShippingCostofPurchase'");
  EXPECT_EQ(Play(R"(window "Record Will Be Changed"
  expect ?RPT4:ALLOCATESUPPID "S1"
  expect ?LOC:ALLOCSUPPNAME "Sea Freight Ltd"
  tab ?COSTALLOCATIONTAB
  set ?RPT4:ALLOCATEBASEDON "Value"
  expect ?GROUPALLOCLINE hidden
  press ?OK
)",
                 runtime::kChangeRecord),
            Strings{});
  // "Value" is stored as 2. The supplier and receiving stay, but the line number goes back to 0
  // because it has a meaning under "Specific Line" only.
  EXPECT_EQ(Rows("select ALLOCATESUPPID, ALLOCATETRNO, ALLOCATEBASEDON, ALLOCATELINENO from "
                 "DBA.RPTransDtl"),
            "S1|RCV1|2|0");
}

// On an invoice without tax an advance item that its tax group taxes is refused; an
// advance item with a price shows the "Use Order" check, and a checked one needs its order.
TEST_P(PurchaseLineFormTest, AnAdvanceItemIsRefusedOnAnUntaxedInvoiceAndNeedsItsOrder) {
  for (const char* sql : {
           "insert into DBA.INGLGroup (ID, X) values ('ADV', 1)",
           "insert into DBA.INItem (ItemID, Description, ItemType, Blocked, UnitSetID, UnitID, "
           "PurchaseUnit, PurchasePrice, PurchaseCcy, GL_GroupID, Tax_GroupID) values ('ADV1', "
           "'Down payment', 3, 0, 'JOB', 'JOB', 'JOB', 1000, 'IDR', 'ADV', 'G1')",
           "insert into DBA.INItemBalance (ItemID, LocationID, PeriodID, BeginQty, QtyIn, "
           "QtyOut) values ('ADV1', 'L1', 3, 5, 0, 0)",
           "update DBA.RPTransHdr set TaxCalc = 'N'",
       }) {
    Sql(sql);
  }
  EXPECT_EQ(Play(R"(window "Record Will Be Added"
  set ?RPT4:ITEMID "SRV1"
  set ?RPT4:ITEMID "ADV1"
  message "Warning" "Cannot choose advance item that have tax rate in no tax calculation transaction."
  expect ?RPT4:ITEMID "SRV1"
  expect ?USEORDER2ADV_ hidden
  press ?Cancel
)",
                 runtime::kInsertRecord),
            Strings{});
  Sql("update DBA.RPTransHdr set TaxCalc = 'E'");
  // On a taxed invoice the same item is accepted and the order check is already on. OK then stops
  // at the order number; switching the check off hides the order fields and lets the line be saved
  // without one.
  EXPECT_EQ(Play(R"(window "Record Will Be Added"
  set ?RPT4:ITEMID "ADV1"
  set ?RPT4:LOCATIONID "L1"
  expect ?USEORDER2ADV_ visible
  expect ?USEORDER2ADV_ "on"
  expect ?ORDER2ADV:GROUP visible
  press ?OK
  expect ?RPT4:ORDERNO:2 focused
  set ?USEORDER2ADV_ off
  expect ?ORDER2ADV:GROUP hidden
  press ?OK
)",
                 runtime::kInsertRecord),
            Strings{});
  // The order number is empty, and the net is 1000 + 100 tax = 1100.
  EXPECT_EQ(Rows("select ItemID, OrderNo, NetAmt from DBA.RPTransDtl"), "ADV1||1100");
}

// The dialog is the way to a price below the item's, which the price field on the form refuses.
// Here 2 x 80 = 160, plus 16 tax, gives 176.
TEST_P(PurchaseLineFormTest, TheChangePriceDialogLowersThePriceBelowTheOrdersAndTheChangeIsLogged) {
  Sql("insert into DBA.PSTransHdr (SiteID, Sys, TrNo, TransCode) values ('JKT', 20, 'PO1', 51)");
  Sql("insert into DBA.PSTransDtl (SiteID, Sys, LineNo, ItemID, UnitPrice, DISCPCT_, DiscPct) "
      "values ('JKT', 20, 1, 'SRV1', 100, 1, 5)");
  StoredLine("PO1", 1);
  // The BASE fields show the order's terms and the RPT4 fields the line's own. The order's 5% is
  // there for comparison: the line's percentage field stays disabled, and the saved amount of 160
  // has no discount taken off.
  EXPECT_EQ(Play(R"(window "Record Will Be Changed"
  press ?CHPRICE
window "Change Price"
  expect ?BASE:PRICE "100.00"
  expect ?BASE:PCT_ "on"
  expect ?BASE:PCT1 "5.00"
  expect ?RPT4:UNITPRICE "100.00"
  expect ?RPT4:DISCAMT enabled
  expect ?RPT4:DISCPCT disabled
  set ?RPT4:UNITPRICE "80"
  press ?EXIT
window "Record Will Be Changed"
  expect ?RPT4:UNITPRICE "80.00"
  expect ?RPT4:NETAMT "176.00"
  press ?OK
)",
                 runtime::kChangeRecord, 1),
            Strings{});
  EXPECT_EQ(Lines(), "1|SRV1|N|2|80|160|160|16|176");
  EXPECT_EQ(Rows("select EventStr from DBA.PXExceptionLog"),
            "User ANN changes RPTransDtl (No=PI-001 ItemID=SRV1) UnitPrice:100 to 80");
}

// The budget is compared with the net including tax. The cost sheet allows 2 x 100 = 200, so 2 x
// 120 + 24 = 264 is refused and 2 x 80 + 16 = 176 passes. The line's own stored net of 220 is not
// counted as spent, or nothing would be left.
TEST_P(PurchaseLineFormTest, TheChangePriceDialogKeepsTheLineWithinTheProjectsBudget) {
  Sql("insert into DBA.PXProjects (ProjectID, Use_Budget, Ccy_BudgetRemain) values ('P1', 2, "
      "'IDR')");
  Sql("insert into DBA.PRProjectItemCS (ProjectID, LineNo, ItemID, QT, Unit_Price) values ('P1', "
      "1, 'SRV1', 2, 100)");
  Sql("update DBA.RPTransHdr set ProjectID = 'P1'");
  StoredLine("", 0, "P1");
  // 200 left: a net of 264 keeps the dialog open; 176 closes it.
  EXPECT_EQ(Play(R"(window "Record Will Be Changed"
  press ?CHPRICE
window "Change Price"
  set ?RPT4:UNITPRICE "120"
  press ?EXIT
  message "Warning" "Net Amount cannot exceed budget.|Outstanding budget value = IDR 200"
  expect ?RPT4:UNITPRICE focused
  set ?RPT4:UNITPRICE "80"
  press ?EXIT
window "Record Will Be Changed"
  expect ?RPT4:NETAMT "176.00"
  press ?OK
)",
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Lines(), "1|SRV1|N|2|80|160|160|16|176");

  // Another invoice's line of the project leaves less than nothing: the price becomes 0.
  Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, TaxCalc, CurrencyID, Void_) "
      "values ('JKT', 8, 'PI-002', 1, 'E', 'IDR', 0)");
  // This line uses 300 of the 200, leaving -100. The figure again leaves out the edited line's own
  // 176; counting it would give -276.
  Sql("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, ItemID, ProjectID, NetAmt) values ('JKT', "
      "8, 1, 'SRV1', 'P1', 300)");
  quarn::RPT4().Sys = 7;
  quarn::RPT4().LineNo = 1;
  classlib::FileManager::ForFile("RPTRANSDTL").Fetch("RPT4:RPTransDtl");
  // No price could fit a negative budget, so the dialog does not hold the user as it did above:
  // after the warning it closes with the price at 0. The cancel then keeps the stored 80.
  EXPECT_EQ(Play(R"(window "Record Will Be Changed"
  press ?CHPRICE
window "Change Price"
  press ?EXIT
  message "Warning" "Net Amount cannot exceed budget.|Outstanding budget value = IDR -100"
window "Record Will Be Changed"
  expect ?RPT4:UNITPRICE "0.00"
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Lines(), "1|SRV1|N|2|80|160|160|16|176");
}

// The site passed in does not narrow the list, since the receiving of SBY is offered to a call for
// JKT. The entity and supplier are passed padded with blanks and must still match the stored rows.
TEST_P(PurchaseLineFormTest, TheReceivingLookupOffersTheSuppliersApprovedReceivingsOfTheEntity) {
  struct Receiving {
    const char *site, *number, *entity, *supplier;
    int kind, approved;
  } const receivings[] = {
      {"JKT", "RCV1", "E1", "S1", 1, 1},  // offered
      {"SBY", "RCV2", "E1", "S1", 1, 1},  // another site: offered
      {"JKT", "RCV3", "E1", "S1", 1, 0},  // not approved
      {"JKT", "RCV4", "E1", "S1", 2, 1},  // a return
      {"JKT", "RCV5", "E2", "S1", 1, 1},  // another entity
      {"JKT", "RCV6", "E1", "S2", 1, 1},  // another supplier
  };
  int sys = 0;
  for (const Receiving& r : receivings) {
    Sql(std::string("insert into DBA.INTransHdr (SiteID, Sys, TrNo, TrDate, PeriodID, EntityID, "
                    "SuppID, Transcode, Approved) values ('") + r.site + "', " +
        std::to_string(++sys) + ", '" + r.number + "', '2026-03-05', 3, '" + r.entity + "', '" +
        r.supplier + "', " + std::to_string(r.kind) + ", " + std::to_string(r.approved) + ")");
  }
  // The same script is played twice and differs in its last button alone. A row is chosen in both
  // runs, so the response depends on the button and not on the highlighted row.
  for (const char* answer : {"Select", "Exit"}) {
    SCOPED_TRACE(answer);
    // The buffer is emptied before each run, so a receiving found in it afterwards was put there
    // by that run.
    quarn::INT4() = {};
    Player player(std::string(R"(window "Select IN Receiving"
  expect ?List rows 2
  expect ?List row 1 "RCV1" "05-03-2026" "3" "E1"
  expect ?List row 2 "RCV2"
  choose ?List 2
  press ?)") + (std::string(answer) == "Select" ? "Select" : "Close") + "\n");
    EXPECT_EQ(player.Play([] { torva::SelectINReceiving("JKT", "E1  ", "S1  "); },
                          runtime::kSelectRecord),
              Strings{});
    bool chosen = std::string(answer) == "Select";
    EXPECT_EQ(runtime::GlobalResponse(),
              chosen ? runtime::kRequestCompleted : runtime::kRequestCancelled);
    if (chosen) {
      EXPECT_EQ(quarn::INT4().TrNo.Clipped(), "RCV2");
    }
  }
}

// A name in the setup is not enough to show a field: "Unused" and "Hours" have names but no
// purchase invoice row, and the groups for fields 3, 4 and the numeric values stay hidden.
// Dtl3Name with DT3 goes with STRING2, as the next test confirms with that pair alone.
TEST_P(PurchaseLineFormTest, TheExtraFieldsOfALineTakeOnlyUsableValuesOfTheirLists) {
  for (const char* sql : {
           "insert into DBA.PXSetup (ID, Dtl1Name, Dtl3Name, Dtl4Name, Dtl2Name, DtlLookup1, "
           "DtlLookup2) values (1, 'Cost code', 'Note', 'Unused', 'Hours', 1, 0)",
           "insert into DBA.PXDetailTransaction (ID, Transcode) values ('DT1', 'Purchase Invoice')",
           "insert into DBA.PXDetailTransaction (ID, Transcode) values ('DT3', 'Purchase Invoice')",
           "insert into DBA.PXDetailTransaction (ID, Transcode) values ('DT4', 'Sales Invoice')",
           "insert into DBA.PXDetail1 (ID, Description, Blocked) values ('C1', 'Cleaning cost', 0)",
           "insert into DBA.PXDetail1 (ID, Description, Blocked) values ('C2', 'Old code', 1)",
       }) {
    Sql(sql);
  }
  StoredLine();
  // DtlLookup1 is on, so STRING1 has a lookup button and takes values from PXDetail1: the blocked
  // C2 is emptied, and C1 brings up its description. DtlLookup2 is off, so STRING2 has no button
  // and takes free text.
  Player player(R"(window "Record Will Be Changed"
  expect ?PXS:DTL1NAME "Cost code"
  expect ?CallLookup visible
  expect ?CallLookup:2 hidden
  expect ?GROUPFIELD3 hidden
  expect ?GROUPFIELD4 hidden
  expect ?GROUPNUMERIC hidden
  set ?RPT4:STRING1 "C2"
  expect ?RPT4:STRING1 ""
  set ?RPT4:STRING1 "C1"
  expect ?PXD1:DESCRIPTION "Cleaning cost"
  set ?RPT4:STRING2 "free text"
  press ?OK
)");
  EXPECT_EQ(player.Play(&torva::Edit_EF2, runtime::kChangeRecord), Strings{});
  EXPECT_EQ(Rows("select STRING1, STRING2 from DBA.RPTransDtl"), "C1|free text");
}

// The extra fields are saved by their own window. The line form's OK is disabled and it is left
// with Cancel, yet "checked" is stored while the net stays at 220. Both windows have the same
// title, so the three "window" lines stand for the line form, the extra fields and the line form
// again.
TEST_P(PurchaseLineFormTest, TheExtraFieldsOfAnApprovedInvoicesLineStayEditable) {
  Sql("insert into DBA.PXSetup (ID, Dtl3Name) values (1, 'Note')");
  Sql("insert into DBA.PXDetailTransaction (ID, Transcode) values ('DT3', 'Purchase Invoice')");
  StoredLine();
  Sql("update DBA.RPTrHdrApproval set Approved = 1");
  EXPECT_EQ(Play(R"(window "Record Will Be Changed"
  expect ?OK disabled
  tab ?TAB4
  expect ?EDITEF enabled
  press ?EDITEF
window "Record Will Be Changed"
  set ?RPT4:STRING2 "checked"
  press ?OK
window "Record Will Be Changed"
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select STRING2, NetAmt from DBA.RPTransDtl"), "checked|220");
}

// Bit 13 takes something away where other bits give it: CLERK1 has it and loses the field, CLERK2
// has only 0x1 and sees it. CHIEF has the same mask as CLERK1, but level 3 overrides the
// restriction.
TEST_P(PurchaseLineFormTest, RestrictRoundingHidesTheRoundingFromAllButASupervisor) {
  struct Case {
    const char* login;
    int level;
    core::LONG mask;
    const char* rounding;
  } const cases[] = {
      {"CLERK1", 1, 0x1 | (1 << 13), "hidden"},
      {"CLERK2", 1, 0x1, "visible"},
      {"CHIEF", 3, 0x1 | (1 << 13), "visible"},
  };
  // The line is stored once, before the first change of login. Each run ends with Cancel, so all
  // three logins open the same unchanged line.
  StoredLine();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.login);
    AddLogin(c.login, c.level);
    Grant("fAPPurchaseDtl", c.login, c.mask);
    ActAs(c.login);
    EXPECT_EQ(Play(std::string("window \"Record Will Be Changed\"\n  expect ?RPT4:ROUNDING ") +
                       c.rounding + "\n  press ?Cancel\n",
                   runtime::kChangeRecord),
              Strings{});
  }
}

// A TEST_P body runs only for the parameters that an instantiation supplies. This line gives them
// to the whole suite, so a test added above needs no registration of its own.
TORVA_FOR_EACH_ENGINE(PurchaseLineFormTest);

}  // namespace
