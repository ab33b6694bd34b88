#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace rt {
namespace {
std::mutex g_mutex;
std::FILE* g_file = nullptr;
bool g_stderr = true;
void (*g_hook)(std::string_view, void*) = nullptr;
void* g_hookCtx = nullptr;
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
  }
  if (g_hook) g_hook(line, g_hookCtx);
}

std::string shortened(std::string_view value, std::size_t max) {
  if (value.size() <= max) return std::string(value);
  return std::string(value.substr(0, max)) + "... (" + std::to_string(value.size()) + " bytes)";
}

void setLogFile(const std::string& path) {
  std::lock_guard lock(g_mutex);
  if (g_file) std::fclose(g_file);
  g_file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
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
