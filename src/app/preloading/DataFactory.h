/*
 * Supplies a fixed table of placeholder item names.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Plumtide::Scenes::Preloading::DataFactory {

/// Placeholder names by item id.
inline std::map<std::int64_t, std::string> GetNames() {
  // Builds a new map on each call, so a caller may change its copy. Ids must differ, as std::map
  // keeps just one entry per key.
  return {{100, "Coins"},   {101, "Diamonds"},    {102, "Cards"},       {103, "Star"},       {104, "Coins 1"},
          {105, "Coins 2"}, {106, "Coins 3"},     {107, "Diamonds 1"},  {108, "Diamonds 2"}, {109, "Diamonds 3"},
          {110, "Cards 1"}, {111, "Cards 2"},     {112, "Cards 3"},     {113, "Start 1"},    {114, "Start 2"},
          {115, "Start 3"}, {116, "Some item 1"}, {117, "Some item 2"}, {118, "Some item 3"}};
}

}  // namespace Plumtide::Scenes::Preloading::DataFactory
