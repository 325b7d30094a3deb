#pragma once
// Opening the database the host works on, and setting a new one up as the demo company:
// a database without any login yet is new, and gets the demo company with the
// administrator's password the user chose (none is built in; for scripted runs see
// StartPasswords). The passwords are never written anywhere but as the access library's
// hashes, and are wiped once used. Uses the calling thread's connection.

#include <optional>
#include <string>
#include <string_view>

#include "demo/DemoCompany.h"
#include "platform/core/Result.h"
#include "server/drivers/Status.h"

namespace host {

// Makes the target the process's database and opens it, its schema made or brought up
// to date on the way; the driver's message when it cannot be opened.
server::Status OpenDatabase(std::string_view target);

// Whether the database has no login yet.
core::Result<bool> IsNewDatabase();

// Why a password may not be used (the host's text of the refusal), or none.
std::optional<std::string_view> PasswordRefusal(std::string_view password);

// Writes the demo company with the given passwords and book sizes; refused for a weak
// administrator's or clerk's password.
server::Status SetUpDemoCompany(std::string administratorPassword, std::string clerkPassword,
                                demo::BookSizes books = {});

}  // namespace host
