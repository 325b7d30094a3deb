#pragma once
// Session numbers of the database's work tables (APInvoiceToProcess, PXBatchPrint,
// Temp_APBatchTaxInvNo ...): the number that tags one window's rows. Either form claims
// its number on the server in one statement (PXSessionNumber), so that two windows never
// hold the same one, and draws again when a row of the work table already carries it.
// Numbers are positive LONGs; a window releases its number when it closes. 0 means that
// no number could be drawn, after the driver's message was shown ("File Error").
// Thread-safe; each thread uses its own connection.

#include <string_view>

#include "platform/core/FieldTypes.h"

namespace quarn {

class SessionNumbers {
 public:
  // The random form: a number from 1 to 900000000.
  static core::LONG DrawRandom(std::string_view workTable,
                               std::string_view sessionColumn = "SessionID");
  // The largest-plus-one form: higher than every number the work table holds and every
  // number this form handed out for it before.
  static core::LONG DrawNext(std::string_view workTable,
                             std::string_view sessionColumn = "SessionID");
  static void Release(std::string_view workTable, core::LONG number);
};

}  // namespace quarn
