#pragma once
// The update form of an AP adjustment header without lines (RPTransHdr of the kind's
// TransCode), booked against one contra account split over its cost centres: a new
// document primed from the login's default type, a stored one open or locked by its
// state, a view, the read-only opening from the outstanding history (stores nothing),
// the delete refusals, the field rules of date, type, number, supplier, entity, rates,
// tax and contra account, the OK checks, the numbering on completion, quick entry, the
// approval of the login's row (the button and at once) and the analysis fields and
// remarks. The kind gives what differs between the twins. One per window, on its thread.

#include <array>
#include <set>
#include <string>

#include "platform/core/CString.h"
#include "platform/core/FieldTypes.h"
#include "torva/adjustment/AdjustmentFormState.h"
#include "torva/adjustment/AdjustmentKind.h"
#include "torva/frame/FormWindow.h"

namespace torva {

class AdjustmentForm : public FormWindow {
 public:
  // The parameter: 0 from the adjustment list, 1 from the outstanding history.
  AdjustmentForm(const FormProfile& profile, runtime::Window& window, const AdjustmentKind& kind,
                 core::SHORT parameter);

  void PrimeFields() override;
  int PrimeUpdate() override;
  void Reset(bool force = false) override;
  using FormWindow::Run;
  int Run(int number, int requested) override;
  int TakeEvent() override;
  int TakeAccepted() override;
  int TakeWindowEvent() override;
  int TakeCompleted() override;

 protected:
  int OpenedForm() override;
  quarn::BrowseSetUp SetUpOf(size_t index) override;
  void StartNextRow() override;

  // What a kind's own form adds to the shared one; the shared form does nothing there.
  // The opening of the kind's own controls, before the state is first applied.
  virtual void OpenKind() {}
  // The kind's own controls when accepted, before the shared rules (outside the
  // completion pass); a level other than 0 refuses.
  virtual int TakeKindAccepted(int /*field*/) { return classlib::level::kBenign; }
  // Whether the field is the control, which the window of this kind may lack.
  bool IsField(int field, std::string_view control) const;
  // The kind's facts for the control state.
  virtual void AddFacts(AdjustmentFacts&) {}
  // Whether a typed rate period other than the saved one may stand.
  virtual bool RatePeriodAllowed(core::LONG typed);
  // Whether the tax is split out of the net amount also under "E".
  virtual bool NetDrivesTax() const { return false; }
  // Whether OK needs the typed amount.
  virtual bool AmountRequired() const { return true; }
  // Where the focus goes once a typed amount (the taxable or the net amount control) has
  // been taken; the shared form leaves it where the clerk moves it.
  virtual void AmountTaken(const char* /*control*/) {}
  // The kind's OK checks after the shared ones, before the header is stored; false
  // refuses (the check placed the focus).
  virtual bool KindChecksPass() { return true; }
  // Unapproving the highlighted row is refused (the refusal told).
  virtual bool UnapproveRefused();
  virtual InvoiceApprovalHooks ApprovalHooks();

  // Shared with the kinds' forms.
  virtual int TakeSupplier();
  void ApplyState();
  void ApplyTaxRule();
  void RebuildApprovalRows();
  void ReadDocumentState();
  void ReadHeaderAgain();
  void StoreHeader();
  AdjustmentFacts Facts();
  bool ReadOnly() const { return readOnly_; }
  bool ApprovedByRows() const { return approvedByRows_; }
  const AdjustmentKind& Kind() const { return kind_; }
  const core::CSTRING<101>& ContraCode() const { return code_; }
  core::LONG SavedRatePeriod() const { return oldXRPeriod_; }
  std::string_view SavedSupplier() const { return oldSuppID_.View(); }
  std::string_view SavedEntity() const { return oldEntityID_.View(); }
  void SetOkShut(bool shut) { okShut_ = shut; }

 private:
  // Opening.
  void ReadSettings();
  void OpenNewDocument();
  void ReadDefaultType();
  void OpenStoredDocument();
  void ReadApprovalCharacteristics();
  void ShowExtraFields();
  void ShowDescriptions();
  void ReadPeriod();
  void ReadContraAccount();
  void RefreshRecords();

  // Field rules.
  int TakeDate();
  int TakeType();
  int TakeTrNo();
  void SupplierLookup();
  int TakeCurrency();
  int TakeRatePeriod();
  void RateLookup();
  int TakeTaxInvoiceDate();
  int TakeTaxCalc();
  int TakeTaxable();
  int TakeNetAmount();
  int RefuseOnApprovedRows(std::string_view control);
  int TakeContraCode();
  void ContraLookup();
  int UndoContra();
  bool AccountSuitsEntity() const;
  int TakeEntity();
  void ClearContra();
  int TakeAnalysisValue(int field);
  void AnalysisLookup(int field);
  void CostCentres();
  void ChangeAmount();
  void PaymentSchedule();
  void RemarksForm();

  // Rates and tax.
  enum class PeriodTaken { kNone, kSame, kNew, kFailed };
  PeriodTaken PeriodFromDate();
  void AllowedPeriods();
  bool ReadDocumentRate(core::LONG period);
  core::Decimal HomeNetAmount() const;

  // OK and completion.
  int CheckOK();
  bool RequiredAnalysisGiven();
  bool AnalysisCostCentresExist();
  int DrawNumber();
  void ApproveNewDocument();
  void KeepStoredFlags();

  // Approval.
  void ApproveButton();
  void TakeApprovalRow();

  const AdjustmentKind& kind_;
  core::SHORT parameter_;
  bool readOnly_ = false;
  std::set<std::string, std::less<>> hiddenByForm_;

  // Values the window shows.
  core::CSTRING<101> code_;
  core::CSTRING<41> trTypeDesc_, trTypeDesc2_;
  core::CSTRING<51> entityDesc_;
  core::SHORT immediateApprove_ = 0;
  core::CSTRING<51> approvalSetDesc_, sequentialText_, partialText_;
  std::array<core::CSTRING<256>, 4> analysisDesc_{};
  core::SHORT clearEntity_ = 0;

  // Settings read when the form opens.
  core::SHORT allowApproveWithout_ = 1;
  core::SHORT allowChangeRateID_ = 0;
  bool enforceServerDate_ = false;
  bool extraFieldAsCC_ = false;
  std::string filterContraToEntity_ = "0";
  bool limitContraByUser_ = false;

  // The document's state as last read.
  bool typeChosen_ = false;
  bool manualNumbering_ = false;
  bool approvedByRows_ = false;
  core::SHORT periodAPStatus_ = 0;
  bool okShut_ = false;
  bool contraFixedCurrency_ = false;
  bool accountHasCostCentres_ = false;
  bool contraFromLookup_ = false;

  // The login's approval row as last selected, and the approval set's kind.
  core::SHORT approverNo_ = 0;
  core::BYTE groupNo_ = 0;
  core::LONG seenKey_ = 0;

  // Rates and the last accepted values, to undo a refused entry.
  core::REAL documentRate_ = 0;
  core::LONG oldXRPeriod_ = 0, dateXRPeriod_ = 0, taxDateXRPeriod_ = 0;
  core::DATE oldTrDate_;
  core::CSTRING<6> oldTrType_;
  core::CSTRING<11> oldSuppID_, oldEntityID_, oldContraListID_;
  core::LONG oldCOAID_ = 0;
  core::CSTRING<2> oldTaxCalc_;
  core::Decimal oldTaxable_, oldNetAmt_;
};

}  // namespace torva
