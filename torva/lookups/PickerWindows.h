#pragma once
// The shared pickers that the document forms and the supplier master open: rate periods
// and their rates, projects, accounting periods, logistics codes, service items, ledger
// accounts and contra accounts, journal types, cash banks and the values of the analysis
// fields. Each is a lookup run on the calling thread with the select request (4) in
// GlobalRequest: it leaves the chosen row in its table's record buffer and 1 in
// GlobalResponse, or 2 when nothing was chosen.

#include <string_view>

#include "platform/core/FieldTypes.h"

namespace torva {

// The commercial rate periods covering the document date (RPT:TrDate), each with its
// rates; the choice in the PXXRPeriod buffer.
void SELECTXPERIOD_AP();
// The same window over the two periods given (a second of 0 counts as the first).
void SELECTXRPERIOD_ALLOWCHGAP(core::LONG first, core::LONG second);
// The same window over the periods that overlap the date range.
void SELECTXRPERIOD_DATERANGE(core::DATE from, core::DATE to);
// The two-period picker, or the data module's rate viewer on the first period, as the
// setting AP_AllowChangePurchaseRateID says.
void CHOOSE_XRRATE(core::LONG first, core::LONG second);
// The tax rate periods covering the tax-invoice date (RPT:TaxInvoiceDate), each with its
// rates; the choice in the PXXRPeriodTax buffer.
void SELECTRPXRPERIODTAX_AP();
// The commercial rate periods covering GLO:DATE, without rates.
void SELECTRPXRPERIODCOM_AP();

// The open projects, limited by the date given (a day number in digits, or empty) when
// IN_FilterProjectID is 1; the choice in the PXProjects buffer. The purchase invoice's
// twin also limits the project groups for types that use projects without orders.
void SELECTPXPROJECTS_AP(std::string_view date);
void SELECTPXPROJECTS_PI(std::string_view date);

// Every accounting period, by number or by year; the choice in the PXPeriod buffer.
void SELECTPXPERIOD_AP();

// The forwarders, the warehouses of the login's sites and entities, the delivery methods,
// the dispatch codes, and the locations of the line's site and header's entity.
void SELECTFORWADER();
void SELECTWAREHOUSE();
void SELECTDELIVERYMTD();
void SELECTDISPATCH_AP();
void SELECTRPLOCATION_AP();

// The unblocked service and cost items, opened on the line's item (RPT4:ItemID).
void SELECTSERVICEITEM_AP();

// The unblocked system accounts (kind 3) of the G/L group row's entity (APG2:EntityID);
// the unblocked accounts of the login's entities; the contra-account entries released
// for AP.
void SELECTGLCOA3_AP();
void SELECTGLCOA_RP();
void SELECT_CONTRAACCLIST_AP();

// The system journal types that are no budget types, under the rights of "ARTGLType".
void APTGLTYPE();
// The cash module's banks.
void SELECTAPCABANKS();

// The unblocked values of header analysis fields 1 to 4 (limited to open cost centres
// where a field doubles as a cost-centre dimension) and of line analysis field 1,
// captioned with the company's names for the fields.
void TPXHEADER1P();
void TPXHEADER2P();
void TPXHEADER3P();
void TPXHEADER4P();
void TPXDETAIL1P();

}  // namespace torva
