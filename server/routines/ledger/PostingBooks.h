#pragma once
// What posting reads besides the document, for one routine call: the company's settings
// (home currencies, whether journals are kept), its periods, entities, the accounts of
// the suppliers' and items' G/L groups and of the tax types, the chart of accounts, the
// journal types and the batches granted to logins. Each is read once and kept for the
// call, so that a batch of documents reads its masters once. Belongs to the thread of
// its connection.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/core/Result.h"
#include "server/drivers/Connection.h"
#include "server/routines/ledger/LedgerDocument.h"
#include "server/routines/ledger/Money.h"

namespace server {

struct PeriodState {
  long long periodID = 0;
  int apStatus = 0;
  int glStatus = 0;
  bool opening = false;  // BeginningPeriod 1
  long long closingRateID = 0;
};

struct EntityAccounts {
  std::string entityID;
  long long systemErrorAcc = 0;
  std::string batchID;        // the batch of its system journals
  std::string apJournalType;  // the journal type of its AP documents
};

// The row of a supplier's AP G/L group for one entity; every account 0 when the group
// has no row for the entity.
struct SupplierAccounts {
  std::string groupID;
  long long apAcc = 0;
  long long apTempAcc = 0;
  long long apAdvance = 0;
  long long purchaseAcc = 0;
  long long purchaseTempAcc = 0;
  long long purchaseReturnAcc = 0;
  long long purchaseReturnTempAcc = 0;
  long long vat = 0;
  long long apRealized = 0;
  long long apUnrealized = 0;
};

// The purchase accounts of an item G/L group for one entity (0: the supplier's group
// names it).
struct ItemAccounts {
  long long purchaseAcc = 0;
  long long purchaseTempAcc = 0;
  long long purchaseReturnAcc = 0;
  long long purchaseReturnTempAcc = 0;
};

class PostingBooks {
 public:
  static core::Result<std::unique_ptr<PostingBooks>> Open(Connection& connection);

  Connection& Db() { return connection_; }
  Money& Conversions() { return money_; }
  // Whether posting keeps journals: the setting QEV_AP_PostWithoutJurnal is 0.
  bool KeepsJournals() const { return keepsJournals_; }

  core::Result<std::optional<PeriodState>> Period(long long periodID);
  core::Result<std::optional<EntityAccounts>> Entity(const std::string& entityID);
  core::Result<SupplierAccounts> Supplier(const std::string& suppID, const std::string& entityID);
  core::Result<ItemAccounts> ItemGroup(const std::string& groupID, const std::string& entityID);
  // The account a tax type books AP tax on; 0 when the supplier group's VAT account does.
  core::Result<long long> TaxAccount(const std::string& typeID);
  // Whether any tax type has an account of its own; when none has, every line tax goes to
  // the group's VAT account and a document's line taxes need not be read.
  core::Result<bool> AnyTaxAccount();
  // How posting reads a document: its line taxes only when a tax type may need them.
  core::Result<LedgerDocumentRead> DocumentRead(LedgerDocumentRead::Hold hold);
  // Whether the account is one of the entity's in the chart of accounts.
  core::Result<bool> AccountOfEntity(long long coaid, const std::string& entityID);
  // Whether the journal type is an AP system type of ordinary journals (SystemType 'AP',
  // not an unrealised exchange type).
  core::Result<bool> IsAPJournalType(const std::string& journalType);
  // Whether the batch exists, and whether the login (without trailing blanks) may post
  // into it.
  core::Result<bool> BatchExists(const std::string& batchID);
  core::Result<bool> BatchGranted(const std::string& batchID, const std::string& login);

 private:
  PostingBooks(Connection& connection, HomeCurrencies currencies, bool keepsJournals)
      : connection_(connection), money_(connection, std::move(currencies)),
        keepsJournals_(keepsJournals) {}

  Connection& connection_;
  Money money_;
  bool keepsJournals_;
  std::map<long long, std::optional<PeriodState>> periods_;
  std::map<std::string, std::optional<EntityAccounts>> entities_;
  std::map<std::pair<std::string, std::string>, SupplierAccounts> suppliers_;
  std::map<std::pair<std::string, std::string>, ItemAccounts> itemGroups_;
  std::map<std::string, long long> taxAccounts_;
  std::optional<bool> anyTaxAccount_;
  std::map<std::pair<long long, std::string>, bool> accounts_;
  std::map<std::string, bool> journalTypes_;
  std::map<std::string, bool> batches_;
  std::map<std::pair<std::string, std::string>, bool> grants_;
};

}  // namespace server
