// One graphics call decoded from fuzzer bytes, made, and checked against
// what graph.h promises for it.
#pragma once

#include <array>
#include <cstdint>

#include <fuzzer/FuzzedDataProvider.h>

namespace fuzz {

// What the calls so far should have left behind, as graph.h describes it.
struct GraphicsModel {
  bool open = false;
  int16_t status = 0;  // what GraphResult should report next
  uint16_t color = 15;
  std::array<uint8_t, 8> pattern{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  uint8_t fillColor = 15;
  // Set just before a call that needs graphics while they are closed: the
  // call must end the program with exit code 1 instead of returning.
  bool mustEndProgram = false;
};

// Decodes one call from `input`, makes it and checks its effect. Aborts on a
// broken promise.
void MakeOneCall(FuzzedDataProvider& input, GraphicsModel& model);

}  // namespace fuzz
