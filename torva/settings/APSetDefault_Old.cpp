// The older and wider AP settings window: the user's defaults with the default tax rate,
// the ledger batch and the allocation rules, kept per login only when the company keeps
// user preferences per login (QEV_UserLimited 1), and a dozen company settings of the
// AP side. The company settings are read after the user's values, so the company's
// allocation rule for payments and its batch overrule the user's when the window opens.
// The window opens for everybody, but only a supervisor stores the company settings.

#include <string>
#include <string_view>

#include "platform/classlib/FileDropClass.h"
#include "platform/access/Access.h"
#include "platform/access/AccessTables.h"
#include "platform/classlib/FileManager.h"
#include "platform/classlib/RelationManager.h"
#include "platform/core/CString.h"
#include "platform/core/Value.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/UserPreferences.h"
#include "platform/quarn/records/GL.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Queue.h"
#include "platform/runtime/ValueAccess.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DialogWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/settings/DefaultTypeDrop.h"
#include "torva/settings/SettingsWindows.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;

constexpr std::string_view kSection = "Preserved";
constexpr std::string_view kLoginName = "Glo:currentlogin";

// The company settings the window shows besides the user's values.
struct CompanySettings {
  core::SHORT hideValue = 0;
  core::SHORT quantityFormat = 0;
  core::SHORT supplierBankFromCABank = 0;
  core::SHORT filterContraToHeaderEntity = 0;
  core::SHORT enforceServerDate = 0;
  core::SHORT taxDateFromInvoice = 0;
  core::SHORT displaySecondQuantity = 0;
  core::CSTRING<6> prevNoPrefix;
  core::LONG prevNoNextNo = 0;
  core::CSTRING<16> prevNoCL;
};

// The user's values in the order they are written, each under its global's name.
template <typename Visit>
void ForEachUserValue(Visit&& visit) {
  visit("Glo:APDefaultJournalType", quarn::GLO_APDefaultJournalType());
  visit("Glo:APPicturePrice", quarn::GLO_APPicturePrice());
  visit("Glo:APBatchID", quarn::GLO_APBatchID());
  visit("Glo:APDefaultTaxRate", quarn::GLO_APDefaultTaxRate());
  visit("Glo:APCACopyAllocation", quarn::GLO_APCACopyAllocation());
  visit("Glo:APSiteIDLimited", quarn::GLO_APSiteIDLimited());
  visit("Glo:APUseFormSet", quarn::GLO_APUseFormSet());
  visit("Glo:APImmediateApprove", quarn::GLO_APImmediateApprove());
  visit("Glo:APMustAllocatePmt", quarn::GLO_APMustAllocatePmt());
  visit("Glo:APMustAllocateAdj", quarn::GLO_APMustAllocateAdj());
  visit("Glo:APMustAllocateRet", quarn::GLO_APMustAllocateRet());
}

// The company keys in the order they are written, with the default each is read with.
template <typename Visit>
void ForEachCompanyKey(CompanySettings& company, Visit&& visit) {
  visit("AP_HideValue", "0", company.hideValue);
  visit("AP_MustAllocate", "0", quarn::GLO_APMustAllocatePmt());
  visit("AP_QtyFormat", "2", company.quantityFormat);
  visit("APSupplierBank_ref_CABank", "0", company.supplierBankFromCABank);
  visit("AP_FILTER_CONTRA_TO_HDR_ENTITY", "0", company.filterContraToHeaderEntity);
  visit("AP_ENFORCE_SERVER_DATE", "0", company.enforceServerDate);
  visit("AP_GetTaxDateFrInv", "1", company.taxDateFromInvoice);
  visit("AP_DisplaySecQty", "0", company.displaySecondQuantity);
  visit("AP_PrevNoPrefix", "", company.prevNoPrefix);
  visit("AP_PrevNoNextNo", "0", company.prevNoNextNo);
  visit("AP_PrevNoCL", "1", company.prevNoCL);
  visit("AP_DefaultBatchID", "", quarn::GLO_APBatchID());
}

// A stored text taken into its variable: a number that is no number is 0; a text too
// long for the variable leaves it as it was.
template <typename T>
void TakeText(T& variable, const std::string& text) {
  core::Value value{text};
  if (runtime::IsNumericVariable<T>() && !value.LooksNumeric()) value = core::Value(0);
  (void)runtime::AssignValue(variable, value);
}

const DialogProfile kProfile{
    .procedure = "APSetDefault_Old",
    .resource = "torva$torva178",
    .files = {"RPTRTYPE", "GLBATCH", "GLBATCHUSERS"},
    .firstField = "?TypeList",
    // Every type is offered, AP and AR, the system's too.
    .dropLists = {DefaultTypeDrop("")},
};

struct BatchRow {
  core::CSTRING<51> description;
};

// The company's own settings as one text, to see whether the user changed any.
std::string CompanyText(CompanySettings& company) {
  std::string text;
  ForEachCompanyKey(company, [&text](std::string_view key, std::string_view, auto& variable) {
    text += std::string(key) + "=" + runtime::ReadValue(variable).AsText() + ";";
  });
  return text;
}

class SettingsDialog : public DialogWindow {
 public:
  SettingsDialog(const DialogProfile& profile, runtime::Window& window)
      : DialogWindow(profile, window) {
    window.Bind("LOC:TypeDescription", typeDescription_);
    window.Bind("LOC:BatchDescription", batchDescription_);
    window.Bind("LOC:HideValue", company_.hideValue);
    window.Bind("LOC:QtyFormat", company_.quantityFormat);
    window.Bind("LOC:SupplierBankFromCABank", company_.supplierBankFromCABank);
    window.Bind("LOC:FilterContraToHeaderEntity", company_.filterContraToHeaderEntity);
    window.Bind("LOC:EnforceServerDate", company_.enforceServerDate);
    window.Bind("LOC:TaxDateFromInvoice", company_.taxDateFromInvoice);
    window.Bind("LOC:DisplaySecondQuantity", company_.displaySecondQuantity);
    window.Bind("LOC:PrevNoPrefix", company_.prevNoPrefix);
    window.Bind("LOC:PrevNoNextNo", company_.prevNoNextNo);
    window.Bind("LOC:PrevNoCL", company_.prevNoCL);
  }

 protected:
  int OpenedDialog() override {
    if (quarn::PreferencesPerLogin()) {
      ForEachUserValue([&](std::string_view key, auto& global) { preferences_.Load(kSection, key, global); });
    }
    ForEachCompanyKey(company_, [](std::string_view key, std::string_view fallback, auto& variable) {
      TakeText(variable, quarn::GETCONFIG(key, "G", "G", fallback));
    });
    companyAtOpen_ = CompanyText(company_);
    SetUpBatchDrop();
    Window().Display();
    return kBenign;
  }

 protected:
  // The user's values are written first; a prefix without a counter length then keeps
  // the window open on the counter length.
  int CheckValues() override {
    if (quarn::PreferencesPerLogin()) {
      ForEachUserValue([&](std::string_view key, auto& global) { preferences_.Save(kSection, key, global); });
    }
    // Only a supervisor keeps the company settings, so only his are checked.
    if (!Supervisor()) return kBenign;
    if (!company_.prevNoPrefix.IsBlank() &&
        core::Value(company_.prevNoCL.Str()).AsNumber() == core::Decimal(0)) {
      Window().Select(Window().Equate("?LOC:PrevNoCL"));
      return kNotify;
    }
    return kBenign;
  }

  // The company settings are everyone's: only a supervisor stores them. Anyone else keeps
  // his own values and is told, when he changed a company setting, that it was not kept.
  void DoWork() override {
    if (Supervisor()) {
      ForEachCompanyKey(company_, [](std::string_view key, std::string_view, auto& variable) {
        quarn::SETCONFIG(key, "G", "G", runtime::ReadValue(variable).AsText());
      });
    } else if (CompanyText(company_) != companyAtOpen_) {
      runtime::Message(
          "The company settings are kept by a supervisor.|Your own settings were saved; the "
          "company settings were not changed.",
          "Information", runtime::icon::kAsterisk);
    }
  }

 private:
  static bool Supervisor() {
    return accesslib::ds_CurrentLevel(quarn::AppNumQueue()) == accesslib::kSupervisorLevel;
  }

  // The batches the login may work in, by their descriptions. The login stands in the
  // batch users' key, so that the join meets this login's row of each batch or none.
  void SetUpBatchDrop() {
    BindName(kLoginName, &quarn::GLO_CurrentLogin());
    quarn::GLBU().LoginID = quarn::CurrentLoginText();
    batchDrop_.Init(Window().Equate("?BatchList"), *this,
                    classlib::RelationManager::ForFile("GLBATCH"), batchRows_);
    batchDrop_.AddSortOrder("GLB2:Description_");
    batchDrop_.View().AddJoin(classlib::FileManager::ForFile("GLBATCHUSERS"), "GLBU:KEY1",
                              {"GLB2:BatchID"}, true);
    batchDrop_.SetFilter("GLBU:loginID=Glo:currentlogin");
    batchDrop_.AddField("GLB2:Description", 1);
    batchDrop_.AddUpdateField("GLB2:BatchID", quarn::GLO_APBatchID());
    AddItem(batchDrop_);
  }

  CompanySettings company_;
  std::string companyAtOpen_;
  core::CSTRING<41> typeDescription_;
  core::CSTRING<51> batchDescription_;
  runtime::Queue<BatchRow> batchRows_{{{"GLB2:Description", &BatchRow::description}}};
  quarn::UserPreferences preferences_{quarn::APPreferences()};
  classlib::FileDropClass batchDrop_;
};

}  // namespace

void APSETDEFAULT_OLD() { classlib::RunWindow<SettingsDialog>(kProfile); }

namespace {
const ExportRegistration kExport("APSETDEFAULT_OLD", "()", &ExportedWindow<&APSETDEFAULT_OLD>);
}  // namespace

}  // namespace torva
