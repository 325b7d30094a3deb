#include "platform/quarn/SqlFailure.h"

#include "platform/runtime/MessageBox.h"

namespace quarn {

void SqlFailure::Show(std::string_view message) const {
  switch (form_) {
    case Form::FileError:
      runtime::Message(prefix_ + std::string(message), "File Error", runtime::icon::kHand,
                       runtime::button::kOk);
      break;
    case Form::Stop:
      runtime::Stop(message);
      break;
    case Form::Untitled:
      runtime::Message(prefix_ + std::string(message));
      break;
  }
}

}  // namespace quarn
