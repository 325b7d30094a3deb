// The demo's logins: the administrator, a supervisor who holds every right and sees both
// entities and sites, and a clerk who works at the first site for the first entity, keeps
// suppliers, enters documents and looks into the supplier inquiries, but only looks at the
// transaction types.

#include "demo/DemoCompany.h"
#include "demo/DemoFacts.h"
#include "demo/DemoRows.h"
#include "demo/DemoWriters.h"
#include "platform/access/AccessTables.h"
#include "platform/access/Administration.h"
#include "platform/quarn/records/PX.h"

namespace demo {
namespace {

constexpr core::LONG kAccess = 1;
constexpr core::LONG kInsert = 2;
constexpr core::LONG kChange = 4;

// What the clerk may do, by window key: the first three positions of these windows'
// rights lists are Access, Insert and Change.
struct ClerkRight {
  std::string_view windowKey;
  core::LONG mask;
};
constexpr ClerkRight kClerkRights[] = {
    {"TAPTRType", kAccess},
    {"fAPTRType", kAccess},
    {"TAPSupplier", kAccess | kInsert | kChange},
    // The supplier form: every tab and right but Delete (position 5).
    {"FAPSupplier", 0x1FFF & ~(1 << 5)},
    {"TAPSupplierBank", kAccess | kInsert | kChange},
    {"TAPGLGroup", kAccess},
    {"TAPGLGroupDtl", kAccess},
    {"TAPBalance", kAccess},
    {"TAPPurchaseInvoice", kAccess | kInsert | kChange},
    // The purchase returns: also Post/Unpost (4), Print (6), Approve (14), Preview (16),
    // Create Ret Inv (17) and Allocate (18), so that the clerk carries a return through.
    {"TAPPurchaseInvoiceReturn",
     kAccess | kInsert | kChange | 1 << 4 | 1 << 6 | 1 << 14 | 1 << 16 | 1 << 17 | 1 << 18},
    {"TAPPayment", kAccess | kInsert | kChange},
    {"TAPCreditNote", kAccess | kInsert | kChange},
    {"TAPDebitNote", kAccess | kInsert | kChange},
    {"TRPPmtSch", kAccess | kInsert | kChange},
    {"TAPPmtSchTemp", kAccess | kInsert | kChange},
    // The return invoicing, its invoice date too (position 1).
    {"APPre_InvoicetoProcess_Ret", kAccess | kInsert},
    // The invoicing from receivings, the invoice date too (position 3 of the batch process,
    // 1 of the older one), within the clerk's own site.
    {"APInvoiceToProcess", kAccess | 1 << 3},
    {"APPre_InvoicetoProcess", kAccess | 1 << 1},
    // The supplier inquiries, to look into and print: the statement with its invoices to
    // pay and paid-with lists (positions 1 to 3), the advances with what they paid
    // (position 1), but not their settling.
    {"TSuppStatement", kAccess | 1 << 1 | 1 << 2 | 1 << 3},
    {"TAP_OutStanding", kAccess | 1 << 1},
    {"TAPAdvance", kAccess | 1 << 1},
    {"Tm_POHistory", kAccess | 1 << 1},
    {"TOutstandingSO", kAccess},
};

server::Status SeeSiteAndEntity(std::string_view login, const DemoEntity& e) {
  quarn::LoginSites site;
  site.LoginID = login;
  site.SiteID = e.siteID;
  if (server::Status s = AddRow("LOGINSITES", site); !s) return s;
  quarn::LoginEntities entity;
  entity.LoginID = login;
  entity.EntityID = e.entityID;
  return AddRow("LOGINENTITIES", entity);
}

server::Status SaveLogin(std::string_view login, std::string first, std::string last, int level,
                         std::string_view password) {
  accesslib::UserDetails user{std::string(login), std::move(first), std::move(last), level};
  if (server::Status s = accesslib::SaveUser(user); !s) return s;
  if (password.empty()) return server::Status::Ok();
  return accesslib::SetPassword(login, password);
}

}  // namespace

server::Status WriteLogins(const DemoCompanyOptions& options) {
  if (options.administratorPassword.empty()) {
    return server::Status::Failure("The administrator needs a password.");
  }
  if (server::Status s = SaveLogin(kAdministrator, "System", "Administrator",
                                   accesslib::kSupervisorLevel, options.administratorPassword);
      !s)
    return s;
  if (server::Status s = SaveLogin(kClerk, "Dewi", "Lestari", 1, options.clerkPassword); !s)
    return s;
  for (const DemoEntity& e : kEntities) {
    if (server::Status s = SeeSiteAndEntity(kAdministrator, e); !s) return s;
  }
  if (server::Status s = SeeSiteAndEntity(kClerk, kEntities[0]); !s) return s;
  for (const ClerkRight& r : kClerkRights) {
    if (server::Status s = accesslib::SetRights(r.windowKey, kClerk, r.mask); !s) return s;
  }
  return server::Status::Ok();
}

}  // namespace demo
