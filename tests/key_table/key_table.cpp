// gerippel-key-table: writes the PC key table's names for the tests in other
// languages (the shell's e2e tests, the page's tests), one key a line:
//   name <TAB> X keysym <TAB> KeyboardEvent.key
// Only keys with a script name are listed; an empty field has no such name.
#include <cstdio>

#include "platform/pc_keys.h"

int main() {
  for (const pc::keys::PcKey& key : pc::keys::All()) {
    if (key.name.empty()) continue;
    std::printf("%.*s\t%.*s\t%.*s\n", static_cast<int>(key.name.size()), key.name.data(),
                static_cast<int>(key.xKey.size()), key.xKey.data(),
                static_cast<int>(key.domKey.size()), key.domKey.data());
  }
  return 0;
}
