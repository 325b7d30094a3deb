#pragma once
// The demo company: a small but complete set of books that a newcomer's first run opens
// on, and, given larger sizes, the books that benchmarks measure. Everything is written
// through the data layer into the process's database (server::Database), in one
// transaction, so that a failure leaves the database as it was. The rows are the same on
// every run for the same sizes. Call from one thread.

#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "server/drivers/Status.h"

namespace demo {

// The demo company's logins: the administrator (the supervisor, level 3) and a clerk
// with narrower rights.
inline constexpr std::string_view kAdministrator = "ADMIN";
inline constexpr std::string_view kClerk = "CLERK";

// How many suppliers and purchase invoices the books hold, and the lines of each invoice.
struct BookSizes {
  int suppliers = 12;
  int documents = 36;
  int linesPerDocument = 3;
  // The first months whose invoices are approved and posted; the later ones wait.
  int postedMonths = 6;

  // Books for measuring: the documents asked for, a supplier for every twenty of them
  // (at least the demo's own) and five lines each, none of them posted.
  static BookSizes Large(int documents);
};

struct DemoCompanyOptions {
  // The administrator's password; none is built in.
  std::string administratorPassword;
  // The clerk's password; without one the clerk cannot log in until the administrator
  // gives it one.
  std::string clerkPassword;
  BookSizes books;
};

// Writes the demo company. A database that already has logins is left as it is and the
// call fails, so that the demo never mixes with books that are kept.
server::Status WriteDemoCompany(const DemoCompanyOptions& options);

// Whether the process's database has any login yet (a new database has none); a failure
// to read says why.
core::Result<bool> HasLogins();

}  // namespace demo
