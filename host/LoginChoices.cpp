#include "host/LoginChoices.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "server/Database.h"
#include "server/schema/SuiteSettings.h"

namespace host {
namespace {

using server::SqlValue;

// The rows of the login's table (LoginSites or LoginEntities) joined to their master for
// the description; the login is bound, never placed into the text.
core::Result<std::vector<Choice>> ReadAllowed(server::Connection& db, std::string_view login,
                                              std::string_view allowed, std::string_view master,
                                              std::string_view column) {
  using R = core::Result<std::vector<Choice>>;
  auto q = [&db](std::string_view name) { return db.QuoteIdentifier(name); };
  std::string sql = "SELECT a." + q(column) + ", m." + q("Description") + " FROM " + q(allowed) +
                    " a LEFT JOIN " + q(master) + " m ON m." + q(column) + " = a." + q(column) +
                    " WHERE a." + q("LoginID") + " = ?";
  std::vector<SqlValue> parameters{SqlValue::Text(std::string(login))};
  auto rows = db.Query(sql, parameters);
  if (!rows) return R::Failure(rows.Error());
  std::vector<Choice> choices;
  for (const auto& row : rows->rows) {
    choices.push_back(
        {std::string(core::Clip(row[0].AsText())), std::string(core::Clip(row[1].AsText()))});
  }
  std::sort(choices.begin(), choices.end(),
            [](const Choice& a, const Choice& b) { return a.id < b.id; });
  return choices;
}

core::Result<std::vector<PeriodChoice>> ReadOpenPeriods(server::Connection& db) {
  using R = core::Result<std::vector<PeriodChoice>>;
  auto q = [&db](std::string_view name) { return db.QuoteIdentifier(name); };
  std::string sql = "SELECT " + q("PeriodID") + ", " + q("Description") + ", " + q("StartDate") +
                    ", " + q("EndDate") + " FROM " + q("PXPeriod") + " WHERE " + q("AP_Status") +
                    " = 0 ORDER BY " + q("PeriodID");
  auto rows = db.Query(sql);
  if (!rows) return R::Failure(rows.Error());
  std::vector<PeriodChoice> periods;
  for (const auto& row : rows->rows) {
    periods.push_back({static_cast<core::LONG>(row[0].AsInteger()),
                       std::string(core::Clip(row[1].AsText())),
                       core::Date::FromIso(row[2].AsText()).value_or(core::Date()),
                       core::Date::FromIso(row[3].AsText()).value_or(core::Date())});
  }
  return periods;
}

core::Result<std::string> ReadSetting(server::Connection& db, std::string_view name) {
  auto q = [&db](std::string_view column) { return db.QuoteIdentifier(column); };
  std::string sql = "SELECT " + q("Value") + " FROM " + q("PXConfig") + " WHERE " + q("Name") +
                    " = ? AND " + q("Scope1") + " = 'G' AND " + q("Scope2") + " = 'G'";
  std::vector<SqlValue> parameters{SqlValue::Text(std::string(name))};
  auto rows = db.Query(sql, parameters);
  if (!rows) return core::Result<std::string>::Failure(rows.Error());
  return rows->rows.empty() ? std::string() : std::string(core::Trim(rows->rows[0][0].AsText()));
}

}  // namespace

core::Result<LoginChoices> LoginChoices::Read(std::string_view login) {
  using R = core::Result<LoginChoices>;
  auto opened = server::Database::Open();
  if (!opened) return R::Failure(opened.Error());
  server::Connection& db = **opened;
  LoginChoices choices;
  auto sites = ReadAllowed(db, login, "LoginSites", "PXSite", "SiteID");
  if (!sites) return R::Failure(sites.Error());
  choices.sites = std::move(sites).Value();
  auto entities = ReadAllowed(db, login, "LoginEntities", "PXEntity", "EntityID");
  if (!entities) return R::Failure(entities.Error());
  choices.entities = std::move(entities).Value();
  auto periods = ReadOpenPeriods(db);
  if (!periods) return R::Failure(periods.Error());
  choices.periods = std::move(periods).Value();
  auto home = ReadSetting(db, server::kHomeCurrencySetting);
  if (!home) return R::Failure(home.Error());
  auto second = ReadSetting(db, server::kSecondCurrencySetting);
  if (!second) return R::Failure(second.Error());
  choices.homeCurrency = *home;
  choices.secondCurrency = *second;
  return choices;
}

size_t LoginChoices::PeriodFor(core::Date date) const {
  size_t chosen = 0;
  for (size_t i = 0; i < periods.size(); ++i) {
    if (periods[i].start <= date && date <= periods[i].end) return i;
    if (periods[i].start <= date) chosen = i;
  }
  return chosen;
}

}  // namespace host
