#pragma once
// The host's menus of the module's procedures: which exported procedure goes into which
// menu, under which caption (a text of the module's translation table, or of the host's
// own, HostTexts.h), grouped as an A/P clerk looks for them: masters, transactions,
// processes, inquiries and reports, set-up. Only the procedures the loaded module exports
// are offered, so the menus grow with the module; an entry may also open a window of a
// sibling module (the ledger's list of the AP journals), which the platform offers by
// name. Constants and stateless functions.

#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Exports.h"

namespace host {

enum class Menu { Masters, Transactions, Process, Reports, Setup };

// The submenu of the supplier inquiries, which show the supplier the supplier list or a
// lookup left.
inline constexpr std::string_view kSupplierInquiries = "Supplier &Inquiries";

// Who offers an entry's procedure: the loaded module, or a sibling module of the suite.
enum class Offeror { Module, Sibling };

struct MenuEntry {
  std::string_view exportedName;
  Menu menu;
  std::string_view caption;
  std::string_view submenu = {};  // the caption of the submenu it sits in, or none
  Offeror offeror = Offeror::Module;
};

// Every entry the host knows, in menu order.
std::span<const MenuEntry> MenuEntries();
// "&Masters", "&Transactions", "&Process", "&Reports", "&Setup".
std::string_view MenuCaption(Menu menu);

struct OfferedMenu {
  Menu menu;
  std::vector<const MenuEntry*> entries;
};

// The procedure an entry calls: the module's by its exported name, or the sibling
// modules'; none when its offeror has no such procedure.
const core::ExportedProcedure* EntryProcedure(const MenuEntry& entry,
                                              const core::ExportTable& module,
                                              const core::ExportTable& siblings);

// The menus with the entries whose procedure its offeror offers and that take no
// arguments, in menu order; a menu left without entries is not offered. The host gives
// the sibling modules' table (siblings::SiblingExports()); without it only the module's
// procedures are offered.
std::vector<OfferedMenu> OfferedMenus(const core::ExportTable& module,
                                      const core::ExportTable& siblings = core::ExportTable());

}  // namespace host
