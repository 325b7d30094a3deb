#pragma once
// The field types of record layouts, by the names the layouts use.

#include <cstdint>

#include "platform/core/CString.h"
#include "platform/core/Date.h"
#include "platform/core/DecimalField.h"
#include "platform/core/FixedString.h"
#include "platform/core/Time.h"

namespace core {

using BYTE = uint8_t;
using SHORT = int16_t;
using LONG = int32_t;
using REAL = double;  // rates only; amounts are DECIMAL or PDECIMAL

}  // namespace core
