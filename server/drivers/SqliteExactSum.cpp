#include "server/drivers/SqliteExactSum.h"

#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <type_traits>

#include "platform/core/Decimal.h"
#include "server/drivers/NumberText.h"
#include "server/drivers/RealDecimal.h"
#include "server/drivers/SqliteDecimalValues.h"

namespace server {
namespace {

// What one value adds to a sum.
struct Term {
  bool integer = false;
  std::optional<core::Decimal> exact;  // nothing when the value has no exact decimal
  double real = 0;                     // the value as the engine's floating-point sum takes it
};

Term TermOf(sqlite3_value* value) {
  Term term;
  term.real = sqlite3_value_double(value);
  switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
      term.integer = true;
      term.exact = core::Decimal(static_cast<long long>(sqlite3_value_int64(value)));
      break;
    case SQLITE_FLOAT:
      term.exact = ExactDecimalOfReal(term.real);
      break;
    case SQLITE_TEXT: {
      const unsigned char* text = sqlite3_value_text(value);
      std::string_view view(reinterpret_cast<const char*>(text),
                            static_cast<size_t>(sqlite3_value_bytes(value)));
      std::optional<NumberText> number = NumberText::Scan(view);
      if (number && number->Decimals() <= core::Decimal::kScale) term.exact = number->ToDecimal();
      break;
    }
    default:  // a blob: the engine's sum reads it as a number where it can, and so does this
      break;
  }
  return term;
}

// The running sum of one group or window frame. Lives in the engine's aggregate context,
// which is zero-filled and only 8-byte aligned, so it is constructed in place at an
// aligned address on first use; it needs no destruction.
class RunningSum {
 public:
  static RunningSum* Of(sqlite3_context* context, bool create) {
    struct Slot {
      bool made;
      alignas(8) unsigned char bytes[sizeof(RunningSum) + alignof(RunningSum)];
    };
    static_assert(std::is_trivially_destructible_v<RunningSum>);
    auto* slot = static_cast<Slot*>(sqlite3_aggregate_context(context, create ? sizeof(Slot) : 0));
    if (!slot) return nullptr;
    void* at = slot->bytes;
    size_t space = sizeof slot->bytes;
    at = std::align(alignof(RunningSum), sizeof(RunningSum), at, space);
    if (!slot->made) {
      new (at) RunningSum();
      slot->made = true;
    }
    return std::launder(static_cast<RunningSum*>(at));
  }

  void Add(sqlite3_value* value, int direction) {
    if (sqlite3_value_type(value) == SQLITE_NULL) return;
    Term term = TermOf(value);
    count_ += direction;
    real_ += direction * term.real;
    if (!term.integer) nonIntegers_ += direction;
    if (!term.exact) {
      inexact_ += direction;
      return;
    }
    try {
      exact_ += direction > 0 ? *term.exact : -*term.exact;
    } catch (const core::DecimalError&) {
      overflowed_ = true;  // beyond 27 digits: the exact sum is lost for good
    }
  }

  static void Empty(sqlite3_context* context, bool total) {
    if (total) {
      sqlite3_result_double(context, 0.0);
    } else {
      sqlite3_result_null(context);
    }
  }

  void Result(sqlite3_context* context, bool total) const {
    if (count_ == 0) return Empty(context, total);
    bool integersOnly = nonIntegers_ == 0;
    if (integersOnly && !total) {
      if (!overflowed_ && exact_.IntegerDigits() <= 18) {
        return sqlite3_result_int64(context, exact_.ToInteger());
      }
      return sqlite3_result_error(context, "integer overflow", -1);
    }
    if (inexact_ > 0 || overflowed_) return sqlite3_result_double(context, real_);
    SetDecimalResult(context, exact_, !total);
  }

 private:
  int64_t count_ = 0;        // values other than null in the frame
  int64_t nonIntegers_ = 0;  // of them, values that are not INTEGERs
  int64_t inexact_ = 0;      // of them, values without an exact decimal
  bool overflowed_ = false;
  core::Decimal exact_;
  double real_ = 0;  // the engine's own answer, for sums that cannot be exact
};

// The flag of each registration: sum(X) or total(X).
constexpr int kSum = 0;
constexpr int kTotal = 1;

bool IsTotal(sqlite3_context* context) {
  return *static_cast<const int*>(sqlite3_user_data(context)) == kTotal;
}

void Step(sqlite3_context* context, int, sqlite3_value** argv) {
  if (RunningSum* sum = RunningSum::Of(context, true)) {
    sum->Add(argv[0], 1);
  } else {
    sqlite3_result_error_nomem(context);
  }
}

void Inverse(sqlite3_context* context, int, sqlite3_value** argv) {
  if (RunningSum* sum = RunningSum::Of(context, true)) sum->Add(argv[0], -1);
}

void Value(sqlite3_context* context) {
  if (const RunningSum* sum = RunningSum::Of(context, false)) {
    sum->Result(context, IsTotal(context));
  } else {
    RunningSum::Empty(context, IsTotal(context));
  }
}

}  // namespace

Status SqliteExactSum::Install(sqlite3* db) {
  static const int kinds[] = {kSum, kTotal};
  const char* names[] = {"sum", "total"};
  for (int i = 0; i < 2; ++i) {
    int rc = sqlite3_create_window_function(
        db, names[i], 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
        const_cast<int*>(&kinds[i]), &Step, &Value, &Value, &Inverse, nullptr);
    if (rc != SQLITE_OK) return Status::Failure(sqlite3_errmsg(db));
  }
  return Status::Ok();
}

}  // namespace server
