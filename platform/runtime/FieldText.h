#pragma once
// The text a control shows for a value under its picture, and the value read back from
// what the user typed. Stateless; thread-safe.

#include <string>
#include <string_view>

#include "platform/core/Picture.h"
#include "platform/core/Result.h"
#include "platform/core/Value.h"

namespace runtime {

// Without a picture a number shows as its shortest text and a text as it is.
std::string FormatValue(const core::Value& value, const core::Picture* picture);
// A numeric target reads the text as a number (a date, a time) under the picture; a text
// target keeps the text (an @s picture refuses one that is too long).
core::Result<core::Value> ParseText(std::string_view text, const core::Picture* picture,
                                    bool numericTarget);

}  // namespace runtime
