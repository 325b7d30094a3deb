#include "torva/frame/DrawNewNumber.h"

#include <algorithm>
#include <limits>

#include "platform/core/Picture.h"
#include "platform/core/Text.h"
#include "platform/runtime/MessageBox.h"
#include "torva/frame/SequenceSet.h"

namespace torva {
namespace {

// The counter tables of every family name their counter so.
constexpr std::string_view kCounterField = "NextNo";

// The largest counter the given number of digits can show, and never more than a LONG
// counter can be raised past.
long long LargestCounter(int digits) {
  constexpr long long kLongCeiling = std::numeric_limits<core::LONG>::max() - 1;
  long long largest = 0;
  for (int d = 0; d < digits && largest < kLongCeiling; ++d) largest = largest * 10 + 9;
  return std::min(largest, kLongCeiling);
}

}  // namespace

std::string DrawNewNumber(const NumberingTables& tables, std::string_view type, core::LONG period) {
  std::string code(core::Clip(type));
  std::optional<NumberingType> numbering = tables.ReadType(code);
  if (!numbering) return "";

  SequenceSet set = SequenceSet::For(numbering->method, period);
  switch (set.status) {
    case SequenceSet::Status::Numbered:
      break;
    case SequenceSet::Status::PeriodMissing:
      runtime::Message(SequenceSet::PeriodNotFound(period));
      return "";
    case SequenceSet::Status::NotNumbered:
    case SequenceSet::Status::PeriodUnreadable:
      return "";
  }

  // A longer number would have to be cut and could then equal one drawn before, so none
  // is drawn and the counter keeps its value.
  int digits = numbering->counterDigits;
  if (code.size() + set.text.size() + static_cast<size_t>(std::max(digits, 0)) >
      kDocumentNumberLength) {
    runtime::Message("The number of type " + code + " would be longer than " +
                     std::to_string(kDocumentNumberLength) + " characters; no number was drawn");
    return "";
  }

  if (digits < 1) {
    runtime::Message("Type " + code + " has a counter length of " + std::to_string(digits) +
                     " digits; no number was drawn");
    return "";
  }

  // A counter wider than its digits would show as '#' characters for this and every
  // later draw; the ceiling keeps such a counter where it stands.
  long long ceiling = LargestCounter(digits);
  classlib::FileManager& counters = tables.CounterRow(code, set.text);
  long long drawn = 0;
  if (counters.DrawCounter(kCounterField, drawn, ceiling) != classlib::kNoError) {
    runtime::Message("Sequence update failure");
    return "";
  }
  std::string counter = core::Format(drawn, "@N0" + std::to_string(digits));
  if (drawn > ceiling || counter.find('#') != std::string::npos) {
    runtime::Message("The counter of type " + code + " stands at " + std::to_string(drawn) +
                     ", which its " + std::to_string(digits) +
                     " digits cannot show; no number was drawn");
    return "";
  }
  return code + set.text + counter;
}

}  // namespace torva
