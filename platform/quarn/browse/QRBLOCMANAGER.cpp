#include "platform/quarn/browse/QRBLOCMANAGER.h"

#include "platform/core/Text.h"
#include "platform/core/Utf8.h"
#include "platform/runtime/Window.h"

namespace quarn {

void QRBLOCMANAGER::Init(runtime::Window& window, int entry, int prompt, int clearButton,
                         size_t maxLength) {
  window_ = &window;
  entry_ = entry;
  prompt_ = prompt;
  clear_ = clearButton;
  maxLength_ = maxLength;
}

std::string QRBLOCMANAGER::Text() const {
  if (window_ == nullptr || entry_ == 0) return "";
  runtime::Control& entry = window_->At(entry_);
  std::string text(
      core::Trim(entry.HasPendingInput() ? entry.ScreenText() : entry.Value().AsText()));
  if (maxLength_ > 0) text.resize(core::FirstCharacters(text, maxLength_).size());
  return text;
}

void QRBLOCMANAGER::Clear() {
  if (window_ == nullptr || entry_ == 0) return;
  window_->At(entry_).SetValue(core::Value(std::string()));
}

}  // namespace quarn
