/*
 * Finds a library message by its key, shows it in a message box and returns the box's result.
 */
#include "platform/access/Access.h"
#include "platform/access/AccessMessages.h"
#include "platform/runtime/MessageBox.h"

namespace accesslib {

int ds_SecwinMessage(std::string_view messageKey) {
  LibraryMessage message = FindLibraryMessage(messageKey);
  return runtime::Message(message.text, message.caption, message.icon);
}

}  // namespace accesslib
