#include "platform/Records.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/Log.h"
#include "platform/Paths.h"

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
  bool ok = true;
  for (auto& [name, r] : m_records)
    if (r->unsaved()) ok = r->flush() && ok;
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

bool RecordStore::tryOpen(std::string& error, bool& unusable) {
  unusable = false;
  std::error_code ec;
  const auto parent = std::filesystem::path(m_path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);

  int rc = sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](int code, bool fileFault) {
    error = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code);
    unusable = fileFault;
    close();
    return false;
  };
  if (rc != SQLITE_OK) return fail(rc, fileAtFault(rc));
  sqlite3_extended_result_codes(m_db, 1);
  sqlite3_busy_timeout(m_db, 2000);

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
  return true;
}

void RecordStore::close() {
  m_st.reset();
  if (m_db) sqlite3_close_v2(m_db);
  m_db = nullptr;
}

std::string RecordStore::moveAside() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string base = m_path + ".corrupt-" + utcStamp();
  std::string aside = base;
  for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n) aside = base + "-" + std::to_string(n);
  fs::rename(m_path, aside, ec);
  if (ec) {
    log("records: could not move " + m_path + " aside: " + ec.message());
    return {};
  }
  // Side files belong to the old file; they follow it under its new name.
  for (const char* side : {"-wal", "-shm", "-journal"}) {
    if (!fs::exists(m_path + side, ec)) continue;
    fs::rename(m_path + side, aside + side, ec);
    if (ec) log("records: could not move " + m_path + side + " aside: " + ec.message());
  }
  return aside;
}

void RecordStore::open() {
  std::string error;
  bool unusable = false;
  if (tryOpen(error, unusable)) return;
  if (!unusable) {
    log("records: cannot open " + m_path + " (" + error + "); records are kept in memory only");
    return;
  }
  const std::string aside = moveAside();
  if (aside.empty()) {
    log("records: " + m_path + " is not a usable database (" + error + "); records are kept in memory only");
    return;
  }
  log("records: " + m_path + " is not a usable database (" + error + "); moved it to " + aside +
      " and started a new one");
  if (!tryOpen(error, unusable)) {
    log("records: cannot open a new " + m_path + " (" + error + "); records are kept in memory only");
    return;
  }
  salvage(aside);
}

void RecordStore::salvage(const std::string& oldPath) {
  sqlite3* old = nullptr;
  if (sqlite3_open_v2(oldPath.c_str(), &old, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(old);
    return;
  }
  int copied = 0;
  {
    Stmt rows;
    if (rows.prepare(old, "SELECT record, key, value FROM record_values") == SQLITE_OK) {
      std::string error;
      if (exec("BEGIN IMMEDIATE", error)) {
        Value v;
        while (sqlite3_step(rows.get()) == SQLITE_ROW) {
          const std::string rec = columnText(rows.get(), 0), key = columnText(rows.get(), 1),
                            blob = columnText(rows.get(), 2);
          if (!decode(blob, v)) continue;
          m_st->put.bindText({&rec, &key});
          sqlite3_bind_blob(m_st->put.get(), 3, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
          if (sqlite3_step(m_st->put.get()) == SQLITE_DONE) ++copied;
        }
        sqlite3_reset(m_st->put.get());
        if (!exec("COMMIT", error)) {
          exec("ROLLBACK", error);
          copied = 0;
        }
      }
    }
  }
  sqlite3_close_v2(old);
  if (copied > 0) log("records: copied " + std::to_string(copied) + " values that still read from " + oldPath);
}

void RecordStore::load(Record& r) {
  if (!m_db) return;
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

bool RecordStore::write(Record& r, bool whole) {
  if (!m_db) {
    if (!m_loggedNoDb) log("records: no database; " + inQuotes(r.m_name) + " and other records are not saved");
    m_loggedNoDb = true;
    return false;
  }
  // What the disk should hold afterwards, key by key.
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
    return false;
  }
  r.m_saved = std::move(next);
  return true;
}

bool RecordStore::wipe(Record& r) {
  r.m_data.clear();
  r.m_warned.clear();
  if (!m_db) return write(r, true);
  if (r.m_saved.empty()) return true;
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
