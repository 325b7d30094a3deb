#pragma once
// The data module's globals: the login context the suite sets (login, site, entity,
// period, their ranges, the two currencies), the document context windows hand to each
// other (transaction kind and type, the document of the remarks windows), the AP user
// settings, and the application's name and handle for the access library. Each thread
// has its own copy (a login works on its thread), except AppNameDesc, which the module
// sets once for the process. Every one is also registered by its name ("GLO:CurrentLogin")
// with runtime::NamedGlobals, so that scenario files can set and check it.

#include <string>

#include "platform/core/FieldTypes.h"

namespace quarn {

// Login context.
core::STRING<12>& GLO_CurrentLogin();
core::CSTRING<11>& GLO_CurrentSiteID();
core::CSTRING<11>& GLO_CurrentEntityID();
core::LONG& GLO_CurrentPeriod();
core::CSTRING<11>& GLO_SiteID1();  // the sites the login's lists show, both included
core::CSTRING<11>& GLO_SiteID2();
core::CSTRING<11>& GLO_Entity1();  // the entities the login's lists show, both included
core::CSTRING<11>& GLO_Entity2();
core::STRING<3>& GLO_CCY1();  // the home currency
core::STRING<3>& GLO_CCY2();  // the second reporting currency
core::CSTRING<21>& GLO_CurrentUserGroup();
core::DATE& GLO_Date();  // the working date of the login
// The largest rounding a document line may carry, as a percentage of its amount.
core::DECIMAL<7, 4>& GLO_RoundingProtectionLimit();

// The document kind and type a list hands to the form it opens for an insert.
core::SHORT& GLO_TransCode();
core::STRING<5>& GLO_RPTRType();
// The document (and line) whose additional remarks a remarks window shows.
core::CSTRING<11>& GLO_SiteID();
core::LONG& GLO_Sys();
core::CSTRING<3>& GLO_APP();
core::LONG& GLO_LineNo();
// The unallocated amount of the document an allocation window shows.
core::PDECIMAL<19, 4>& GLO_DiscrepancyAllocation();

// The AP user settings, loaded by the windows that use them.
core::STRING<5>& GLO_APDefaultJournalType();
core::SHORT& GLO_APPicturePrice();  // 4: amounts with four decimals, else two
core::SHORT& GLO_APCACopyAllocation();
core::SHORT& GLO_APSiteIDLimited();
core::SHORT& GLO_APImmediateApprove();
core::SHORT& GLO_APUseFormSet();
core::SHORT& GLO_APMustAllocatePmt();
core::SHORT& GLO_APMustAllocateAdj();
core::SHORT& GLO_APMustAllocateRet();
core::CSTRING<11>& GLO_APBatchID();
core::PDECIMAL<7, 2>& GLO_APDefaultTaxRate();
core::SHORT& GLO_PicturePrice();  // the price picture of the inventory lists

// The application's name as the access library knows it (set once when the module
// loads), and the access library's handle of the login on this thread (0 until set).
core::STRING<20>& AppNameDesc();
core::LONG& AppNumQueue();

// The login without its trailing blanks, as SQL text and stored rows carry it.
std::string CurrentLoginText();

}  // namespace quarn
