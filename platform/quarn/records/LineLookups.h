#pragma once
// Record layout of the tax group a supplier's item is taxed with, which invoice lines look
// up beside their own tables, and this thread's record buffer of it. Buffers belong to the
// calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/records/KeyBuilder.h"

namespace quarn {

// The tax group a supplier's item is taxed with, in place of the item's own.
struct APSupplierTaxGroup {
  static constexpr std::string_view kTable = "APSupplierTaxGroup";
  static constexpr std::string_view kPrefix = "APST";

  core::CSTRING<11> SuppID;
  core::CSTRING<31> ItemID;
  core::CSTRING<11> TaxGroupID;  // INTaxGroup
  core::CSTRING<13> ChangedBy;   // the login of the last save

  template <typename V>
  void Fields(V& v) {
    v.Field("SuppID", SuppID);
    v.Field("ItemID", ItemID);
    v.Field("TaxGroupID", TaxGroupID);
    v.Field("ChangedBy", ChangedBy);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("KEY1", {"SuppID", "ItemID"})
        .Key("FK_APSupplierTaxGroup_REF_INTaxGroup", {"TaxGroupID"});
  }
};

APSupplierTaxGroup& APST();

}  // namespace quarn
