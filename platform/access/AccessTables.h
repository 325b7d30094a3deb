#pragma once
// The access-control library's own tables in the suite's database: its users with their
// level and password hash, the rights each user holds per window key, and the texts of
// its messages. The schema bootstrap creates them with the data module's tables; each has
// this thread's record buffer, one function per record prefix. Buffers belong to the
// calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/records/KeyBuilder.h"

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

  core::CSTRING<129> LoginID;
  core::CSTRING<41> FirstName;
  core::CSTRING<41> LastName;
  core::SHORT Level = 0;
  core::SHORT Disabled = 0;  // 1: the login may not log in and holds no rights
  core::CSTRING<128> PasswordHash;

  template <typename V>
  void Fields(V& v) {
    v.Field("LoginID", LoginID);
    v.Field("FirstName", FirstName);
    v.Field("LastName", LastName);
    v.Field("Level", Level);
    v.Field("Disabled", Disabled);
    v.Field("PasswordHash", PasswordHash);
  }
  static void Keys(quarn::KeyBuilder& k) { k.Primary("PK", {"LoginID"}); }
};

// The rights one login holds in one window: bit n of the mask is position n of the
// window's rights list, position 0 being "Access".
struct DSRight {
  static constexpr std::string_view kTable = "DS_Rights";
  static constexpr std::string_view kPrefix = "DSR";

  core::CSTRING<101> WindowKey;
  core::CSTRING<129> LoginID;
  core::LONG Mask = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("WindowKey", WindowKey);
    v.Field("LoginID", LoginID);
    v.Field("Mask", Mask);
  }
  static void Keys(quarn::KeyBuilder& k) {
    k.Primary("PK", {"WindowKey", "LoginID"}).Key("LoginID_", {"LoginID"});
  }
};

// A message of the library by its key ("AccessRestricted"): a row here replaces the
// library's own text, so that a site can word its refusals itself.
struct DSMessage {
  static constexpr std::string_view kTable = "DS_Messages";
  static constexpr std::string_view kPrefix = "DSM";

  core::CSTRING<41> MessageKey;
  core::CSTRING<61> Caption;
  core::CSTRING<256> Text;

  template <typename V>
  void Fields(V& v) {
    v.Field("MessageKey", MessageKey);
    v.Field("Caption", Caption);
    v.Field("Text", Text);
  }
  static void Keys(quarn::KeyBuilder& k) { k.Primary("PK", {"MessageKey"}); }
};

// The labels the tables' file managers go by.
inline constexpr std::string_view kUsersFile = "DS_USERS";
inline constexpr std::string_view kRightsFile = "DS_RIGHTS";
inline constexpr std::string_view kMessagesFile = "DS_MESSAGES";

DSUser& DSU();
DSRight& DSR();
DSMessage& DSM();

}  // namespace accesslib
