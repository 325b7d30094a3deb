#include "platform/records/Schema.h"

#include <algorithm>
#include <set>

#include "platform/core/Text.h"
#include "platform/records/FileDefinition.h"
#include "server/Database.h"
#include "server/drivers/Transaction.h"
#include "server/routines/RoutineRegistry.h"
#include "server/schema/LineTriggers.h"
#include "server/schema/WorkTableIndexes.h"
#include "server/schema/ViewScripts.h"

namespace records {
namespace {

constexpr std::string_view kVersionTable = "SchemaVersion";

std::string ColumnList(const server::Connection& db, const RecordLayout& layout,
                       const std::vector<int>& columns) {
  std::string list;
  for (int c : columns)
    list += (list.empty() ? "" : ", ") +
            db.QuoteIdentifier(layout.Columns()[static_cast<size_t>(c)].name);
  return list;
}

std::string TableText(const server::Connection& db, const RecordLayout& layout,
                      const std::string& name) {
  std::string sql = "CREATE TABLE IF NOT EXISTS " + db.QuoteIdentifier(name) + " (";
  for (size_t c = 0; c < layout.Columns().size(); ++c) {
    sql += (c ? ", " : "") + db.ColumnDefinition(layout.TableColumn(static_cast<int>(c)));
  }
  if (const KeyInfo* primary = layout.PrimaryKey()) {
    sql += ", PRIMARY KEY (" + ColumnList(db, layout, primary->columns) + ")";
  }
  return sql + ")";
}

// What the engine needs before the columns are declared in the table, then the statement.
server::Status ExecuteWithColumnTypes(server::Connection& db, const std::string& table,
                                      std::span<const server::TableColumn> columns,
                                      const std::string& statement) {
  for (const std::string& text : db.ColumnTypeTexts(table, columns)) {
    if (server::Status s = db.ExecuteOnce(text); !s) return s;
  }
  return db.ExecuteOnce(statement);
}

// Makes a table of an earlier build again under its own name, as this build declares it,
// with its rows: each decimal is read exactly (a floating-point one as the decimal it
// stands for) and rounded to its column's scale; a column the old table lacks takes its
// default. Its indexes go with the old table and are made again by the caller.
server::Status RebuildTable(server::Connection& db, const RecordLayout& layout,
                            const std::vector<server::TableColumn>& columns) {
  std::string table = db.QuoteIdentifier(layout.Table());
  std::string rebuilt = db.QuoteIdentifier(layout.Table() + "_rebuilt");
  if (server::Status s = ExecuteWithColumnTypes(db, layout.Table() + "_rebuilt", columns,
                                                TableText(db, layout, layout.Table() + "_rebuilt"));
      !s)
    return s;
  server::StatementLease read = db.PrepareOnce("SELECT * FROM " + table);
  if (!read.Ok()) return read.Error();
  // Made at the first row, when the old table's columns are known on either engine:
  // pairs of (column of this build, column of the old table).
  std::vector<std::pair<size_t, int>> copied;
  server::StatementLease write(server::Status::Failure("no row read"));
  server::Statement::Step step;
  while ((step = read->Next()) == server::Statement::Step::Row) {
    if (!write.Ok()) {
      std::string names, marks;
      for (size_t c = 0; c < columns.size(); ++c) {
        for (int old = 0; old < read->ColumnCount(); ++old) {
          if (core::Lower(read->ColumnName(old)) != core::Lower(columns[c].name)) continue;
          copied.push_back({c, old});
          names += (names.empty() ? "" : ", ") + db.QuoteIdentifier(columns[c].name);
          marks += marks.empty() ? "?" : ", ?";
        }
      }
      write = db.PrepareOnce("INSERT INTO " + rebuilt + " (" + names + ") VALUES (" + marks + ")");
      if (!write.Ok()) return write.Error();
    }
    int index = 1;
    for (auto [c, old] : copied) {
      if (columns[c].kind != server::TableColumn::Kind::Decimal || read->IsNull(old)) {
        write->Bind(index++, read->Value(old));
        continue;
      }
      std::optional<core::Decimal> number = read->Decimal(old);
      if (!number) {
        return server::Status::Failure(columns[c].name + ": '" + std::string(read->Text(old)) +
                                       "' is not a number");
      }
      write->BindDecimal(index++, number->Round(columns[c].scale));
    }
    if (write->Next() != server::Statement::Step::Done) return write->Error();
    write->Reset();
  }
  if (step == server::Statement::Step::Error) return read->Error();
  if (server::Status s = db.ExecuteOnce("DROP TABLE " + table); !s) return s;
  return db.ExecuteOnce("ALTER TABLE " + rebuilt + " RENAME TO " + table);
}

// A table of an earlier build that lacks columns this build declares gets them, with
// their defaults.
server::Status AddMissingColumns(server::Connection& db,
                                 const std::vector<server::TableColumn>& columns,
                                 const std::string& table) {
  server::StatementLease read =
      db.PrepareOnce("SELECT * FROM " + db.QuoteIdentifier(table) + " WHERE 1 = 0");
  if (!read.Ok()) return read.Error();
  if (read->Next() == server::Statement::Step::Error) return read->Error();
  std::set<std::string> present;
  for (int c = 0; c < read->ColumnCount(); ++c) present.insert(core::Lower(read->ColumnName(c)));
  for (const server::TableColumn& column : columns) {
    if (present.count(core::Lower(column.name))) continue;
    if (server::Status s = ExecuteWithColumnTypes(db, table, std::span(&column, 1),
                                                  "ALTER TABLE " + db.QuoteIdentifier(table) +
                                                      " ADD COLUMN " + db.ColumnDefinition(column));
        !s)
      return s;
  }
  return server::Status::Ok();
}

server::Status CreateTable(server::Connection& db, const RecordLayout& layout) {
  std::vector<server::TableColumn> tableColumns;
  for (size_t c = 0; c < layout.Columns().size(); ++c)
    tableColumns.push_back(layout.TableColumn(static_cast<int>(c)));
  auto outdated = db.KeepsValuesOtherwise(layout.Table(), tableColumns);
  if (!outdated) return server::Status::Failure(outdated.Error());
  server::Status made = *outdated ? RebuildTable(db, layout, tableColumns)
                                  : ExecuteWithColumnTypes(db, layout.Table(), tableColumns,
                                                           TableText(db, layout, layout.Table()));
  if (!made) return made;
  if (server::Status s = AddMissingColumns(db, tableColumns, layout.Table()); !s) return s;
  const KeyInfo* primary = layout.PrimaryKey();
  for (const KeyInfo& key : layout.Keys()) {
    if (key.primary) continue;
    // An index that ends in the primary key serves reading in key order as the file
    // manager reads: equal key values in primary key order.
    std::vector<int> columns = key.columns;
    if (!key.unique && primary) {
      for (int c : primary->columns) {
        if (std::find(columns.begin(), columns.end(), c) == columns.end()) columns.push_back(c);
      }
    }
    std::string index = db.QuoteIdentifier(core::Lower(layout.Table() + "_" + key.name));
    std::string create = std::string(key.unique ? "CREATE UNIQUE INDEX" : "CREATE INDEX") +
                         " IF NOT EXISTS " + index + " ON " + db.QuoteIdentifier(layout.Table()) +
                         " (" + ColumnList(db, layout, columns) + ")";
    if (server::Status s = db.ExecuteOnce(create); !s) return s;
  }
  return server::Status::Ok();
}

server::Status CreateObjects(server::Connection& db) {
  // The views go first, last ones first, so that no view reads a table that is made again.
  std::span<const server::ViewScript> views = server::ViewScripts();
  for (auto view = views.rbegin(); view != views.rend(); ++view) {
    if (server::Status s = db.ExecuteOnce("DROP VIEW IF EXISTS " + db.QuoteIdentifier(view->name));
        !s)
      return s;
  }
  // One table per layout: the second handles of a table share its layout.
  std::set<const RecordLayout*> made;
  for (const FileDefinition* file : AllFiles()) {
    if (file->layout->IsView() || !made.insert(file->layout).second) continue;
    if (server::Status s = CreateTable(db, *file->layout); !s) {
      return server::Status::Failure(file->layout->Table() + ": " + s.Message());
    }
  }
  if (db.GetEngine() == server::Engine::PostgreSQL) {
    for (const std::string& function : server::RoutineRegistry::PostgresFunctions()) {
      if (server::Status s = db.ExecuteOnce(function); !s) return s;
    }
  }
  // The guards of the tables, made again so that each runs as this build writes it.
  for (const std::string& guard : server::RoutineRegistry::GuardTexts(db)) {
    if (server::Status s = db.ExecuteOnce(guard); !s) {
      return server::Status::Failure("guards: " + s.Message());
    }
  }
  for (const std::string& trigger : server::LineTriggerTexts(db.GetEngine())) {
    if (server::Status s = db.ExecuteOnce(trigger); !s) {
      return server::Status::Failure("line triggers: " + s.Message());
    }
  }
  for (const std::string& index : server::WorkTableIndexTexts(db)) {
    if (server::Status s = db.ExecuteOnce(index); !s) {
      return server::Status::Failure("work table indexes: " + s.Message());
    }
  }
  // The views are made again, so that each sees the tables as they are now.
  for (const server::ViewScript& view : views) {
    if (server::Status s = db.ExecuteOnce(view.sql); !s) {
      return server::Status::Failure(std::string(view.name) + ": " + s.Message());
    }
  }
  return server::Status::Ok();
}

// Another application's database (tables without this program's version table) is left
// as it is: the schema is made only in an empty database.
server::Status RefuseAnotherApplications(server::Connection& db) {
  auto foreign = db.ForeignTables(kVersionTable);
  if (!foreign) return server::Status::Failure(foreign.Error());
  if (foreign->empty()) return server::Status::Ok();
  constexpr size_t kNamed = 3;
  std::string named;
  for (size_t i = 0; i < foreign->size() && i < kNamed; ++i)
    named += (i ? ", " : "") + (*foreign)[i];
  if (foreign->size() > kNamed) named += ", ...";
  return server::Status::Failure(
      "the database " + db.DatabaseName() + " holds tables of another application (" + named +
      ") and not TORVA's; TORVA sets up only an empty database, and opens only its own");
}

}  // namespace

server::Status CreateSchema(server::Connection& db) {
  server::Transaction transaction(db);
  if (!transaction.Started()) return transaction.Started();
  if (server::Status s = db.LockSchema(); !s) return s;
  // Nothing is written before it is clear that the database is empty or this program's.
  if (server::Status s = RefuseAnotherApplications(db); !s) return s;
  if (server::Status s = db.EnsureNamespace(); !s) return s;
  std::string table = db.QuoteIdentifier(kVersionTable);
  std::string column = db.QuoteIdentifier("Version");
  if (server::Status s = db.ExecuteOnce("CREATE TABLE IF NOT EXISTS " + table + " (" + column +
                                        " integer NOT NULL)");
      !s) {
    return s;
  }
  auto found = db.QueryOnce("SELECT max(" + column + ") FROM " + table);
  if (!found) return server::Status::Failure(found.Error());
  long long version = found->rows.empty() ? 0 : found->rows[0][0].AsInteger();
  if (version == kSchemaVersion) return transaction.Commit();
  if (version > kSchemaVersion) {
    return server::Status::Failure("the database has schema version " + std::to_string(version) +
                                   ", newer than this program's " + std::to_string(kSchemaVersion));
  }
  if (server::Status s = CreateObjects(db); !s) return s;
  if (server::Status s = db.ExecuteOnce("DELETE FROM " + table); !s) return s;
  std::vector<server::SqlValue> row{server::SqlValue::Integer(kSchemaVersion)};
  if (server::Status s = db.ExecuteOnce("INSERT INTO " + table + " VALUES (?)", row); !s) return s;
  return transaction.Commit();
}

server::Status UseDatabase(std::string_view text) {
  auto target = server::DatabaseTarget::Parse(text);
  if (!target) return server::Status::Failure(target.Error());
  server::Database::Configure(*target, &CreateSchema);
  auto opened = server::Database::Open();
  if (opened) return server::Status::Ok();
  server::Database::Reset();
  return server::Status::Failure(opened.Error());
}

}  // namespace records
