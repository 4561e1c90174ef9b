/*
 * Forwards both lookups to the PC key table, adding no rules of its own.
 */
#include "tools/headless/key_names.h"

#include "platform/pc_keys.h"

namespace cli {

std::optional<pc::KeyEvent> KeyNamed(std::string_view name) { return pc::keys::Named(name); }

pc::KeyEvent KeyTyping(uint8_t cp437) { return pc::keys::Typing(cp437); }

}  // namespace cli
