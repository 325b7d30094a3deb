// How the demo company books: the ledger batches and who posts into them, the entities'
// AP journal settings, the purchase accounts of the item groups, and the approval set of
// the purchase invoice types with its bands and approvers. The suppliers' G/L groups
// with their accounts are the supplier master's (WriteSupplierMaster.cpp).

#include "demo/DemoAccounts.h"
#include "demo/DemoLedger.h"
#include "demo/DemoRows.h"
#include "demo/DemoTypes.h"
#include "demo/DemoWriters.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"

namespace demo {
namespace {

// The AP journal type is the pickers' payables journal (WritePickerLists).
server::Status WriteBatches() {
  struct {
    std::string_view batch, description;
    bool clerk;
  } const batches[] = {{kPostingBatch, "AP postings of the month", true},
                       {kSystemBatch, "AP system journals", false}};
  for (const auto& b : batches) {
    quarn::GLBatch batch;
    batch.BatchID = b.batch;
    batch.Description = b.description;
    if (server::Status s = AddRow("GLBATCH", batch); !s) return s;
    for (std::string_view login : {kAdministrator, kClerk}) {
      if (login == kClerk && !b.clerk) continue;
      quarn::GLBatchUsers user;
      user.BatchID = b.batch;
      user.LoginID = login;
      if (server::Status s = AddRow("GLBATCHUSERS", user); !s) return s;
    }
  }
  // The period end's unrealised exchange journals, posted by the system into its batch.
  quarn::GLJournalType unrealised;
  unrealised.JournalType = kUnrealisedJournalType;
  unrealised.Description = "Unrealised exchange differences";
  unrealised.Numbering = "2";
  unrealised.CL = 5;
  unrealised.System_ = 1;
  unrealised.SystemType = "AP";
  unrealised.UFX_ = 1;
  if (server::Status s = AddRow("GLJOURNALTYPE", unrealised); !s) return s;
  for (const DemoEntity& e : kEntities) {
    if (server::Status s = ChangeRow<quarn::PXEntity>(
            "PXENTITY", "PXE:KEY1", [&](quarn::PXEntity& row) { row.EntityID = e.entityID; },
            [](quarn::PXEntity& row) {
              row.AP_JournalType = kAPJournalType;
              row.AP_UFXType = kUnrealisedJournalType;
              row.BatchID = kSystemBatch;
            });
        !s)
      return s;
  }
  return server::Status::Ok();
}

// The purchase accounts of the item groups, on the rows of the entities each group is
// set up for (the pickers' lists); the suppliers' G/L groups are the supplier master's.
server::Status WriteItemGroupAccounts() {
  for (const DemoItemGroupAccount& g : kItemGroupAccounts) {
    for (const DemoEntity& e : kEntities) {
      auto find = [&](quarn::INGLGroupDtl& row) {
        row.ID = g.group;
        row.EntityID = e.entityID;
      };
      if (!RowExists<quarn::INGLGroupDtl>("INGLGROUPDTL", "ING2:KEY1", find)) continue;
      if (server::Status s = ChangeRow<quarn::INGLGroupDtl>(
              "INGLGROUPDTL", "ING2:KEY1", find,
              [&](quarn::INGLGroupDtl& row) {
                row.PurchaseAcc = AccountID(e, g.account);
                row.PurchaseTempAcc = AccountID(e, kClearingAccount);
                row.PurchaseReturnAcc = AccountID(e, g.account);
                row.PurchaseReturnTempAcc = AccountID(e, kClearingAccount);
              });
          !s)
        return s;
    }
  }
  return server::Status::Ok();
}

server::Status WriteApprovalSet() {
  quarn::PXApprovalSet set;
  set.AppSetID = kPurchaseApprovalSet;
  set.Description = "Purchase invoices by amount";
  set.Status = 1;
  if (server::Status s = AddRow("PXAPPROVALSET", set); !s) return s;
  for (const DemoBand& b : kPurchaseBands) {
    quarn::PXApprovalSetDtl band;
    band.AppSetID = kPurchaseApprovalSet;
    band.FromAmount = core::Decimal(b.fromAmount);
    band.ToAmount = core::Decimal(b.toAmount);
    band.Sequential = b.sequential ? 1 : 0;
    if (server::Status s = InsertRow("PXAPPROVALSETDTL", band); !s) return s;
    core::SHORT seq = 0;
    for (std::string_view login : b.approvers) {
      if (login.empty()) continue;
      quarn::PXApprovalSetUser approver;
      approver.PK_ = band.PK_;
      approver.Seq = ++seq;
      approver.LoginID = login;
      if (server::Status s = AddRow("PXAPPROVALSETUSER", approver); !s) return s;
    }
  }
  for (const DemoEntity& e : kEntities) {
    if (server::Status s = ChangeRow<quarn::RPTRType>(
            "RPTRTYPE", "RPT1:PK",
            [&](quarn::RPTRType& row) { row.TrType = TypeCode(kPurchaseInvoiceKind, e); },
            [](quarn::RPTRType& row) { row.AppSetID = kPurchaseApprovalSet; });
        !s)
      return s;
  }
  return server::Status::Ok();
}

}  // namespace

server::Status WriteLedger() {
  for (auto write : {&WriteBatches, &WriteApprovalSet, &WriteItemGroupAccounts}) {
    if (server::Status s = write(); !s) return s;
  }
  return server::Status::Ok();
}

}  // namespace demo
