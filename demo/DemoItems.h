#pragma once
// The items the demo company buys: stock items and supplies counted in units of their
// unit sets, and service items, each with its purchase price in rupiah and its G/L and
// tax groups. Constants only.

#include <array>
#include <string_view>

namespace demo {

struct DemoItem {
  std::string_view itemID;
  std::string_view description;
  int itemType;                // 1 stock item, 3 service or cost item
  std::string_view unitSetID;  // its unit is the set's base unit
  std::string_view unitID;
  long long priceRupiah;  // for one unit
  std::string_view glGroup;
  std::string_view taxGroup;
};

inline constexpr int kStockItem = 1;
inline constexpr int kServiceItem = 3;

inline constexpr std::array<DemoItem, 10> kItems{{
    {"PAPER-A4", "Copy paper A4 80 gsm", kStockItem, "RIM", "RIM", 52'000, "SUPPLY", "VAT11"},
    {"TONER-85A", "Laser printer toner 85A", kStockItem, "PCS", "PCS", 1'150'000, "SUPPLY",
     "VAT11"},
    {"PEN-BLUE", "Ballpoint pen, blue, box of 12", kStockItem, "BOX12", "BOX", 36'000, "SUPPLY",
     "VAT11"},
    {"COFFEE-1KG", "Coffee beans, 1 kg", kStockItem, "KG", "KG", 185'000, "SUPPLY", "VAT11"},
    {"CHAIR-OFC", "Office chair", kStockItem, "PCS", "PCS", 1'450'000, "STOCK", "VAT11"},
    {"LAPTOP-14", "Laptop 14 inch", kStockItem, "PCS", "PCS", 12'500'000, "STOCK", "VAT11"},
    {"SSD-1TB", "Solid-state drive 1 TB", kStockItem, "PCS", "PCS", 1'290'000, "STOCK", "VAT11"},
    {"SRV-CLEAN", "Office cleaning service", kServiceItem, "JOB", "JOB", 4'500'000, "SERVICE",
     "VAT11"},
    {"SRV-FREIGHT", "Freight and handling", kServiceItem, "JOB", "JOB", 750'000, "FREIGHT",
     "VAT11"},
    {"SRV-RICE", "Staff lunch catering", kServiceItem, "JOB", "JOB", 2'400'000, "SERVICE", "NOTAX"},
}};

}  // namespace demo
