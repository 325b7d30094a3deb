#pragma once
// The update form of a purchase invoice header (RPTransHdr, TransCode 1): a new invoice
// primed from the login's default type, an existing one opened locked or open by its
// state, the read-only opening from the outstanding history (stores nothing), a view, and
// the refusal to delete an approved invoice. It holds the item lines, the approval rows
// and the remarks of the invoice; completing an insert draws the type's number, and with
// quick entry the form stays open for the next invoice. One per window, on its thread.

#include <array>
#include <set>
#include <string>

#include "platform/core/CString.h"
#include "platform/core/FieldTypes.h"
#include "platform/quarn/records/PS.h"
#include "torva/frame/FormWindow.h"
#include "torva/purchase/InvoiceHeaderState.h"

namespace torva {

class PurchaseInvoiceForm : public FormWindow {
 public:
  // The parameter: 0 from the invoice list, 1 from the outstanding history (read-only).
  PurchaseInvoiceForm(const FormProfile& profile, runtime::Window& window, core::SHORT parameter);

  void Ask() override;
  void PrimeFields() override;
  int PrimeUpdate() override;
  void Reset(bool force = false) override;
  using FormWindow::Run;
  int Run(int number, int requested) override;
  int TakeEvent() override;
  int TakeAccepted() override;
  int TakeWindowEvent() override;
  int TakeCompleted() override;
  int TakeCloseEvent() override;

 protected:
  int OpenedForm() override;
  quarn::BrowseSetUp SetUpOf(size_t index) override;

 private:
  void ReadSettings();
  void ShowExtraFields();
  void ShowDescriptions();
  void OpenNewInvoice();
  void OpenStoredInvoice();
  void ReadDefaultType();
  void ReadOrderLines();
  void ReadApprovalCharacteristics();
  void ReadDocumentState();
  void ReadAdvanceState();
  void ReadPeriod();
  void RefreshRecords();
  void ClearTaxFields();
  void ApplyState();
  HeaderFacts Facts();
  void HighlightedRows(HeaderFacts& facts);
  bool AdvanceItem(std::string_view itemID);

  // The item lines' update form, with the checks before it and the re-reading after it.
  void LineForm();
  bool LineRefused(int lineRequest);
  void StoreHeader();
  void AfterLineForm(int lineRequest);
  void RebuildApprovalRows();
  void ApproveNewInvoice();
  void ReadHeaderAgain();
  void AdvanceAllocation();
  void InvoiceDiscount();
  void RemarksForm();
  void TakeApprovalRow();
  void TakeLookup(int number, const char* control);

  int TakeDate();
  int RefuseDate();
  int TakeType();
  int TakeRatePeriod();
  int TakeTrNo();
  int TakeEntity();
  int DeleteTaxAdjustments();
  int TakeTaxSupplier();
  int TakeTaxInvoiceNo();
  int TakeOrderNo();
  void TakeOrderHeader(const quarn::PSTransHdr& order);
  int TakeOrderLines();
  int TakeProject();
  int TakeSupplier();
  int TakeCurrency();
  int TakeTerms();
  int TakeTaxCalc();
  int ChangeTaxNumber();
  int TakeTaxRatePeriod();
  void TaxPeriodFromTaxDate();
  void ClearShownTaxPeriod();

  // The analysis fields and the checks of OK.
  int AnalysisFieldIndex(int field);
  int AnalysisLookupIndex(int field);
  int TakeAnalysisField(size_t index);
  int AnalysisLookup(size_t index);
  int ShowAnalysisValue(size_t index, bool refuseBlocked);
  bool RequiredAnalysisFieldEmpty();
  bool CostCentresOpen();
  int OkRefused();

  // The Approve button.
  int PressApprove();
  bool UnapprovalRefused();
  bool ApprovalRowCurrent();
  void TickHighlightedRow(bool approving);

  // The rate periods and their rates, and the gate of the item lines and OK.
  enum class PeriodTaken { kNone, kSame, kNew, kCurrencyFailed };
  struct GateTests {
    bool currency = true;
    bool project = false;
  };
  void ProperPeriods();
  PeriodTaken TakeCommercialPeriod();
  void TakeTaxPeriod();
  void ReadCommercialRates(core::LONG period);
  int CurrencyFailure(core::LONG period);
  bool Gate(GateTests tests) const;
  void ApplyLineGate(GateTests tests, bool orderRestriction);
  void ShutItems(bool refreshMessage);
  void ReadOpeningRates();
  bool HasLines() const;
  void ReadEntityDescription();
  int TakeTaxInvoiceDate();
  int DrawNumber();
  int CloseRefused();
  void PrimeNextInvoice();

  core::SHORT parameter_;
  core::SHORT locRequest_ = 0;
  bool readOnly_ = false;
  // The extra fields the company does not use, hidden whatever their state.
  std::set<std::string, std::less<>> hiddenByForm_;

  core::CSTRING<41> trType_, trType2_;
  core::CSTRING<51> entityDesc_, suppName_;
  std::array<core::CSTRING<256>, 4> efDesc_{};
  core::SHORT immediateApprove_ = 0;
  core::CSTRING<51> approvalSetDesc_, sequentialText_, partialText_;
  core::SHORT clearEntity_ = 0;

  // Settings read when the form opens.
  core::SHORT quickForm_ = 0;
  core::SHORT parentSupplier_ = 1;
  core::SHORT allowApproveWithout_ = 1;
  core::SHORT allowChangeRateID_ = 0;
  bool enforceServerDate_ = false;
  bool extraFieldAsCC_ = false;

  // The document's state as last read.
  bool typeUsable_ = false;
  core::SHORT useOrder_ = 0, useProject_ = 0, orderLines_ = 0;
  bool partlyApproved_ = false;
  bool advanceAllocated_ = false, linesWithOrder_ = false;
  core::SHORT periodAPStatus_ = 0;
  bool okPressed_ = false;
  std::string advanceItemID_;
  bool advanceItem_ = false;

  // The login's approval row and the approval set's kind.
  core::SHORT approverNo_ = 0;
  core::BYTE groupNo_ = 0;
  core::SHORT sequential_ = 0, byGroup_ = 0;

  // Rate periods whose rates were last read, the proper periods of the two dates, the
  // rates read, and the last accepted values.
  core::LONG curXRPeriod_ = 0, curXRPeriodTax_ = 0;
  core::LONG dateXRPeriod_ = 0, taxDateXRPeriod_ = 0;
  core::REAL xrStdRate_ = 0, xrCurrRate_ = 0, xrStdRateTax_ = 0, xrCurrRateTax_ = 0;
  // The gate's state: the item list with its buttons shut, OK shut, and the item
  // buttons of a new invoice that takes its lines from its order shut.
  bool itemsShut_ = false, okShut_ = false, itemButtonsShut_ = false;
  // The approval list with its labels and the Approve button wait for the window to be
  // opened again; the whole form but Cancel is shut.
  bool approvalsShut_ = false, frozen_ = false;
  // The budget-exception box withheld from the login after a budget refusal or an
  // unapproval; the highlighted approval row gone when the button acted on it.
  bool budgetBoxHidden_ = false, approveGone_ = false;
  // The outcome of the last check of the analysis fields as cost centres.
  bool extraFieldError_ = false;
  core::CSTRING<6> oldTrType_;
  core::CSTRING<11> oldEntityID_, oldSuppID_, oldTOP_ID_, oldProjectID_;
  core::CSTRING<4> oldCurrencyID_;
  core::CSTRING<2> oldTaxCalc_;
  core::CSTRING<51> oldTaxInvoiceNo_;
  core::CSTRING<16> oldOrderNo_;
  core::DATE oldTrDate_, oldTaxInvoiceDate_;
};

}  // namespace torva
