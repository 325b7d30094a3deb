#pragma once
// The state of the adjustment form's controls, computed in one place from what the login
// may do (the rights its kind lists, by name), how the form was opened (insert, change,
// view, read-only from the outstanding history) and what the document is (approved by
// flag or rows, void, posted, its period's A/P status, its tax method, its contra
// account). Plain functions over plain data; thread-safe.

#include <string>

#include "platform/core/FieldTypes.h"
#include "torva/purchase/HeaderFormFacts.h"
#include "torva/purchase/InvoiceHeaderState.h"

namespace torva {

// The rights of the form that govern controls, each true when held.
struct AdjustmentRights {
  bool paymentSchedule = true, extraField = true, entityID = true, immediate = true,
       trDate = true, chgApprove = true, tax = true, chgTaxAdj = true, costCenter = true,
       insertRemarks = true, changeRemarks = true, deleteRemarks = true, changeAmount = true,
       taxCalc = true, remarks = true, invToPay = true, newSchedule = true;
  bool extraFields[6] = {true, true, true, true, true, true};  // ExtraField1 .. ExtraField6
};

struct AdjustmentFacts : HeaderFormFacts {
  AdjustmentRights rights;
  // The document.
  bool typeChosen = false;       // a type the login may use
  bool contraSet = false;        // a contra account is on the document
  bool contraFixedCurrency = false;
  bool accountHasCostCentres = false;  // GLCOACC rows of the contra account
  bool taxableZero = true;
  bool taxAdjustment = false;    // "*TaxAdj*", adjusting a document, in the home currency
  bool coupleTransaction = false;  // TrManualRef2 "Couple Transaction"
  bool immediateAllowed = false;   // Glo:APImmediateApprove
  // Settings.
  core::SHORT allowApproveWithout = 1;  // AP_AllowApprovePurchaseWithout
  core::SHORT allowChangeRateID = 0;    // AP_AllowChangePurchaseRateID
  bool clearEntity = false;             // UseClearEntityOnTRType_
  bool enforceServerDate = false;       // AP_ENFORCE_SERVER_DATE not 0
  // The debit kind: its rate ID, its allocation to invoices and its couple request.
  bool rateIDFree = false;          // the rate ID is typed whatever the rate setting says
  bool allocates = false;           // "Invoice to Pay..." allocates the document
  bool copyAllocation = false;      // GLO:APCACopyAllocation: the allocation gives the amount
  bool allocated = false;           // allocations of the document stand
  bool allocationLocksAmounts = false;  // allocations stood when "Invoice to Pay..." returned
  bool invoiceToPayReady = false;   // date, type, supplier, currency, rate ID and an amount
  bool adjustToOther = false;       // "Adjust to other supplier" ticked
  bool coupleComplete = false;      // the other supplier and the credit type chosen
};

// Approved by its flag or by its rows, void, or opened read-only: its fields stay.
bool AdjustmentLocked(const AdjustmentFacts& facts);

// Whether the contra account may still be entered or replaced (the flag handed to the
// cost-centre window too).
bool ContraEditable(const AdjustmentFacts& facts);

// Every control the state governs, by equate, with its state.
HeaderControls AdjustmentControlState(const AdjustmentFacts& facts);

}  // namespace torva
