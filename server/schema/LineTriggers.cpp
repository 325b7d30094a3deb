#include "server/schema/LineTriggers.h"

#include <cctype>
#include <string_view>

namespace server {
namespace {

// SQLite adds the amounts with AmountMove, which keeps them exact (its own arithmetic is
// floating point); a line moved to another header leaves the one and joins the other.
const char* const kSqliteTexts[] = {
    "DROP TRIGGER IF EXISTS torva_line_added",
    R"sql(CREATE TRIGGER torva_line_added AFTER INSERT ON RPTransDtl
BEGIN
  UPDATE RPTransHdr SET Taxable = AmountMove(Taxable, NEW.Taxable, 0),
                        Tax = AmountMove(Tax, NEW.TaxAmt, 0),
                        NetAmt = AmountMove(NetAmt, NEW.NetAmt, 0)
  WHERE SiteID = NEW.SiteID AND Sys = NEW.Sys;
END)sql",
    "DROP TRIGGER IF EXISTS torva_line_changed",
    R"sql(CREATE TRIGGER torva_line_changed
AFTER UPDATE OF SiteID, Sys, Taxable, TaxAmt, NetAmt ON RPTransDtl
WHEN NEW.SiteID = OLD.SiteID AND NEW.Sys = OLD.Sys
 AND (NEW.Taxable IS NOT OLD.Taxable OR NEW.TaxAmt IS NOT OLD.TaxAmt
      OR NEW.NetAmt IS NOT OLD.NetAmt)
BEGIN
  UPDATE RPTransHdr SET Taxable = AmountMove(Taxable, NEW.Taxable, OLD.Taxable),
                        Tax = AmountMove(Tax, NEW.TaxAmt, OLD.TaxAmt),
                        NetAmt = AmountMove(NetAmt, NEW.NetAmt, OLD.NetAmt)
  WHERE SiteID = NEW.SiteID AND Sys = NEW.Sys;
END)sql",
    "DROP TRIGGER IF EXISTS torva_line_moved",
    R"sql(CREATE TRIGGER torva_line_moved AFTER UPDATE OF SiteID, Sys ON RPTransDtl
WHEN NEW.SiteID <> OLD.SiteID OR NEW.Sys <> OLD.Sys
BEGIN
  UPDATE RPTransHdr SET Taxable = AmountMove(Taxable, 0, OLD.Taxable),
                        Tax = AmountMove(Tax, 0, OLD.TaxAmt),
                        NetAmt = AmountMove(NetAmt, 0, OLD.NetAmt)
  WHERE SiteID = OLD.SiteID AND Sys = OLD.Sys;
  UPDATE RPTransHdr SET Taxable = AmountMove(Taxable, NEW.Taxable, 0),
                        Tax = AmountMove(Tax, NEW.TaxAmt, 0),
                        NetAmt = AmountMove(NetAmt, NEW.NetAmt, 0)
  WHERE SiteID = NEW.SiteID AND Sys = NEW.Sys;
END)sql",
    "DROP TRIGGER IF EXISTS torva_line_removed",
    R"sql(CREATE TRIGGER torva_line_removed AFTER DELETE ON RPTransDtl
BEGIN
  UPDATE RPTransHdr SET Taxable = AmountMove(Taxable, 0, OLD.Taxable),
                        Tax = AmountMove(Tax, 0, OLD.TaxAmt),
                        NetAmt = AmountMove(NetAmt, 0, OLD.NetAmt)
  WHERE SiteID = OLD.SiteID AND Sys = OLD.Sys;
  DELETE FROM RPTransTaxDtl WHERE SiteID = OLD.SiteID AND Sys = OLD.Sys AND LineNo = OLD.LineNo;
  DELETE FROM PXAdditionalRemarksDetail
  WHERE SiteID = OLD.SiteID AND Sys = OLD.Sys AND LineNo = OLD.LineNo AND App = 'RP';
END)sql",
};

// On PostgreSQL a row updated again and again in one transaction leaves a version per
// update that every later read of the row walks (none can be pruned while the transaction
// runs; under the savepoints each write runs in, each version also carries the writers'
// locks to look up). So a transaction whose connection announces that it catches up
// (torva.line_totals 'kept') has each line's move kept in TorvaTotalMove, and the
// connection adds the moves to the headers before anything may read them and before it
// commits (LineTotalsCatchUp); any other writer moves the header at once. The first move
// kept since the last catch-up tells the connection ('noted' until the catch-up), the
// others need not: a warning costs the server a log line and the connection a message.
// A savepoint rolled back takes the setting back with the moves written under it.
const char* const kPostgresTexts[] = {
    R"sql(CREATE TABLE IF NOT EXISTS torvatotalmove (
  siteid bpchar COLLATE "C" NOT NULL, sys integer NOT NULL,
  taxable numeric NOT NULL, tax numeric NOT NULL, netamt numeric NOT NULL))sql",
    // It gives a value (1), so that the trigger calls it as an expression, not through
    // a statement of its own.
    "DROP FUNCTION IF EXISTS torva_line_totals_move(bpchar, integer, numeric, numeric, numeric)",
    R"sql(CREATE FUNCTION torva_line_totals_move(site bpchar, document integer,
  taxable_move numeric, tax_move numeric, net_move numeric) RETURNS integer
LANGUAGE plpgsql AS $$
BEGIN
  IF taxable_move = 0 AND tax_move = 0 AND net_move = 0 THEN
    RETURN 1;
  END IF;
  IF current_setting('torva.line_totals', true) IN ('kept', 'noted') THEN
    INSERT INTO torvatotalmove (siteid, sys, taxable, tax, netamt)
    VALUES (site, document, taxable_move, tax_move, net_move);
    IF current_setting('torva.line_totals', true) = 'kept' THEN
      PERFORM set_config('torva.line_totals', 'noted', true);
      PERFORM torva_catchup_noted();
    END IF;
    RETURN 1;
  END IF;
  UPDATE rptranshdr SET taxable = taxable + taxable_move, tax = tax + tax_move,
                        netamt = netamt + net_move
  WHERE siteid = site AND sys = document;
  RETURN 1;
END
$$)sql",
    R"sql(CREATE OR REPLACE FUNCTION torva_line_totals() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  moved integer;
BEGIN
  IF TG_OP = 'UPDATE' AND NEW.siteid = OLD.siteid AND NEW.sys = OLD.sys THEN
    moved := torva_line_totals_move(NEW.siteid, NEW.sys, NEW.taxable - OLD.taxable,
                                    NEW.taxamt - OLD.taxamt, NEW.netamt - OLD.netamt);
    RETURN NULL;
  END IF;
  IF TG_OP IN ('UPDATE', 'DELETE') THEN
    moved := torva_line_totals_move(OLD.siteid, OLD.sys, -OLD.taxable, -OLD.taxamt, -OLD.netamt);
  END IF;
  IF TG_OP IN ('UPDATE', 'INSERT') THEN
    moved := torva_line_totals_move(NEW.siteid, NEW.sys, NEW.taxable, NEW.taxamt, NEW.netamt);
  END IF;
  IF TG_OP = 'DELETE' THEN
    DELETE FROM rptranstaxdtl
    WHERE siteid = OLD.siteid AND sys = OLD.sys AND lineno = OLD.lineno;
    DELETE FROM pxadditionalremarksdetail
    WHERE siteid = OLD.siteid AND sys = OLD.sys AND lineno = OLD.lineno AND app = 'RP';
  END IF;
  RETURN NULL;
END
$$)sql",
    R"sql(CREATE OR REPLACE FUNCTION torva_line_totals_catch_up() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('torva.line_totals', 'kept', true);
  WITH kept AS (DELETE FROM torvatotalmove RETURNING siteid, sys, taxable, tax, netamt),
  summed AS (SELECT siteid, sys, sum(taxable) AS taxable, sum(tax) AS tax, sum(netamt) AS netamt
    FROM kept GROUP BY siteid, sys)
  UPDATE rptranshdr h SET taxable = h.taxable + s.taxable, tax = h.tax + s.tax,
                          netamt = h.netamt + s.netamt
  FROM summed s
  WHERE h.siteid = s.siteid AND h.sys = s.sys
    AND (s.taxable <> 0 OR s.tax <> 0 OR s.netamt <> 0);
END
$$)sql",
    "DROP TRIGGER IF EXISTS torva_line_totals ON rptransdtl",
    R"sql(CREATE TRIGGER torva_line_totals
AFTER INSERT OR DELETE OR UPDATE OF siteid, sys, taxable, taxamt, netamt ON rptransdtl
FOR EACH ROW EXECUTE FUNCTION torva_line_totals())sql",
};

// The tables whose writes read no header's totals: their guards read only whether the
// document is posted or in a closed period, which the moves do not change.
bool IsLineTable(std::string_view name) {
  return name == "rptransdtl" || name == "rptranstaxdtl";
}

// The statement's words, lower case, without quotes, string literals left out; a comma
// and a parenthesis are words of their own.
std::vector<std::string> Words(std::string_view sql) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    if (!word.empty()) words.push_back(std::move(word));
    word.clear();
  };
  for (size_t i = 0; i < sql.size(); ++i) {
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(sql[i])));
    if (c == '\'') {
      flush();
      for (++i; i < sql.size(); ++i) {
        if (sql[i] != '\'') continue;
        if (i + 1 < sql.size() && sql[i + 1] == '\'') ++i;
        else break;
      }
    } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '$') {
      word += c;
    } else if (c != '"') {
      flush();
      if (c == ',' || c == '(' || c == ')') words.emplace_back(1, c);
    }
  }
  flush();
  return words;
}

}  // namespace

bool ReadsNoHeaderTotals(std::string_view sql) {
  std::vector<std::string> words = Words(sql);
  if (words.empty()) return false;
  const std::string& verb = words.front();
  if (verb == "savepoint" || verb == "release" || verb == "rollback" || verb == "commit") {
    return true;
  }
  if (verb != "insert" && verb != "update" && verb != "delete") return false;
  // Every table it names is a line table: what follows INTO, UPDATE, FROM, JOIN and
  // USING, with no list of tables after it (a comma after the name or its alias).
  // Both branches are views: a ternary of std::string and "" would make a temporary
  // string that the returned view outlives.
  auto at = [&](size_t i) -> std::string_view {
    return i < words.size() ? std::string_view(words[i]) : std::string_view();
  };
  bool named = false;
  for (size_t i = 0; i + 1 < words.size(); ++i) {
    const std::string& w = words[i];
    if (w != "into" && w != "update" && w != "from" && w != "join" && w != "using") continue;
    std::string_view table = words[i + 1];
    if (size_t dot = table.rfind('.'); dot != std::string_view::npos) table.remove_prefix(dot + 1);
    if (!IsLineTable(table)) return false;
    size_t after = i + 2;
    if (at(after) == "as") ++after;
    if (at(after) == "," || at(after + 1) == ",") return false;
    named = true;
  }
  return named;
}

CatchUp LineTotalsCatchUp(Engine engine) {
  if (engine != Engine::PostgreSQL) return {};
  return {.announce = "SELECT set_config('torva.line_totals', 'kept', true)",
          .run = [](Connection& db) { return db.Execute("SELECT torva_line_totals_catch_up()"); },
          .mayRunBefore = &ReadsNoHeaderTotals};
}


std::vector<std::string> LineTriggerTexts(Engine engine) {
  if (engine == Engine::SQLite) return {std::begin(kSqliteTexts), std::end(kSqliteTexts)};
  return {std::begin(kPostgresTexts), std::end(kPostgresTexts)};
}

}  // namespace server
