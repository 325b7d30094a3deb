#pragma once
// A text column's value as the routines compare and pass it on: without the blanks a
// fixed-width column pads it with. A pure function; safe from any thread.

#include <string>

#include "platform/core/Text.h"
#include "server/drivers/SqlValue.h"

namespace server {

inline std::string ClippedText(const SqlValue& value) {
  return std::string(core::Clip(value.AsText()));
}

}  // namespace server
