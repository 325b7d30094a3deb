#include "torva/types/CopyTypeUsers.h"

#include <string>

#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DialogWindow.h"

namespace torva {
namespace {

// The side's types of the login's sites but the source, by the names the dialog binds.
std::string_view TargetFilter(core::SHORT side) {
  static const std::string kFilters[] = {
      "(RPT1:SiteID >= Glo:SiteID1 and RPT1:SiteID <= Glo:SiteID2) and (RPT1:TrType <> FromID) "
      "and RPT1:RP_=0",
      "(RPT1:SiteID >= Glo:SiteID1 and RPT1:SiteID <= Glo:SiteID2) and (RPT1:TrType <> FromID) "
      "and RPT1:RP_=1"};
  return kFilters[side == 1 ? 1 : 0];
}

class CopyDialog : public DialogWindow {
 public:
  CopyDialog(const DialogProfile& profile, runtime::Window& window, const CopyTypeUsersSide& side,
             std::string_view fromType)
      : DialogWindow(profile, window), side_(side) {
    fromID_.AssignCut(fromType);
    window.Bind("FromID", fromID_);
    window.Bind("TOID", toID_);
    BindName("FromID", &fromID_);
    BindName("Glo:SiteID1", &quarn::GLO_SiteID1());
    BindName("Glo:SiteID2", &quarn::GLO_SiteID2());
  }

 protected:
  int OpenedDialog() override {
    Window().Display();
    return classlib::level::kBenign;
  }

  // The codes go as the five-character fields they are, trailing blanks and all.
  void DoWork() override {
    quarn::SendStatement("NoResultCall \"DBA\".RPCopyRPTrTypeUsers('" +
                             core::SqlEscape(fromID_.Padded()) + "','" +
                             core::SqlEscape(toID_.Padded()) + "')",
                         side_.failure);
  }

 private:
  const CopyTypeUsersSide& side_;
  core::STRING<5> fromID_, toID_;
};

}  // namespace

DialogProfile CopyTypeUsersProfile(std::string_view procedure, std::string_view resource,
                                   core::SHORT side) {
  return DialogProfile{.procedure = procedure,
                       .resource = resource,
                       .files = {"RPTRTYPE"},
                       .firstField = "?TOID",
                       .dropLists = {{.control = "?TOID",
                                      .file = "RPTRTYPE",
                                      .sortKey = "RPT1:PK",
                                      .filter = TargetFilter(side),
                                      .fields = {"RPT1:TrType"},
                                      .updates = {{"RPT1:TrType", "TOID"}}}}};
}

void CopyTypeUsers(const DialogProfile& profile, const CopyTypeUsersSide& side,
                   std::string_view fromType) {
  classlib::RunWindow<CopyDialog>(profile, side, fromType);
}

}  // namespace torva
