#pragma once
// Everything under a folder with its contents, for tests that check a
// folder was left alone: files by their bytes, links by their target.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace cgtest {

inline std::map<std::string, std::string> snapshot(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    const std::string rel = fs::relative(e.path(), dir).string();
    if (e.is_symlink()) {
      out[rel] = "link to " + fs::read_symlink(e.path()).string();
    } else if (e.is_directory()) {
      out[rel] = "folder";
    } else {
      std::ifstream in(e.path(), std::ios::binary);
      out[rel] = std::string(std::istreambuf_iterator<char>(in), {});
    }
  }
  return out;
}

}  // namespace cgtest
