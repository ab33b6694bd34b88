#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace rt {

// Named records of the local key-value store: what the game code knows as a
// "shared object". A record's data is an object of keys; code sets keys,
// calls flush() to put the record on disk and clear() to wipe it whole.
//
//   rt::Record& r = rt::records("UserDetails");
//   int level = static_cast<int>(r.getNumber("level", 1));
//   r.set("level", level + 1);
//   r.flush();
//
// Everything here runs on the main thread.

// One value of a record: absent, null, bool, number, text, list or object.
// Absent is what a key that was never set reads as, and what an unset entry
// of a list (a hole) is; null is a value of its own. Numbers are doubles and
// keep NaN, the infinities and -0 through a save and load.
class Value {
 public:
  enum class Type { Absent, Null, Bool, Number, Text, List, Object };
  using List = std::vector<Value>;                     // absent entries are holes
  using Object = std::map<std::string, Value, std::less<>>;  // an absent value counts as no key

  Value() = default;  // absent
  Value(std::nullptr_t) : m_v(Null{}) {}  // NOLINT: null reads naturally as a value
  Value(bool b) : m_v(b) {}               // NOLINT
  template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
  Value(T n) : m_v(static_cast<double>(n)) {}                // NOLINT
  Value(const char* s) : m_v(s ? Alt(std::string(s)) : Alt(Null{})) {}  // NOLINT: a null pointer is null
  Value(std::string s) : m_v(std::move(s)) {}              // NOLINT
  Value(List l) : m_v(std::move(l)) {}                     // NOLINT
  Value(Object o) : m_v(std::move(o)) {}                   // NOLINT
  [[nodiscard]] static Value null() { return Value(nullptr); }

  [[nodiscard]] Type type() const { return static_cast<Type>(m_v.index()); }
  [[nodiscard]] bool isAbsent() const { return type() == Type::Absent; }
  [[nodiscard]] bool isNull() const { return type() == Type::Null; }
  [[nodiscard]] bool isBool() const { return type() == Type::Bool; }
  [[nodiscard]] bool isNumber() const { return type() == Type::Number; }
  [[nodiscard]] bool isText() const { return type() == Type::Text; }
  [[nodiscard]] bool isList() const { return type() == Type::List; }
  [[nodiscard]] bool isObject() const { return type() == Type::Object; }

  // The value as that type, or `def` when it holds another type.
  [[nodiscard]] bool asBool(bool def) const;
  [[nodiscard]] double asNumber(double def) const;
  [[nodiscard]] std::string asText(const std::string& def) const;
  // The list or object in place, or nullptr when it holds another type.
  [[nodiscard]] const List* list() const { return std::get_if<List>(&m_v); }
  [[nodiscard]] List* list() { return std::get_if<List>(&m_v); }
  [[nodiscard]] const Object* object() const { return std::get_if<Object>(&m_v); }
  [[nodiscard]] Object* object() { return std::get_if<Object>(&m_v); }

  // Object key / list entry; absent when missing, out of range or not an
  // object / list.
  [[nodiscard]] const Value& get(const std::string& key) const;
  [[nodiscard]] const Value& at(std::size_t index) const;
  // Sets an object key (an absent value here becomes the key's removal); a
  // value that is not an object becomes an empty object first.
  void set(const std::string& key, Value v);
  // Sets a list entry, growing the list with holes; a value that is not a
  // list becomes an empty list first.
  void setAt(std::size_t index, Value v);

  // Same type and same contents; NaN equals NaN here (it is the same stored
  // value), and -0 equals 0.
  friend bool operator==(const Value& a, const Value& b);

  // The name of a type for log lines ("number", "text", ...).
  [[nodiscard]] static const char* typeName(Type t);

 private:
  struct Null {
    friend bool operator==(Null, Null) { return true; }
  };
  // Alternatives in the order of Type.
  using Alt = std::variant<std::monostate, Null, bool, double, std::string, List, Object>;
  Alt m_v;
};

class RecordStore;

// One named record. Typed reads give the default for a key that is absent
// or null; a key holding another type also reads as the default, with a log
// line naming record and key (once until the key is set again). Writes
// change memory only until flush().
class Record {
 public:
  Record(const Record&) = delete;
  Record& operator=(const Record&) = delete;

  [[nodiscard]] const std::string& name() const { return m_name; }

  // The raw data object, for code that looks at absent versus null or edits
  // nested values in place.
  [[nodiscard]] const Value::Object& data() const { return m_data; }
  [[nodiscard]] Value::Object& data() { return m_data; }

  // The key's value; absent when it was never set.
  [[nodiscard]] const Value& get(const std::string& key) const;
  // True when the key is set (null counts as set).
  [[nodiscard]] bool has(const std::string& key) const { return !get(key).isAbsent(); }
  // Setting an absent value removes the key.
  void set(const std::string& key, Value v);
  void remove(const std::string& key);

  [[nodiscard]] bool getBool(const std::string& key, bool def) const;
  [[nodiscard]] double getNumber(const std::string& key, double def) const;
  [[nodiscard]] std::string getText(const std::string& key, const std::string& def = {}) const;
  [[nodiscard]] Value::List getList(const std::string& key, const Value::List& def = {}) const;
  [[nodiscard]] Value::Object getObject(const std::string& key, const Value::Object& def = {}) const;

  // Writes the record to disk as one transaction (only keys that changed
  // since the last flush); true once it is there, or when nothing changed.
  // A failure is logged and the record stays unsaved (a later flush retries).
  bool flush();
  // Wipes every key, in memory and on disk.
  bool clear();
  // True when memory differs from what was last saved.
  [[nodiscard]] bool unsaved() const;

 private:
  friend class RecordStore;
  Record(RecordStore* store, std::string name) : m_store(store), m_name(std::move(name)) {}
  // The value if it has type `t`; otherwise nullptr, logging a wrong type.
  const Value* typed(const std::string& key, Value::Type t) const;

  RecordStore* m_store;
  std::string m_name;
  // Loaded when nothing could be read from disk: once the database can be
  // written, the disk's values are taken before anything is saved.
  bool m_unread = false;
  Value::Object m_data;
  // Encoded values as they are on disk, by key: a flush writes only keys
  // whose encoding changed and deletes keys no longer set.
  std::map<std::string, std::string, std::less<>> m_saved;
  mutable std::set<std::string, std::less<>> m_warned;  // keys already logged as the wrong type
};

// The store: one SQLite database file holding every record, one row per
// (record, key) with the value encoded as a blob. Records load on first use
// and stay cached; references stay valid while the store lives. The journal
// is WAL with synchronous=FULL: a flush that returned true survives the
// process being killed (and, as far as the disk keeps its promises, a power
// cut), and a kill in the middle of a flush leaves the record as it was.
//
// A file that is not a usable database (garbage, damaged, another schema,
// a folder or a link in its place) is renamed to "<path>.corrupt-<UTC
// time>" with its -wal and -shm files, never deleted. Every row that still
// reads from it (page by page, its -wal included) goes into a new database
// made under a temporary name, which takes the old one's place only when
// it holds them all; a marker file "<path>.salvage" names the file moved
// aside until then, so a start that is killed midway is finished by the
// next one. A folder or a link in place of the -wal or -shm file is moved
// aside the same way. A stored value that cannot be decoded is logged and
// that key starts absent; the record's other keys load.
//
// When the database cannot be written (a full disk, a read-only file or
// folder, a lock held elsewhere after waiting for it) the saved records are
// read as they are and new progress is kept in memory over them; each save
// tries again to write, and the first that works saves every record with
// unsaved changes. Only keys that changed are written, so nothing on disk
// is overwritten by a view that did not read it.
class RecordStore {
 public:
  explicit RecordStore(std::string path);
  // Saves records with unsaved changes, then closes the database.
  ~RecordStore();
  RecordStore(const RecordStore&) = delete;
  RecordStore& operator=(const RecordStore&) = delete;

  [[nodiscard]] const std::string& path() const { return m_path; }
  // True while records go to a database file.
  [[nodiscard]] bool persistent() const { return m_db != nullptr && m_writable; }

  // The record of that name, loaded from disk on first use.
  Record& record(const std::string& name);
  // Flushes every cached record with unsaved changes; false if one failed.
  bool flushAll();

  // The process-wide store, opened on first use at rt::storagePath("records.db").
  static RecordStore& instance();
  // Closes the process-wide store (saving unsaved changes); the next
  // instance() opens `path`, or the default path when it is empty. Every
  // Record& from the old store is invalid afterwards.
  static void resetInstance(const std::string& path = {});

  // For tests: a function run before each change the store itself makes to
  // a file (renames, removals, the marker and temporary files); SQLite's
  // own writes go through its file layer instead.
  static void setFileChangeHook(void (*hook)());

 private:
  friend class Record;
  struct Statements;

  void open();
  // Opens m_path read-write and checks it is a usable database; on failure
  // closes it, fills `error` and sets `unusable` when the file itself is at
  // fault. A file that opens but may not be written leaves m_writable false.
  bool tryOpen(std::string& error, bool& unusable);
  void close();
  // Opens m_path for reading only (or reads its pages without SQLite) after
  // it could not be opened for writing; logs why.
  void openForReading(const std::string& why);
  // True once the database can be written, reopening it when it could not.
  bool ensureWritable();
  // Renames the file (its side files first) to `aside`.
  bool moveFiles(const std::string& aside, std::string& error);
  void moveAsideAndSalvage(const std::string& why);
  // Builds the new database from what reads from `aside` and puts it in place.
  void finishSalvage(const std::string& aside);
  // A salvage a killed start left unfinished is finished; true when it was.
  bool resumeSalvage();
  [[nodiscard]] std::string markerPath() const;
  bool writeMarker(const std::string& aside);
  void removeStaleTemps();
  void readRaw(const std::string& path);
  void load(Record& r);
  // The encoded values the record should have on disk, by key.
  static std::map<std::string, std::string, std::less<>> toSave(const Record& r);
  bool write(Record& r, bool whole);
  bool wipe(Record& r);
  bool exec(const char* sql, std::string& error);

  static constexpr int kBusyAttempts = 4;
  static constexpr int kBusyMs = 2000;  // how long a statement waits for a lock

  std::string m_path;
  sqlite3* m_db = nullptr;
  std::unique_ptr<Statements> m_st;
  bool m_writable = false;
  bool m_loggedNoDb = false;
  bool m_pending = false;      // a save failed since the last full one
  bool m_flushingAll = false;
  bool m_gaveUp = false;       // this flushAll found the database not writable
  int m_busyMs = kBusyMs;
  int m_lastCode = 0;          // SQLite's code of the last failed open
  std::string m_pendingAside;  // a salvage whose new database could not be made yet
  // Rows read page by page when SQLite could not open the file: record -> key -> blob.
  std::map<std::string, std::map<std::string, std::string>, std::less<>> m_raw;
  bool m_rawRead = false;
  std::map<std::string, std::unique_ptr<Record>, std::less<>> m_records;
};

// The record of that name in the process-wide store.
Record& records(const std::string& name);

// The record's data object as one line of JSON (keys in sorted order).
// Numbers print as JSON numbers (integral ones without a fraction); NaN and
// the infinities, which JSON cannot hold, print as the strings "NaN",
// "Infinity" and "-Infinity"; holes in lists print as null.
std::string toJson(const Record& r);
std::string toJson(const Value& v);

}  // namespace rt
