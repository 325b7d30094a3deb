#include "host/MenuTable.h"

#include <array>

namespace host {
namespace {

constexpr std::string_view kSegments = "Group Segments";
// The lists the document forms pick from, to look at on their own.
constexpr std::string_view kBrowse = "&Browse";
// The supplier inquiries, on the supplier the supplier list or a lookup left.
constexpr std::string_view kInquiries = kSupplierInquiries;

constexpr MenuEntry kEntries[] = {
    {"TAPSUPPLIER", Menu::Masters, "&Supplier"},
    {"TAPSUPPLIERBANK", Menu::Masters, "Supplier &Banks"},
    {"TAPGLGROUP", Menu::Masters, "&GL Grouping"},
    {"TAPBALANCE", Menu::Masters, "Supplier &Balances"},
    {"TAPTABLENAMES", Menu::Masters, "Supplier Group Structure"},
    {"TAPSUPPLIERGROUPA", Menu::Masters, "Supplier Group &A"},
    {"TAPSUPPLIERGROUPB", Menu::Masters, "Supplier Group &B"},
    {"TAPGROUPA1", Menu::Masters, "Group A, Segment &1", kSegments},
    {"TAPGROUPA2", Menu::Masters, "Group A, Segment &2", kSegments},
    {"TAPGROUPA3", Menu::Masters, "Group A, Segment &3", kSegments},
    {"TAPGROUPA4", Menu::Masters, "Group A, Segment &4", kSegments},
    {"TAPGROUPA5", Menu::Masters, "Group A, Segment &5", kSegments},
    {"TAPGROUPB1", Menu::Masters, "Group B, Segment &1", kSegments},
    {"TAPGROUPB2", Menu::Masters, "Group B, Segment &2", kSegments},
    {"TAPGROUPB3", Menu::Masters, "Group B, Segment &3", kSegments},
    {"TAPGROUPB4", Menu::Masters, "Group B, Segment &4", kSegments},
    {"TAPGROUPB5", Menu::Masters, "Group B, Segment &5", kSegments},
    {"SELECTPXPERIOD_AP", Menu::Masters, "Accounting &Period", kBrowse},
    {"SELECTRPXRPERIODCOM_AP", Menu::Masters, "E&xchange Rate", kBrowse},
    {"APTGLTYPE", Menu::Masters, "Journal Types", kBrowse},
    {"SELECTGLCOA_RP", Menu::Masters, "Account Code", kBrowse},
    {"SELECT_CONTRAACCLIST_AP", Menu::Masters, "Adjustment Contra Account List", kBrowse},
    {"SELECTAPCABANKS", Menu::Masters, "Browse CA Banks", kBrowse},
    {"SELECTSERVICEITEM_AP", Menu::Masters, "Select Service/Cost Item", kBrowse},
    {"SELECTFORWADER", Menu::Masters, "&Forwarder", kBrowse},
    {"SELECTWAREHOUSE", Menu::Masters, "Browse Warehouse Records...", kBrowse},
    {"SELECTDELIVERYMTD", Menu::Masters, "Delivery &Method", kBrowse},
    {"SELECTDISPATCH_AP", Menu::Masters, "Dis&patch", kBrowse},

    {"TAPPURCHASEINVOICE", Menu::Transactions, "&Purchases"},
    {"TAPPURCHASEINVOICERETURN", Menu::Transactions, "&Returns to Supplier"},
    {"TAPCREDITNOTE", Menu::Transactions, "&Credit Adjustments"},
    {"TAPDEBITNOTE", Menu::Transactions, "&Debit Adjustments"},
    {"TAPPAYMENT", Menu::Transactions, "P&ayments"},
    {"TPAYMENTRUN", Menu::Transactions, "Payment &Run"},
    {"TAPAPPROVAL", Menu::Transactions, "Pending Approval"},
    {"TAPPURCHASE", Menu::Transactions, "Opening Balance A/P &Invoices"},
    {"TAPPAYMENT2", Menu::Transactions, "Opening Balance A/P &Payment"},

    {"APPRE_BATCHPOST", Menu::Process, "Batch Posting by period"},
    {"APPRE_BATCHUNPOST", Menu::Process, "Batch Unposting by period"},
    {"CLOSE_PRD_AP", Menu::Process, "&Closing Accounting Period"},
    {"REOPENPERIOD_AP", Menu::Process, "&Reopen Accounting Period"},
    {"PRE_REOPENPERIOD_AP", Menu::Process, "Reopen Period"},
    {"APTRANSFERBALANCE", Menu::Process, "&Transfer Balance"},
    {"FAPUFX", Menu::Process, "Calculate &Unrealized Forex Gain/Loss"},
    {"PRE_CREATEAPTAXADJ", Menu::Process, "Create Purchase Tax &Adjustment"},
    {"PRE_RECREATEAPTAXADJ", Menu::Process, "Reprocess Create AP Purchase Tax Adjustment"},
    {"AP_FIXDISCREPANCY", Menu::Process, "&Write Off AP Rounding"},
    {"APPRE_BATCHTAXINV", Menu::Process, "Batch &Tax Invoice Numbers"},
    {"AP_WRITEOFFADV", Menu::Process, "&Write Off Advance Rounding"},
    {"APPRE_INVOICETOPROCESS", Menu::Process, "&Invoicing from Receivings"},
    {"APPRE_INVOICETOPROCESS_LAMA", Menu::Process, "Invoicing Process"},
    {"APPRE_INVOICETOPROCESS_RET", Menu::Process, "Purchase Return Invoicing Process"},
    // The ledger's own list, where a clerk sees which AP journals the G/L has posted.
    {"GLAPJOURNALS", Menu::Process, "AP Journals in the &G/L", {}, Offeror::Sibling},

    {"AP_EXCEPTIONLOG", Menu::Reports, "Exception Log"},
    {"SELECT_POBATCHOUTSTANDING", Menu::Reports, "Outstanding Purchase &Orders"},
    {"TSUPPSTATEMENT", Menu::Reports, "Supplier &Statement", kInquiries},
    {"TAP_OUTSTANDING", Menu::Reports, "Outstanding &Invoices and Payments", kInquiries},
    {"TAPADVANCE", Menu::Reports, "&Advances and Their Allocations", kInquiries},
    {"TM_POHISTORY", Menu::Reports, "&Purchase History", kInquiries},
    {"TM_POOUTSTANDING", Menu::Reports, "Outstanding Purchase O&rder Lines", kInquiries},

    {"TAPTRTYPE", Menu::Setup, "Transaction T&ypes"},
    {"TRPTRTYPE_MASTER", Menu::Setup, "AR/AP Transaction T&ypes"},
    {"APSETDEFAULT", Menu::Setup, "Set &Default"},
    {"APSETDEFAULT_OLD", Menu::Setup, "A/P Settings and &Configuration"},
    {"AP_WRITEOFFADVDEF", Menu::Setup, "Advance &Rounding Settings"},
    {"APSETFIXDISCREPANCY", Menu::Setup, "AP &Rounding Write-off Settings"},
};

constexpr std::array kMenus{Menu::Masters, Menu::Transactions, Menu::Process, Menu::Reports,
                            Menu::Setup};

bool TakesNoArguments(const core::ExportedProcedure& procedure) {
  return procedure.signature.rfind("()", 0) == 0;
}

}  // namespace

std::span<const MenuEntry> MenuEntries() {
  return kEntries;
}

std::string_view MenuCaption(Menu menu) {
  switch (menu) {
    case Menu::Masters:
      return "&Masters";
    case Menu::Transactions:
      return "&Transactions";
    case Menu::Process:
      return "&Process";
    case Menu::Reports:
      return "&Reports";
    case Menu::Setup:
      return "&Setup";
  }
  return {};
}

const core::ExportedProcedure* EntryProcedure(const MenuEntry& entry,
                                              const core::ExportTable& module,
                                              const core::ExportTable& siblings) {
  return (entry.offeror == Offeror::Sibling ? siblings : module).Find(entry.exportedName);
}

std::vector<OfferedMenu> OfferedMenus(const core::ExportTable& module,
                                      const core::ExportTable& siblings) {
  std::vector<OfferedMenu> menus;
  for (Menu menu : kMenus) {
    OfferedMenu offered{menu, {}};
    for (const MenuEntry& entry : kEntries) {
      if (entry.menu != menu) continue;
      const core::ExportedProcedure* procedure = EntryProcedure(entry, module, siblings);
      if (procedure != nullptr && TakesNoArguments(*procedure)) offered.entries.push_back(&entry);
    }
    if (!offered.entries.empty()) menus.push_back(std::move(offered));
  }
  return menus;
}

}  // namespace host
