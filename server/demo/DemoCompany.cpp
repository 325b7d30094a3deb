#include "server/demo/DemoCompany.h"

#include <algorithm>

#include "platform/access/AccessTables.h"
#include "server/Database.h"
#include "server/demo/DemoWriters.h"
#include "server/drivers/Transaction.h"

namespace server::demo {

BookSizes BookSizes::Large(int documents) {
  BookSizes sizes;
  sizes.documents = std::max(documents, 0);
  sizes.suppliers = std::max(BookSizes().suppliers, sizes.documents / 20);
  sizes.linesPerDocument = 5;
  sizes.postedMonths = 0;
  return sizes;
}

core::Result<bool> HasLogins() {
  auto db = Database::Open();
  if (!db) return core::Result<bool>::Failure(db.Error());
  auto found =
      (*db)->Query("SELECT count(*) FROM " + (*db)->QuoteIdentifier(accesslib::DSUser::kTable));
  if (!found) return core::Result<bool>::Failure(found.Error());
  return found->rows[0][0].AsInteger() > 0;
}

Status WriteDemoCompany(const DemoCompanyOptions& options) {
  auto db = Database::Open();
  if (!db) return Status::Failure(db.Error());
  Transaction transaction(**db);
  if (!transaction.Started()) return transaction.Started();
  auto hasLogins = HasLogins();
  if (!hasLogins) return Status::Failure(hasLogins.Error());
  if (*hasLogins) {
    return Status::Failure(
        "The database already has logins; the demo company is made only in a "
        "new database.");
  }
  for (auto write : {&WriteCompanies, &WriteAccounts, &WriteItems, &WriteTransactionTypes}) {
    if (Status s = write(); !s) return s;
  }
  if (Status s = WriteSuppliers(options.books.suppliers); !s) return s;
  if (Status s = WritePickerLists(); !s) return s;
  if (Status s = WriteLineSources(); !s) return s;
  if (Status s = WriteLedger(); !s) return s;
  if (Status s = WriteLogins(options); !s) return s;
  if (Status s = WriteBooks(options.books); !s) return s;
  if (Status s = WriteScheduledDocuments(); !s) return s;
  if (Status s = WriteDocumentPrintouts(); !s) return s;
  if (Status s = PostBooks(options.books); !s) return s;
  if (Status s = WriteAllocations(options.books); !s) return s;
  return transaction.Commit();
}

}  // namespace server::demo
