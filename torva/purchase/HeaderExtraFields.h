#pragma once
// The header analysis fields of an AP document form (PXSetup row 1): the extra-fields tab
// shows when the company named any of them; each field shows when the suite lists it for
// the document's kind, its lookup button and description when its value list governs
// it; and the descriptions the form shows for the four values and the entity. Shared by
// the purchase invoice header and the adjustment forms, which differ in their controls,
// their kind's text and the projection of their existence tests. Works on this thread's
// record buffers and the given window.

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/CString.h"
#include "platform/runtime/Window.h"

namespace torva {

struct HeaderExtraFieldLayout {
  std::string_view tab;                          // the extra-fields tab, "?Tab5"
  std::array<std::string_view, 4> lookupButtons;  // fields 1 to 4
  // A field's description control is prefix + its number + suffix ("?EFDesc" "1" "_").
  std::string_view descriptionPrefix;
  std::string_view descriptionSuffix;
  std::string_view headerTransaction;  // PXHeaderTransaction's Transcode text
  std::string_view projection;         // what the existence tests select: "*" or "1"
};

// Shows or hides the tab and each field's controls; returns the controls it hid.
std::set<std::string, std::less<>> ShowHeaderExtraFields(runtime::Window& window,
                                                         const HeaderExtraFieldLayout& layout);

struct HeaderDescriptions {
  std::array<std::string, 4> analysis;  // of RPT:STRING1 .. 4 in PXHeader1 .. 4, or ""
  std::string entity;                   // of RPT:EntityID, or ""
};

// The descriptions of the document in the RPTransHdr buffer.
HeaderDescriptions ReadHeaderDescriptions();

// A value of text field k (0 to 3) that takes its value from its list must be in the list
// and not blocked; otherwise the value and its description are emptied and the field
// focused, false then. A field without a list takes any value.
bool TakeHeaderExtraValue(runtime::Window& window, int field,
                          std::array<core::CSTRING<256>, 4>& descriptions);

// The value chosen in the value list of text field k (its PXHeader buffer after its
// lookup answered 1); the lists' buffers are cleared before the lookup by
// ClearHeaderExtraChoices.
std::string_view ChosenHeaderExtraValue(int field);
void ClearHeaderExtraChoices();

// The first of the text fields 1 to 4 that takes its value from its list (its lookup
// button shown, not hidden by the form) and is empty gets the focus; false then.
bool HeaderExtraFieldsGiven(runtime::Window& window,
                            const std::array<std::string_view, 4>& lookupButtons,
                            const std::set<std::string, std::less<>>& hiddenByForm);

// The text fields that stand for cost-centre numbers (the settings PR_ExtraField1 .. 4)
// must name open cost centres of them: the first that does not is told ("Extra Field :
// <caption> must be in Cost Center Details", caption "Warning", with the icon), emptied
// with its description and focused; false then.
bool HeaderExtraFieldsNameCostCentres(runtime::Window& window,
                                      std::array<core::CSTRING<256>, 4>& descriptions,
                                      const char* icon);

}  // namespace torva
