/*
 * Builds the demo company by running its writers one after another under a single transaction, and
 * answers whether the database has logins at all. The login check comes before the first write,
 * and the first writer that fails ends the run with its status, so Commit is reached only when all
 * have succeeded. The sizes in the options go to the writers that depend on them, so these agree
 * on how many documents there are and which months are posted.
 */
#include "demo/DemoCompany.h"

#include <algorithm>

#include "demo/DemoWriters.h"
#include "platform/access/AccessTables.h"
#include "server/Database.h"
#include "server/drivers/Transaction.h"

namespace demo {

// Large(1000) gives 50 suppliers; Large(100) would give 5 and is raised to the default 12. A
// negative count becomes 0 documents.
BookSizes BookSizes::Large(int documents) {
  BookSizes sizes;
  sizes.documents = std::max(documents, 0);
  sizes.suppliers = std::max(BookSizes().suppliers, sizes.documents / 20);
  sizes.linesPerDocument = 5;
  sizes.postedMonths = 0;
  return sizes;
}

// A count query returns one row even for an empty table, so the first cell is there whenever the
// query succeeds.
core::Result<bool> HasLogins() {
  auto db = server::Database::Open();
  if (!db) return core::Result<bool>::Failure(db.Error());
  auto found =
      (*db)->Query("SELECT count(*) FROM " + (*db)->QuoteIdentifier(accesslib::DSUser::kTable));
  if (!found) return core::Result<bool>::Failure(found.Error());
  return found->rows[0][0].AsInteger() > 0;
}

server::Status WriteDemoCompany(const DemoCompanyOptions& options) {
  auto db = server::Database::Open();
  if (!db) return server::Status::Failure(db.Error());
  // Begun before the login check, so that the check and the writes after it belong to the same
  // transaction.
  server::Transaction transaction(**db);
  if (!transaction.Started()) return transaction.Started();
  auto hasLogins = HasLogins();
  if (!hasLogins) return server::Status::Failure(hasLogins.Error());
  if (*hasLogins) {
    return server::Status::Failure(
        "The database already has logins; the demo company is made only in a "
        "new database.");
  }
  for (auto write : {&WriteCompanies, &WriteAccounts, &WriteItems, &WriteTransactionTypes}) {
    if (server::Status s = write(); !s) return s;
  }
  if (server::Status s = WriteSuppliers(options.books.suppliers); !s) return s;
  if (server::Status s = WritePickerLists(); !s) return s;
  if (server::Status s = WriteLineSources(); !s) return s;
  if (server::Status s = WriteReceivingsToInvoice(); !s) return s;
  if (server::Status s = WriteLedger(); !s) return s;
  if (server::Status s = WriteLogins(options); !s) return s;
  if (server::Status s = WriteBooks(options.books); !s) return s;
  if (server::Status s = WriteScheduledDocuments(); !s) return s;
  if (server::Status s = WriteDocumentPrintouts(); !s) return s;
  // Posting works on the invoices WriteBooks stored, so it comes after them and takes the same
  // sizes; the allocations then follow the posted months.
  if (server::Status s = PostBooks(options.books); !s) return s;
  if (server::Status s = WriteAllocations(options.books); !s) return s;
  if (server::Status s = WritePayments(); !s) return s;
  if (server::Status s = WriteTaxRuns(); !s) return s;
  if (server::Status s = WriteInquiryPrints(); !s) return s;
  if (server::Status s = WriteCreditAdjustments(); !s) return s;
  if (server::Status s = WriteCostCentreSplits(); !s) return s;
  if (server::Status s = WriteDebitAdjustments(); !s) return s;
  if (server::Status s = WriteCreditNotes(); !s) return s;
  if (server::Status s = WritePurchaseReturns(); !s) return s;
  if (server::Status s = WriteAdvanceWriteOff(); !s) return s;
  if (server::Status s = WriteShippingCost(); !s) return s;
  if (server::Status s = WriteAdvances(options.books); !s) return s;
  if (server::Status s = WriteOrderAdvance(); !s) return s;
  if (server::Status s = WriteOpeningDocuments(); !s) return s;
  // Kept after the opening documents, because the approval set is meant only for opening invoices
  // entered later.
  if (server::Status s = WriteOpeningApproval(); !s) return s;
  if (server::Status s = WritePaymentRun(); !s) return s;
  if (server::Status s = WritePaymentRunContraLists(); !s) return s;
  if (server::Status s = WriteReturnInvoicing(); !s) return s;
  return transaction.Commit();
}

}  // namespace demo
