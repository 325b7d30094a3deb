// The lists the demo's document forms pick from: the projects on the departments' cost
// centres, forwarders, delivery methods and dispatch codes, a warehouse with its locations
// for each entity's site, the entities the item groups are set up for, the cash banks, the
// ledger's journal types, the contra-account entries, and the company's analysis fields
// with their values (those of header fields 1 and 2 are the departments' and the
// offices' cost centres).

#include <string>
#include <string_view>

#include "demo/DemoAccounts.h"
#include "demo/DemoFacts.h"
#include "demo/DemoRows.h"
#include "demo/DemoWriters.h"
#include "platform/core/Date.h"
#include "platform/quarn/records/CA.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/PX.h"

namespace demo {
namespace {

// The department dimension of the ledger's cost centres, which the supplier trees' writer
// sets up (PUR, OPS and the closed OLDWH).
constexpr core::LONG kDepartments = 1;

// Projects of the year on the departments' cost centres; one runs without a budget by
// date, one is closed.
server::Status WriteProjects() {
  struct {
    std::string_view id, description, group, costCentre;
    int fromMonth, toMonth, budgetUse, closed;
  } const projects[] = {
      {"PRJ-ERP", "Accounting system roll-out", "IT", "PUR", 1, 6, 1, 0},
      {"PRJ-WH", "Warehouse extension", "BUILD", "OPS", 4, 12, 1, 0},
      {"PRJ-FAIR", "Trade fair stand", "MARKET", "PUR", 9, 10, 1, 0},
      {"PRJ-MAINT", "Standing maintenance", "BUILD", "OPS", 1, 12, 0, 0},
      {"PRJ-OLD", "Office move (finished)", "BUILD", "OLDWH", 1, 2, 1, 1},
  };
  for (const auto& p : projects) {
    quarn::PXProjects project;
    project.ProjectID = p.id;
    project.Description = p.description;
    project.GroupID = p.group;
    project.CC_No = kDepartments;
    project.CC_ID = p.costCentre;
    project.ProjectStartDate = *core::Date::FromYmd(kYear, p.fromMonth, 1);
    project.ProjectEndDate = core::Date::LastDayOfMonth(kYear, p.toMonth);
    project.Use_Budget = static_cast<core::SHORT>(p.budgetUse);
    project.Closed = static_cast<core::SHORT>(p.closed);
    if (server::Status s = AddRow("PXPROJECTS", project); !s) return s;
  }
  return server::Status::Ok();
}

server::Status WriteLogistics() {
  struct {
    std::string_view id, description, address;
  } const forwarders[] = {
      {"JNE", "JNE Express", "Jl. Tomang Raya 11, Jakarta"},
      {"SAMUDRA", "Samudra Lautan Cargo", "Jl. Perak Barat 17, Surabaya"},
      {"PANDU", "Pandu Logistik", "Jl. Raya Bekasi Km 21, Bekasi"},
  };
  for (const auto& f : forwarders) {
    quarn::PXForwarder forwarder;
    forwarder.ForwarderID = f.id;
    forwarder.Description = f.description;
    forwarder.Address = f.address;
    if (server::Status s = AddRow("PXFORWARDER", forwarder); !s) return s;
  }
  for (auto [id, description] : {std::pair{"TRUCK", "By truck"},
                                 {"SEA", "By sea"},
                                 {"AIR", "Air freight"},
                                 {"PICKUP", "Picked up by us"}}) {
    quarn::PXDeliveryMtd method;
    method.DeliveryMtdID = id;
    method.Description = description;
    if (server::Status s = AddRow("PXDELIVERYMTD", method); !s) return s;
  }
  for (auto [id, description] :
       {std::pair{"AM", "Morning run"}, {"PM", "Afternoon run"}, {"EXPRESS", "Same-day courier"}}) {
    quarn::PXDispatch dispatch;
    dispatch.DispatchID = id;
    dispatch.Description = description;
    if (server::Status s = AddRow("PXDISPATCH", dispatch); !s) return s;
  }
  return server::Status::Ok();
}

// A warehouse at each entity's site, with racks and a bin that is blocked.
server::Status WriteWarehouses() {
  for (const DemoEntity& e : kEntities) {
    quarn::INWarehouse warehouse;
    warehouse.ID = "WH-" + std::string(e.siteID);
    warehouse.Description = std::string(e.siteName) + " warehouse";
    warehouse.Address = "Kawasan Industri " + std::string(e.siteName);
    warehouse.City = e.siteName;
    warehouse.SiteID = e.siteID;
    warehouse.EntityID = e.entityID;
    if (server::Status s = AddRow("INWAREHOUSE", warehouse); !s) return s;
    struct {
      std::string_view suffix, description, aisle, bin;
      int type, blocked, capacity;
    } const locations[] = {
        {"-A1", "Rack A, level 1", "A", "01", 1, 0, 12},
        {"-A2", "Rack A, level 2", "A", "02", 1, 0, 12},
        {"-B1", "Bulk floor B", "B", "01", 2, 0, 60},
        {"-QC", "Quarantine bin", "Q", "01", 3, 1, 4},
    };
    for (const auto& l : locations) {
      quarn::INLocation location;
      location.LocationID = std::string(e.siteID) + std::string(l.suffix);
      location.WarehouseID = warehouse.ID;
      location.Description = l.description;
      location.LocationType = static_cast<core::SHORT>(l.type);
      location.Building = "MAIN";
      location.Hall = "1";
      location.Aisle = l.aisle;
      location.Column_ID = "1";
      location.Row_ID = "1";
      location.Bin_ID = l.bin;
      location.CapacityM3 = core::Decimal(l.capacity);
      location.Blocked = static_cast<core::SHORT>(l.blocked);
      if (server::Status s = AddRow("INLOCATION", location); !s) return s;
    }
  }
  return server::Status::Ok();
}

// Both entities book the services and freight; the stock groups only the first.
server::Status WriteItemGroupEntities() {
  struct {
    std::string_view group;
    bool both;
  } const groups[] = {
      {"STOCK", false}, {"SUPPLY", false}, {"SERVICE", true}, {"FREIGHT", true}, {"ADVANCE", true}};
  for (const auto& g : groups) {
    for (const DemoEntity& e : kEntities) {
      if (!g.both && &e != &kEntities[0]) continue;
      quarn::INGLGroupDtl detail;
      detail.ID = g.group;
      detail.EntityID = e.entityID;
      if (server::Status s = AddRow("INGLGROUPDTL", detail); !s) return s;
    }
  }
  return server::Status::Ok();
}

server::Status WriteBanks() {
  for (auto [id, name] : {std::pair{"BCA", "Bank Central Asia"},
                          {"MANDIRI", "Bank Mandiri"},
                          {"BNI", "Bank Negara Indonesia"},
                          {"BRI", "Bank Rakyat Indonesia"}}) {
    quarn::CABANKS bank;
    bank.BankID = id;
    bank.Description = name;
    if (server::Status s = AddRow("CABANKS", bank); !s) return s;
  }
  return server::Status::Ok();
}

// The ledger's journal types: the system ones the subledgers post through, a budget type
// and the manual journal, which only the system ones of them a picker offers.
server::Status WriteJournalTypes() {
  struct {
    std::string_view type, description, systemType;
    char numbering;
    int system, budget;
  } const types[] = {
      {"APJ", "Payables journal", "AP", '2', 1, 0},
      {"CAJ", "Cash and bank journal", "CA", '2', 1, 0},
      {"FXJ", "Exchange differences", "AP", '2', 1, 0},
      {"BUDJ", "Budget journal", "GL", '1', 1, 1},
      {"GJ", "General journal", "GL", '1', 0, 0},
  };
  for (const auto& t : types) {
    quarn::GLJournalType type;
    type.JournalType = t.type;
    type.Description = t.description;
    type.Numbering = std::string(1, t.numbering);
    type.CL = 5;
    type.System_ = static_cast<core::SHORT>(t.system);
    type.Budget_ = static_cast<core::SHORT>(t.budget);
    type.SystemType = t.systemType;
    if (server::Status s = AddRow("GLJOURNALTYPE", type); !s) return s;
  }
  return server::Status::Ok();
}

// Contra-account entries of each entity, released to the modules that may use them.
server::Status WriteContraAccounts() {
  struct {
    std::string_view code, modules;
  } const entries[] = {
      {"6-1100", "AP,AR"}, {"6-1200", "AP"}, {"5-1000", "AP,IN"}, {"1-1100", "CA"}};
  for (const DemoEntity& e : kEntities) {
    for (const auto& c : entries) {
      core::LONG coaid = AccountID(e, c.code);
      quarn::INRP_ContraAccList entry;
      entry.ListID = std::string(e.entityID) + "-" + std::string(c.code);
      entry.COAID = coaid;
      entry.Code = c.code;
      for (const DemoAccount& a : kChartOfAccounts) {
        if (a.code == c.code) entry.Description = a.description;
      }
      entry.Module_ = c.modules;
      if (server::Status s = AddRow("INRP_CONTRAACCLIST", entry); !s) return s;
    }
  }
  return server::Status::Ok();
}

struct AnalysisValue {
  std::string_view id, description;
  int blocked;
};

template <typename List>
server::Status WriteAnalysisValues(std::string_view label,
                                   std::initializer_list<AnalysisValue> values) {
  for (const AnalysisValue& v : values) {
    List value;
    value.ID = v.id;
    value.Description = v.description;
    value.Blocked = static_cast<core::BYTE>(v.blocked);
    if (server::Status s = AddRow(label, value); !s) return s;
  }
  return server::Status::Ok();
}

// The company's names for its analysis fields and the values of each, one of them
// blocked; the lines of purchase invoices use line fields 1 and 2 and the numeric one; the values of header fields 1 and 2 are the cost centres of the departments
// and the offices.
server::Status WriteAnalysisFields() {
  quarn::PXSetup setup;
  setup.ID = 1;
  setup.Hdr1Name = "Department";
  setup.Hdr2Name = "Office";
  setup.Hdr3Name = "Sales Channel";
  setup.Hdr4Name = "Campaign";
  setup.Dtl1Name = "Colour";
  setup.Dtl3Name = "Batch note";
  setup.Dtl2Name = "Hours";
  if (server::Status s = AddRow("PXSETUP", setup); !s) return s;
  // Purchase invoices' lines use the colour, a note and the hours.
  for (const char* field : {"DT1", "DT3", "NDT"}) {
    quarn::PXDetailTransaction use;
    use.ID = field;
    use.Transcode = "Purchase Invoice";
    if (server::Status s = AddRow("PXDETAILTRANSACTION", use); !s) return s;
  }
  if (server::Status s =
          WriteAnalysisValues<quarn::PXHeader1>("PXHEADER1", {{"PUR", "Purchasing", 0},
                                                              {"OPS", "Operations", 0},
                                                              {"OLDWH", "Old warehouse", 0},
                                                              {"HR", "Human resources", 1}});
      !s)
    return s;
  if (server::Status s = WriteAnalysisValues<quarn::PXHeader2>(
          "PXHEADER2", {{"JKT", "Jakarta office", 0}, {"SBY", "Surabaya office", 0}});
      !s)
    return s;
  if (server::Status s = WriteAnalysisValues<quarn::PXHeader3>(
          "PXHEADER3",
          {{"RETAIL", "Retail", 0}, {"ONLINE", "Online", 0}, {"B2B", "Business customers", 0}});
      !s)
    return s;
  if (server::Status s = WriteAnalysisValues<quarn::PXHeader4>(
          "PXHEADER4", {{"NY2026", "New Year 2026", 0}, {"LEBARAN", "Lebaran", 0}});
      !s)
    return s;
  return WriteAnalysisValues<quarn::PXDetail1>(
      "PXDETAIL1", {{"BLACK", "Black", 0}, {"BLUE", "Blue", 0}, {"RED", "Red", 0}});
}

}  // namespace

server::Status WritePickerLists() {
  for (server::Status (*write)() :
       {&WriteProjects, &WriteLogistics, &WriteWarehouses, &WriteItemGroupEntities, &WriteBanks,
        &WriteJournalTypes, &WriteContraAccounts, &WriteAnalysisFields}) {
    if (server::Status s = write(); !s) return s;
  }
  return server::Status::Ok();
}

}  // namespace demo
