#pragma once
// Where one family of types keeps what the drawing of a document number reads and
// raises: the type row (its numbering method and counter length) and the counter rows,
// one per type and sequence set. The three new-number functions differ only in these.
// Implementations work on the calling thread's record buffers.

#include <optional>
#include <string_view>

#include "platform/classlib/FileManager.h"

namespace torva {

// What a type row says about its numbers.
struct NumberingType {
  char method = '1';      // '1' manual, '2' continuous, '3' periodic, '4' YYMM, '5' YYYY
  int counterDigits = 0;  // width of the zero-filled counter part
};

class NumberingTables {
 public:
  virtual ~NumberingTables() = default;

  // Reads the type with this code (clipped); nothing when there is no such type or it
  // cannot be read (a failure on the server is reported by the file's error handler).
  virtual std::optional<NumberingType> ReadType(std::string_view code) const = 0;
  // Puts the key of the counter row of the type and sequence set into the counter
  // file's buffer and gives that file.
  virtual classlib::FileManager& CounterRow(std::string_view code,
                                            std::string_view sequenceSet) const = 0;
};

}  // namespace torva
