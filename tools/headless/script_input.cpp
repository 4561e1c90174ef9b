#include "tools/headless/script_input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "tools/headless/key_script.h"

namespace cli {
namespace {

std::string Located(const std::string& source, const ScriptError& error) {
  return source + ", line " + std::to_string(error.line) + ", column " +
         std::to_string(error.column) + ": " + error.message;
}

// Feeds the file to the parser; an error message when it cannot be read.
std::string FeedFile(const std::string& path, KeyScriptParser& parser) {
  bool isStdin = path == "-";
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> owned(
      isStdin ? nullptr : std::fopen(path.c_str(), "rb"), std::fclose);
  std::FILE* file = isStdin ? stdin : owned.get();
  if (!file) return "cannot read " + path + ": " + std::strerror(errno);
  std::vector<char> piece(64 * 1024);
  while (true) {
    size_t got = std::fread(piece.data(), 1, piece.size(), file);
    if (!parser.Feed(std::string_view(piece.data(), got))) return "";
    if (got < piece.size()) break;
  }
  if (std::ferror(file)) {
    return "cannot read " + (isStdin ? std::string("standard input") : path) + ": " +
           std::strerror(errno);
  }
  return "";
}

}  // namespace

LoadedScript LoadKeyScript(const Arguments& arguments) {
  LoadedScript loaded;
  KeyScriptParser parser;
  std::string source;
  if (arguments.keys) {
    source = "--keys";
    parser.Feed(*arguments.keys);
  } else {
    source = *arguments.keysFile == "-" ? "standard input" : *arguments.keysFile;
    loaded.error = FeedFile(*arguments.keysFile, parser);
    if (!loaded.error.empty()) return loaded;
  }
  if (!parser.Finish()) {
    loaded.error = Located(source, *parser.Error());
    return loaded;
  }
  loaded.events = std::move(parser.Events());
  return loaded;
}

}  // namespace cli
