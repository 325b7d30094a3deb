/*
 * Decides which header analysis controls a form shows, loads the descriptions of their values and
 * checks those values against their lists. ShowHeaderExtraFields comes first: it reads the PXSetup
 * row whose captions and lookup switches the later checks take from the PXS buffer without reading
 * it again. The set of hidden controls it returns is the kind of set HeaderExtraFieldsGiven
 * expects, so a field that isn't shown isn't demanded. The checks stop at the first field that
 * fails and leave the focus on it.
 */
#include "torva/purchase/HeaderExtraFields.h"

#include <optional>

#include "platform/classlib/FileManager.h"
#include "platform/core/Decimal.h"
#include "platform/core/Text.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlFailure.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/MessageBox.h"
#include "torva/frame/ReadByKey.h"

namespace torva {
namespace {

// The caller fills the key fields of the file's buffer first; an error of any kind counts as not
// found.
bool Found(std::string_view file, std::string_view key) {
  return ReadByKey(classlib::FileManager::ForFile(file), key) == classlib::kNoError;
}

// Counts from 0, so 0 is STRING1, and has no range check. The reference points into the live
// header buffer, so assigning through it changes the document.
core::CSTRING<81>& TextField(int field) {
  quarn::RPTransHdr& h = quarn::RPT();
  core::CSTRING<81>* values[] = {&h.STRING1, &h.STRING2, &h.STRING3, &h.STRING4};
  return *values[field];
}

// Control names count from 1: field 2 gives "?RPT:STRING3".
int ControlOf(runtime::Window& w, int field) {
  return w["?RPT:STRING" + std::to_string(field + 1)].Number();
}

}  // namespace

std::set<std::string, std::less<>> ShowHeaderExtraFields(runtime::Window& w,
                                                         const HeaderExtraFieldLayout& layout) {
  const std::string projection(layout.projection);
  std::set<std::string, std::less<>> hiddenControls;
  // Records only what was hidden, so the caller can keep these controls hidden when it applies
  // other states later.
  auto hide = [&](const std::string& control, bool hidden) {
    w[control].SetHidden(hidden);
    if (hidden) hiddenControls.insert(control);
  };
  // The tab depends on the captions alone, while each field below must also be listed for the
  // document's kind.
  core::LONG named = quarn::QueryCount(
      "Select 1 Where Exists (Select " + projection +
          " From DBA.PXSetup Where Hdr1Name <>'' Or Hdr2Name <>'' Or "
          "Hdr3Name <>'' Or Hdr4Name <>'' Or Hdr5Name <>'' or HdrDate1 <> '')",
      quarn::SqlFailure::Stop());
  hide(std::string(layout.tab), named != 1);
  quarn::PXS() = {};
  quarn::PXS().ID = 1;
  // Without a setup row the captions are blank, so each field below is hidden.
  if (!Found("PXSETUP", "PXS:KEY1")) quarn::PXS() = {};
  const quarn::PXSetup& s = quarn::PXS();
  // A blank caption settles the answer without a query.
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
  // For k = 2 the caption is names[1], the listing is "HT2" and the controls are "?PXS:Hdr2Name",
  // "?RPT:STRING2" and lookupButtons[1]. The button and description need both a shown field and a
  // lookup switch of 1.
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
  // The numeric and date fields have no value list, so only the caption and the entry follow.
  bool numeric = used(s.Hdr5Name.View(), "NHT");
  hide("?PXS:Hdr5Name", !numeric);
  hide("?RPT:NUMERIC1", !numeric);
  bool date = used(s.HdrDate1.View(), "DHT");
  hide("?PXS:HdrDate1", !date);
  hide("?RPT:Date1", !date);
  return hiddenControls;
}

// Besides returning texts, this leaves the rows it read in the PXH to PXH4 and PXE buffers,
// replacing what was there; TakeHeaderExtraValue relies on that for the blocked marks.
HeaderDescriptions ReadHeaderDescriptions() {
  const quarn::RPTransHdr& h = quarn::RPT();
  auto describe = [](auto& buffer, std::string_view file, std::string_view key,
                     std::string_view value) {
    // Cleared first so that nothing of an earlier row remains beside the new key.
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

bool HeaderExtraFieldsGiven(runtime::Window& w, const std::array<std::string_view, 4>& lookupButtons,
                            const std::set<std::string, std::less<>>& hiddenByForm) {
  const quarn::PXSetup& s = quarn::PXS();
  const core::SHORT lookups[] = {s.lookup1, s.lookup2, s.lookup3, s.lookup4};
  for (int k = 0; k < 4; ++k) {
    // The switch alone isn't enough: a field can have lookup 1 and still be unused for this kind
    // of document, and then its hidden button exempts it.
    if (lookups[k] == 1 && TextField(k).IsBlank() &&
        !hiddenByForm.contains(lookupButtons[static_cast<size_t>(k)])) {
      w.Select(ControlOf(w, k));
      return false;
    }
  }
  return true;
}

bool HeaderExtraFieldsNameCostCentres(runtime::Window& w,
                                      std::array<core::CSTRING<256>, 4>& descriptions,
                                      const char* icon) {
  const quarn::PXSetup& s = quarn::PXS();
  const std::string_view names[] = {s.Hdr1Name.View(), s.Hdr2Name.View(), s.Hdr3Name.View(),
                                    s.Hdr4Name.View()};
  for (int k = 0; k < 4; ++k) {
    // A setting that doesn't parse counts as 0, and 0 means the field is no cost centre and goes
    // unchecked. With PR_ExtraField2 at "3", STRING2 must be an ID under CC_No 3.
    std::optional<core::Decimal> setting = core::Decimal::Parse(core::Trim(
        quarn::GETCONFIG("PR_ExtraField" + std::to_string(k + 1), "G", "G", "0")));
    core::SHORT number = setting ? static_cast<core::SHORT>(setting->ToInteger()) : 0;
    if (number == 0) continue;
    quarn::GLC8() = {};
    quarn::GLC8().CC_No = number;
    // At most the first ten characters take part in the key. A blank value is looked up as well,
    // so an empty field passes only if such a row exists.
    quarn::GLC8().CC_ID = core::Clip(TextField(k).View()).substr(0, 10);
    if (Found("GLCOSTCENTER", "GLC8:KEY1") && quarn::GLC8().Closed == 0) continue;
    runtime::Message("Extra Field : " + std::string(core::Clip(names[k])) +
                         " must be in Cost Center Details",
                     "Warning", icon);
    // Value and description are emptied together, and the window is redrawn before the focus
    // moves, so the screen matches the buffer.
    TextField(k) = "";
    descriptions[static_cast<size_t>(k)] = "";
    w.Display();
    w.Select(ControlOf(w, k));
    return false;
  }
  return true;
}

bool TakeHeaderExtraValue(runtime::Window& w, int field,
                          std::array<core::CSTRING<256>, 4>& descriptions) {
  const quarn::PXSetup& s = quarn::PXS();
  const core::SHORT lookups[] = {s.lookup1, s.lookup2, s.lookup3, s.lookup4};
  if (lookups[field] != 1) return true;
  size_t k = static_cast<size_t>(field);
  // All the descriptions are read again, which also refreshes the four Blocked marks taken next;
  // taking those marks earlier would judge the previous value.
  descriptions[k] = ReadHeaderDescriptions().analysis[k];
  const core::SHORT blocked[] = {quarn::PXH().Blocked, quarn::PXH2().Blocked,
                                 quarn::PXH3().Blocked, quarn::PXH4().Blocked};
  // An empty value passes here; HeaderExtraFieldsGiven is what demands one. An empty description
  // stands for a value not found in its list.
  if (TextField(field).IsBlank() || (!descriptions[k].IsBlank() && blocked[k] != 1)) return true;
  TextField(field) = "";
  descriptions[k] = "";
  w.Display();
  w.Select(ControlOf(w, field));
  return false;
}

// The view points into the list's buffer, so it has to be used before ClearHeaderExtraChoices or
// ReadHeaderDescriptions overwrites that buffer. Any field other than 0 to 2 answers from the
// fourth list.
std::string_view ChosenHeaderExtraValue(int field) {
  switch (field) {
    case 0: return quarn::PXH().ID.View();
    case 1: return quarn::PXH2().ID.View();
    case 2: return quarn::PXH3().ID.View();
    default: return quarn::PXH4().ID.View();
  }
}

void ClearHeaderExtraChoices() {
  quarn::PXH() = {};
  quarn::PXH2() = {};
  quarn::PXH3() = {};
  quarn::PXH4() = {};
}

}  // namespace torva
