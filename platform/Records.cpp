#include "platform/Records.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>
#include <thread>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/RecordsSalvage.h"

namespace rt {

// ---------------------------------------------------------------- Value

bool Value::asBool(bool def) const {
  const bool* b = std::get_if<bool>(&m_v);
  return b ? *b : def;
}

double Value::asNumber(double def) const {
  const double* d = std::get_if<double>(&m_v);
  return d ? *d : def;
}

std::string Value::asText(const std::string& def) const {
  const std::string* s = std::get_if<std::string>(&m_v);
  return s ? *s : def;
}

namespace {
const Value& absentValue() {
  static const Value v;
  return v;
}
}  // namespace

const Value& Value::get(const std::string& key) const {
  const Object* o = object();
  if (!o) return absentValue();
  auto it = o->find(key);
  return it == o->end() ? absentValue() : it->second;
}

const Value& Value::at(std::size_t index) const {
  const List* l = list();
  return l && index < l->size() ? (*l)[index] : absentValue();
}

void Value::set(const std::string& key, Value v) {
  if (!isObject()) m_v = Object{};
  Object& o = *object();
  if (v.isAbsent())
    o.erase(key);
  else
    o[key] = std::move(v);
}

void Value::setAt(std::size_t index, Value v) {
  if (!isList()) m_v = List{};
  List& l = *list();
  if (index >= l.size()) l.resize(index + 1);
  l[index] = std::move(v);
}

bool operator==(const Value& a, const Value& b) {
  if (a.type() != b.type()) return false;
  if (a.isNumber()) {
    const double x = std::get<double>(a.m_v), y = std::get<double>(b.m_v);
    return x == y || (std::isnan(x) && std::isnan(y));
  }
  if (a.isObject()) {
    // Absent values in an object count as no key.
    const auto& oa = *a.object();
    const auto& ob = *b.object();
    auto present = [](const Value::Object& o) {
      std::size_t n = 0;
      for (const auto& [k, v] : o) n += !v.isAbsent();
      return n;
    };
    if (present(oa) != present(ob)) return false;
    for (const auto& [k, v] : oa)
      if (!v.isAbsent() && !(b.get(k) == v)) return false;
    return true;
  }
  return a.m_v == b.m_v;
}

const char* Value::typeName(Type t) {
  switch (t) {
    case Type::Absent: return "absent";
    case Type::Null: return "null";
    case Type::Bool: return "bool";
    case Type::Number: return "number";
    case Type::Text: return "text";
    case Type::List: return "list";
    case Type::Object: return "object";
  }
  return "?";
}

// ---------------------------------------------------------------- encoding

// A stored value is a blob: a format byte, then one tagged value. Numbers
// keep their 8 bytes exactly (NaN, infinities, -0); lengths and counts are
// little-endian base-128. Holes are only valid inside lists; absent values
// in objects are not written.
namespace {

constexpr char kFormat = 1;
constexpr int kMaxDepth = 500;  // deeper values are refused (decoding recurses)

enum Tag : std::uint8_t { kHole = 0, kNull, kFalse, kTrue, kNumber, kText, kList, kObject };

void putCount(std::string& out, std::uint64_t n) {
  do {
    std::uint8_t b = n & 0x7f;
    n >>= 7;
    if (n) b |= 0x80;
    out.push_back(static_cast<char>(b));
  } while (n);
}

bool encodeValue(const Value& v, std::string& out, int depth) {
  if (depth > kMaxDepth) return false;
  switch (v.type()) {
    case Value::Type::Absent: out.push_back(kHole); return true;
    case Value::Type::Null: out.push_back(kNull); return true;
    case Value::Type::Bool: out.push_back(v.asBool(false) ? kTrue : kFalse); return true;
    case Value::Type::Number: {
      out.push_back(kNumber);
      const double d = v.asNumber(0);
      std::uint64_t bits = 0;
      std::memcpy(&bits, &d, sizeof bits);
      for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
      return true;
    }
    case Value::Type::Text: {
      out.push_back(kText);
      const std::string s = v.asText({});
      putCount(out, s.size());
      out += s;
      return true;
    }
    case Value::Type::List: {
      out.push_back(kList);
      putCount(out, v.list()->size());
      for (const Value& e : *v.list())
        if (!encodeValue(e, out, depth + 1)) return false;
      return true;
    }
    case Value::Type::Object: {
      out.push_back(kObject);
      std::size_t n = 0;
      for (const auto& [k, e] : *v.object()) n += !e.isAbsent();
      putCount(out, n);
      for (const auto& [k, e] : *v.object()) {
        if (e.isAbsent()) continue;
        putCount(out, k.size());
        out += k;
        if (!encodeValue(e, out, depth + 1)) return false;
      }
      return true;
    }
  }
  return false;
}

// Reads from a blob, refusing anything malformed: unknown tags, lengths past
// the end, trailing bytes, too deep nesting.
class Decoder {
 public:
  explicit Decoder(std::string_view bytes) : m_b(bytes) {}

  bool top(Value& out) {
    if (m_b.empty() || m_b[0] != kFormat) return false;
    m_i = 1;
    if (!value(out, 0, false)) return false;
    return m_i == m_b.size() && !out.isAbsent();
  }

 private:
  bool count(std::uint64_t& n) {
    n = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (m_i >= m_b.size()) return false;
      const auto b = static_cast<std::uint8_t>(m_b[m_i++]);
      n |= static_cast<std::uint64_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) return n <= m_b.size() - m_i;  // every item takes at least a byte
    }
    return false;
  }
  bool text(std::string& s) {
    std::uint64_t n = 0;
    if (!count(n)) return false;
    s.assign(m_b.substr(m_i, n));
    m_i += n;
    return true;
  }
  bool value(Value& out, int depth, bool inList) {
    if (depth > kMaxDepth || m_i >= m_b.size()) return false;
    switch (static_cast<std::uint8_t>(m_b[m_i++])) {
      case kHole: out = Value(); return inList;
      case kNull: out = nullptr; return true;
      case kFalse: out = false; return true;
      case kTrue: out = true; return true;
      case kNumber: {
        if (m_b.size() - m_i < 8) return false;
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(m_b[m_i + i])) << (8 * i);
        m_i += 8;
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        out = d;
        return true;
      }
      case kText: {
        std::string s;
        if (!text(s)) return false;
        out = std::move(s);
        return true;
      }
      case kList: {
        std::uint64_t n = 0;
        if (!count(n)) return false;
        Value::List l(n);
        for (auto& e : l)
          if (!value(e, depth + 1, true)) return false;
        out = std::move(l);
        return true;
      }
      case kObject: {
        std::uint64_t n = 0;
        if (!count(n)) return false;
        Value::Object o;
        for (std::uint64_t i = 0; i < n; ++i) {
          std::string k;
          Value e;
          if (!text(k) || !value(e, depth + 1, false)) return false;
          o[k] = std::move(e);
        }
        out = std::move(o);
        return true;
      }
      default: return false;
    }
  }

  std::string_view m_b;
  std::size_t m_i = 0;
};

// The blob for a key's value; false when it is nested too deeply to store.
bool encode(const Value& v, std::string& out) {
  out.clear();
  out.push_back(kFormat);
  return encodeValue(v, out, 0);
}

bool decode(std::string_view bytes, Value& out) { return Decoder(bytes).top(out); }

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

// ---------------------------------------------------------------- Record

const Value& Record::get(const std::string& key) const {
  auto it = m_data.find(key);
  return it == m_data.end() ? absentValue() : it->second;
}

void Record::set(const std::string& key, Value v) {
  m_warned.erase(key);
  if (v.isAbsent())
    m_data.erase(key);
  else
    m_data[key] = std::move(v);
}

void Record::remove(const std::string& key) { set(key, Value()); }

const Value* Record::typed(const std::string& key, Value::Type t) const {
  const Value& v = get(key);
  if (v.type() == t) return &v;
  if (v.isAbsent() || v.isNull()) return nullptr;
  if (m_warned.insert(key).second)
    log("records: " + inQuotes(m_name) + " key " + inQuotes(key) + " holds " + Value::typeName(v.type()) + ", not " +
        Value::typeName(t) + "; reading the default");
  return nullptr;
}

bool Record::getBool(const std::string& key, bool def) const {
  const Value* v = typed(key, Value::Type::Bool);
  return v ? v->asBool(def) : def;
}

double Record::getNumber(const std::string& key, double def) const {
  const Value* v = typed(key, Value::Type::Number);
  return v ? v->asNumber(def) : def;
}

std::string Record::getText(const std::string& key, const std::string& def) const {
  const Value* v = typed(key, Value::Type::Text);
  return v ? v->asText(def) : def;
}

Value::List Record::getList(const std::string& key, const Value::List& def) const {
  const Value* v = typed(key, Value::Type::List);
  return v ? *v->list() : def;
}

Value::Object Record::getObject(const std::string& key, const Value::Object& def) const {
  const Value* v = typed(key, Value::Type::Object);
  return v ? *v->object() : def;
}

bool Record::flush() { return m_store->write(*this, false); }

bool Record::clear() { return m_store->wipe(*this); }

bool Record::unsaved() const {
  std::size_t present = 0;
  std::string enc;
  for (const auto& [k, v] : m_data) {
    if (v.isAbsent()) continue;
    ++present;
    auto it = m_saved.find(k);
    if (it == m_saved.end() || !encode(v, enc) || enc != it->second) return true;
  }
  return present != m_saved.size();
}

// ---------------------------------------------------------------- RecordStore

namespace {

// A prepared statement, finalized with its owner.
class Stmt {
 public:
  Stmt() = default;
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
  ~Stmt() { sqlite3_finalize(m_s); }
  int prepare(sqlite3* db, const char* sql) { return sqlite3_prepare_v2(db, sql, -1, &m_s, nullptr); }
  [[nodiscard]] sqlite3_stmt* get() const { return m_s; }
  // Resets the statement and binds text parameters in order.
  void bindText(std::initializer_list<const std::string*> texts) {
    sqlite3_reset(m_s);
    sqlite3_clear_bindings(m_s);
    int i = 1;
    for (const std::string* t : texts)
      sqlite3_bind_text(m_s, i++, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
  }

 private:
  sqlite3_stmt* m_s = nullptr;
};

std::string columnText(sqlite3_stmt* s, int i) {
  const auto* p = static_cast<const char*>(sqlite3_column_blob(s, i));
  return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(s, i))) : std::string();
}

// Errors that say the file is not (or no longer) a usable database, as
// opposed to one we merely cannot reach (permissions, locks, a full disk).
bool fileAtFault(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

std::string utcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS record_values("
    " record TEXT NOT NULL, key TEXT NOT NULL, value BLOB NOT NULL,"
    " PRIMARY KEY (record, key)) WITHOUT ROWID";

}  // namespace

struct RecordStore::Statements {
  Stmt select, put, remove, removeAll;
};

RecordStore::RecordStore(std::string path) : m_path(std::move(path)) { open(); }

RecordStore::~RecordStore() {
  flushAll();
  close();
}

Record& RecordStore::record(const std::string& name) {
  auto it = m_records.find(name);
  if (it != m_records.end()) return *it->second;
  std::unique_ptr<Record> r(new Record(this, name));
  load(*r);
  return *m_records.emplace(name, std::move(r)).first->second;
}

bool RecordStore::flushAll() {
  const bool outer = !m_flushingAll;
  m_flushingAll = true;
  bool ok = true;
  if (outer) m_gaveUp = false;
  for (auto& [name, r] : m_records)
    if (r->unsaved()) ok = r->flush() && ok;
  if (outer) m_flushingAll = false;
  if (ok) m_pending = false;
  return ok;
}

namespace {
std::unique_ptr<RecordStore>& instanceSlot() {
  static std::unique_ptr<RecordStore> slot;
  return slot;
}
std::string& instancePath() {
  static std::string path;
  return path;
}
}  // namespace

RecordStore& RecordStore::instance() {
  auto& slot = instanceSlot();
  if (!slot) slot = std::make_unique<RecordStore>(instancePath().empty() ? storagePath("records.db") : instancePath());
  return *slot;
}

void RecordStore::resetInstance(const std::string& path) {
  instanceSlot().reset();
  instancePath() = path;
}

Record& records(const std::string& name) { return RecordStore::instance().record(name); }

bool RecordStore::exec(const char* sql, std::string& error) {
  char* msg = nullptr;
  const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &msg);
  if (rc != SQLITE_OK) error = msg ? msg : sqlite3_errstr(rc);
  sqlite3_free(msg);
  return rc == SQLITE_OK;
}

namespace {

// Test hook: runs before each change the store makes to files itself
// (SQLite's own writes are not counted here).
void (*g_fileChangeHook)() = nullptr;
void fileChange() {
  if (g_fileChangeHook) g_fileChangeHook();
}

bool busyCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// What is at a path, without following a link.
enum class Kind { None, File, Other };
Kind kindOf(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return Kind::None;  // nothing there, or no folder to hold it
  return S_ISREG(st.st_mode) ? Kind::File : Kind::Other;
}

std::string describe(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return "cannot be looked at";
  if (S_ISLNK(st.st_mode)) return "is a link";
  if (S_ISDIR(st.st_mode)) return "is a folder";
  return "is not a plain file";
}

std::string folderOf(const std::string& path) {
  const auto parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

void syncFolder(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool syncFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// A free name `base`, `base-2`, ... (no file and no -wal of that name).
std::string freeName(const std::string& base) {
  std::string name = base;
  for (int n = 2; n < 10000 && (kindOf(name) != Kind::None || kindOf(name + "-wal") != Kind::None); ++n)
    name = base + "-" + std::to_string(n);
  return name;
}

// A new empty file `prefix` + six random characters, made exclusively (a
// link of that name is never followed); its name, or "" on failure.
std::string createTemp(const std::string& prefix) {
  std::string name = prefix + "XXXXXX";
  fileChange();
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return {};
  ::fchmod(fd, 0644);  // as SQLite makes a database
  ::close(fd);
  return name;
}

bool renamePath(const std::string& from, const std::string& to, std::string& error) {
  fileChange();
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  error = std::generic_category().message(errno);
  return false;
}

void removePath(const std::string& path) {
  fileChange();
  ::unlink(path.c_str());
}

constexpr const char* kSideFiles[] = {"-shm", "-journal", "-wal"};  // the -wal goes last but one, then the file

}  // namespace

void RecordStore::setFileChangeHook(void (*hook)()) { g_fileChangeHook = hook; }

bool RecordStore::tryOpen(std::string& error, bool& unusable) {
  unusable = false;
  m_lastCode = SQLITE_OK;
  int rc = sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                           nullptr);
  auto fail = [&](int code, bool fileFault) {
    error = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code);
    unusable = fileFault;
    m_lastCode = code;
    // A file that is given up is left as it was found: no checkpoint folds
    // its -wal into it and the -wal stays, to be moved aside with it.
    if (m_db) sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
    return false;
  };
  if (rc != SQLITE_OK) return fail(rc, fileAtFault(rc));
  sqlite3_extended_result_codes(m_db, 1);
  sqlite3_busy_timeout(m_db, m_busyMs);

  // The first statement reads the file header, so garbage shows up here; a
  // damaged page past the header only shows in the check. Nothing is
  // written before the file has passed it and proved to hold our table (or
  // none of that name), so a file that is moved aside is as it was found.
  {
    Stmt check;
    rc = check.prepare(m_db, "PRAGMA quick_check(1)");
    if (rc != SQLITE_OK) return fail(rc, fileAtFault(rc));
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return fail(rc, rc == SQLITE_DONE || fileAtFault(rc));
    const std::string verdict = columnText(check.get(), 0);
    if (verdict != "ok") {
      error = "integrity check: " + verdict;
      unusable = true;
      sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      close();
      return false;
    }
  }
  rc = sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, fileAtFault(rc));
  // A table of the same name with other columns makes these fail: that file
  // is not ours to use.
  auto st = std::make_unique<Statements>();
  const int prep[] = {
      st->select.prepare(m_db, "SELECT key, value FROM record_values WHERE record = ?1"),
      st->put.prepare(m_db, "INSERT OR REPLACE INTO record_values (record, key, value) VALUES (?1, ?2, ?3)"),
      st->remove.prepare(m_db, "DELETE FROM record_values WHERE record = ?1 AND key = ?2"),
      st->removeAll.prepare(m_db, "DELETE FROM record_values WHERE record = ?1"),
  };
  for (int p : prep)
    if (p != SQLITE_OK) {
      st.reset();
      return fail(p, (p & 0xff) == SQLITE_ERROR || fileAtFault(p));
    }
  // WAL with a full sync at each commit: a flush that returned is on disk,
  // and a crash in the middle of one leaves the previous state.
  rc = sqlite3_exec(m_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(m_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    st.reset();
    return fail(rc, fileAtFault(rc));
  }
  m_st = std::move(st);
  // A file we may not write opens for reading without a word.
  m_writable = sqlite3_db_readonly(m_db, "main") == 0;
  if (!m_writable) error = "the file is read only";
  return true;
}

void RecordStore::close() {
  m_st.reset();
  if (m_db) sqlite3_close_v2(m_db);
  m_db = nullptr;
  m_writable = false;
}

bool RecordStore::moveFiles(const std::string& aside, std::string& error) {
  // An empty -wal (what opening the file for the check leaves) holds
  // nothing, and the -shm is only its index: they go rather than sit
  // beside the copy.
  struct stat st {};
  if (::lstat((m_path + "-wal").c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0) {
    removePath(m_path + "-shm");
    removePath(m_path + "-wal");
  }
  for (const char* side : kSideFiles) {
    if (kindOf(m_path + side) == Kind::None) continue;
    if (!renamePath(m_path + side, aside + side, error)) return false;
  }
  return kindOf(m_path) == Kind::None || renamePath(m_path, aside, error);
}

std::string RecordStore::markerPath() const { return m_path + ".salvage"; }

bool RecordStore::writeMarker(const std::string& aside) {
  const std::string temp = createTemp(m_path + ".salvage-");
  if (temp.empty()) return false;
  const std::string name = std::filesystem::path(aside).filename().string();
  bool ok = false;
  fileChange();
  const int fd = ::open(temp.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    ok = ::write(fd, name.data(), name.size()) == static_cast<ssize_t>(name.size()) && ::fsync(fd) == 0;
    ::close(fd);
  }
  std::string error;
  if (ok) ok = renamePath(temp, markerPath(), error);
  if (!ok) {
    removePath(temp);
    return false;
  }
  syncFolder(folderOf(m_path));
  return true;
}

void RecordStore::removeStaleTemps() {
  const std::string name = std::filesystem::path(m_path).filename().string();
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folderOf(m_path), ec)) {
    const std::string f = e.path().filename().string();
    if (f.rfind(name + ".new-", 0) == 0 || f.rfind(name + ".salvage-", 0) == 0) removePath(e.path().string());
  }
}

bool RecordStore::resumeSalvage() {
  const std::string marker = markerPath();
  if (kindOf(marker) != Kind::File) return false;
  std::string name;
  {
    std::ifstream in(marker, std::ios::binary);
    std::getline(in, name);
  }
  const std::string prefix = std::filesystem::path(m_path).filename().string() + ".corrupt-";
  const std::string aside = (std::filesystem::path(folderOf(m_path)) / name).string();
  const bool valid = name.rfind(prefix, 0) == 0 && name.find('/') == std::string::npos;
  const bool asideThere = valid && kindOf(aside) != Kind::None;
  const bool mainThere = kindOf(m_path) != Kind::None;
  // Both there: the last start put the new database in place; neither: nothing to do.
  if (!valid || asideThere == mainThere) {
    removePath(marker);
    return false;
  }
  std::string error;
  if (!asideThere && !moveFiles(aside, error)) {
    log("records: could not move " + m_path + " aside: " + error + "; records are kept in memory only");
    return true;
  }
  log("records: finishing the salvage of " + aside + " that an earlier start began");
  finishSalvage(aside);
  return true;
}

void RecordStore::moveAsideAndSalvage(const std::string& why) {
  const std::string aside = freeName(m_path + ".corrupt-" + utcStamp());
  std::string error;
  if (!writeMarker(aside) || !moveFiles(aside, error)) {
    log("records: " + m_path + " is not a usable database (" + why + ") and could not be moved aside" +
        (error.empty() ? "" : ": " + error) + "; records are kept in memory only");
    if (kindOf(m_path) == Kind::File) readRaw(m_path);
    return;
  }
  log("records: " + m_path + " is not a usable database (" + why + "); moved it to " + aside +
      " and started a new one");
  finishSalvage(aside);
}

void RecordStore::finishSalvage(const std::string& aside) {
  // Every row that still reads, whatever page around it is damaged.
  std::vector<salvage::Row> rows;
  std::error_code ec;
  if (std::filesystem::is_regular_file(aside, ec)) {  // a link moved aside is read through
    Value v;
    for (auto& row : salvage::readRows(aside))
      if (decode(row.value, v)) rows.push_back(std::move(row));
  }
  // The new database is made under a temporary name and takes the old
  // one's place only once it holds every salvaged row: a start killed
  // before then finds the marker and salvages again.
  std::string error = "cannot create a file";
  const std::string temp = createTemp(m_path + ".new-");
  bool built = false;
  if (!temp.empty()) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    auto run = [&](const char* sql) {
      if (rc == SQLITE_OK) rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    };
    run("PRAGMA journal_mode=OFF");  // a temporary file: a failure discards it whole
    run(kSchema);
    run("BEGIN");
    {
      Stmt put;
      if (rc == SQLITE_OK)
        rc = put.prepare(db, "INSERT OR REPLACE INTO record_values (record, key, value) VALUES (?1, ?2, ?3)");
      for (std::size_t i = 0; rc == SQLITE_OK && i < rows.size(); ++i) {
        put.bindText({&rows[i].record, &rows[i].key});
        sqlite3_bind_blob(put.get(), 3, rows[i].value.data(), static_cast<int>(rows[i].value.size()),
                          SQLITE_TRANSIENT);
        rc = sqlite3_step(put.get());
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
      }
    }
    run("COMMIT");
    if (rc != SQLITE_OK) error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    built = rc == SQLITE_OK && syncFile(temp);
    if (built) built = renamePath(temp, m_path, error);
    if (!built) removePath(temp);
  }
  if (!built) {
    log("records: could not make the new " + m_path + " (" + error + "); the " + std::to_string(rows.size()) +
        " values read from " + aside + " are kept in memory and salvaged again at the next start");
    for (auto& row : rows) m_raw[row.record][row.key] = std::move(row.value);
    m_rawRead = true;
    m_pendingAside = aside;
    return;
  }
  m_pendingAside.clear();
  syncFolder(folderOf(m_path));
  removePath(markerPath());
  if (!rows.empty())
    log("records: copied " + std::to_string(rows.size()) + " values that still read from " + aside);
  bool unusable = false;
  if (!tryOpen(error, unusable) || !m_writable) openForReading(error);
}

void RecordStore::readRaw(const std::string& path) {
  Value v;
  for (auto& row : salvage::readRows(path))
    if (decode(row.value, v)) m_raw[row.record][row.key] = std::move(row.value);
  m_rawRead = true;
}

void RecordStore::openForReading(const std::string& why) {
  log("records: cannot write " + m_path + " (" + why +
      "); saved records are read only, and new progress is kept in memory until a save succeeds");
  if (m_db) return;  // opened read-only already
  if (kindOf(m_path) != Kind::File) return;
  int rc = sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
  auto st = std::make_unique<Statements>();
  if (rc == SQLITE_OK) {
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, 2000);
    rc = st->select.prepare(m_db, "SELECT key, value FROM record_values WHERE record = ?1");
  }
  if (rc == SQLITE_OK) {
    m_st = std::move(st);
    return;
  }
  // Not even SQLite can read it (no room or no right to make its -shm, a
  // lock held elsewhere): the file is read page by page instead.
  st.reset();
  close();
  readRaw(m_path);
}

void RecordStore::open() {
  std::error_code ec;
  std::filesystem::create_directories(folderOf(m_path), ec);
  removeStaleTemps();
  if (resumeSalvage()) return;
  // A folder or a link where a side file should be is moved aside; SQLite
  // would fail on it (or write through the link) at every start.
  for (const char* side : kSideFiles) {
    const std::string p = m_path + side;
    if (kindOf(p) != Kind::Other) continue;
    const std::string aside = freeName(p + ".corrupt-" + utcStamp());
    std::string error;
    const std::string what = describe(p);
    if (renamePath(p, aside, error))
      log("records: " + p + " " + what + ", not a file; moved it to " + aside);
    else
      log("records: " + p + " " + what + " and could not be moved aside: " + error);
  }
  std::string error;
  bool unusable = false;
  if (kindOf(m_path) == Kind::Other) {
    error = "it " + describe(m_path);
    unusable = true;
  } else {
    // A database another program holds locked is waited for a while.
    for (int attempt = 1;; ++attempt) {
      if (tryOpen(error, unusable)) {
        if (!m_writable) openForReading(error);
        return;
      }
      if (!busyCode(m_lastCode) || attempt == kBusyAttempts) break;
      log("records: " + m_path + " is busy (" + error + "); trying again");
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
  }
  if (unusable)
    moveAsideAndSalvage(error);
  else
    openForReading(error);
}

bool RecordStore::ensureWritable() {
  if (m_db && m_writable) return true;
  if (!m_pendingAside.empty()) {
    // The salvaged rows are only in memory: they go to disk first, as a
    // new database put in place whole.
    finishSalvage(m_pendingAside);
    if (!m_db || !m_writable) return false;
    log("records: " + m_path + " can be written again; saving the progress kept in memory");
    m_loggedNoDb = false;
    m_raw.clear();
    m_rawRead = false;
    return true;
  }
  if (kindOf(m_path) == Kind::Other) return false;
  const bool hadDb = m_db != nullptr;
  close();
  std::string error;
  bool unusable = false;
  // A save does not wait long for a lock held elsewhere: the next one tries again.
  m_busyMs = 200;
  const bool opened = tryOpen(error, unusable);
  m_busyMs = kBusyMs;
  if (!opened || !m_writable) {
    // Still not writable: keep reading as before.
    if (!m_db && hadDb) {
      sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
      auto st = std::make_unique<Statements>();
      if (st->select.prepare(m_db, "SELECT key, value FROM record_values WHERE record = ?1") == SQLITE_OK)
        m_st = std::move(st);
      else
        close();
    }
    return false;
  }
  log("records: " + m_path + " can be written again; saving the progress kept in memory");
  m_loggedNoDb = false;
  // A record that was loaded when nothing could be read from disk takes the
  // disk's values where it has them: what is on disk is never overwritten
  // by a view that did not see it.
  for (auto& [name, r] : m_records) {
    if (!r->m_unread) continue;
    Record disk(this, name);
    load(disk);
    for (auto& [k, blob] : disk.m_saved) {
      auto v = disk.m_data.find(k);
      if (v != disk.m_data.end()) r->m_data[k] = v->second;
      r->m_saved[k] = blob;
    }
    r->m_unread = false;
  }
  m_raw.clear();
  m_rawRead = false;
  return true;
}

void RecordStore::load(Record& r) {
  if (!m_db) {
    // Read page by page from a file SQLite could not open, or nothing.
    r.m_unread = !m_rawRead;
    auto it = m_raw.find(r.m_name);
    if (it == m_raw.end()) return;
    Value v;
    for (const auto& [key, blob] : it->second) {
      if (decode(blob, v)) r.m_data[key] = std::move(v);
      r.m_saved[key] = blob;
    }
    return;
  }
  sqlite3_stmt* s = m_st->select.get();
  m_st->select.bindText({&r.m_name});
  int rc = 0;
  Value v;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    std::string key = columnText(s, 0), blob = columnText(s, 1);
    if (decode(blob, v)) {
      r.m_data[key] = std::move(v);
    } else {
      log("records: " + inQuotes(r.m_name) + " key " + inQuotes(key) +
          " has a stored value that cannot be read; the key starts absent");
    }
    // Kept even when unreadable, so the next flush replaces or removes it.
    r.m_saved[key] = std::move(blob);
  }
  if (rc != SQLITE_DONE)
    log("records: reading " + inQuotes(r.m_name) + " stopped early (" + sqlite3_errmsg(m_db) + ")");
  sqlite3_reset(s);
}

std::map<std::string, std::string, std::less<>> RecordStore::toSave(const Record& r) {
  std::map<std::string, std::string, std::less<>> next;
  std::string enc;
  for (const auto& [k, v] : r.m_data) {
    if (v.isAbsent()) continue;
    if (!encode(v, enc)) {
      log("records: " + inQuotes(r.m_name) + " key " + inQuotes(k) + " is nested too deeply to save");
      auto old = r.m_saved.find(k);
      if (old != r.m_saved.end()) next.emplace(k, old->second);  // leave what the disk has
      continue;
    }
    next.emplace(k, enc);
  }
  return next;
}

bool RecordStore::write(Record& r, bool whole) {
  // What the disk should hold afterwards, key by key.
  std::map<std::string, std::string, std::less<>> next = toSave(r);
  if (whole) r.m_unread = false;  // a wipe removes whatever the disk holds
  if (!whole && next == r.m_saved && !r.m_unread) return true;

  const bool unread = r.m_unread;
  // One failed attempt is enough for all the records of one flushAll.
  if (m_gaveUp || !ensureWritable()) {
    m_gaveUp = m_flushingAll;
    if (!m_loggedNoDb)
      log("records: " + m_path + " cannot be written; " + inQuotes(r.m_name) +
          " and other records are not saved (tried again at each save)");
    m_loggedNoDb = true;
    m_pending = true;
    return false;
  }
  if (unread) next = toSave(r);  // it has taken the disk's values meanwhile
  if (!whole && next == r.m_saved) return true;

  std::string error;
  bool ok = exec("BEGIN IMMEDIATE", error);
  int rc = SQLITE_OK;
  auto step = [&](Stmt& st) {
    rc = sqlite3_step(st.get());
    sqlite3_reset(st.get());
    if (rc != SQLITE_DONE) {
      error = sqlite3_errmsg(m_db);
      return false;
    }
    return true;
  };
  if (ok && whole) {
    m_st->removeAll.bindText({&r.m_name});
    ok = step(m_st->removeAll);
  }
  for (auto it = next.begin(); ok && it != next.end(); ++it) {
    auto old = r.m_saved.find(it->first);
    if (!whole && old != r.m_saved.end() && old->second == it->second) continue;
    m_st->put.bindText({&r.m_name, &it->first});
    sqlite3_bind_blob(m_st->put.get(), 3, it->second.data(), static_cast<int>(it->second.size()), SQLITE_TRANSIENT);
    ok = step(m_st->put);
  }
  for (auto it = r.m_saved.begin(); ok && !whole && it != r.m_saved.end(); ++it) {
    if (next.count(it->first)) continue;
    m_st->remove.bindText({&r.m_name, &it->first});
    ok = step(m_st->remove);
  }
  if (ok) ok = exec("COMMIT", error);
  if (!ok) {
    if (rc == SQLITE_OK || rc == SQLITE_DONE) rc = sqlite3_extended_errcode(m_db);
    std::string ignored;
    if (!sqlite3_get_autocommit(m_db)) exec("ROLLBACK", ignored);
    log("records: could not save " + inQuotes(r.m_name) + " (" + error + ")" +
        (fileAtFault(rc) ? "; the damaged file is moved aside at the next start" : ""));
    // A file that turned read-only is opened again at the next save.
    if ((rc & 0xff) == SQLITE_READONLY) m_writable = false;
    m_pending = true;
    return false;
  }
  r.m_saved = std::move(next);
  // The first save that works after failed ones takes the rest along.
  if (m_pending && !m_flushingAll) {
    m_pending = false;
    flushAll();
  }
  return true;
}

bool RecordStore::wipe(Record& r) {
  r.m_data.clear();
  r.m_warned.clear();
  if (r.m_saved.empty() && !r.m_unread) return true;
  return write(r, true);
}

// ---------------------------------------------------------------- JSON

namespace {
nlohmann::json jsonOf(const Value& v) {
  switch (v.type()) {
    case Value::Type::Absent:
    case Value::Type::Null: return nullptr;
    case Value::Type::Bool: return v.asBool(false);
    case Value::Type::Number: {
      const double d = v.asNumber(0);
      if (std::isnan(d)) return "NaN";
      if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
      if (d == std::floor(d) && std::fabs(d) < 9007199254740992.0) return static_cast<std::int64_t>(d);
      return d;
    }
    case Value::Type::Text: return v.asText({});
    case Value::Type::List: {
      auto a = nlohmann::json::array();
      for (const Value& e : *v.list()) a.push_back(jsonOf(e));
      return a;
    }
    case Value::Type::Object: {
      auto o = nlohmann::json::object();
      for (const auto& [k, e] : *v.object())
        if (!e.isAbsent()) o[k] = jsonOf(e);
      return o;
    }
  }
  return nullptr;
}

std::string dump(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }
}  // namespace

std::string toJson(const Value& v) { return dump(jsonOf(v)); }

std::string toJson(const Record& r) { return dump(jsonOf(Value(r.data()))); }

}  // namespace rt
