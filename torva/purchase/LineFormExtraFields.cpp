/*
 * Shows each analysis field in one of two sets of controls and applies the value-list rule to
 * whichever copy the user works in. Arrange comes first: it loads the set-up buffer that
 * TakeAccepted and ReadDescriptions later consult through ExtraFieldGoverned. Both copies edit the
 * same RPT4 column, so the copy index matters only for visibility and focus. A lookup ends by
 * posting the entry's accepted event, which leaves the check of a chosen value to the same path as
 * a typed one.
 */
#include "torva/purchase/LineFormExtraFields.h"

#include <array>

#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/FormWindow.h"
#include "torva/purchase/LineExtraFields.h"

namespace torva {

using classlib::level::kBenign;
using classlib::level::kNotify;

namespace {

// One copy of a text field: its group, caption, entry and lookup button, and on the tab
// the value's description.
struct Copy {
  const char* group;
  const char* caption;
  const char* entry;
  const char* button;
  const char* description;  // nullptr in front
};

// The form's lookups 4 to 7 open the value lists of fields 1 to 4.
constexpr int kFirstValueLookup = 4;

// Rows must keep the order of kLineExtraFields, and the front copy must stay first in each,
// because the methods below use the same indexes for both tables.
const std::array<std::array<Copy, 2>, 4> kCopies{{
    {{{"?GROUPEXTFIELD1", "?PXS:DTL1NAME:2", "?RPT4:STRING1:2", "?CallLookup:4", nullptr},
      {"?TABEXTFIELD1", "?PXS:DTL1NAME", "?RPT4:STRING1", "?CallLookup:3", "?PXD1:DESCRIPTION"}}},
    {{{"?GROUPEXTFIELD2", "?PXS:DTL3NAME:2", "?RPT4:STRING2:2", "?CallLookup:10", nullptr},
      {"?TABEXTFIELD2", "?PXS:DTL3NAME", "?RPT4:STRING2", "?CallLookup:7", "?PXD3:DESCRIPTION"}}},
    {{{"?GROUPEXTFIELD3", "?PXS:DTL4NAME:2", "?RPT4:STRING3:2", "?CallLookup:11", nullptr},
      {"?TABEXTFIELD3", "?PXS:DTL4NAME", "?RPT4:STRING3", "?CallLookup:8", "?PXD4:DESCRIPTION"}}},
    {{{"?GROUPEXTFIELD4", "?PXS:DTL5NAME:2", "?RPT4:STRING4:2", "?CallLookup:12", nullptr},
      {"?TABEXTFIELD4", "?PXS:DTL5NAME", "?RPT4:STRING4", "?CallLookup:9", "?PXD5:DESCRIPTION"}}},
}};

// The numeric field's copies: group, caption and entry.
const std::array<std::array<const char*, 3>, 2> kNumericCopies{{
    {"?GROUPEXTFIELD5", "?PXS:DTL2NAME:2", "?RPT4:NUMERIC1:2"},
    {"?TABEXTFIELD5", "?PXS:DTL2NAME", "?RPT4:NUMERIC1"},
}};

constexpr size_t kFront = 0, kTab = 1;

}  // namespace

bool LineFormExtraFields::Arrange(bool inFront) {
  runtime::Window& w = form_.Window();
  bool any = AnyExtraFieldNamed();
  w["?TAB3"].SetHidden(!any || inFront);
  w["?GROUPEXTRAFIELD"].SetHidden(!any || !inFront);
  // Has to precede the loop, which tests captions and governed flags in the buffer filled here.
  ReadExtraFieldSetUp();
  size_t used = inFront ? kFront : kTab;
  for (size_t i = 0; i < kLineExtraFields.size(); ++i) {
    const LineExtraField& field = kLineExtraFields[i];
    bool inUse = ExtraFieldInUse(field);
    bool governed = ExtraFieldGoverned(field);
    for (size_t c = 0; c < 2; ++c) {
      const Copy& copy = kCopies[i][c];
      // With inFront false, used is 1: a field in use hides copy 0 and shows copy 1, while an
      // unused field hides both.
      bool shown = inUse && c == used;
      w[copy.group].SetHidden(!shown);
      w[copy.caption].SetHidden(!shown);
      w[copy.entry].SetHidden(!shown);
      w[copy.entry].SetRequired(shown && governed);
      w[copy.button].SetHidden(!shown || !governed);
      if (copy.description != nullptr) w[copy.description].SetHidden(!shown || !governed);
    }
    // Only the tab has description controls, so the front copy needs no read here.
    if (inUse && used == kTab) ReadExtraFieldValue(field);
  }
  bool numeric = NumericExtraFieldInUse();
  for (size_t c = 0; c < 2; ++c) {
    bool shown = numeric && c == used;
    for (const char* control : kNumericCopies[c]) w[control].SetHidden(!shown);
  }
  return any;
}

// Disables both copies, hidden or not; Arrange changes only visibility and the required mark, so
// calling it later does not unlock them.
void LineFormExtraFields::Lock() {
  runtime::Window& w = form_.Window();
  for (const auto& copies : kCopies) {
    for (const Copy& copy : copies) {
      w[copy.entry].Disable();
      w[copy.button].Disable();
    }
  }
  for (const auto& copies : kNumericCopies) w[copies[2]].Disable();
}

std::optional<int> LineFormExtraFields::TakeAccepted(int control, bool acceptingAll) {
  runtime::Window& w = form_.Window();
  for (size_t i = 0; i < kCopies.size(); ++i) {
    for (const Copy& copy : kCopies[i]) {
      // The loop variable refers into the row's own array, so its distance from the first element
      // is the copy index.
      size_t c = static_cast<size_t>(&copy - kCopies[i].data());
      if (control == w.Equate(copy.button)) {
        TakeLookup(i, c, acceptingAll);
        return kBenign;
      }
      if (control == w.Equate(copy.entry)) {
        // While the whole form is being accepted the entry is not checked against its list; that
        // happens only when the field is accepted by itself.
        if (acceptingAll || !ExtraFieldGoverned(kLineExtraFields[i])) return kBenign;
        return TakeValue(i, c);
      }
    }
  }
  // The numeric entry ends here too, as it has no value list to check.
  return std::nullopt;
}

void LineFormExtraFields::ReadDescriptions() {
  for (const LineExtraField& field : kLineExtraFields) {
    // Reads without judging: a value its list lacks stays on the line and only its description is
    // emptied.
    if (ExtraFieldGoverned(field)) ReadExtraFieldValue(field);
  }
}

// A value missing from its list, or blocked there, is emptied and the entry keeps the
// focus.
int LineFormExtraFields::TakeValue(size_t field, size_t copy) {
  runtime::Window& w = form_.Window();
  bool stands = KeepUsableExtraFieldValue(kLineExtraFields[field]);
  // Redrawn before the result is tested, so that a value just emptied also disappears from the
  // screen.
  w.Display();
  if (stands) return kBenign;
  w.Select(w.Equate(kCopies[field][copy].entry));
  return kNotify;
}

// The value chosen in the field's list is judged by the entry's rule.
void LineFormExtraFields::TakeLookup(size_t field, size_t copy, bool acceptingAll) {
  const LineExtraField& f = kLineExtraFields[field];
  runtime::Window& w = form_.Window();
  w.Update();
  // These references stay bound to the list's buffer while the lookup runs, so row.ID afterwards
  // holds the record chosen there.
  ExtraFieldValueRow row = f.list(true);
  row.ID = (quarn::RPT4().*f.value).View();
  if (form_.Run(kFirstValueLookup + static_cast<int>(field), runtime::kSelectRecord) ==
      runtime::kRequestCompleted) {
    quarn::RPT4().*f.value = row.ID.View();
  }
  w.Display();
  // Also reached when the lookup was cancelled, so the value already on the line is then checked
  // as well.
  if (!acceptingAll && ExtraFieldGoverned(f)) {
    w.Post(runtime::event::kAccepted, w.Equate(kCopies[field][copy].entry));
  }
}

}  // namespace torva
