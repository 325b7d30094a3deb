/*
 * Reads the settings and master rows that posting depends on and remembers the answers for the
 * life of the object. The lookups share one path: look in the map, otherwise query through
 * FirstRow, store the answer and return it. A row that is not there is an answer too and is
 * stored, while a failed read is returned without being stored, so the next call asks again.
 * Nothing stored is refreshed, so a master changed after its first lookup is not noticed; open new
 * books to see it.
 */
#include "server/routines/ledger/PostingBooks.h"

#include <vector>

#include "platform/core/Text.h"
#include "server/routines/ReadConfig.h"
#include "server/routines/SqlText.h"
#include "server/routines/ClippedText.h"

namespace server {
namespace {

// The first row of the query, or none.
core::Result<std::optional<SqlRow>> FirstRow(Connection& db, const SqlText& sql,
                                             std::vector<SqlValue> parameters) {
  using R = core::Result<std::optional<SqlRow>>;
  // The result has two levels: a failure means the query did not run, an empty optional means it
  // ran and found nothing. Callers test both, in that order, before touching the row.
  auto found = db.Query(sql.For(db), parameters);
  if (!found) return R::Failure(found.Error());
  if (found->rows.empty()) return R(std::nullopt);
  return R(std::move(found->rows[0]));
}

}  // namespace

// Both settings are read before the object exists, so all documents posted with the same books
// follow the same mode. Journals are kept only when the setting is 0; any other number switches
// them off.
core::Result<std::unique_ptr<PostingBooks>> PostingBooks::Open(Connection& db) {
  using R = core::Result<std::unique_ptr<PostingBooks>>;
  auto currencies = Money::ReadHomeCurrencies(db);
  if (!currencies) return R::Failure(currencies.Error());
  auto withoutJournal = CompanyNumberSetting(db, "QEV_AP_PostWithoutJurnal", 0);
  if (!withoutJournal) return R::Failure(withoutJournal.Error());
  return R(std::unique_ptr<PostingBooks>(
      new PostingBooks(db, std::move(currencies).Value(), *withoutJournal == 0)));
}

core::Result<std::optional<PeriodState>> PostingBooks::Period(long long periodID) {
  using R = core::Result<std::optional<PeriodState>>;
  // The stored value is itself an optional, so a period known to be missing is told apart from one
  // not asked for yet. PostDocument asks for the document's period and the one before it, and
  // documents of one run often share both.
  if (auto known = periods_.find(periodID); known != periods_.end()) return R(known->second);
  static const SqlText kPeriod(
      "SELECT {AP_Status}, {GL_Status}, {BeginningPeriod}, {ClosingRateID} FROM {PXPeriod} "
      "WHERE {PeriodID} = ?");
  auto row = FirstRow(connection_, kPeriod, {SqlValue::Integer(periodID)});
  if (!row) return R::Failure(row.Error());
  std::optional<PeriodState> period;
  if (*row) {
    const SqlRow& r = **row;
    // The columns are taken by position and must keep the order of the SELECT. Only a
    // BeginningPeriod of exactly 1 makes this an opening period.
    period = PeriodState{periodID, static_cast<int>(r[0].AsInteger()),
                         static_cast<int>(r[1].AsInteger()), r[2].AsInteger() == 1,
                         r[3].AsInteger()};
  }
  periods_[periodID] = period;
  return R(period);
}

core::Result<std::optional<EntityAccounts>> PostingBooks::Entity(const std::string& entityID) {
  using R = core::Result<std::optional<EntityAccounts>>;
  if (auto known = entities_.find(entityID); known != entities_.end()) return R(known->second);
  static const SqlText kEntity(
      "SELECT {SystemErrorAcc}, {BatchID}, {AP_JournalType} FROM {PXEntity} WHERE {EntityID} = ?");
  auto row = FirstRow(connection_, kEntity, {SqlValue::Text(entityID)});
  if (!row) return R::Failure(row.Error());
  std::optional<EntityAccounts> entity;
  if (*row) {
    const SqlRow& r = **row;
    entity = EntityAccounts{entityID, r[0].AsInteger(), ClippedText(r[1]), ClippedText(r[2])};
  }
  // A missing entity is stored as an empty optional, and it is left to the caller to decide what
  // that means.
  entities_[entityID] = entity;
  return R(entity);
}

core::Result<SupplierAccounts> PostingBooks::Supplier(const std::string& suppID,
                                                      const std::string& entityID) {
  using R = core::Result<SupplierAccounts>;
  // The entity is part of the key because a supplier group has its own row of accounts for each
  // entity: the same supplier asked for under two entities takes two reads and may give different
  // accounts.
  auto key = std::make_pair(suppID, entityID);
  if (auto known = suppliers_.find(key); known != suppliers_.end()) return R(known->second);
  // The supplier's group and the group's row for the entity in one read; a supplier
  // that is not there has the group '' as its own empty group would.
  static const SqlText kAccounts(
      "SELECT s.gid, g.{AP_Acc}, g.{AP_TempAcc}, g.{AP_Advance}, g.{Purchase_Acc}, "
      "g.{Purchase_TempAcc}, g.{PurchaseReturn_Acc}, g.{PurchaseReturn_TempAcc}, g.{VAT}, "
      "g.{AP_Realized}, g.{AP_Unrealized} FROM (SELECT coalesce((SELECT {GL_GroupID} FROM "
      "{APSupplier} WHERE {SuppID} = ?), '') AS gid) s LEFT JOIN {APGLGroupDtl} g ON "
      "g.{ID} = s.gid AND g.{EntityID} = ?");
  SupplierAccounts accounts;
  auto row = FirstRow(connection_, kAccounts, {SqlValue::Text(suppID), SqlValue::Text(entityID)});
  if (!row) return R::Failure(row.Error());
  // The inner select yields one row whatever it finds, and the left join keeps that row. The group
  // is therefore filled in even when it has no accounts for the entity; the account columns are
  // then null.
  if (*row) {
    const SqlRow& r = **row;
    // Read by position: a column added to the SELECT anywhere but at the end shifts every index
    // after it.
    accounts.groupID = ClippedText(r[0]);
    accounts.apAcc = r[1].AsInteger();
    accounts.apTempAcc = r[2].AsInteger();
    accounts.apAdvance = r[3].AsInteger();
    accounts.purchaseAcc = r[4].AsInteger();
    accounts.purchaseTempAcc = r[5].AsInteger();
    accounts.purchaseReturnAcc = r[6].AsInteger();
    accounts.purchaseReturnTempAcc = r[7].AsInteger();
    accounts.vat = r[8].AsInteger();
    accounts.apRealized = r[9].AsInteger();
    accounts.apUnrealized = r[10].AsInteger();
  }
  suppliers_[key] = accounts;
  return R(accounts);
}

core::Result<ItemAccounts> PostingBooks::ItemGroup(const std::string& groupID,
                                                   const std::string& entityID) {
  using R = core::Result<ItemAccounts>;
  auto key = std::make_pair(groupID, entityID);
  if (auto known = itemGroups_.find(key); known != itemGroups_.end()) return R(known->second);
  static const SqlText kAccounts(
      "SELECT {PurchaseAcc}, {PurchaseTempAcc}, {PurchaseReturnAcc}, {PurchaseReturnTempAcc} "
      "FROM {INGLGroupDtl} WHERE {ID} = ? AND {EntityID} = ?");
  ItemAccounts accounts;
  auto row = FirstRow(connection_, kAccounts, {SqlValue::Text(groupID), SqlValue::Text(entityID)});
  if (!row) return R::Failure(row.Error());
  // A group without a row for the entity is not a failure: the accounts are returned as
  // constructed, and that answer is stored.
  if (*row) {
    const SqlRow& r = **row;
    // Filled in member order, so the SELECT and the fields of ItemAccounts must list the accounts
    // in the same sequence.
    accounts = {r[0].AsInteger(), r[1].AsInteger(), r[2].AsInteger(), r[3].AsInteger()};
  }
  itemGroups_[key] = accounts;
  return R(accounts);
}

core::Result<long long> PostingBooks::TaxAccount(const std::string& typeID) {
  using R = core::Result<long long>;
  if (auto known = taxAccounts_.find(typeID); known != taxAccounts_.end()) return R(known->second);
  static const SqlText kAccount("SELECT {APTaxAcc} FROM {PXTaxType} WHERE {TypeID} = ?");
  auto row = FirstRow(connection_, kAccount, {SqlValue::Text(typeID)});
  if (!row) return R::Failure(row.Error());
  // An unknown tax type gives 0, the same value AnyTaxAccount treats as no account.
  long long account = *row ? (**row)[0].AsInteger() : 0;
  taxAccounts_[typeID] = account;
  return R(account);
}

core::Result<bool> PostingBooks::AnyTaxAccount() {
  using R = core::Result<bool>;
  // The member is an optional, so a remembered "no" differs from a question not yet asked, and a
  // company without tax accounts is still queried only once.
  if (anyTaxAccount_) return R(*anyTaxAccount_);
  static const SqlText kAny("SELECT 1 FROM {PXTaxType} WHERE {APTaxAcc} <> 0 LIMIT 1");
  auto row = FirstRow(connection_, kAny, {});
  if (!row) return R::Failure(row.Error());
  anyTaxAccount_ = row->has_value();
  return R(*anyTaxAccount_);
}

// Joins the caller's choice of hold with the stored tax answer, so that reading many documents
// costs one query on the tax types. PostEach calls it once and uses the result for its whole run.
core::Result<LedgerDocumentRead> PostingBooks::DocumentRead(LedgerDocumentRead::Hold hold) {
  using R = core::Result<LedgerDocumentRead>;
  auto taxes = AnyTaxAccount();
  if (!taxes) return R::Failure(taxes.Error());
  return R(LedgerDocumentRead{hold, *taxes});
}

core::Result<bool> PostingBooks::AccountOfEntity(long long coaid, const std::string& entityID) {
  using R = core::Result<bool>;
  // Account 0 stands for no account, so it belongs to no entity and needs no query.
  if (coaid == 0) return R(false);
  auto key = std::make_pair(coaid, entityID);
  if (auto known = accounts_.find(key); known != accounts_.end()) return R(known->second);
  static const SqlText kAccount("SELECT {EntityID} FROM {GLCOA} WHERE {COAID} = ?");
  auto row = FirstRow(connection_, kAccount, {SqlValue::Integer(coaid)});
  if (!row) return R::Failure(row.Error());
  // An unknown account and an account of another entity both give false. If account 4100 belongs
  // to entity A, the answer for A is true and the one for B is false, each stored under its own
  // key.
  bool ours = *row && core::TextEqual(ClippedText((**row)[0]), entityID);
  accounts_[key] = ours;
  return R(ours);
}

core::Result<bool> PostingBooks::IsAPJournalType(const std::string& journalType) {
  using R = core::Result<bool>;
  // An empty type is refused without a query, which covers entities that have no AP journal type.
  if (journalType.empty()) return R(false);
  if (auto known = journalTypes_.find(journalType); known != journalTypes_.end())
    return R(known->second);
  static const SqlText kType(
      "SELECT {SystemType}, {UFX_} FROM {GLJournalType} WHERE {JournalType} = ?");
  auto row = FirstRow(connection_, kType, {SqlValue::Text(journalType)});
  if (!row) return R::Failure(row.Error());
  // Spaces around SystemType and its letter case do not matter, but UFX_ must be 0: " ap " with 0
  // passes, "AP" with 1 does not.
  bool ap = *row && core::EqualsIgnoreCase(core::Trim((**row)[0].AsText()), "AP") &&
            (**row)[1].AsInteger() == 0;
  journalTypes_[journalType] = ap;
  return R(ap);
}

core::Result<bool> PostingBooks::BatchExists(const std::string& batchID) {
  using R = core::Result<bool>;
  if (auto known = batches_.find(batchID); known != batches_.end()) return R(known->second);
  static const SqlText kBatch("SELECT 1 FROM {GLBatch} WHERE {BatchID} = ?");
  auto row = FirstRow(connection_, kBatch, {SqlValue::Text(batchID)});
  if (!row) return R::Failure(row.Error());
  // Only the existence of the batch is checked, and a batch found missing stays missing for these
  // books even if it is created later.
  batches_[batchID] = row->has_value();
  return R(row->has_value());
}

core::Result<bool> PostingBooks::BatchGranted(const std::string& batchID,
                                              const std::string& login) {
  using R = core::Result<bool>;
  // The grant belongs to a pair of batch and login. PostDocument asks BatchExists first, so that
  // an unknown batch is reported as such and not as a missing grant.
  auto key = std::make_pair(batchID, login);
  if (auto known = grants_.find(key); known != grants_.end()) return R(known->second);
  static const SqlText kGrant("SELECT 1 FROM {GLBatchUsers} WHERE {BatchID} = ? AND {LoginID} = ?");
  auto row = FirstRow(connection_, kGrant, {SqlValue::Text(batchID), SqlValue::Text(login)});
  if (!row) return R::Failure(row.Error());
  grants_[key] = row->has_value();
  return R(row->has_value());
}

}  // namespace server
