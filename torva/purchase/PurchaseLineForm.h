#pragma once
// The update form of one item line of the purchase invoice in the RPTransHdr buffer: a new
// line (a trailer line with the header's project), a change (locked when the invoice is
// approved, partly approved or void, or the period is closed for A/P), a delete with its
// confirmation, a view; with quick entry set, each completed new line is followed by the
// next in the same window. The line keeps its analysis fields and additional remarks. Its field rules price the line from the item master, convert its
// quantity, keep it within the location's stock and the project's budget, and end in the
// module's line arithmetic, which writes the line's tax lines as the user edits; OK checks
// the line, logs a changed price against its order or receiving and stamps the header.
// One per window, on its thread.

#include <array>
#include <string>

#include "platform/core/CString.h"
#include "platform/core/Decimal.h"
#include "platform/core/FieldTypes.h"
#include "torva/frame/FormWindow.h"
#include "torva/purchase/LineBudget.h"
#include "torva/purchase/LineCalculation.h"
#include "torva/purchase/LineFormExtraFields.h"

namespace torva {

// The parameters the item list of the header form opens the line form with.
struct LineFormParameters {
  core::SHORT hdrRequest = 0;    // the header form's request: 1 insert, 2 change, 6 view
  core::SHORT useOrder = 0;      // 1: the invoice's type settles one purchase order
  core::SHORT lockedHeader = 0;  // 1: the line's quantities are fixed
};

class PurchaseLineForm : public FormWindow {
 public:
  PurchaseLineForm(const FormProfile& profile, runtime::Window& window,
                   LineFormParameters parameters);

  void PrimeFields() override;
  int PrimeUpdate() override;
  int TakeAccepted() override;
  int TakeEvent() override;
  int Kill() override;

 protected:
  int OpenedForm() override;
  void StartNextRow() override;
  // The line's additional remarks.
  quarn::BrowseSetUp SetUpOf(size_t index) override;

 private:
  // The price and discounts the line had when the form opened, and those of the order or
  // receiving line behind it.
  struct PriceTerms {
    core::Decimal unitPrice;
    core::SHORT byPercent = 0;
    core::Decimal discountAmount;
    std::array<core::Decimal, 5> percents{};
  };

  void OpenNewLine();
  void ShowEditExtraFields(bool anyFieldNamed);
  void NameLineForRemarks();
  bool RemarkRequestAllowed(int remarkRequest);
  void OpenStoredLine();
  void LockLine();
  void ReadItemState();
  void UnitSetChanged();
  void LockQuantityUnderControl();
  bool ShippingCostItem();
  void ShowCostAllocation(bool itemRule);
  void SetAdvanceOrderControls();
  bool AdvanceItemTaxRefused();
  void ReadReferenceTerms();
  bool LineLocked() const;
  bool DocumentApproved() const;

  int TakeBeforeManager(int field);
  void TakeAfterManager(int field);
  int TakeQuantity();
  void TakeUnit();
  int TakeUnitPrice();
  void TakeChangePrice();
  void TakeDiscountMode();
  int TakeFirstPercent();
  int TakeOtherPercent(int field);
  int TakeDiscountAmount();
  void TakeRounding();
  void TakeItem();
  void TakeLocation();
  void TakeItemLookup();
  void TakeLocationLookup();
  void TakeTaxDetails();
  int TakeUseOrder();
  int TakeAdvanceOrderNo();
  void FindAdvanceOrder();
  void TakeAdvanceOrderLookup();
  int TakeAllocationBasis();
  int TakeAllocationLine();
  void TakeAllocationSupplier();
  void TakeAllocationReceiving();
  void TakeEditExtraFields();
  void ShowRounding();

  void PriceFromItem(bool keepDefault);
  void QuantityAndGross();
  bool StockRefused(bool clearGross, bool postQuantity);
  int BudgetRefused(std::string_view focus);
  void CascadeDiscount();
  void ShowDiscountGroups();

  int CheckOK();
  bool AdvanceAboveOrder();
  void LogChangedTerms();
  void StampHeader();
  void Refresh();
  int Focus(std::string_view control);

  LineFormParameters parameters_;
  LineCalculation calculation_;
  LineBudget budget_;
  LineFormExtraFields extraFields_{*this};

  core::CSTRING<31> itemID_;
  core::CSTRING<7> unitSetID_;
  core::CSTRING<11> locationID_;
  core::CSTRING<51> locationDescription_;
  core::CSTRING<7> quantityUnit_;
  core::CSTRING<7> secondUnit_;
  core::Decimal availableQty_;
  core::SHORT useBudget_ = 0;
  core::SHORT shippingCostOfPurchase_ = 0;
  core::SHORT shippingCostMethod_ = 0;
  core::SHORT extraFieldInFront_ = 0;
  core::CSTRING<11> allocSuppID_;
  core::CSTRING<51> allocSuppName_;
  bool costAllocation_ = false;  // the "Cost Allocation" tab shows: a shipping-cost item
  bool advanceItem_ = false;     // an advance item with a positive price
  core::SHORT useOrderToAdvance_ = 0;
  bool fromReceiving_ = false;
  bool locked_ = false;

  core::Decimal oldUnitPrice_;
  core::Decimal defaultPrice_;
  PriceTerms opening_;
  PriceTerms reference_;
  PriceTerms defaults_;
  // Set when a logged value changed once; kept while the form is open.
  bool priceChanged_ = false, modeChanged_ = false, amountChanged_ = false;
  std::array<bool, 5> percentChanged_{};
};

}  // namespace torva
