#pragma once
// The windows that keep the counters of the transaction types' numbering and that give a
// document another number. Each runs on the calling thread, with its record buffers and
// UI driver, and leaves its outcome in GlobalResponse.

#include <string_view>

namespace torva {

// The counters of the AP type passed (five characters, as the type list holds it).
void TAPNUMBERING(std::string_view type);
// The counters of the AR type whose row is in the RPTRType buffer.
void TARNUMBERING();
// One counter row (the RPNumbering buffer) for the request in GlobalRequest.
void FAPNUMBERING();
void fARNumbering();
// Gives the document whose header is in the RPTransHdr buffer another number.
void CHANGETRNO_AP();

}  // namespace torva
