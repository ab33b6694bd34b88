#pragma once
// A file layer for SQLite that passes everything to the system's own and
// can fail on purpose: a full disk (writes, growth and new shared memory
// fail), a read-only folder (nothing can be created or written, the
// database opens read-only), a read-only file, or a process end at the Nth
// write (writes, syncs, truncations and removals counted together with the
// record store's own file changes). Registered as the default, so a
// RecordStore uses it without knowing.
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>

#include "platform/Records.h"

namespace cgtest {

class FaultVfs {
 public:
  enum class Mode { Normal, Full, ReadOnlyFolder, ReadOnlyFile };

  // Installs the layer (once per process) and sets what it does.
  static void set(Mode mode) {
    install();
    state().mode = mode;
  }
  // The process ends with _exit(kKilledStatus) at the nth counted write
  // from now (n >= 1); 0 turns it off.
  static constexpr int kKilledStatus = 77;
  static void killAtWrite(long n) {
    install();
    state().countdown = n;
    rt::RecordStore::setFileChangeHook(n > 0 ? &counted : nullptr);
  }

 private:
  struct State {
    sqlite3_vfs vfs{};
    sqlite3_vfs* real = nullptr;
    Mode mode = Mode::Normal;
    long countdown = 0;
  };
  static State& state() {
    static State s;
    return s;
  }
  struct File {
    sqlite3_file base;
    sqlite3_file* real;
    bool mainDb;
  };
  static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
  static Mode mode() { return state().mode; }
  static void counted() {
    State& s = state();
    if (s.countdown > 0 && --s.countdown == 0) ::_exit(kKilledStatus);
  }
  static bool writeRefused(int& rc) {
    counted();
    switch (mode()) {
      case Mode::Full: rc = SQLITE_FULL; return true;
      case Mode::ReadOnlyFolder:
      case Mode::ReadOnlyFile: rc = SQLITE_READONLY; return true;
      case Mode::Normal: return false;
    }
    return false;
  }

  static int xClose(sqlite3_file* f) {
    const int rc = real(f)->pMethods->xClose(real(f));
    f->pMethods = nullptr;
    return rc;
  }
  static int xRead(sqlite3_file* f, void* p, int n, sqlite3_int64 off) {
    return real(f)->pMethods->xRead(real(f), p, n, off);
  }
  static int xWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 off) {
    int rc = SQLITE_OK;
    if (writeRefused(rc)) return rc == SQLITE_FULL ? SQLITE_FULL : SQLITE_IOERR_WRITE;
    return real(f)->pMethods->xWrite(real(f), p, n, off);
  }
  static int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    int rc = SQLITE_OK;
    if (writeRefused(rc)) return SQLITE_IOERR_TRUNCATE;
    return real(f)->pMethods->xTruncate(real(f), size);
  }
  static int xSync(sqlite3_file* f, int flags) {
    counted();
    return real(f)->pMethods->xSync(real(f), flags);
  }
  static int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
  static int xLock(sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); }
  static int xUnlock(sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); }
  static int xCheckReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
  }
  static int xFileControl(sqlite3_file* f, int op, void* arg) {
    return real(f)->pMethods->xFileControl(real(f), op, arg);
  }
  static int xSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
  static int xDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
  static int xShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    // A full disk cannot give the shared-memory file its size, and a
    // read-only folder cannot hold one at all.
    if (mode() == Mode::Full || mode() == Mode::ReadOnlyFolder) {
      *out = nullptr;
      return mode() == Mode::Full ? SQLITE_IOERR_SHMSIZE : SQLITE_READONLY_CANTINIT;
    }
    return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
  }
  static int xShmLock(sqlite3_file* f, int off, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), off, n, flags);
  }
  static void xShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
  static int xShmUnmap(sqlite3_file* f, int del) { return real(f)->pMethods->xShmUnmap(real(f), del); }
  static int xFetch(sqlite3_file* f, sqlite3_int64 off, int n, void** pp) {
    return real(f)->pMethods->xFetch(real(f), off, n, pp);
  }
  static int xUnfetch(sqlite3_file* f, sqlite3_int64 off, void* p) {
    return real(f)->pMethods->xUnfetch(real(f), off, p);
  }

  static const sqlite3_io_methods* methods() {
    static const sqlite3_io_methods m = {3,           xClose,        xRead,        xWrite,
                                         xTruncate,   xSync,         xFileSize,    xLock,
                                         xUnlock,     xCheckReservedLock, xFileControl, xSectorSize,
                                         xDeviceCharacteristics, xShmMap, xShmLock, xShmBarrier,
                                         xShmUnmap,   xFetch,        xUnfetch};
    return &m;
  }

  static int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    State& s = state();
    auto* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->mainDb = flags & SQLITE_OPEN_MAIN_DB;
    f->pMethods = nullptr;
    if ((s.mode == Mode::ReadOnlyFolder || s.mode == Mode::ReadOnlyFile) && (flags & SQLITE_OPEN_READWRITE)) {
      int exists = 0;
      if (name) s.real->xAccess(s.real, name, SQLITE_ACCESS_EXISTS, &exists);
      if (!exists) return SQLITE_CANTOPEN;
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int rc = s.real->xOpen(s.real, name, file->real, flags, outFlags);
    if (rc == SQLITE_OK && file->real->pMethods) f->pMethods = methods();
    return rc;
  }
  static int xDelete(sqlite3_vfs*, const char* name, int sync) {
    State& s = state();
    counted();
    if (s.mode == Mode::ReadOnlyFolder) return SQLITE_IOERR_DELETE;
    return s.real->xDelete(s.real, name, sync);
  }

  static void install() {
    State& s = state();
    if (s.real) return;
    s.real = sqlite3_vfs_find(nullptr);
    s.vfs = *s.real;
    s.vfs.zName = "fault";
    s.vfs.szOsFile = static_cast<int>(sizeof(File)) + s.real->szOsFile;
    s.vfs.xOpen = xOpen;
    s.vfs.xDelete = xDelete;
    sqlite3_vfs_register(&s.vfs, 1);
  }
};

}  // namespace cgtest
