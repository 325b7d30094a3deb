#pragma once
// The supplier hierarchy's tests' fixture: the module's window fixture (a fresh database
// on each engine, the module started, ANN at work as a supervisor) with the report output
// in the working folder, helpers that store the level names, codes, groups and suppliers
// the windows show, and a play of the scripted driver that keeps the SQL the windows send.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/quarn/records/AP.h"
#include "tests/torva/ModuleWindowTest.h"

namespace hierarchytest {

using Strings = std::vector<std::string>;

class HierarchyTest : public torvatest::ModuleWindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The one row of level names, stored as given (its ID made 1).
  static void StoreNames(quarn::APTableNames names);
  // A code of a segment master ("APGROUPA1"), a group of tree A or B, a supplier in
  // groups of both trees, a cost centre and a cost-centre name.
  void AddCode(const std::string& table, const std::string& id, const std::string& description,
               long ccNo = 0, const std::string& ccID = "");
  void AddGroup(char tree, long number, const std::string& description,
                const std::vector<std::string>& segments = {});
  static void AddSupplier(const std::string& id, long groupA, long groupB);
  void AddCostCentre(long no, const std::string& id, const std::string& description,
                     bool closed = false);
  void AddCostCentreName(long no, const std::string& description);
  // The report file the database names for the report identifier.
  void RegisterReport(const std::string& id, const std::string& file);

  // Plays the script over the procedure; the failures, the play's end included.
  Strings Play(const std::string& script, const std::function<void()>& procedure, int request = 0);
  bool Sent(const std::string& sql) const;
  // The text of the PDF last previewed; empty when pdftotext is missing.
  std::string LastPrintedText() const;

  Strings sent_;
};

}  // namespace hierarchytest
