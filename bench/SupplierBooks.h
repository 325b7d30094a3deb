#pragma once
// The books of the benchmarks of one supplier's inquiries: 1,000,000 posted documents of
// 1,000 suppliers (TORVA_BENCH_DOCUMENTS asks for another number) over twelve periods,
// two invoices with one instalment each for every payment, which is allocated to the one
// before it and booked; written on the server in one statement per table, with the
// tables' guards set aside, since they are what is read, not what is written. And the raw
// engine's reads of a supplier's rows by index (the SQLite C API, libpq): its documents,
// and for each its instalment and the allocations made to it and by it.

#include <string>
#include <vector>

#include "server/drivers/Connection.h"

namespace bench {

inline constexpr int kSuppliers = 1000;

// The documents to write: 1,000,000 or TORVA_BENCH_DOCUMENTS.
int SupplierBookDocuments();

// Drops (SQLite) or disables (PostgreSQL) the guards of the tables the books fill.
void SetGuardsAside(server::Connection& db);

// Document n (from 1) belongs to supplier "SUP" + (n - 1) / 3 mod 1000, in period
// 1 + n mod 12; every third is a payment of the invoice before it.
void WriteSupplierBooks(server::Connection& db, int documents);

// The seconds the raw engine takes to read each supplier's rows `passes` times.
double RawSqliteReads(const std::string& path, const std::vector<std::string>& suppliers,
                      int passes);
double RawPostgresReads(const std::string& conninfo, const std::string& schema,
                        const std::vector<std::string>& suppliers, int passes);

}  // namespace bench
