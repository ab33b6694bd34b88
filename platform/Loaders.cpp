#include "platform/Loaders.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Runtime.h"
#include "platform/SafeName.h"

namespace rt {
namespace fs = std::filesystem;

std::string FileRef::fullPath() const {
  switch (source) {
    case Source::Data: return dataPath(path);
    case Source::Storage: return storagePath(path);
    case Source::Absolute: break;
  }
  return path;
}

std::optional<std::string> readWholeFile(const std::string& fullPath, std::string& error, std::size_t maxBytes) {
  std::error_code ec;
  if (fs::is_directory(fullPath, ec)) {
    error = "cannot read " + fullPath + ": it is a folder";
    return std::nullopt;
  }
  auto tooLarge = [&](std::uintmax_t size) {
    error = "refused " + fullPath + ": it is " + std::to_string(size) + " bytes, more than the " +
            std::to_string(maxBytes) + " this file may hold";
    return std::nullopt;
  };
  if (const std::uintmax_t size = fs::file_size(fullPath, ec); !ec && size > maxBytes) return tooLarge(size);
  std::FILE* f = std::fopen(fullPath.c_str(), "rb");
  if (!f) {
    error = "cannot read " + fullPath + ": " + std::generic_category().message(errno);
    return std::nullopt;
  }
  std::string bytes;
  char buf[64 * 1024];
  for (;;) {
    const std::size_t n = std::fread(buf, 1, sizeof buf, f);
    bytes.append(buf, n);
    if (bytes.size() > maxBytes) break;  // a file that grew while read
    if (n < sizeof buf) break;
  }
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    error = "cannot read " + fullPath + ": read error";
    return std::nullopt;
  }
  if (bytes.size() > maxBytes) return tooLarge(bytes.size());
  return bytes;
}

std::size_t elementCount(const pugi::xml_node& node) {
  std::size_t count = 0;
  pugi::xml_node n = node.first_child();
  while (n) {
    if (n.type() == pugi::node_element) ++count;
    if (n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n && !n.next_sibling() && n != node) n = n.parent();
    if (!n || n == node) break;
    n = n.next_sibling();
  }
  return count;
}

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

template <class T>
using Parser = std::function<std::optional<T>(std::string&& bytes, const std::string& path, std::string& error)>;

// Reads and parses on a worker; the outcome comes back on the loop. Local
// reads are awaited, so in virtual mode they complete in the next callback.
template <class T>
void loadAsync(const FileRef& file, Parser<T> parse, std::function<void(T)> onDone, ErrorFn onError,
               Token token, std::size_t maxBytes = SIZE_MAX) {
  const std::string path = file.fullPath();
  Runtime* runtime = Runtime::current();
  if (!runtime) {
    log("loader: no runtime to load " + path);
    return;
  }
  struct State {
    std::optional<T> value;
    std::string error;
  };
  auto state = std::make_shared<State>();
  runtime->loop().runBlocking(
      [state, path, maxBytes, parse = std::move(parse)] {
        auto bytes = readWholeFile(path, state->error, maxBytes);
        if (bytes) state->value = parse(std::move(*bytes), path, state->error);
      },
      [state, onDone = std::move(onDone), onError = std::move(onError)] {
        if (!state->value) {
          log("loader: " + state->error);
          if (onError) onError(state->error);
          return;
        }
        if (onDone) onDone(std::move(*state->value));
      },
      std::move(token), true);
}

// Line and column (from 1) of a byte offset.
std::pair<int, int> lineColumn(const std::string& text, std::ptrdiff_t offset) {
  int line = 1;
  int column = 1;
  const auto end = std::min<std::size_t>(static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)), text.size());
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

}  // namespace

void loadText(const FileRef& file, std::function<void(std::string)> onDone, ErrorFn onError, Token token) {
  loadAsync<std::string>(
      file,
      [](std::string&& bytes, const std::string&, std::string&) -> std::optional<std::string> {
        if (std::string_view(bytes).starts_with(kBom)) bytes.erase(0, kBom.size());
        return std::move(bytes);
      },
      std::move(onDone), std::move(onError), std::move(token));
}

void loadXml(const FileRef& file, std::function<void(XmlPtr)> onDone, ErrorFn onError, Token token) {
  loadAsync<XmlPtr>(
      file,
      [](std::string&& bytes, const std::string& path, std::string& error) -> std::optional<XmlPtr> {
        auto doc = std::make_shared<pugi::xml_document>();
        const auto result = doc->load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
        if (!result) {
          const auto [line, column] = lineColumn(bytes, result.offset);
          error = path + ": XML error at line " + std::to_string(line) + ", column " + std::to_string(column) +
                  " (offset " + std::to_string(result.offset) + "): " + result.description();
          return std::nullopt;
        }
        if (const std::size_t elements = elementCount(*doc); elements > kMaxXmlElements) {
          error = "refused " + path + ": it holds " + std::to_string(elements) + " elements, more than the " +
                  std::to_string(kMaxXmlElements) + " an XML file may hold";
          return std::nullopt;
        }
        return doc;
      },
      std::move(onDone), std::move(onError), std::move(token), kMaxXmlFileBytes);
}

void loadJson(const FileRef& file, std::function<void(nlohmann::json)> onDone, ErrorFn onError, Token token) {
  loadAsync<nlohmann::json>(
      file,
      [](std::string&& bytes, const std::string& path, std::string& error) -> std::optional<nlohmann::json> {
        // Parse without exceptions escaping: a parse error becomes the message.
        try {
          return nlohmann::json::parse(bytes, nullptr, true, true);
        } catch (const nlohmann::json::exception& e) {
          // Syntax errors and numbers out of range ("1e999") alike.
          error = path + ": JSON error: " + e.what();
        }
        return std::nullopt;
      },
      std::move(onDone), std::move(onError), std::move(token));
}

void loadBinary(const FileRef& file, std::function<void(std::vector<std::uint8_t>)> onDone, ErrorFn onError,
                Token token) {
  loadAsync<std::vector<std::uint8_t>>(
      file,
      [](std::string&& bytes, const std::string&, std::string&) -> std::optional<std::vector<std::uint8_t>> {
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
      },
      std::move(onDone), std::move(onError), std::move(token));
}

namespace storage {
namespace {

std::string folderPath(const std::string& folderRel) {
  if (!isSafeFolder(folderRel)) {
    log("storage: refused folder outside the storage folder");
    return {};
  }
  return storagePath(folderRel);
}

}  // namespace

std::string pathOf(const std::string& folderRel, const std::string& name) {
  const std::string folder = folderPath(folderRel);
  if (folder.empty()) return {};
  return (fs::path(folder) / safeName(name)).string();
}

bool writeFile(const std::string& folderRel, const std::string& name, const std::string& bytes) {
  const std::string path = pathOf(folderRel, name);
  if (path.empty()) return false;
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  if (ec) {
    log("storage: cannot create folder for " + path + ": " + ec.message());
    return false;
  }
  // A unique temporary name beside the file, then one rename.
  static std::atomic<unsigned> counter{0};
  const std::string temp = path + ".part" + std::to_string(counter++);
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    log("storage: cannot write " + path + ": " + std::generic_category().message(errno));
    return false;
  }
  const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  const bool closed = std::fclose(f) == 0;
  if (!wrote || !closed) {
    fs::remove(temp, ec);
    log("storage: cannot write " + path + ": write error");
    return false;
  }
  fs::rename(temp, path, ec);
  if (ec) {
    fs::remove(temp, ec);
    log("storage: cannot write " + path + ": " + ec.message());
    return false;
  }
  return true;
}

std::optional<std::string> readFile(const std::string& folderRel, const std::string& name) {
  const std::string path = pathOf(folderRel, name);
  if (path.empty()) return std::nullopt;
  std::string error;
  auto bytes = readWholeFile(path, error);
  if (!bytes) log("storage: " + error);
  return bytes;
}

bool exists(const std::string& folderRel, const std::string& name) {
  const std::string path = pathOf(folderRel, name);
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

bool remove(const std::string& folderRel, const std::string& name) {
  const std::string path = pathOf(folderRel, name);
  if (path.empty()) return false;
  std::error_code ec;
  const bool removed = fs::remove(path, ec);
  if (ec) log("storage: cannot remove " + path + ": " + ec.message());
  return removed;
}

}  // namespace storage
}  // namespace rt
