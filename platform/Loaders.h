#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "platform/Scope.h"

namespace rt {

// Where a loaded file lives.
enum class Source { Data, Storage, Absolute };

// A file to load: a path relative to the data folder (the default, so a plain
// string works), relative to the storage folder, or a full path.
struct FileRef {
  Source source = Source::Data;
  std::string path;

  FileRef() = default;
  FileRef(std::string p) : path(std::move(p)) {}  // NOLINT: a plain path names a data file
  FileRef(const char* p) : path(p) {}             // NOLINT
  FileRef(Source s, std::string p) : source(s), path(std::move(p)) {}
  static FileRef data(std::string p) { return {Source::Data, std::move(p)}; }
  static FileRef storage(std::string p) { return {Source::Storage, std::move(p)}; }
  static FileRef absolute(std::string p) { return {Source::Absolute, std::move(p)}; }

  [[nodiscard]] std::string fullPath() const;
};

using ErrorFn = std::function<void(const std::string& message)>;
using XmlPtr = std::shared_ptr<pugi::xml_document>;

// Asynchronous loads. The file is read (and parsed) on a worker; the outcome
// arrives on the loop in a later callback, never inside the call. A missing
// or unreadable file or a parse error calls `onError` with a message naming
// the file (and, for a parse error, where in it) and writes one log line.
// When `token` is cancelled before the outcome arrives, neither callback runs.
void loadText(const FileRef& file, std::function<void(std::string)> onDone, ErrorFn onError, Token token = {});
// XML may start with a byte order mark and hold comments and blank space; a
// file over kMaxXmlFileBytes or kMaxXmlElements is refused as unreadable.
void loadXml(const FileRef& file, std::function<void(XmlPtr)> onDone, ErrorFn onError, Token token = {});
// JSON may start with a byte order mark; comments are skipped.
void loadJson(const FileRef& file, std::function<void(nlohmann::json)> onDone, ErrorFn onError,
              Token token = {});
void loadBinary(const FileRef& file, std::function<void(std::vector<std::uint8_t>)> onDone, ErrorFn onError,
                Token token = {});

// What an XML reader accepts: far above the largest packaged file (about
// 100 KB and 2,100 elements), so only a damaged or hostile file is refused.
inline constexpr std::size_t kMaxXmlFileBytes = 4u * 1024 * 1024;
inline constexpr std::size_t kMaxXmlElements = 50000;

// Blocking helpers used by the loads (and by code already on a worker).
// They return nothing and fill `error` when the file cannot be read or is
// larger than `maxBytes`.
std::optional<std::string> readWholeFile(const std::string& fullPath, std::string& error,
                                         std::size_t maxBytes = SIZE_MAX);
// The elements of a parsed document (counted without recursion).
[[nodiscard]] std::size_t elementCount(const pugi::xml_node& node);

// Files in the storage folder. `folderRel` is a folder path relative to the
// storage folder chosen by code ("" is the folder itself; it may not hold
// ".."); `name` may come from outside input and is always reduced with
// rt::safeName, so every file stays directly inside its folder. Writes
// create the folder when needed and replace the file whole (a temporary file
// then a rename), so a failed write never leaves half a file. No write
// follows a link: a folder of `folderRel` that is a link refuses the write,
// a link in the file's place is replaced, and temporary names are
// unpredictable and made exclusively. Failures write a log line and return
// false / nothing.
namespace storage {
// Full path the file `name` in `folderRel` has; empty when the folder is refused.
std::string pathOf(const std::string& folderRel, const std::string& name);
bool writeFile(const std::string& folderRel, const std::string& name, const std::string& bytes);
std::optional<std::string> readFile(const std::string& folderRel, const std::string& name);
[[nodiscard]] bool exists(const std::string& folderRel, const std::string& name);
bool remove(const std::string& folderRel, const std::string& name);

// A file being written: made as "<name>.part-<random>" beside its place and
// put there whole by commit(); one destroyed before that is removed.
class NewFile {
 public:
  // Nothing, with `error`, when the folder cannot be opened or made.
  static std::unique_ptr<NewFile> create(const std::string& folderRel, const std::string& name, std::string& error);
  ~NewFile();
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  [[nodiscard]] std::FILE* file() const { return m_file; }
  // The temporary file's full path, for writers that open it by name.
  [[nodiscard]] const std::string& path() const { return m_path; }
  // Closes the file (synced) and renames it into place.
  bool commit(std::string& error);

 private:
  NewFile() = default;
  int m_dir = -1;
  std::FILE* m_file = nullptr;
  std::string m_temp, m_name, m_path;
  bool m_committed = false;
};

// Appends `line` and a newline to the log file `name` directly in the
// storage folder; a file already holding `maxBytes` or more is renamed to
// `oldName` first (replacing the one before), so the two stay bounded.
bool appendLine(const std::string& name, const std::string& oldName, const std::string& line,
                std::size_t maxBytes);

// Removes the temporary files of writes and downloads a run left behind
// (names ending in ".part-<random>", or ".part<number>" from older builds);
// called at start, before anything downloads.
void removePartials();
}  // namespace storage

}  // namespace rt
