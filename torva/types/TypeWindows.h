#pragma once
// The windows of the AP and AR transaction types: the type lists, the chooser of the
// side's form, the two type forms, the forms that add a login to a type's users, and the
// dialogs that copy one type's users to another. Each is a window procedure that runs on
// the calling thread and leaves its outcome in GlobalResponse.

#include <string_view>

#include "platform/core/FieldTypes.h"

namespace torva {

// The AP types, with their numbering, user copy and print.
void TAPTRTYPE();
// The types of both sides, the AR side on the first tab and the AP side on the second.
void TRPTRTYPE_MASTER();
// The form of the side: fARTRType for side 1, fAPTRType otherwise.
void FSELECTTRTYPE(core::SHORT side);
// The update forms of one type in the RPTRType buffer, with the request in GlobalRequest.
void FAPTRTYPE();
void FARTRTYPE();
// The update forms of one user of the type in the RPTRType buffer.
void FRPTRTYPEUSERS_AP();
void FARTRTYPEUSERS();
// Copies the users of the type to another type of the same side that the user chooses.
void PRECOPYAPTYPEUSER(std::string_view fromType);
void PRECOPYARTYPEUSERS(std::string_view fromType);

}  // namespace torva
