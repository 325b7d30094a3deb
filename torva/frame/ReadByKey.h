#pragma once
// Reads a row of a file by a key where a missing row is an answer, not an error: the
// missing row is shown to nobody, a failure on the server goes to the file's error
// handler as the file manager's own reads report it. Uses the calling thread's buffers.

#include <string_view>

#include "platform/classlib/FileManager.h"

namespace torva {

// 0 with the row in the buffer, 35 when there is none, or 90 (already reported).
int ReadByKey(classlib::FileManager& file, std::string_view key);

}  // namespace torva
