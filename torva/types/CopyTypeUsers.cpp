#include "torva/types/CopyTypeUsers.h"

#include <string>

#include "platform/classlib/FileDropClass.h"
#include "platform/classlib/RelationManager.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/BoundNames.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DialogWindow.h"

namespace torva {
namespace {

using classlib::level::kBenign;

// The names the target list's filter reads.
constexpr const char* kFromName = "FromID";
constexpr const char* kFirstSiteName = "Glo:SiteID1";
constexpr const char* kLastSiteName = "Glo:SiteID2";

struct TargetRow {
  core::CSTRING<6> trType;
};

class CopyDialog : public DialogWindow {
 public:
  CopyDialog(const CopyTypeUsersProfile& profile, runtime::Window& window,
             std::string_view fromType)
      : DialogWindow(profile.procedure, window), profile_(profile) {
    fromID_ = fromType.substr(0, std::min(fromType.size(), size_t{5}));
    window.Bind("FromID", fromID_);
    window.Bind("TOID", toID_);
  }

  int Init() override {
    runtime::Window& w = Window();
    if (int result = OpenDialog({&types_}, {w.Equate("?TOID"), w.Equate("?OK"), w.Equate("?Cancel")});
        result != kBenign) {
      return result;
    }
    runtime::BoundNames().Bind(kFromName, &fromID_);
    runtime::BoundNames().Bind(kFirstSiteName, &quarn::GLO_SiteID1());
    runtime::BoundNames().Bind(kLastSiteName, &quarn::GLO_SiteID2());
    targets_.Init(w.Equate("?TOID"), *this, types_, targetQueue_);
    targets_.AddSortOrder("RPT1:PK");
    targets_.SetFilter(
        "(RPT1:SiteID >= Glo:SiteID1 and RPT1:SiteID <= Glo:SiteID2) and (RPT1:TrType <> FromID) "
        "and RPT1:RP_=" +
        std::to_string(profile_.side));
    targets_.AddField("RPT1:TrType", 1);
    targets_.AddUpdateField("RPT1:TrType", toID_);
    AddItem(targets_);
    SetAlerts();
    w.Display();
    return kBenign;
  }

  int Kill() override {
    for (const char* name : {kFromName, kFirstSiteName, kLastSiteName}) {
      runtime::BoundNames().Unbind(name);
    }
    return DialogWindow::Kill();
  }

 protected:
  // The codes go as the five-character fields they are, trailing blanks and all.
  void DoWork() override {
    quarn::SendStatement("NoResultCall \"DBA\".RPCopyRPTrTypeUsers('" +
                             core::SqlEscape(fromID_.Padded()) + "','" +
                             core::SqlEscape(toID_.Padded()) + "')",
                         profile_.failure);
  }

 private:
  const CopyTypeUsersProfile& profile_;
  classlib::RelationManager& types_ = classlib::RelationManager::ForFile("RPTRTYPE");
  runtime::Queue<TargetRow> targetQueue_{{{"RPT1:TrType", &TargetRow::trType}}};
  classlib::FileDropClass targets_;
  core::STRING<5> fromID_, toID_;
};

}  // namespace

void CopyTypeUsers(const CopyTypeUsersProfile& profile, std::string_view fromType) {
  runtime::Window window(profile.resource, "P1$WINDOW");
  CopyDialog manager(profile, window, fromType);
  runtime::GlobalResponse() = static_cast<uint8_t>(manager.Run());
}

}  // namespace torva
