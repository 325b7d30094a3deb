#pragma once
// What the header forms of AP documents read of the document's transaction type and its
// rate period: the type row, whether the login may use it, the number field a type's
// numbering asks for, and the rate period whose dates the form shows beside "Rate ID".
// Work on the thread's record buffers (RPTransHdr, RPTRType, RPTrTypeUsers, PXXRPeriod).

#include "platform/core/FieldTypes.h"
#include "platform/runtime/Window.h"

namespace torva {

// The type of the header in the RPTransHdr buffer, read into the RPTRType buffer; true
// when it exists.
bool ReadHeaderType();

// Whether the login is among the users of the type in the RPTRType buffer.
bool TypeGrantedToLogin();

// The number field for the type in the RPTRType buffer: typed and required for a manual
// type, otherwise read-only and skipped, since the numbering gives it.
void FollowTypeNumbering(runtime::Control& number);

// The entity of a header of the type in the RPTRType buffer: the login's current entity
// when `keepLoginEntity` (UseClearEntityOnTRType_ 1) or the type has none, else the type's.
void TakeTypeEntity(bool keepLoginEntity);

// A new header of the kind starts with the login's default type (already in RPT:TrType):
// when that type is of the kind and the login may use it, the header takes its entity and
// the number field follows its numbering; true then, with the type in the RPTRType buffer.
bool TakeDefaultType(core::SHORT transCode, bool keepLoginEntity, runtime::Control& number);

// The rate period of the header read into the PXXRPeriod buffer (cleared when none).
void ReadHeaderRatePeriod();

}  // namespace torva
