/*
 * Sends log lines to stderr, to an open log file and to a hook, in that order. One mutex guards
 * the shared state and is held for the whole of each line, so lines from several threads never
 * mix; it is not recursive, so a hook must not call back into this log. The byte count starts from
 * the opened file's size and grows with what is written, and it decides when the file is rotated.
 */
#include "platform/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>

namespace rt {
namespace {
std::mutex g_mutex;
std::FILE* g_file = nullptr;
std::string g_path, g_oldPath;
std::size_t g_maxBytes = 0, g_size = 0;
bool g_stderr = true;
void (*g_hook)(std::string_view, void*) = nullptr;
void* g_hookCtx = nullptr;

// Opens the file for appending without following a link: a link in its
// place is removed (never what it points to) and a plain file made.
std::FILE* openAppend(const std::string& path, std::size_t& size) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) ::unlink(path.c_str());
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  size = ::fstat(fd, &st) == 0 ? static_cast<std::size_t>(st.st_size) : 0;
  std::FILE* f = ::fdopen(fd, "a");
  if (!f) ::close(fd);
  return f;
}

// "debug.log" -> "debug.old.log".
std::string oldNameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  const auto dot = path.rfind('.');
  // A dot before the last slash belongs to a folder, so "a.b/log" becomes "a.b/log.old" and the
  // folder name is left alone.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ".old";
  return path.substr(0, dot) + ".old" + path.substr(dot);
}

// Past the bound the file becomes the old one (replacing it) and a new one starts.
void rotateIfFull() {
  // A bound of 0 means no rotation. The check follows the write, so a line is never split: with a
  // bound of 100 and 95 bytes held, a 9-character line brings the size to 105 and then the file
  // rotates.
  if (!g_file || !g_maxBytes || g_size < g_maxBytes) return;
  std::fclose(g_file);
  ::rename(g_path.c_str(), g_oldPath.c_str());
  g_file = openAppend(g_path, g_size);
}
}  // namespace

void log(std::string_view line) {
  std::lock_guard lock(g_mutex);
  if (g_stderr) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (g_file) {
    std::fwrite(line.data(), 1, line.size(), g_file);
    std::fputc('\n', g_file);
    std::fflush(g_file);
    g_size += line.size() + 1;
    rotateIfFull();
  }
  if (g_hook) g_hook(line, g_hookCtx);
}

std::string shortened(std::string_view value, std::size_t max) {
  if (value.size() <= max) return std::string(value);
  return std::string(value.substr(0, max)) + "... (" + std::to_string(value.size()) + " bytes)";
}

bool setLogFile(const std::string& path, std::size_t maxBytes) {
  std::lock_guard lock(g_mutex);
  if (g_file) std::fclose(g_file);
  g_file = nullptr;
  g_path = path;
  g_oldPath = oldNameOf(path);
  g_maxBytes = maxBytes;
  if (path.empty()) return true;
  g_file = openAppend(path, g_size);
  // A file an earlier run left at or over the bound is rotated now, before the first new line.
  rotateIfFull();
  return g_file != nullptr;
}

void setLogToStderr(bool on) {
  std::lock_guard lock(g_mutex);
  g_stderr = on;
}

void setLogHook(void (*hook)(std::string_view, void*), void* ctx) {
  std::lock_guard lock(g_mutex);
  g_hook = hook;
  g_hookCtx = ctx;
}

}  // namespace rt
