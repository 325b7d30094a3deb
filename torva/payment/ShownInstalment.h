#pragma once
// The instalment an allocation form shows beside the allocation: the invoice's number,
// date, currency and amount and the instalment's own amount, bound to the form's LOC:
// fields, taken from the vInvoiceToPay buffer and cleared when no instalment is chosen.
// `Places` is how many decimals the form keeps of the two amounts. One per form, on its
// thread.

#include "platform/core/CString.h"
#include "platform/core/Date.h"
#include "platform/core/Decimal.h"
#include "platform/core/FieldTypes.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Window.h"

namespace torva {

template <int Places>
struct ShownInstalment {
  void Bind(runtime::Window& window) {
    window.Bind("LOC:TRNO", invoiceNo);
    window.Bind("LOC:TRDATE", invoiceDate);
    window.Bind("LOC:CCY", currency);
    window.Bind("LOC:SCHAMT", instalmentAmount);
    window.Bind("LOC:INVAMT", invoiceAmount);
  }

  void Show() {
    const quarn::vInvoiceToPay& instalment = quarn::vIn3();
    invoiceAmount = instalment.NetAmt.Value();
    instalmentAmount = instalment.Amount.Value();
    currency = instalment.CurrencyID.View();
    invoiceNo.AssignCut(instalment.TRNo.View());
    invoiceDate = instalment.TRDate;
  }

  void Clear() {
    invoiceAmount = core::Decimal();
    instalmentAmount = core::Decimal();
    currency = "";
    invoiceNo = "";
    invoiceDate = core::Date();
  }

  core::PDECIMAL<19, Places> instalmentAmount, invoiceAmount;
  core::DATE invoiceDate;
  core::CSTRING<16> invoiceNo;
  core::CSTRING<4> currency;
};

}  // namespace torva
