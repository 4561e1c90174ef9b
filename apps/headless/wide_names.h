// What the headless tool's Windows files share: UTF-8 paths as the wide
// names Windows' own calls take, and the C runtime's errno for a Windows
// error.
#pragma once

#include <windows.h>

#include <string>

namespace cli {

std::wstring Wide(const std::string& utf8);
int ErrnoOf(DWORD windowsError);

}  // namespace cli
