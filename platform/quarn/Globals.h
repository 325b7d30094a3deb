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
#include "platform/runtime/GlobalList.h"

// Login context.
#define QUARN_LOGIN_GLOBALS(X)                                                         \
  X(GLO_CurrentLogin, thread_local, core::STRING<12>)                                  \
  X(GLO_CurrentSiteID, thread_local, core::CSTRING<11>)                                \
  X(GLO_CurrentEntityID, thread_local, core::CSTRING<11>)                              \
  X(GLO_CurrentPeriod, thread_local, core::LONG)                                       \
  /* The sites and the entities the login's lists show, both ends included. */         \
  X(GLO_SiteID1, thread_local, core::CSTRING<11>)                                      \
  X(GLO_SiteID2, thread_local, core::CSTRING<11>)                                      \
  X(GLO_Entity1, thread_local, core::CSTRING<11>)                                      \
  X(GLO_Entity2, thread_local, core::CSTRING<11>)                                      \
  X(GLO_CCY1, thread_local, core::STRING<3>) /* the home currency */                   \
  X(GLO_CCY2, thread_local, core::STRING<3>) /* the second reporting currency */       \
  X(GLO_CurrentUserGroup, thread_local, core::CSTRING<21>)                             \
  X(GLO_Date, thread_local, core::DATE) /* the working date of the login */            \
  /* The largest rounding a document line may carry, as a percentage of its amount. */ \
  X(GLO_RoundingProtectionLimit, thread_local, core::DECIMAL<7, 4>)

// The document kind and type a list hands to the form it opens for an insert; the
// document (and line) whose additional remarks a remarks window shows; the unallocated
// amount of the document an allocation window shows.
#define QUARN_DOCUMENT_GLOBALS(X)                \
  X(GLO_TransCode, thread_local, core::SHORT)    \
  X(GLO_RPTRType, thread_local, core::STRING<5>) \
  X(GLO_SiteID, thread_local, core::CSTRING<11>) \
  X(GLO_Sys, thread_local, core::LONG)           \
  X(GLO_APP, thread_local, core::CSTRING<3>)     \
  X(GLO_LineNo, thread_local, core::LONG)        \
  X(GLO_DiscrepancyAllocation, thread_local, core::PDECIMAL<19, 4>)

// The AP user settings, loaded by the windows that use them.
#define QUARN_AP_SETTING_GLOBALS(X)                                                 \
  X(GLO_APDefaultJournalType, thread_local, core::STRING<5>)                        \
  X(GLO_APPicturePrice, thread_local, core::SHORT) /* 4: four decimals, else two */ \
  X(GLO_APCACopyAllocation, thread_local, core::SHORT)                              \
  X(GLO_APSiteIDLimited, thread_local, core::SHORT)                                 \
  X(GLO_APImmediateApprove, thread_local, core::SHORT)                              \
  X(GLO_APUseFormSet, thread_local, core::SHORT)                                    \
  X(GLO_APMustAllocatePmt, thread_local, core::SHORT)                               \
  X(GLO_APMustAllocateAdj, thread_local, core::SHORT)                               \
  X(GLO_APMustAllocateRet, thread_local, core::SHORT)                               \
  X(GLO_APBatchID, thread_local, core::CSTRING<11>)                                 \
  X(GLO_APDefaultTaxRate, thread_local, core::PDECIMAL<7, 2>)                       \
  X(GLO_PicturePrice, thread_local, core::SHORT) /* the price picture of the inventory lists */

// The application's name as the access library knows it (set once when the module
// loads), and the access library's handle of the login on this thread (0 until set).
#define QUARN_APPLICATION_GLOBALS(X)       \
  X(AppNameDesc, static, core::STRING<20>) \
  X(AppNumQueue, thread_local, core::LONG)

namespace quarn {

QUARN_LOGIN_GLOBALS(TORVA_DECLARE_GLOBAL)
QUARN_DOCUMENT_GLOBALS(TORVA_DECLARE_GLOBAL)
QUARN_AP_SETTING_GLOBALS(TORVA_DECLARE_GLOBAL)
QUARN_APPLICATION_GLOBALS(TORVA_DECLARE_GLOBAL)

// The login without its trailing blanks, as SQL text and stored rows carry it.
std::string CurrentLoginText();

}  // namespace quarn
