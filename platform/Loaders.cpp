/*
 * Reads files on a worker and hands the text, XML, JSON or raw bytes back on the loop, and writes,
 * reads and removes files below the storage folder. Each load function gives loadAsync a parser;
 * the worker runs readWholeFile and then the parser, and one shared state carries the value or the
 * error to the callback. In the storage half, writes go to a randomly named partial file that
 * commit renames into place, so a reader sees the old content or the whole new one. removePartials
 * clears what interrupted writes leave, and has to run while no NewFile is open.
 */
#include "platform/Loaders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <random>
#include <system_error>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Runtime.h"
#include "platform/SafeName.h"

namespace rt {
namespace fs = std::filesystem;

// Absolute leaves the switch and returns the path unchanged; the other two sources put it below
// the data or storage root.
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
  // Opening a folder for reading can succeed and fail only at the first read, so it is turned away
  // here with a clear message.
  if (fs::is_directory(fullPath, ec)) {
    error = "cannot read " + fullPath + ": it is a folder";
    return std::nullopt;
  }
  auto tooLarge = [&](std::uintmax_t size) {
    error = "refused " + fullPath + ": it is " + std::to_string(size) + " bytes, more than the " +
            std::to_string(maxBytes) + " this file may hold";
    return std::nullopt;
  };
  // A failing size query is not an error yet: the open below fails for the same missing file and
  // gives the reason from errno.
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
    // Stops at most one buffer past the limit. With maxBytes 100000 the first read gives 65536
    // bytes, the second up to 131072, and the loop ends there.
    if (bytes.size() > maxBytes) break;  // a file that grew while read
    // A short read means the end of the file or an error; ferror tells them apart, and must be
    // asked before the file is closed.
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

// Walks the tree below `node` in document order with a loop instead of recursion, so deep nesting
// cannot use up the stack. `node` itself is not counted: for a document holding <a><b/><c/></a>
// the count goes a, b, c and the climb from c ends at the document with 3.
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
    // Back at `node` the walk is over; taking its next sibling would count elements outside the
    // subtree.
    if (!n || n == node) break;
    n = n.next_sibling();
  }
  return count;
}

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Runs on the worker, so it must not touch state that belongs to the loop. It returns nullopt with
// `error` set on failure, and may take the bytes over, since nothing uses them afterwards.
template <class T>
using Parser = std::function<std::optional<T>(std::string&& bytes, const std::string& path, std::string& error)>;

// Reads and parses on a worker; the outcome comes back on the loop. Local
// reads are awaited, so in virtual mode they complete in the next callback.
template <class T>
void loadAsync(const FileRef& file, Parser<T> parse, std::function<void(T)> onDone, ErrorFn onError,
               Token token, std::size_t maxBytes = SIZE_MAX) {
  const std::string path = file.fullPath();
  Runtime* runtime = Runtime::current();
  // Without a runtime there is no loop to deliver on, so neither callback is called and the log
  // line is the only sign.
  if (!runtime) {
    log("loader: no runtime to load " + path);
    return;
  }
  struct State {
    std::optional<T> value;
    std::string error;
  };
  // Shared by both lambdas: the worker fills it and the loop reads it afterwards, so it carries no
  // lock and must not be used by anything else.
  auto state = std::make_shared<State>();
  runtime->loop().runBlocking(
      [state, path, maxBytes, parse = std::move(parse)] {
        auto bytes = readWholeFile(path, state->error, maxBytes);
        if (bytes) state->value = parse(std::move(*bytes), path, state->error);
      },
      [state, onDone = std::move(onDone), onError = std::move(onError)] {
        // An empty value stands for a failed read as well as a failed parse; `error` says which it
        // was.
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
        // Drops a leading UTF-8 byte order mark, so callers do not find three extra bytes before
        // the first character.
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
        // load_buffer parses a copy, which leaves `bytes` unchanged for lineColumn to search when
        // there is an error.
        const auto result = doc->load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
        if (!result) {
          const auto [line, column] = lineColumn(bytes, result.offset);
          error = path + ": XML error at line " + std::to_string(line) + ", column " + std::to_string(column) +
                  " (offset " + std::to_string(result.offset) + "): " + result.description();
          return std::nullopt;
        }
        // The byte limit alone still allows a great many tiny elements, so the parsed tree is
        // counted too; a refused document is freed on return.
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
          // The last two arguments turn exceptions on, which the catch below needs for its
          // message, and let the parser skip comments in the JSON.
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

// An empty result means refused and is already logged here, so callers that get it can return
// without another log line.
std::string folderPath(const std::string& folderRel) {
  if (!isSafeFolder(folderRel)) {
    log("storage: refused folder outside the storage folder");
    return {};
  }
  return storagePath(folderRel);
}

}  // namespace

// The name goes through safeName here, so writing, reading, testing and removing with the same
// name all reach the same file.
std::string pathOf(const std::string& folderRel, const std::string& name) {
  const std::string folder = folderPath(folderRel);
  if (folder.empty()) return {};
  return (fs::path(folder) / safeName(name)).string();
}

namespace {

// The folder `folderRel` of the storage folder, opened part by part from
// the storage folder without following a link (and made where missing);
// -1 with `error` on failure.
int openFolder(const std::string& folderRel, std::string& error) {
  if (!isSafeFolder(folderRel)) {
    error = "the folder is outside the storage folder";
    return -1;
  }
  std::error_code ec;
  // The error is ignored because the open that follows fails too when the folder could not be
  // made, and reports why.
  fs::create_directories(storageRoot(), ec);
  int fd = ::open(storageRoot().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = std::generic_category().message(errno);
    return -1;
  }
  std::size_t i = 0;
  // Empty parts and "." are skipped: "a//b" opens a, then b, and an empty `folderRel` returns the
  // storage folder itself. The caller owns the returned descriptor and must close it.
  while (i <= folderRel.size()) {
    std::size_t slash = folderRel.find('/', i);
    if (slash == std::string::npos) slash = folderRel.size();
    const std::string part = folderRel.substr(i, slash - i);
    i = slash + 1;
    if (part.empty() || part == ".") continue;
    // Each part is opened relative to the descriptor of its parent, so swapping a parent for a
    // link midway cannot lead the walk elsewhere.
    int next = ::openat(fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // EEXIST means someone else made the folder in between, which is as good as making it; the
    // second open still refuses a link.
    if (next < 0 && errno == ENOENT && (::mkdirat(fd, part.c_str(), 0755) == 0 || errno == EEXIST))
      next = ::openat(fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // The message is built before the close, which could overwrite errno.
    if (next < 0) {
      error = errno == ELOOP || errno == ENOTDIR ? part + " is a link or not a folder"
                                                   : std::generic_category().message(errno);
      ::close(fd);
      return -1;
    }
    ::close(fd);
    fd = next;
  }
  return fd;
}

// Always 16 hex digits, padded with zeros, because isPartial recognises the name by that length.
// The lock is needed since the generator is shared and changes with each draw.
std::string randomSuffix() {
  static std::mutex mutex;
  static std::random_device device;
  static std::mt19937_64 rng(device() ^ (std::uint64_t(device()) << 32));
  std::lock_guard lock(mutex);
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(rng()));
  return buf;
}

// Matches a last ".part" followed by digits alone, or by "-" and 16 hex digits, 17 characters in
// all. "a.zip.part12" matches, while "a.zip.part" and "a.zip.part1x" do not. It must follow any
// change to the names NewFile::create makes.
bool isPartial(const std::string& name) {
  const auto at = name.rfind(".part");
  if (at == std::string::npos) return false;
  const std::string rest = name.substr(at + 5);
  auto all = [&](std::size_t from, int (*is)(int)) {
    return rest.size() > from && std::all_of(rest.begin() + static_cast<std::ptrdiff_t>(from), rest.end(),
                                             [&](char c) { return is(static_cast<unsigned char>(c)) != 0; });
  };
  return all(0, ::isdigit) || (rest.size() == 17 && rest[0] == '-' && all(1, ::isxdigit));
}

}  // namespace

// Every early return destroys `f`, whose destructor closes and removes whatever had been set up by
// then. The partial file sits in the target folder itself, so that the rename in commit stays
// within one file system.
std::unique_ptr<NewFile> NewFile::create(const std::string& folderRel, const std::string& name, std::string& error) {
  std::unique_ptr<NewFile> f(new NewFile);
  f->m_dir = openFolder(folderRel, error);
  if (f->m_dir < 0) return nullptr;
  f->m_name = safeName(name);
  int fd = -1;
  for (int tries = 0; fd < 0 && tries < 8; ++tries) {
    f->m_temp = f->m_name + ".part-" + randomSuffix();
    fd = ::openat(f->m_dir, f->m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Only a name already taken is worth another suffix; any other error would come again.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    error = std::generic_category().message(errno);
    // The last name tried was not created here, so it is cleared to keep the destructor from
    // removing somebody else's file.
    f->m_temp.clear();
    return nullptr;
  }
  f->m_path = pathOf(folderRel, f->m_temp);
  // From here the stream owns `fd`; if fdopen fails, the descriptor still has to be closed by
  // hand.
  f->m_file = ::fdopen(fd, "wb");
  if (!f->m_file) {
    error = std::generic_category().message(errno);
    ::close(fd);
    return nullptr;
  }
  return f;
}

// Without a successful commit the partial file is removed, so dropping the object is the way to
// give up a write. The folder is closed last because unlinkat needs it.
NewFile::~NewFile() {
  if (m_file) std::fclose(m_file);
  if (!m_committed && !m_temp.empty() && m_dir >= 0) ::unlinkat(m_dir, m_temp.c_str(), 0);
  if (m_dir >= 0) ::close(m_dir);
}

// Works once: the stream is closed whatever the outcome, and a later call returns false without
// setting `error`. The data is flushed and synced before the rename, so the final name does not
// appear ahead of its content. After a failure the old file is still in place.
bool NewFile::commit(std::string& error) {
  if (!m_file) return false;
  bool ok = std::fflush(m_file) == 0 && ::fsync(::fileno(m_file)) == 0;
  // fclose stands first so that it runs even when the flush failed; it can also report a late
  // write error itself.
  ok = std::fclose(m_file) == 0 && ok;
  m_file = nullptr;
  if (!ok) {
    error = "write error";
    return false;
  }
  // A rename replaces a link of that name; it never writes through one.
  if (::renameat(m_dir, m_temp.c_str(), m_dir, m_name.c_str()) != 0) {
    error = std::generic_category().message(errno);
    return false;
  }
  m_committed = true;
  return true;
}

bool writeFile(const std::string& folderRel, const std::string& name, const std::string& bytes) {
  const std::string path = pathOf(folderRel, name);
  if (path.empty()) return false;
  std::string error;
  auto out = NewFile::create(folderRel, name, error);
  if (!out) {
    log("storage: cannot write " + path + ": " + error);
    return false;
  }
  if (std::fwrite(bytes.data(), 1, bytes.size(), out->file()) != bytes.size()) error = "write error";
  // A short write leaves `error` set, which skips the commit, and the destructor then removes the
  // partial file.
  if (!error.empty() || !out->commit(error)) {
    log("storage: cannot write " + path + ": " + error);
    return false;
  }
  return true;
}

// The size is checked before the line is added, so the file may pass `maxBytes` by one line. With
// a limit of 100, a file of 99 bytes still grows, and at 100 or more it becomes `oldName`,
// replacing the previous one, and a new file starts. Failures return false without a log line.
bool appendLine(const std::string& name, const std::string& oldName, const std::string& line,
                std::size_t maxBytes) {
  std::string error;
  const int dir = openFolder("", error);
  if (dir < 0) return false;
  struct stat st {};
  // Looks at the entry itself and not at what a link points to; otherwise the test for a link
  // could not succeed.
  if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    // A link in its place is removed (never its target), then the file is new.
    if (S_ISLNK(st.st_mode)) ::unlinkat(dir, name.c_str(), 0);
    else if (S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) >= maxBytes)
      ::renameat(dir, name.c_str(), dir, oldName.c_str());
  }
  const int fd = ::openat(dir, name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  ::close(dir);
  if (fd < 0) return false;
  // Line and line break go out in one write, so with O_APPEND another writer's text does not land
  // between them.
  const std::string text = line + "\n";
  const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  // The close comes first so that the descriptor is released after a failed write too.
  return ::close(fd) == 0 && ok;
}

// The partial file of an open NewFile matches as well, and losing it would make its commit fail at
// the rename. A storage folder that does not exist yet sets `ec`, and the loop does not start.
void removePartials() {
  std::error_code ec;
  int removed = 0;
  // Links to folders are not followed.
  for (auto it = fs::recursive_directory_iterator(storageRoot(), fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    // Real folders are passed over whatever their name; a link to a folder goes on to the name
    // test, and removing it leaves its target alone.
    if (it->is_directory(ec) && !it->is_symlink(ec)) continue;
    if (!isPartial(it->path().filename().string())) continue;
    std::error_code rm;
    if (fs::remove(it->path(), rm)) ++removed;
  }
  if (removed) log("storage: removed " + std::to_string(removed) + " partial downloads an earlier run left");
}

// Reads on the calling thread, unlike the load functions. A missing file is logged as an error, so
// ask exists first where that is normal.
std::optional<std::string> readFile(const std::string& folderRel, const std::string& name) {
  const std::string path = pathOf(folderRel, name);
  if (path.empty()) return std::nullopt;
  std::string error;
  auto bytes = readWholeFile(path, error);
  if (!bytes) log("storage: " + error);
  return bytes;
}

// False for a folder, for a refused path and when the query itself fails.
bool exists(const std::string& folderRel, const std::string& name) {
  const std::string path = pathOf(folderRel, name);
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

// A file that was not there gives false without a log line, since fs::remove does not treat that
// as an error.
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
