#pragma once
// The check of a master code's characters that the supplier form and the G/L group form
// make: a code with an apostrophe is refused at once, any other is put to the database's
// punctuation check (PX_CheckPunctuation), which refuses the double quote and the blank
// too. A check whose query fails refuses the code as well, after the driver's message in
// the "File Error" box: a code the database could not vouch for is not taken. Runs on the
// calling thread.

#include <string_view>

namespace torva {

// The text of the refusal box.
inline constexpr std::string_view kCodeCharactersRefused =
    "Cannot contain any of the following characters:', \"[space]";

enum class CodeCharacters {
  Accepted,
  Refused,    // a character the suite does not allow in codes
  Unchecked,  // the database's check failed, and its message has been shown
};

CodeCharacters CheckCodeCharacters(std::string_view code);

// Checks the code and shows the refusal box, with the caption of the code's field
// ("Windows: Supplier ID"), for a refused one. True when the code may be stored.
bool AcceptCodeCharacters(std::string_view code, std::string_view caption);

}  // namespace torva
