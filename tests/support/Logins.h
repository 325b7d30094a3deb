#pragma once
// The logins of a test and the one at work: a login saved with its level (3 a supervisor,
// 0 a clerk who holds only the rights granted to it) and names, the rights mask of a
// window key granted to a login, and the work as a login in a session of the access
// library as the host's login opens one (quarn::AppNumQueue, GLO:CurrentLogin). A test
// fixture derives from it; a failure to save fails the test. The tests' thread only.

#include <gtest/gtest.h>

#include <string>

#include "platform/access/Administration.h"
#include "platform/access/Sessions.h"
#include "platform/core/FieldTypes.h"
#include "platform/quarn/Globals.h"

namespace testsupport {

class Logins {
 public:
  static void AddLogin(const std::string& login, int level, const std::string& firstName = "",
                       const std::string& lastName = "", bool disabled = false) {
    server::Status saved = accesslib::SaveUser({login, firstName, lastName, level, disabled});
    ASSERT_TRUE(saved) << saved.Message();
  }

  static void Grant(const std::string& key, const std::string& login, core::LONG mask) {
    server::Status saved = accesslib::SetRights(key, login, mask);
    ASSERT_TRUE(saved) << saved.Message();
  }

  // Works as the login from now on, in a session of its own.
  static void ActAs(const std::string& login) {
    Nobody();
    quarn::AppNumQueue() = accesslib::OpenSession(login);
    quarn::GLO_CurrentLogin() = login;
  }
  // The same for a login made now with the level.
  static void ActAs(const std::string& login, int level) {
    AddLogin(login, level);
    if (!::testing::Test::HasFatalFailure()) ActAs(login);
  }

  // Works as nobody: the session is closed.
  static void Nobody() {
    accesslib::CloseSession(quarn::AppNumQueue());
    quarn::AppNumQueue() = 0;
  }
};

}  // namespace testsupport
