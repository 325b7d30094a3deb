/*
 * Fills a fresh database with the rows the supplier windows read and points the global login
 * context at them. SetUp runs the hierarchy fixture first and adds the entities, currencies and
 * period only once that one is ready. The helpers then insert rows through Sql, so a test calls
 * them after SetUp. LoadSupplier goes the other way: it reads a stored supplier into the shared
 * APS4 buffer, where a window started afterwards finds it.
 */
#include "tests/torva/SupplierTest.h"

#include "platform/classlib/FileErrors.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/AP.h"

namespace suppliertest {
namespace {

// The result carries its own quotes, so callers append it bare; a name such as O'Neil would
// otherwise end its literal early.
std::string Quoted(const std::string& text) {
  return core::SqlString(text);
}

}  // namespace

void SupplierTest::SetUp() {
  HierarchyTest::SetUp();
  // A return inside the base SetUp does not end this one, so readiness has to be asked again
  // before any insert.
  if (!Ready()) return;
  // ENT1 and 5 must match the PXEntity and PXPeriod rows inserted below.
  quarn::GLO_CurrentSiteID() = "HQ";
  quarn::GLO_CurrentEntityID() = "ENT1";
  quarn::GLO_CurrentPeriod() = 5;
  for (const char* sql : {
           "insert into DBA.PXEntity (EntityID, Description) values ('ENT1', 'Head office')",
           "insert into DBA.PXEntity (EntityID, Description) values ('ENT2', 'Branch')",
           "insert into DBA.PXCurrency (CurrencyID, Description) values ('IDR', 'Rupiah')",
           "insert into DBA.PXCurrency (CurrencyID, Description) values ('USD', 'US Dollar')",
           "insert into DBA.PXPeriod (PeriodID, Description, Year, Month) values (5, 'May', 2024, "
           "5)",
       }) {
    Sql(sql);
  }
}

void SupplierTest::AddAccount(long coaid, const std::string& code, const std::string& entity,
                              int systemKind, bool blocked) {
  Sql("insert into DBA.GLCOA (COAID, Code, EntityID, Blocked, LongDesc, SystemAcc_) values (" +
      std::to_string(coaid) + ", " + Quoted(code) + ", " + Quoted(entity) + ", " +
      (blocked ? "1" : "0") + ", " + Quoted("Account " + code + " of " + entity) + ", " +
      std::to_string(systemKind) + ")");
}

void SupplierTest::AddGLGroup(const std::string& id, const std::string& description) {
  Sql("insert into DBA.APGLGroup (ID, Description) values (" + Quoted(id) + ", " +
      Quoted(description) + ")");
}

void SupplierTest::AddGLGroupsOfTwoEntities() {
  AddGLGroup("LOCAL", "Local suppliers");
  AddGLGroup("IMPORT", "Importers");
  Sql("insert into DBA.APGLGroupDtl (ID, EntityID) values ('LOCAL', 'ENT1')");
  Sql("insert into DBA.APGLGroupDtl (ID, EntityID) values ('IMPORT', 'ENT2')");
  Sql("insert into DBA.LoginEntities (LoginID, EntityID) values ('ANN', 'ENT1')");
}

// An unblocked supplier without a parent is stored as its own parent, so AddSupplier("S1", "Sinar
// Jaya") writes ParentID 'S1'. A blocked one without a parent gets an empty ParentID.
void SupplierTest::AddSupplier(const std::string& id, const std::string& name, bool blocked,
                               const std::string& parent, const std::string& glGroup) {
  Sql("insert into DBA.APSupplier (SuppID, SuppName, CurrencyID, BlockAP_, ParentID, GL_GroupID, "
      "TOP_ID, CreditStatus) values (" +
      Quoted(id) + ", " + Quoted(name) + ", 'IDR', " + (blocked ? "1" : "0") + ", " +
      Quoted(parent.empty() && !blocked ? id : parent) + ", " + Quoted(glGroup) + ", '', 1)");
}

void SupplierTest::LoadSupplier(const std::string& id) {
  // Clearing the whole buffer first keeps fields of an earlier supplier out of the lookup by KEY1.
  // A failed ASSERT leaves only this helper; the calling test runs on.
  quarn::APS4() = {};
  quarn::APS4().SuppID = id;
  ASSERT_EQ(classlib::FileManager::ForFile("APSUPPLIER").TryFetch("KEY1"), classlib::kNoError)
      << id;
}

void SupplierTest::Setting(const std::string& key, const std::string& value) {
  Sql("insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values (" + Quoted(key) +
      ", 'G', 'G', " + Quoted(value) + ")");
}

void SupplierTest::EntitySetting(const std::string& entity, const std::string& key,
                                 const std::string& value) {
  Sql("insert into DBA.PXEntConfig (EntityID, Name, Value) values (" + Quoted(entity) + ", " +
      Quoted(key) + ", " + Quoted(value) + ")");
}

}  // namespace suppliertest
