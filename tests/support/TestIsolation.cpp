#include "tests/support/TestIsolation.h"

#include <iostream>

#include "platform/classlib/FileManager.h"
#include "platform/records/FileDefinition.h"
#include "platform/runtime/NamedGlobals.h"

namespace testsupport {

void TestIsolation::OnTestStart(const ::testing::TestInfo&) {
  globals_.clear();
  auto& named = runtime::NamedGlobals::Instance();
  for (const std::string& name : named.Names()) {
    if (auto value = named.Get(name)) globals_.emplace_back(name, value->AsText());
  }
  errors_.clear();
  for (const records::FileDefinition* file : records::AllFiles()) {
    errors_.emplace_back(file->label, classlib::FileManager::ErrorsFor(file->label));
  }
}

void TestIsolation::OnTestEnd(const ::testing::TestInfo& test) {
  auto& named = runtime::NamedGlobals::Instance();
  for (const auto& [name, text] : globals_) {
    // A module unloaded during the test took its globals with it.
    if (!named.Has(name)) continue;
    if (auto set = named.Set(name, text); !set) {
      std::cerr << test.test_suite_name() << "." << test.name() << ": " << name
                << " could not be put back: " << set.Error() << "\n";
    }
  }
  for (const auto& [label, errors] : errors_) classlib::FileManager::SetErrorsFor(label, errors);
  for (const records::FileDefinition* file : records::AllFiles()) {
    file->layout->Clear(file->buffer());
    if (classlib::FileManager* manager = classlib::FileManager::ForFileIfMade(file->label)) {
      while (manager->IsOpen()) manager->Close();
      manager->UseFile(0);
    }
  }
}

namespace {

// Appended while the program starts, before main runs the tests.
const bool kRegistered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new TestIsolation);
  return true;
}();

}  // namespace

}  // namespace testsupport
