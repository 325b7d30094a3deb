/*
 * Saves, loads and clears the template by walking one list of section, key and field. Because the
 * three operations share ForEachTemplateKey, a key added there is saved, loaded and cleared
 * without further changes. Each operation opens the preferences anew and passes a visitor that
 * does its own work on each entry.
 */
#include "torva/supplier/SupplierTemplate.h"

#include "platform/quarn/UserPreferences.h"

namespace torva {
namespace {

// The keys in the order they are written, each with the field it holds.
template <typename Supplier, typename Visit>
void ForEachTemplateKey(Supplier& s, Visit&& visit) {
  // Supplier is deduced as const for a save and as non-const for a load, so the one list serves
  // for reading the fields and for filling them.
  visit("ID", "SuppID", s.SuppID);
  visit("ID", "SuppStatus", s.SuppStatus);
  visit("ID", "CurrencyID", s.CurrencyID);
  visit("ID", "SuppName", s.SuppName);
  visit("ID", "Address", s.Address);
  visit("ID", "City", s.City);
  visit("ID", "PostCode", s.PostCode);
  visit("ID", "State", s.State);
  visit("ID", "CountryID", s.CountryID);
  visit("ID", "Phones", s.Phones);
  visit("ID", "Telex", s.Telex);
  visit("ID", "Fax", s.Fax);
  visit("ID", "Email", s.Email);
  visit("ID", "CreditLimit", s.CreditLimit);
  // The key is the stored name and need not match the field: IgnoreCL holds IgnoreCL_, while
  // ConsiderOverdueDays_ keeps its underscore. Renaming a key would cut off values already saved
  // under it.
  visit("ID", "IgnoreCL", s.IgnoreCL_);
  visit("ID", "CreditStatus", s.CreditStatus);
  visit("ID", "BlockAP", s.BlockAP_);
  visit("ID", "BlockReceive", s.BlockReceive_);
  visit("ID", "ConsiderOverdueDays_", s.ConsiderOverdueDays_);
  visit("ID", "CreditDays", s.CreditDays);
  visit("Contact", "Contact_Sales", s.Contact_Sales);
  visit("Contact", "Contact_Acc", s.Contact_Acc);
  visit("GROUPING", "GroupA_ID", s.GroupA_ID);
  visit("GROUPING", "GroupB_ID", s.GroupB_ID);
  visit("GROUPING", "GL_GroupID", s.GL_GroupID);
  visit("GROUPING", "PriceGroupID", s.PriceGroupID);
  visit("GROUPING", "Affiliate", s.Affiliate_);
  visit("GROUPING", "FormSetID", s.FormSetID);
  visit("GROUPING", "ParentID", s.ParentID);
  visit("GROUPING", "Our_ID", s.Our_ID);
  visit("Other_Info", "DispatchID", s.DispatchID);
  visit("Other_Info", "ForwarderID", s.ForwarderID);
  visit("Other_Info", "DeliveryMtdID", s.DeliveryMtdID);
  visit("Other_Info", "WarehouseID", s.WarehouseID);
  visit("Other_Info", "TOP_ID", s.TOP_ID);
  visit("Tax_Info", "TaxID", s.TaxID);
  visit("Tax_Info", "TaxName", s.TaxName);
  visit("Tax_Info", "TaxDescription1", s.TaxDescription1);
  visit("Tax_Info", "TaxDescription2", s.TaxDescription2);
  visit("Tax_Info", "TaxAddress", s.TaxAddress);
  visit("Tax_Info", "InvTaxCode", s.InvTaxCode);
}

}  // namespace

void SaveSupplierTemplate(const quarn::APSupplier& supplier) {
  quarn::UserPreferences preferences(quarn::APPreferences());
  // The generic parameter lets one visitor take text and number fields alike.
  ForEachTemplateKey(supplier, [&](std::string_view section, std::string_view key,
                                   const auto& field) { preferences.Save(section, key, field); });
}

void LoadSupplierTemplate(quarn::APSupplier& supplier) {
  quarn::UserPreferences preferences(quarn::APPreferences());
  ForEachTemplateKey(supplier, [&](std::string_view section, std::string_view key, auto& field) {
    preferences.Load(section, key, field, "");
  });
}

void ClearSupplierTemplate() {
  quarn::UserPreferences preferences(quarn::APPreferences());
  // Supplies the walk with fields to pass; their values are not used.
  quarn::APSupplier unused;
  ForEachTemplateKey(unused, [&](std::string_view section, std::string_view key, const auto&) {
    preferences.SaveText(section, key, "");
    // Hangs on the BlockReceive entry so that it runs once per walk, with section being "ID" at
    // that point.
    if (key == "BlockReceive") preferences.SaveText(section, "BlockPurchase", "");
  });
}

}  // namespace torva
