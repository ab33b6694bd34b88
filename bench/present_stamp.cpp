// Preloaded into a program under test: the first SDL_RenderPresent writes
// "present NS" (CLOCK_MONOTONIC nanoseconds) to the file descriptor named by
// CG_PRESENT_STAMP_FD, so the benchmark learns when the first frame showed
// without any help from the program.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static bool stamped = false;
  if (real) real(renderer);
  if (stamped) return;
  stamped = true;
  const char* fd = std::getenv("CG_PRESENT_STAMP_FD");
  if (!fd) return;
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  char line[64];
  const int n = std::snprintf(line, sizeof line, "present %lld\n",
                              static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
  if (n > 0) (void)!write(std::atoi(fd), line, static_cast<size_t>(n));
}
