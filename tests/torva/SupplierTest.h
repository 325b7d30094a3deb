#pragma once
// The supplier master's tests' fixture: the supplier hierarchy's fixture (a fresh database
// on each engine, the module started, ANN at work as a supervisor, the trees' rows, the
// script player) with the login at work in site HQ, entity ENT1 and period 5, two
// entities and currencies, and helpers that store the ledger accounts, G/L integration
// groups, suppliers and settings the supplier windows read.

#include <gtest/gtest.h>

#include <string>

#include "tests/torva/HierarchyTest.h"

namespace suppliertest {

using hierarchytest::Strings;

class SupplierTest : public hierarchytest::HierarchyTest {
 protected:
  void SetUp() override;

  // A ledger account of the entity; system kind 3 is what an AP G/L group takes.
  void AddAccount(long coaid, const std::string& code, const std::string& entity,
                  int systemKind = 3, bool blocked = false);
  void AddGLGroup(const std::string& id, const std::string& description);
  // Two G/L groups for the limit by the login's entities: LOCAL with accounts for ENT1,
  // IMPORT with accounts for ENT2, and ANN seeing ENT1 only.
  void AddGLGroupsOfTwoEntities();
  // A supplier as the supplier form would have stored it: blocked for AP or not, its own
  // parent unless another is given.
  void AddSupplier(const std::string& id, const std::string& name, bool blocked = false,
                   const std::string& parent = "", const std::string& glGroup = "");
  // The stored supplier in the APSupplier buffer, as a list hands it to a window.
  static void LoadSupplier(const std::string& id);
  // A company setting (GETCONFIG with the scopes "G", "G") and an entity's setting.
  void Setting(const std::string& key, const std::string& value);
  void EntitySetting(const std::string& entity, const std::string& key, const std::string& value);
};

}  // namespace suppliertest
