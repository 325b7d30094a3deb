#include "torva/purchase/HeaderExtraFields.h"

#include "platform/classlib/FileManager.h"
#include "platform/core/Text.h"
#include "platform/quarn/SqlFailure.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "torva/frame/ReadByKey.h"

namespace torva {
namespace {

bool Found(std::string_view file, std::string_view key) {
  return ReadByKey(classlib::FileManager::ForFile(file), key) == classlib::kNoError;
}

}  // namespace

std::set<std::string, std::less<>> ShowHeaderExtraFields(runtime::Window& w,
                                                         const HeaderExtraFieldLayout& layout) {
  const std::string projection(layout.projection);
  std::set<std::string, std::less<>> hiddenControls;
  auto hide = [&](const std::string& control, bool hidden) {
    w[control].SetHidden(hidden);
    if (hidden) hiddenControls.insert(control);
  };
  core::LONG named = quarn::QueryCount(
      "Select 1 Where Exists (Select " + projection +
          " From DBA.PXSetup Where Hdr1Name <>'' Or Hdr2Name <>'' Or "
          "Hdr3Name <>'' Or Hdr4Name <>'' Or Hdr5Name <>'' or HdrDate1 <> '')",
      quarn::SqlFailure::Stop());
  hide(std::string(layout.tab), named != 1);
  quarn::PXS() = {};
  quarn::PXS().ID = 1;
  if (!Found("PXSETUP", "PXS:KEY1")) quarn::PXS() = {};
  const quarn::PXSetup& s = quarn::PXS();
  auto used = [&](std::string_view name, std::string_view id) {
    if (core::Clip(name).empty()) return false;
    return quarn::QueryCount("Select 1 Where Exists (Select " + projection +
                             " From DBA.PXHeaderTransaction Where ID='" + std::string(id) +
                             "' And Transcode='" + std::string(layout.headerTransaction) +
                             "')") == 1;
  };
  const std::string_view names[] = {s.Hdr1Name.View(), s.Hdr2Name.View(), s.Hdr3Name.View(),
                                    s.Hdr4Name.View()};
  const core::SHORT lookups[] = {s.lookup1, s.lookup2, s.lookup3, s.lookup4};
  for (int k = 1; k <= 4; ++k) {
    std::string n = std::to_string(k);
    bool shown = used(names[k - 1], "HT" + n);
    bool lookup = shown && lookups[k - 1] == 1;
    hide("?PXS:Hdr" + n + "Name", !shown);
    hide("?RPT:STRING" + n, !shown);
    hide(std::string(layout.lookupButtons[k - 1]), !lookup);
    hide(std::string(layout.descriptionPrefix) + n + std::string(layout.descriptionSuffix),
         !lookup);
  }
  bool numeric = used(s.Hdr5Name.View(), "NHT");
  hide("?PXS:Hdr5Name", !numeric);
  hide("?RPT:NUMERIC1", !numeric);
  bool date = used(s.HdrDate1.View(), "DHT");
  hide("?PXS:HdrDate1", !date);
  hide("?RPT:Date1", !date);
  return hiddenControls;
}

HeaderDescriptions ReadHeaderDescriptions() {
  const quarn::RPTransHdr& h = quarn::RPT();
  auto describe = [](auto& buffer, std::string_view file, std::string_view key,
                     std::string_view value) {
    buffer = {};
    buffer.ID = core::Clip(value);
    return Found(file, key) ? std::string(buffer.Description.View()) : std::string();
  };
  HeaderDescriptions d;
  d.analysis[0] = describe(quarn::PXH(), "PXHEADER1", "PXH:PXHeader1", h.STRING1.View());
  d.analysis[1] = describe(quarn::PXH2(), "PXHEADER2", "PXH2:PXHeader2", h.STRING2.View());
  d.analysis[2] = describe(quarn::PXH3(), "PXHEADER3", "PXH3:PXHeader3", h.STRING3.View());
  d.analysis[3] = describe(quarn::PXH4(), "PXHEADER4", "PXH4:PXHeader4", h.STRING4.View());
  quarn::PXE() = {};
  quarn::PXE().EntityID = h.EntityID.View();
  d.entity = Found("PXENTITY", "PXE:KEY1") ? std::string(quarn::PXE().Description.View()) : "";
  return d;
}

}  // namespace torva
