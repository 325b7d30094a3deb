#pragma once
// The parts of the demo company, each written by one function through this thread's
// connection, inside the transaction that WriteDemoCompany holds. Each returns the
// first failure.

#include "demo/DemoCompany.h"
#include "server/drivers/Status.h"

namespace demo {

// Entities, sites, currencies and the currency settings, the accounting periods, the rate
// types with their rate periods and rates, tax types and tax groups.
server::Status WriteCompanies();
// The chart of accounts of each entity.
server::Status WriteAccounts();
// Units, unit sets, the items' G/L groups and the items.
server::Status WriteItems();
// The groups of the two supplier trees, and the suppliers.
server::Status WriteSuppliers(int count);
// The AP and AR transaction types of each entity, who may use them and the reports that
// list them.
server::Status WriteTransactionTypes();
// The administrator and the clerk, what each may see and the clerk's rights.
server::Status WriteLogins(const DemoCompanyOptions& options);
// Purchase invoices with their lines and line taxes, and the counters their numbers
// were drawn from.
server::Status WriteBooks(const BookSizes& sizes);

}  // namespace demo
