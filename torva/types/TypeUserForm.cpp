#include "torva/types/TypeUserForm.h"

#include <string>

#include "platform/access/Access.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using quarn::RPT1;
using quarn::RPU;

// The logins a type's user list may hold are at most 12 characters long.
constexpr size_t kLoginLength = 12;

struct LoginRow {
  core::CSTRING<kLoginLength + 1> login;
};

class TypeUserForm : public FormWindow {
 public:
  TypeUserForm(const TypeUserFormProfile& profile, runtime::Window& window)
      : FormWindow(profile.procedure, window), profile_(profile) {
    window.Bind("LOC:FullName", fullName_);
    window.Bind("LOC:ActionMessage", actionMessage_);
  }

  int Init() override {
    runtime::Window& w = Window();
    AddHistoryFile(RPU(), history_);
    AddHistoryField(w.Equate("?RPU:LoginID"), 2);
    std::vector<classlib::RelationManager*> others;
    if (profile_.opensTypes) others.push_back(&types_);
    if (int result = OpenForm({users_, others},
                              {w.Equate("?RPU:LoginID"), w.Equate("?OK"), w.Equate("?Cancel")});
        result != kBenign) {
      return result;
    }
    BuildLoginList();
    w["?RPU:LoginID"].SetFrom(logins_);
    switch (request) {
      case runtime::kViewRecord:
        actionMessage_ = "View Record";
        break;
      case runtime::kInsertRecord:
        actionMessage_ = "Record will be Added";
        break;
      case runtime::kChangeRecord:
        actionMessage_ = "Record will be Changed";
        ShowFullName();
        break;
      default:
        break;
    }
    SetAlerts();
    w.Display();
    return kBenign;
  }

  void PrimeFields() override {
    RPU().TrType = RPT1().TrType.View();
    FormWindow::PrimeFields();
  }

  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
    int result = FormWindow::TakeAccepted();
    if (result == kBenign && field == w.Equate("?RPU:LoginID") && !w.AcceptAll()) {
      RPU().TrType = RPT1().TrType.View();
      ShowFullName();
      w.Display();
    }
    return result;
  }

 private:
  // The logins of the access library that may work in the type's site, and in its entity
  // unless types may go without one, in the order of their names.
  void BuildLoginList() {
    // The switch goes into the query as a number, whatever the configuration holds.
    long long anyEntity = quarn::GETCONFIG("UseClearEntityOnTRType_", "G", "G", "0") == "1";
    std::string anyEntityText = core::SqlNumber(anyEntity);
    accesslib::ds_UsersEx(accessUsers_);
    std::vector<std::string> allowed;
    for (const accesslib::UserEntry& user : accessUsers_.Rows()) {
      if (user.Status == accesslib::kSkippedUser) continue;
      std::string login = core::SqlEscape(user.LoginName.View());
      core::LONG site = quarn::QueryCount(
          "select 1 where exists(select * from DBA.LoginSites where SiteID='" +
              core::SqlEscape(RPT1().SiteID.View()) + "' and LoginID='" + login + "')",
          quarn::SqlFailure::Stop());
      core::LONG entity = quarn::QueryCount(
          "select 1 where (exists(select * from DBA.LoginEntities where EntityID='" +
              core::SqlEscape(RPT1().EntityID.View()) + "' and LoginID='" + login + "') and " +
              anyEntityText + "=0) or (" + anyEntityText + " = 1)",
          quarn::SqlFailure::Stop());
      if (site == 1 && entity == 1) {
        allowed.push_back(std::string(user.LoginName.View().substr(0, kLoginLength)));
      }
    }
    std::sort(allowed.begin(), allowed.end());
    for (const std::string& login : allowed) logins_.Add({login});
  }

  void ShowFullName() {
    fullName_ = "";
    for (const accesslib::UserEntry& user : accessUsers_.Rows()) {
      if (user.LoginName.View() == RPU().LoginID.View()) {
        fullName_ = user.FirstName.Clipped() + " " + user.LastName.Clipped();
        return;
      }
    }
  }

  const TypeUserFormProfile& profile_;
  classlib::RelationManager& users_ = classlib::RelationManager::ForFile("RPTRTYPEUSERS");
  classlib::RelationManager& types_ = classlib::RelationManager::ForFile("RPTRTYPE");
  quarn::RPTrTypeUsers history_;
  accesslib::UsersQueue accessUsers_;
  runtime::Queue<LoginRow> logins_{{{"Login", &LoginRow::login}}};
  core::CSTRING<41> fullName_;
  core::CSTRING<31> actionMessage_;
};

}  // namespace

void RunTypeUserForm(const TypeUserFormProfile& profile) {
  runtime::Window window(profile.resource, "P1$QUICKWINDOW");
  window.Bind("RPU:LoginID", RPU().LoginID);
  TypeUserForm manager(profile, window);
  runtime::GlobalResponse() = static_cast<uint8_t>(manager.Run());
}

}  // namespace torva
