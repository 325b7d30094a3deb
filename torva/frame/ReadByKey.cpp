/*
 * Fetches without a message of its own and reports only codes other than success and not found,
 * provided the file has an error handler.
 */
#include "torva/frame/ReadByKey.h"

#include "platform/classlib/FileErrors.h"

namespace torva {

int ReadByKey(classlib::FileManager& file, std::string_view key) {
  int code = file.TryFetch(key);
  if (code != classlib::kNoError && code != classlib::kRecordNotFound) {
    if (classlib::ErrorClass* errors = file.Errors()) {
      classlib::ReportFileError(*errors, {code, file.ErrorMessage(), file.Label()});
    }
  }
  return code;
}

}  // namespace torva
