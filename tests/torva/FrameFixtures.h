#pragma once
// Windows written on the module's window kinds for the frame's tests, over the
// transaction types and entities: a list with a rights list, a Print button, a sort drop
// list and its update form; the form with a history, a lookup field and its button; the
// entity lookup; and a dialog that renames the type in the buffer through the server.

#include <string>

namespace frametest {

// The rights of the list: Access, then Insert, Change and Delete (disabled when not held)
// and Print (hidden when not held).
inline constexpr const char* kListRightsKey = "FrameTypeList";
inline constexpr const char* kReportID = "9990001";

void FrameTypeList();
void FrameTypeForm();
void FrameEntityLookup();
void FrameRenameDialog();

// How often the list's rows were read, for the reload tests.
size_t ListLoads();

}  // namespace frametest
