#pragma once
// The access-control library's own tables in the suite's database: its users with their
// level and password hash, the rights each user holds per window key, and the texts of
// its messages. The schema bootstrap creates them with the data module's tables; each has
// this thread's record buffer, one function per record prefix. Buffers belong to the
// calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/records/FileList.h"
#include "platform/records/RecordDeclaration.h"

namespace accesslib {

// The supervisor's level: a login of this level holds every right of every window and
// is the only one who may change rights.
inline constexpr core::SHORT kSupervisorLevel = 3;

// A login of the suite. The password is kept only as a salted hash (libsodium's
// crypto_pwhash_str form, which carries its own salt and cost); an empty hash means no
// password has been set, and such a login cannot log in.
struct DSUser {
  static constexpr std::string_view kTable = "DS_Users";
  static constexpr std::string_view kPrefix = "DSU";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"));

  core::CSTRING<129> TORVA_FIELD(LoginID, InKey("PK"));
  core::CSTRING<41> TORVA_FIELD(FirstName);
  core::CSTRING<41> TORVA_FIELD(LastName);
  core::SHORT TORVA_FIELD(Level);
  core::SHORT TORVA_FIELD(Disabled);  // 1: the login may not log in and holds no rights
  core::CSTRING<128> TORVA_FIELD(PasswordHash);
};

// The rights one login holds in one window: bit n of the mask is position n of the
// window's rights list, position 0 being "Access".
struct DSRight {
  static constexpr std::string_view kTable = "DS_Rights";
  static constexpr std::string_view kPrefix = "DSR";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Key("LoginID_"));

  core::CSTRING<101> TORVA_FIELD(WindowKey, InKey("PK"));
  core::CSTRING<129> TORVA_FIELD(LoginID, InKey("PK"), InKey("LoginID_"));
  core::LONG TORVA_FIELD(Mask);
};

// A message of the library by its key ("AccessRestricted"): a row here replaces the
// library's own text, so that a site can word its refusals itself.
struct DSMessage {
  static constexpr std::string_view kTable = "DS_Messages";
  static constexpr std::string_view kPrefix = "DSM";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"));

  core::CSTRING<41> TORVA_FIELD(MessageKey, InKey("PK"));
  core::CSTRING<61> TORVA_FIELD(Caption);
  core::CSTRING<256> TORVA_FIELD(Text);
};

// The labels the tables' file managers go by.
inline constexpr std::string_view kUsersFile = "DS_USERS";
inline constexpr std::string_view kRightsFile = "DS_RIGHTS";
inline constexpr std::string_view kMessagesFile = "DS_MESSAGES";

// The access library's files: each file's label, its buffer (named by the file's
// prefix) and its record.
#define ACCESS_FILES(X)        \
  X(kUsersFile, DSU, DSUser)   \
  X(kRightsFile, DSR, DSRight) \
  X(kMessagesFile, DSM, DSMessage)

ACCESS_FILES(TORVA_DECLARE_BUFFER)

}  // namespace accesslib
