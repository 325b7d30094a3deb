// The demo's supplier trees: tree A, "Supply", classifies what a supplier sells by its
// category and origin; tree B, "Location", where it is, by area and region. The first
// segment of each tree stands for cost centres of the ledger (the departments for tree A,
// the offices for tree B). The suite's scheme for supplier codes gives each tree two
// digits, so that their group numbers stay below 100. The hierarchy's lists print their
// reports.

#include <initializer_list>
#include <string_view>

#include "demo/DemoReports.h"
#include "demo/DemoRows.h"
#include "demo/DemoWriters.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/PX.h"

namespace demo {
namespace {

// These two numbers join the rows below: each is the No_ of a cost-centre name, the CC_No of its
// centres, and the CCNo kept by a tree's first segment and that segment's codes. Using the
// constants in all of these places keeps them in step, and the two must stay different.
constexpr core::LONG kDepartments = 1;
constexpr core::LONG kOffices = 2;

// Writes the two kinds first, then the centres that carry their numbers. A failed insert ends the
// function at once, with the rows before it already added.
server::Status WriteCostCentres() {
  const std::pair<core::LONG, const char*> names[] = {{kDepartments, "Department"},
                                                      {kOffices, "Office"}};
  for (auto [no, description] : names) {
    quarn::GLCostCenterNames name;
    name.No_ = no;
    name.Description = description;
    if (server::Status s = AddRow("GLCOSTCENTERNAMES", name); !s) return s;
  }
  // A centre is known by its number and its ID together: PUR belongs to number 1, JKT to number 2.
  // OLDWH is the one row marked closed, and no segment code below names it.
  struct CostCentre {
    core::LONG no;
    const char* id;
    const char* description;
    core::BYTE closed;
  };
  const CostCentre centres[] = {{kDepartments, "PUR", "Purchasing", 0},
                                {kDepartments, "OPS", "Operations", 0},
                                {kDepartments, "OLDWH", "Old warehouse", 1},
                                {kOffices, "JKT", "Jakarta office", 0},
                                {kOffices, "SBY", "Surabaya office", 0}};
  for (const CostCentre& c : centres) {
    quarn::GLCostCenter centre;
    centre.CC_No = c.no;
    centre.CC_ID = c.id;
    centre.Description = c.description;
    centre.Closed = c.closed;
    if (server::Status s = AddRow("GLCOSTCENTER", centre); !s) return s;
  }
  return server::Status::Ok();
}

// A single row, ID 1, names both trees. Only the first segments get a cost-centre number, which
// has to agree with the ccNo of the codes in APGROUPA1 and APGROUPB1.
server::Status WriteNames() {
  quarn::APTableNames names;
  names.ID = 1;
  names.GroupA = "Supply";
  names.A1 = "Category";
  names.A2 = "Origin";
  names.A1CCNo = kDepartments;
  names.GroupB = "Location";
  names.B1 = "Area";
  names.B2 = "Region";
  names.B1CCNo = kOffices;
  return AddRow("APTABLENAMES", names);
}

// The defaults let a second-segment code be given by its ID and description alone; such a code is
// written with cost-centre number 0.
struct Code {
  const char* id;
  const char* description;
  core::LONG ccNo = 0;
  const char* ccID = "";
};

// Master appears in no parameter, so each call must name the record type, and it must be the one
// that belongs to the file passed beside it.
template <typename Master>
server::Status AddCodes(std::string_view file, std::initializer_list<Code> codes) {
  for (const Code& c : codes) {
    // A new record for each code, so nothing set for one row carries over to the next.
    Master code;
    code.ID = c.id;
    code.Description = c.description;
    code.CCNo = c.ccNo;
    code.CCID = c.ccID;
    if (server::Status s = AddRow(file, code); !s) return s;
  }
  return server::Status::Ok();
}

// The cost-centre pairs repeat rows of WriteCostCentres, as GOODS does with 1 and PUR. The IDs are
// in turn the segments that WriteGroups spells out, so renaming a code means changing it there
// too.
server::Status WriteCodes() {
  if (server::Status s = AddCodes<quarn::APGROUPA1>(
          "APGROUPA1",
          {{"GOODS", "Goods", kDepartments, "PUR"}, {"SERV", "Services", kDepartments, "OPS"}});
      !s)
    return s;
  if (server::Status s =
          AddCodes<quarn::APGROUPA2>("APGROUPA2", {{"LOCAL", "Local"}, {"IMPORT", "Imported"}});
      !s)
    return s;
  if (server::Status s = AddCodes<quarn::APGROUPB1>(
          "APGROUPB1",
          {{"DOM", "Domestic", kOffices, "JKT"}, {"OVS", "Overseas", kOffices, "JKT"}});
      !s)
    return s;
  return AddCodes<quarn::APGROUPB2>(
      "APGROUPB2", {{"JKT", "Jakarta"}, {"EJV", "East Java"}, {"INTL", "International"}});
}

// segment1 and segment2 hold code IDs from the first and second segment of the same tree. JKT as a
// segment2 is therefore the region in APGROUPB2, not the office cost centre of the same ID.
struct Group {
  core::LONG id;
  const char* description;
  const char* segment1;
  const char* segment2;
};

// The two group records name their number field differently, so the caller passes a pointer to
// that member, from which Groups is also deduced.
template <typename Groups>
server::Status AddGroups(std::string_view file, core::LONG Groups::*number,
                         std::initializer_list<Group> groups) {
  for (const Group& g : groups) {
    Groups group;
    // For the Imports row of tree A this sets GroupA_ID to 2; its segments are then GOODS and
    // IMPORT.
    group.*number = g.id;
    group.Description = g.description;
    group.Segment01 = g.segment1;
    group.Segment02 = g.segment2;
    if (server::Status s = AddRow(file, group); !s) return s;
  }
  return server::Status::Ok();
}

// The groups the demo's suppliers belong to (their GroupA_ID and GroupB_ID).
server::Status WriteGroups() {
  if (server::Status s = AddGroups("APSUPPLIERGROUPA", &quarn::APSupplierGroupA::GroupA_ID,
                                   {{1, "Local goods", "GOODS", "LOCAL"},
                                    {2, "Imports", "GOODS", "IMPORT"},
                                    {3, "Services", "SERV", "LOCAL"}});
      !s)
    return s;
  return AddGroups("APSUPPLIERGROUPB", &quarn::APSupplierGroupB::GroupB_ID,
                   {{1, "Jakarta", "DOM", "JKT"},
                    {2, "East Java", "DOM", "EJV"},
                    {3, "Overseas", "OVS", "INTL"}});
}

// The segment names repeat GroupA and GroupB from WriteNames. The lengths add up to 2 + 2 + 4 = 8.
server::Status WriteSupplierScheme() {
  quarn::PXSetupAutomaticID scheme;
  scheme.masterID = "APSupplier";
  scheme.SegmentName1 = "Supply";
  scheme.SegmentLength1 = 2;
  scheme.SegmentName2 = "Location";
  scheme.SegmentLength2 = 2;
  scheme.SegmentLength3 = 4;  // the running number, named by no tree
  return AddRow("PXSETUPAUTOMATICID", scheme);
}

// The reports of the groups' lists and of the segment lists.
server::Status RegisterHierarchyReports() {
  return RegisterReports({{"1010028", "AP_SupplierGroupA.rpt"},
                          {"1010029", "AP_SupplierGroupB.rpt"},
                          {"1010059", "AP_GroupA1.rpt"},
                          {"1010060", "AP_GroupA2.rpt"},
                          {"1010061", "AP_GroupA3.rpt"},
                          {"1010062", "AP_GroupA4.rpt"},
                          {"1010063", "AP_GroupA5.rpt"},
                          {"1010064", "AP_GroupB1.rpt"},
                          {"1010065", "AP_GroupB2.rpt"},
                          {"1010066", "AP_GroupB3.rpt"},
                          {"1010067", "AP_GroupB4.rpt"},
                          {"1010068", "AP_GroupB5.rpt"}});
}

}  // namespace

// The order puts rows after those they refer to: cost centres, then the tree names and codes that
// cite them, then the groups built from the codes. The first failure is returned and the remaining
// steps do not run. A step added to the list needs the same signature, no parameters and a Status
// result.
server::Status WriteSupplierTrees() {
  for (auto write : {&WriteCostCentres, &WriteNames, &WriteCodes, &WriteGroups,
                     &WriteSupplierScheme, &RegisterHierarchyReports}) {
    if (server::Status s = write(); !s) return s;
  }
  return server::Status::Ok();
}

}  // namespace demo
