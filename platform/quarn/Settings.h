#pragma once
// The suite's settings as the module reads and writes them, all as text: company
// settings by key and two scope letters (PXConfig), settings per entity (PXEntConfig)
// and values kept per login (PXPreserved). A read gives the default when nothing is
// stored or the database cannot be read; a write reports only whether it was stored.
// Each thread reads through its own connection.

#include <string>
#include <string_view>

namespace quarn {

std::string GETCONFIG(std::string_view key, std::string_view scope1, std::string_view scope2,
                      std::string_view fallback);
bool SETCONFIG(std::string_view key, std::string_view scope1, std::string_view scope2,
               std::string_view value);
// SETCONFIG that tells why a value was not stored: the driver's message, empty when it was
// stored.
std::string ConfigWriteFailure(std::string_view key, std::string_view scope1,
                               std::string_view scope2, std::string_view value);
std::string GETENTCONFIG(std::string_view entity, std::string_view key, std::string_view fallback);
// The login is taken without its trailing blanks.
std::string GETPRESERVED(std::string_view module, std::string_view login, std::string_view key,
                         std::string_view fallback, std::string_view section);
bool SETPRESERVED(std::string_view module, std::string_view login, std::string_view key,
                  std::string_view value, std::string_view section);

}  // namespace quarn
