// The fuzzers' checks: a broken promise prints what was promised and aborts,
// which libFuzzer reports as a crash and keeps the input that caused it.
#pragma once

namespace fuzz {

void Require(bool holds, const char* what);

}  // namespace fuzz
