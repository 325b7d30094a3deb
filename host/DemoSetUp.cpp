#include "host/DemoSetUp.h"

#include "host/HostTexts.h"
#include "host/WipeSecret.h"
#include "platform/access/Administration.h"
#include "platform/records/Schema.h"

namespace host {

server::Status OpenDatabase(std::string_view target) {
  return records::UseDatabase(target);
}

core::Result<bool> IsNewDatabase() {
  auto has = demo::HasLogins();
  if (!has) return has;
  return !*has;
}

std::optional<std::string_view> PasswordRefusal(std::string_view password) {
  if (password.size() < accesslib::kShortestPassword) return kPasswordTooShort;
  return std::nullopt;
}

server::Status SetUpDemoCompany(std::string administratorPassword, std::string clerkPassword,
                                demo::BookSizes books) {
  demo::DemoCompanyOptions options;
  options.administratorPassword = std::move(administratorPassword);
  options.clerkPassword = std::move(clerkPassword);
  options.books = books;
  server::Status written = server::Status::Ok();
  if (auto refusal = PasswordRefusal(options.administratorPassword)) {
    written = server::Status::Failure(std::string(*refusal));
  } else if (auto clerkRefusal = PasswordRefusal(options.clerkPassword);
             clerkRefusal && !options.clerkPassword.empty()) {
    written = server::Status::Failure(std::string(*clerkRefusal));
  } else {
    written = demo::WriteDemoCompany(options);
  }
  WipeSecret(options.administratorPassword);
  WipeSecret(options.clerkPassword);
  return written;
}

}  // namespace host
