#pragma once
// One case of a table test of a scanner that finds tools' folders below the
// home and measures them: what lies in the fixture home and beside it, the
// size the fake measure gives each home-relative path, and what the scanner
// should find (Found, the test's own record of a finding).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "testkit/support/FixtureHome.h"

namespace tidewell::testing {

template <typename Found>
struct FolderScanCase {
  const char* what;
  std::vector<Entry> home;
  std::vector<Entry> outside;            // relative to the fixture root
  std::map<std::string, int64_t> sizes;  // home-relative path -> bytes
  std::vector<Found> expected;
};

}  // namespace tidewell::testing
