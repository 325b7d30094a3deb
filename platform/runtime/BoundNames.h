#pragma once
// The names bound for the runtime's expression evaluator: a window binds the record
// fields, globals and locals its filters name ("RPT1:Numbering", "Glo:CurrentLogin"), and
// the lists and drop lists evaluate their filters over them. Each thread has its own table.

#include "platform/core/Expression.h"

namespace runtime {

core::Bindings& BoundNames();

}  // namespace runtime
