#pragma once
// The host's menus of the module's procedures: which exported procedure goes into which
// menu, under which caption (a text of the module's translation table, or of the host's
// own, HostTexts.h), grouped as an A/P clerk looks for them: masters, transactions,
// processes, inquiries and reports, set-up. Only the procedures the loaded module exports
// are offered, so the menus grow with the module. Constants and stateless functions.

#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Exports.h"

namespace host {

enum class Menu { Masters, Transactions, Process, Reports, Setup };

struct MenuEntry {
  std::string_view exportedName;
  Menu menu;
  std::string_view caption;
  std::string_view submenu = {};  // the caption of the submenu it sits in, or none
};

// Every entry the host knows, in menu order.
std::span<const MenuEntry> MenuEntries();
// "&Masters", "&Transactions", "&Process", "&Reports", "&Setup".
std::string_view MenuCaption(Menu menu);

struct OfferedMenu {
  Menu menu;
  std::vector<const MenuEntry*> entries;
};

// The menus with the entries whose procedure the module exports and that take no
// arguments, in menu order; a menu left without entries is not offered.
std::vector<OfferedMenu> OfferedMenus(const core::ExportTable& exports);

}  // namespace host
