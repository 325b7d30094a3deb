#pragma once
// The user's AP defaults: the transaction type offered for new documents, the price
// picture, the range of supplier groups and four switches, held in the globals and kept
// among the user's preferences (section "Preserved"), each under its global's name. The
// home of the preferences (the per-login store or the shared INI file) is the company's
// choice at the moment of each load and save. Runs on the calling thread, for
// GLO:CurrentLogin.

namespace torva {

// From the per-login store a value the login has not stored leaves its global as it is;
// from the INI file a missing file or entry gives 0, and the text '0' for the type.
void LoadAPDefaults();
void SaveAPDefaults();

}  // namespace torva
