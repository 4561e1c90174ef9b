/*
 * Returns quietly when a check holds, otherwise reports to stderr before aborting.
 */
#include "fuzz/require.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "check failed: %s\n", what);
  std::abort();
}

}  // namespace fuzz
