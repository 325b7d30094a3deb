#include "torva/supplier/CodeCharacters.h"

#include <string>

#include "platform/core/SqlText.h"
#include "platform/quarn/DummyTotalsView.h"
#include "platform/quarn/records/PX.h"
#include "platform/runtime/MessageBox.h"

namespace torva {

CodeCharacters CheckCodeCharacters(std::string_view code) {
  if (code.find('\'') != std::string_view::npos) return CodeCharacters::Refused;
  bool answered = quarn::DummyTotalsView({quarn::dummy::kNumber})
                      .Query("SELECT DBA.PX_CheckPunctuation('" + core::SqlEscape(code) + "')");
  if (!answered) return CodeCharacters::Unchecked;
  return quarn::DUM().Decimal1 == core::Decimal(1) ? CodeCharacters::Refused
                                                   : CodeCharacters::Accepted;
}

bool AcceptCodeCharacters(std::string_view code, std::string_view caption) {
  CodeCharacters checked = CheckCodeCharacters(code);
  if (checked == CodeCharacters::Refused) {
    runtime::Message(kCodeCharactersRefused, caption, runtime::icon::kExclamation);
  }
  return checked == CodeCharacters::Accepted;
}

}  // namespace torva
