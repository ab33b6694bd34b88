#include "platform/SafeName.h"

#include <array>
#include <cctype>
#include <string_view>

namespace rt {
namespace {

bool allowed(unsigned char c) {
  return std::isalnum(c) || c == '.' || c == '_' || c == ' ' || c == '-' || c == '(' || c == ')';
}

// Names some systems treat as devices whatever their extension.
bool reservedStem(std::string_view name) {
  const auto dot = name.find('.');
  std::string stem(name.substr(0, dot));
  for (auto& c : stem) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  static constexpr std::array<std::string_view, 4> plain = {"con", "prn", "aux", "nul"};
  for (auto r : plain)
    if (stem == r) return true;
  return stem.size() == 4 && (stem.starts_with("com") || stem.starts_with("lpt")) && stem[3] >= '1' &&
         stem[3] <= '9';
}

void trimEnd(std::string& s) {
  while (!s.empty() && (s.back() == '.' || s.back() == ' ')) s.pop_back();
}

}  // namespace

std::string safeName(const std::string& outsideName) {
  // Map characters; a run of replaced characters gives one '_', a run of
  // dots gives one dot (so ".." can never appear).
  std::string out;
  out.reserve(outsideName.size());
  bool lastReplaced = false;
  for (const char ch : outsideName) {
    const auto c = static_cast<unsigned char>(ch);
    if (!allowed(c)) {
      if (!lastReplaced) out.push_back('_');
      lastReplaced = true;
      continue;
    }
    lastReplaced = false;
    if (c == '.' && !out.empty() && out.back() == '.') continue;
    out.push_back(static_cast<char>(c));
  }
  // No hidden files, nothing that reads as an option, no trailing dots.
  std::size_t start = 0;
  while (start < out.size() && (out[start] == '.' || out[start] == ' ' || out[start] == '_' || out[start] == '-'))
    ++start;
  out.erase(0, start);
  trimEnd(out);

  if (out.size() > kMaxSafeNameLength) {
    // Keep a short extension and cut the stem.
    const auto dot = out.rfind('.');
    std::string ext = dot != std::string::npos && out.size() - dot <= 16 ? out.substr(dot) : std::string();
    out = out.substr(0, kMaxSafeNameLength - ext.size());
    trimEnd(out);
    out += ext;
  }
  if (out.empty() || out.front() == '.') return "file" + out;
  if (reservedStem(out)) out.insert(out.begin(), '_');
  if (out.size() > kMaxSafeNameLength) out.resize(kMaxSafeNameLength);
  return out;
}

bool isSafeFolder(const std::string& rel) {
  std::size_t i = 0;
  while (i < rel.size() && rel[i] == '/') ++i;
  while (i <= rel.size()) {
    const auto slash = rel.find('/', i);
    const auto end = slash == std::string::npos ? rel.size() : slash;
    const std::string_view part(rel.data() + i, end - i);
    if (part == "..") return false;
    for (const char c : part)
      if (c == '\\' || c == '\0') return false;
    if (slash == std::string::npos) break;
    i = slash + 1;
  }
  return true;
}

}  // namespace rt
