// The PC's keyboard: the type-ahead the BIOS keeps (character and scan code
// of each key, in the order they were typed), the scan code ReadKey still
// owes for a key without a character, and the breaks and quits that end a
// wait. A host hands every key to Press; the console services read them.
//
// The type-ahead holds kCapacity keys; a key pressed into a full one is
// dropped, never one that is already queued.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace pc {

// One key press: its character, or 0 for a key without one, and its scan code.
struct KeyEvent {
  uint8_t ascii = 0;
  uint8_t scan = 0;
  bool operator==(const KeyEvent&) const = default;
};

enum class Interrupt : uint8_t {
  None,
  Break,  // Ctrl+Break
  Quit,   // the window's close button, SIGINT, SIGTERM
};

class Keyboard {
 public:
  static constexpr size_t kCapacity = 4096;

  // The host's side. Press is false when the key was dropped. Of several
  // interrupts before the program looks, the first counts.
  bool Press(KeyEvent key);
  void Break() { Post(Interrupt::Break); }
  void Quit() { Post(Interrupt::Quit); }
  bool HasRoomFor(size_t keys) const { return count_ + keys <= kCapacity; }

  // The program's side.
  size_t Queued() const { return count_; }
  // ReadKey owes the scan code of a key without a character.
  bool ScanOwed() const { return pendingScan_ >= 0; }
  // A key is queued, or ReadKey owes a scan code.
  bool KeyWaiting() const { return count_ > 0 || ScanOwed(); }
  // The oldest key; none when the type-ahead is empty.
  std::optional<KeyEvent> Take();
  // What ReadKey gives: the owed scan code, else the next key's character
  // (for a key without one: 0, and its scan code is owed). None when no key
  // is waiting.
  std::optional<char> ReadChar();
  Interrupt PendingInterrupt() const { return interrupt_; }
  // The pending interrupt, now handled.
  Interrupt TakeInterrupt();

  void Reset() { *this = Keyboard(); }

 private:
  void Post(Interrupt interrupt) {
    if (interrupt_ == Interrupt::None) interrupt_ = interrupt;
  }

  std::array<KeyEvent, kCapacity> keys_{};
  size_t head_ = 0;
  size_t count_ = 0;
  int pendingScan_ = -1;
  Interrupt interrupt_ = Interrupt::None;
};

}  // namespace pc
