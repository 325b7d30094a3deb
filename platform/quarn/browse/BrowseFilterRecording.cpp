#include "platform/quarn/browse/BrowseFilterRecording.h"

namespace quarn {
namespace {
thread_local BrowseFilterRecording* current = nullptr;
}  // namespace

BrowseFilterRecording::BrowseFilterRecording() : previous_(current) {
  current = this;
}

BrowseFilterRecording::~BrowseFilterRecording() {
  current = previous_;
}

void BrowseFilterRecording::Note(std::string_view procedure, std::string_view label,
                                 std::string_view globalFilter, std::string_view whereClause) {
  if (current == nullptr) return;
  current->reads_.push_back({std::string(procedure), std::string(label), std::string(globalFilter),
                             std::string(whereClause)});
}

}  // namespace quarn
