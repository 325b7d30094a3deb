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
#include "torva/purchase/InvoiceHeaderState.h"

namespace torva {

// The rights of the form that govern controls, each true when held.
struct ReturnRights {
  bool invToPay = true, extraField = true, tax = true, delTaxAdj = true, trDate = true,
       insertRemarks = true, changeRemarks = true, deleteRemarks = true, details = true,
       remarks = true;
  bool extraFields[6] = {true, true, true, true, true, true};  // ExtraField1 .. ExtraField6
};

struct ReturnFacts {
  ReturnRights rights;
  bool supervisor = false;
  // The form: inserting, changing, viewing, or opened read-only from the outstanding
  // history (request 2 with the parameter 1).
  bool inserting = false;
  bool changing = false;
  bool viewing = false;
  bool readOnly = false;
  // The return as stored.
  bool approved = false;        // RPT:Approved
  bool approvedByRows = false;  // GETDETAILAPPROVED
  bool isVoid = false;
  bool posted = false;
  core::SHORT periodAPStatus = 0;  // of the current period: 0 open
  std::string taxCalc = "N";
  bool foreignCurrency = false;    // RPT:CurrencyID is not GLO:CCY1
  bool taxAdjCreated = false;      // RPT:TaxAdjCreated = 1
  bool taxInvoiceDated = false;    // RPT:TaxInvoiceDate is set
  bool extraFieldAsCC = false;     // PR_ExtraFieldAsCC not '0'
  bool rateMissing = false;        // no rate of the currency in the rate period: OK waits
  bool okShut = false;             // a new return's type found no rate period, or no amount
  bool manualNumbering = false;    // a new return's type numbers it by hand
  // The row highlighted in the approval list.
  bool approvalRow = false;
  bool approvalRowOwn = false;
  bool approvalRowApproved = false;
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
