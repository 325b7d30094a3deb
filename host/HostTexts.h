#pragma once
// The host's own texts, which the module's translation table does not hold: the login
// and first-run windows, their refusals, and the captions of the menu entries the
// module's table has no text for. Each is also the English key of its Indonesian
// counterpart here. Constants and a stateless look-up; thread-safe.

#include <optional>
#include <string_view>

#include "platform/access/Administration.h"

namespace host {

inline constexpr std::string_view kLoginTitle = "TORVA - Log In";
inline constexpr std::string_view kPasswordPrompt = "Password:";
inline constexpr std::string_view kLoginTooLong =
    "This login has more than 12 characters, which the suite does not take.";
inline constexpr std::string_view kNoSite = "This login may work at no site.";
inline constexpr std::string_view kNoEntity = "This login may work for no entity.";
inline constexpr std::string_view kNoOpenPeriod = "No accounting period is open for A/P.";
inline constexpr std::string_view kNewDatabaseTitle = "TORVA - New Database";
inline constexpr std::string_view kNewDatabaseText =
    "This database is new. TORVA sets it up as the demo company. Choose the password of "
    "its administrator, ADMIN.";
inline constexpr std::string_view kRepeatPasswordPrompt = "Repeat the password:";
inline constexpr std::string_view kPasswordsDiffer = accesslib::kPasswordsDiffer;
inline constexpr std::string_view kPasswordTooShort = accesslib::kPasswordTooShort;
inline constexpr std::string_view kErrorTitle = "Error";
inline constexpr std::string_view kProcedureFailed = "The window could not be opened:";
inline constexpr std::string_view kChangePasswordEntry = "Change &Password...";
inline constexpr std::string_view kSetLoginPasswordEntry = "Set Login &Password...";
inline constexpr std::string_view kAboutText = "TORVA, the accounts-payable module of the suite.";

// The Indonesian counterpart of a host text; none for any other text.
std::optional<std::string_view> IndonesianHostText(std::string_view english);

}  // namespace host
