// What the level checkers' command lines share: reading the options, loading
// the level file and writing lists in text or JSON. Header-only: each checker
// is one executable of its own.
#pragma once

#include <functional>
#include <iostream>
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>

namespace tools {

// A text as a JSON string's contents (quotes and backslashes escaped,
// control characters dropped).
inline std::string jsonEscaped(const std::string& s) {
  std::string out;
  for (char ch : s) {
    if (ch == '"' || ch == '\\') out += '\\';
    if (static_cast<unsigned char>(ch) >= 0x20) out += ch;
  }
  return out;
}

// Appends one item to a printed list: " item" as text, `"item"` after a
// comma as JSON.
inline void appendItem(std::string& list, const std::string& item, bool json) {
  list += json ? std::string(list.empty() ? "" : ", ") + "\"" + item + "\"" : " " + item;
}

// The option being read: its name, and the argument that follows it.
class OptionReader {
 public:
  OptionReader(int argc, char** argv, int& i) : argc_(argc), argv_(argv), i_(i) {}
  std::string word() {
    if (i_ + 1 >= argc_) throw std::invalid_argument(argv_[i_]);
    return argv_[++i_];
  }
  int number() { return std::stoi(word()); }

 private:
  int argc_;
  char** argv_;
  int& i_;
};

// Reads the command line: `option(name, reader)` takes each "--" option and
// returns false for one it does not know; the one word without "--" is the
// level file. Returns the exit status when the program should stop now (0
// after --help, 2 after a bad command line, the usage printed), nothing to
// go on.
inline std::optional<int> readCommandLine(int argc, char** argv, const char* usage, std::string& file,
                                          const std::function<bool(const std::string&, OptionReader&)>& option) {
  try {
    for (int i = 1; i < argc; ++i) {
      const std::string a = argv[i];
      OptionReader reader(argc, argv, i);
      if (a == "--help" || a == "-h") {
        std::cout << usage;
        return 0;
      }
      if (a.rfind("--", 0) != 0 && file.empty()) file = a;
      else if (!option(a, reader)) throw std::invalid_argument(a);
    }
  } catch (const std::exception&) {
    std::cerr << usage;
    return 2;
  }
  if (file.empty()) {
    std::cerr << usage;
    return 2;
  }
  return std::nullopt;
}

// Loads the level file, saying on stderr when it cannot be read as XML.
inline bool loadLevelFile(pugi::xml_document& doc, const std::string& file) {
  if (doc.load_file(file.c_str())) return true;
  std::cerr << file << ": cannot be read as XML\n";
  return false;
}

}  // namespace tools
