// The keyboard's type-ahead: keys in the order they were typed, as the PC's
// BIOS queues them (character and scan code). Holds kCapacity keys; a key
// typed into a full queue is dropped, never one that is already queued.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace pc {

// One key press: its character, or 0 for a key without one, and its scan code.
struct KeyEvent {
  uint8_t ascii = 0;
  uint8_t scan = 0;
  bool operator==(const KeyEvent&) const = default;
};

class KeyQueue {
 public:
  static constexpr size_t kCapacity = 4096;

  // False when the queue is full and the key was dropped.
  bool Push(KeyEvent key) {
    if (count_ == kCapacity) return false;
    keys_[(head_ + count_) % kCapacity] = key;
    ++count_;
    return true;
  }
  bool Empty() const { return count_ == 0; }
  size_t Size() const { return count_; }
  // Callers check Empty() first.
  KeyEvent Front() const { return keys_[head_]; }
  KeyEvent Pop() {
    KeyEvent key = keys_[head_];
    head_ = (head_ + 1) % kCapacity;
    --count_;
    return key;
  }
  void Clear() { head_ = count_ = 0; }

 private:
  std::array<KeyEvent, kCapacity> keys_{};
  size_t head_ = 0;
  size_t count_ = 0;
};

}  // namespace pc
