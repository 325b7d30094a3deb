#include "platform/runtime/Globals.h"

#include "platform/runtime/NamedGlobals.h"

namespace runtime {

uint8_t& GlobalRequest() {
  thread_local uint8_t value = 0;
  return value;
}

uint8_t& GlobalResponse() {
  thread_local uint8_t value = 0;
  return value;
}

int32_t& VCRRequest() {
  thread_local int32_t value = 0;
  return value;
}

namespace {
const NamedGlobals::Registration kRequest("GlobalRequest", &GlobalRequest);
const NamedGlobals::Registration kResponse("GlobalResponse", &GlobalResponse);
const NamedGlobals::Registration kVcr("VCRRequest", &VCRRequest);
}  // namespace

}  // namespace runtime
