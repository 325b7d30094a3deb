#include "platform/quarn/Settings.h"

#include <vector>

#include "platform/core/Text.h"
#include "server/Database.h"

namespace quarn {
namespace {

using server::SqlValue;

struct SettingTable {
  const char* table;
  std::vector<const char*> key;  // the primary key's columns, in the order values are given
};

const SettingTable kConfig{"PXConfig", {"Name", "Scope1", "Scope2"}};
const SettingTable kEntityConfig{"PXEntConfig", {"EntityID", "Name"}};
const SettingTable kPreserved{"PXPreserved", {"Module", "LoginID", "Section", "Name"}};

std::vector<SqlValue> Texts(std::initializer_list<std::string_view> values) {
  std::vector<SqlValue> texts;
  for (std::string_view v : values) texts.push_back(SqlValue::Text(std::string(v)));
  return texts;
}

std::string Read(const SettingTable& setting, const std::vector<SqlValue>& key,
                 std::string_view fallback) {
  auto connection = server::Database::Open();
  if (!connection) return std::string(fallback);
  server::Connection& db = **connection;
  std::string sql = "SELECT " + db.QuoteIdentifier("Value") + " FROM " +
                    db.QuoteIdentifier(setting.table) + " WHERE ";
  for (size_t i = 0; i < setting.key.size(); ++i) {
    sql += (i ? " AND " : "") + db.QuoteIdentifier(setting.key[i]) + " = ?";
  }
  auto found = db.Query(sql, key);
  if (!found || found->rows.empty()) return std::string(fallback);
  return found->rows[0][0].AsText();
}

// One statement adds the row or replaces its value, so that two writers of one key
// leave one row with the last value.
server::Status Write(const SettingTable& setting, std::vector<SqlValue> row) {
  auto connection = server::Database::Open();
  if (!connection) return server::Status::Failure(connection.Error());
  server::Connection& db = **connection;
  std::string columns, marks, conflict;
  for (const char* c : setting.key) {
    columns += db.QuoteIdentifier(c) + ", ";
    marks += "?, ";
    conflict += (conflict.empty() ? "" : ", ") + db.QuoteIdentifier(c);
  }
  std::string value = db.QuoteIdentifier("Value");
  std::string sql = "INSERT INTO " + db.QuoteIdentifier(setting.table) + " (" + columns + value +
                    ") VALUES (" + marks + "?) ON CONFLICT (" + conflict + ") DO UPDATE SET " +
                    value + " = excluded." + value;
  return db.Execute(sql, row);
}

}  // namespace

std::string GETCONFIG(std::string_view key, std::string_view scope1, std::string_view scope2,
                      std::string_view fallback) {
  return Read(kConfig, Texts({key, scope1, scope2}), fallback);
}

bool SETCONFIG(std::string_view key, std::string_view scope1, std::string_view scope2,
               std::string_view value) {
  return Write(kConfig, Texts({key, scope1, scope2, value})).IsOk();
}

std::string ConfigWriteFailure(std::string_view key, std::string_view scope1,
                               std::string_view scope2, std::string_view value) {
  server::Status written = Write(kConfig, Texts({key, scope1, scope2, value}));
  return written ? std::string() : written.Message();
}

std::string GETENTCONFIG(std::string_view entity, std::string_view key, std::string_view fallback) {
  return Read(kEntityConfig, Texts({entity, key}), fallback);
}

std::string GETPRESERVED(std::string_view module, std::string_view login, std::string_view key,
                         std::string_view fallback, std::string_view section) {
  return Read(kPreserved, Texts({module, core::Clip(login), section, key}), fallback);
}

bool SETPRESERVED(std::string_view module, std::string_view login, std::string_view key,
                  std::string_view value, std::string_view section) {
  return Write(kPreserved, Texts({module, core::Clip(login), section, key, value})).IsOk();
}

}  // namespace quarn
