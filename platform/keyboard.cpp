/*
 * Keys pass through a ring, oldest out first; an owed scan code and a pending interrupt wait
 * outside it.
 */
#include "platform/keyboard.h"

namespace pc {

bool Keyboard::Press(KeyEvent key) {
  if (count_ == kCapacity) return false;
  // Wraps around: head_ 4095 with count_ 2 writes slot 1.
  keys_[(head_ + count_) % kCapacity] = key;
  ++count_;
  return true;
}

std::optional<KeyEvent> Keyboard::Take() {
  if (count_ == 0) return std::nullopt;
  KeyEvent key = keys_[head_];
  head_ = (head_ + 1) % kCapacity;
  --count_;
  return key;
}

std::optional<char> Keyboard::ReadChar() {
  // Comes before Take, or another key would split the pair.
  if (pendingScan_ >= 0) {
    char scan = static_cast<char>(pendingScan_);
    pendingScan_ = -1;
    return scan;
  }
  std::optional<KeyEvent> key = Take();
  if (!key) return std::nullopt;
  if (key->ascii == 0) pendingScan_ = key->scan;
  return static_cast<char>(key->ascii);
}

Interrupt Keyboard::TakeInterrupt() {
  Interrupt interrupt = interrupt_;
  // Until this is None again, Post ignores further interrupts.
  interrupt_ = Interrupt::None;
  return interrupt;
}

}  // namespace pc
