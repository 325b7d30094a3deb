#pragma once
// The state of the purchase return form's controls, computed in one place from what the
// login may do (its rights on the key fPurchaseInvoiceReturn, by name), how the form was
// opened (insert, change, view, or read-only from the outstanding history) and what the
// return is (approved by its flag or its rows, void, posted, its period's A/P status, its
// tax method and currency, its tax adjustments, the approval row highlighted). A return
// opened read-only is locked as a void one is, whatever it is stored as. Plain functions
// over plain data; thread-safe.

#include <span>
#include <string>

#include "platform/core/FieldTypes.h"
#include "torva/purchase/HeaderFormFacts.h"
#include "torva/purchase/InvoiceHeaderState.h"

namespace torva {

// The rights of the form that govern controls, each true when held.
struct ReturnRights {
  bool invToPay = true, extraField = true, tax = true, delTaxAdj = true, trDate = true,
       insertRemarks = true, changeRemarks = true, deleteRemarks = true, details = true,
       remarks = true;
  bool extraFields[6] = {true, true, true, true, true, true};  // ExtraField1 .. ExtraField6
};

struct ReturnFacts : HeaderFormFacts {
  ReturnRights rights;
  bool changing = false;  // opened to change (read-only or not)
  // The return as stored.
  bool foreignCurrency = false;    // RPT:CurrencyID is not GLO:CCY1
  bool taxAdjCreated = false;      // RPT:TaxAdjCreated = 1
  bool taxInvoiceDated = false;    // RPT:TaxInvoiceDate is set
  bool rateMissing = false;        // no rate of the currency in the rate period: OK waits
};

// Approved by its flag or its rows, void, or opened read-only: its references and extra
// fields stay as they are.
bool ReturnLocked(const ReturnFacts& facts);

// Opened to store nothing: viewed, or read-only from the outstanding history.
bool ReturnStoresNothing(const ReturnFacts& facts);

// The controls that show what the return was made with, disabled whatever its state; their
// rules still take the accepted events the form itself posts to them.
std::span<const char* const> ReturnControlsShownOnly();

// Every control the state governs, by equate, with its state.
HeaderControls ReturnControlState(const ReturnFacts& facts);

}  // namespace torva
