#include "torva/types/TypeUserForm.h"

#include <string>

#include "platform/access/Access.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/core/Utf8.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Queue.h"
#include "platform/runtime/Window.h"
#include "platform/access/UsersQueue.h"
#include "torva/frame/FormWindow.h"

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
  TypeUserForm(const FormProfile& profile, runtime::Window& window) : FormWindow(profile, window) {
    window.Bind("LOC:FullName", fullName_);
    window.Bind("LOC:ActionMessage", actionMessage_);
  }

 protected:
  int OpenedForm() override {
    runtime::Window& w = Window();
    BuildLoginList();
    w["?RPU:LoginID"].SetFrom(logins_);
    actionMessage_ = ActionMessage(request);
    if (request == runtime::kChangeRecord) ShowFullName();
    w.Display();
    return kBenign;
  }

 public:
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
        allowed.push_back(std::string(core::FirstCharacters(user.LoginName.View(), kLoginLength)));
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

  accesslib::UsersQueue accessUsers_;
  runtime::Queue<LoginRow> logins_{{{"Login", &LoginRow::login}}};
  core::CSTRING<41> fullName_;
  core::CSTRING<31> actionMessage_;
};

}  // namespace

FormProfile TypeUserFormProfile(std::string_view procedure, std::string_view resource,
                                std::vector<std::string_view> files) {
  return FormProfile{.procedure = procedure,
                     .resource = resource,
                     .table = "RPTRTYPEUSERS",
                     .files = std::move(files),
                     .firstField = "?RPU:LoginID",
                     .history = {{"?RPU:LoginID", 2}}};
}

void RunTypeUserForm(const FormProfile& profile) { classlib::RunWindow<TypeUserForm>(profile); }

}  // namespace torva
