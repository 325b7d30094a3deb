#pragma once
// The kinds of transaction types every demo entity has: the document kind, the
// numbering method and counter length, and how tax is calculated. Constants only.

#include <array>
#include <string_view>

namespace demo {

struct DemoTypeKind {
  std::string_view kind;  // the start of the type code (DemoFacts.h, TypeCode)
  std::string_view description;
  int transCode;
  char drCr;
  int side;        // 0 AP, 1 AR
  char numbering;  // '1' manual, '2' continuous, '3' periodic, '4' YYMM, '5' YYYY
  int counterLength;
  char taxCalc;  // 'E' exclude, 'I' include, 'N' no tax calculation
};

inline constexpr std::array<DemoTypeKind, 7> kTypeKinds{{
    {"PI", "Purchase invoice", 1, 'C', 0, '4', 5, 'E'},
    {"PR", "Purchase return", 2, 'D', 0, '5', 5, 'E'},
    {"PY", "Supplier payment", 12, 'D', 0, '3', 5, 'N'},
    {"DN", "Debit note", 32, 'D', 0, '2', 6, 'E'},
    {"CN", "Credit note", 11, 'C', 0, '2', 6, 'E'},
    {"OB", "Opening balance invoice", 1, 'C', 0, '1', 0, 'N'},
    {"SI", "Sales invoice", 3, 'D', 1, '4', 5, 'E'},
}};

// The kind the books' purchase invoices are of.
inline constexpr std::string_view kPurchaseInvoiceKind = "PI";

}  // namespace demo
