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
                                 std::string_view globalFilter, std::string_view whereClause,
                                 const std::vector<server::SqlValue>& values) {
  if (current == nullptr) return;
  std::vector<std::string> texts;
  for (const server::SqlValue& value : values) texts.push_back(value.AsText());
  current->reads_.push_back({std::string(procedure), std::string(label), std::string(globalFilter),
                             std::string(whereClause), std::move(texts)});
}

}  // namespace quarn
