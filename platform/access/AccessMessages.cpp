#include "platform/access/AccessMessages.h"

#include "platform/access/AccessTables.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/Text.h"
#include "platform/runtime/MessageBox.h"

namespace accesslib {
namespace {

struct BuiltInMessage {
  std::string_view key;
  LibraryMessage message;
};

const BuiltInMessage kBuiltIn[] = {
    {kAccessRestricted,
     {"Access Restricted", "Access denied !|You have no access to this window.",
      runtime::icon::kHand}},
    {kSupervisorOnly,
     {"Access Restricted", "Access denied !|Only a supervisor may change access rights.",
      runtime::icon::kHand}},
};

}  // namespace

LibraryMessage FindLibraryMessage(std::string_view key) {
  LibraryMessage message{"", std::string(key), runtime::icon::kExclamation};
  for (const BuiltInMessage& known : kBuiltIn) {
    if (core::EqualsIgnoreCase(known.key, key)) message = known.message;
  }
  classlib::FileManager& messages = classlib::FileManager::ForFile(kMessagesFile);
  std::string wanted(core::Trim(key));
  if (wanted.empty() || !decltype(DSM().MessageKey)::Fits(wanted)) return message;
  messages.ClearBuffer();
  DSM().MessageKey = wanted;
  int found = messages.TryFetch("PK");
  if (found == classlib::kNoError) {
    message.caption = DSM().Caption.Clipped();
    message.text = DSM().Text.Clipped();
  } else if (found == classlib::kFileSystemError) {
    // The message still has to reach the user; the library's own text stands in.
    ShowFileError(messages.ErrorMessage());
  }
  return message;
}

void ShowFileError(const std::string& message) {
  runtime::Message(message, "File Error", runtime::icon::kHand);
}

}  // namespace accesslib
