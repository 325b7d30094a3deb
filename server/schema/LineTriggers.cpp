#include "server/schema/LineTriggers.h"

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

const char* const kPostgresTexts[] = {
    R"sql(CREATE OR REPLACE FUNCTION torva_line_totals() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'UPDATE' AND NEW.siteid = OLD.siteid AND NEW.sys = OLD.sys THEN
    IF NEW.taxable = OLD.taxable AND NEW.taxamt = OLD.taxamt AND NEW.netamt = OLD.netamt THEN
      RETURN NULL;
    END IF;
    UPDATE rptranshdr SET taxable = taxable + NEW.taxable - OLD.taxable,
                          tax = tax + NEW.taxamt - OLD.taxamt,
                          netamt = netamt + NEW.netamt - OLD.netamt
    WHERE siteid = NEW.siteid AND sys = NEW.sys;
    RETURN NULL;
  END IF;
  IF TG_OP IN ('UPDATE', 'DELETE') THEN
    UPDATE rptranshdr SET taxable = taxable - OLD.taxable, tax = tax - OLD.taxamt,
                          netamt = netamt - OLD.netamt
    WHERE siteid = OLD.siteid AND sys = OLD.sys;
  END IF;
  IF TG_OP IN ('UPDATE', 'INSERT') THEN
    UPDATE rptranshdr SET taxable = taxable + NEW.taxable, tax = tax + NEW.taxamt,
                          netamt = netamt + NEW.netamt
    WHERE siteid = NEW.siteid AND sys = NEW.sys;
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
    "DROP TRIGGER IF EXISTS torva_line_totals ON rptransdtl",
    R"sql(CREATE TRIGGER torva_line_totals
AFTER INSERT OR DELETE OR UPDATE OF siteid, sys, taxable, taxamt, netamt ON rptransdtl
FOR EACH ROW EXECUTE FUNCTION torva_line_totals())sql",
};

}  // namespace

std::vector<std::string> LineTriggerTexts(Engine engine) {
  if (engine == Engine::SQLite) return {std::begin(kSqliteTexts), std::end(kSqliteTexts)};
  return {std::begin(kPostgresTexts), std::end(kPostgresTexts)};
}

}  // namespace server
