#pragma once
// The windows of the supplier master: the supplier list and form, the supplier lookups,
// the banks, item tax groups and extra-field codes of a supplier, the AP G/L integration
// groups and the supplier balances. Each is a window procedure that runs on the calling
// thread, takes its request from GlobalRequest and leaves its outcome in GlobalResponse;
// a lookup leaves its choice in its table's record buffer.

#include "platform/core/FieldTypes.h"

namespace torva {

// The suppliers the login may see, with their open invoices or cheques below.
void TAPSUPPLIER();
// The update form of the supplier in the APSupplier buffer.
void FAPSUPPLIER();

// The supplier lookups: of the documents (unblocked suppliers in the user's group range),
// of all suppliers, of the supplier a tax invoice is made out to (APSupplier2), and of a
// parent supplier (APSupplier2).
void SELECTSUPPLIER_AP();
void SELECTSUPPID();
void SELECTSUPPLIERTAXTO();
void SELECTSUPPLIER_PARENT();

// The bank accounts of the supplier in the APSupplier buffer, and the form of one.
void TAPSUPPLIERBANK();
void FAPSUPPLIERBANK();

// The form of one item tax group of the supplier in the APSupplier buffer, and the copy
// of the supplier's tax groups to another supplier.
void FAPSUPPLIERTAXGROUP();
void PRECOPYTAXGROUP_APSUPPLIER();

// The codes of supplier extra fields 1 to 4, and the form of one code of the field given.
void SUPPEXTRA1FIELDS();
void SUPPEXTRA2FIELDS();
void SUPPEXTRA3FIELDS();
void SUPPEXTRA4FIELDS();
void FAPCUSTEXTRAFIELDS(core::SHORT extFieldsType);

// The AP G/L integration groups, the form of one, the accounts of the group in the
// APGLGroup buffer per entity, and the form of one entity's accounts.
void TAPGLGROUP();
void FPGLGROUP();
void TAPGLGROUPDTL();
void FAPGLGROUPDTL2();

// The period balances of the supplier in the APSupplier buffer, and the form of one.
void TAPBALANCE();
void FAPBALANCE();

}  // namespace torva
