#pragma once
// The windows that show and save the user's AP defaults and, in the older and wider one,
// the company's AP settings. Each runs on the calling thread and leaves its outcome in
// GlobalResponse.

namespace torva {

void APSETDEFAULT();
void APSETDEFAULT_OLD();

}  // namespace torva
