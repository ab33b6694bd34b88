// The shell's own art (DoccumentClass.art) as the app starts with it: the
// whole app is started headless on the packaged data with the input in
// place of that file. The first screen must never be blank: either the
// shell is up on a root clip that holds something, or the screen that says
// the app's files are damaged is shown.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "FuzzWorld.h"
#include "app/App.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "shell/DoccumentClass.h"

namespace {

namespace fs = std::filesystem;

// A folder of this process: the packaged data made of links, and storage.
const fs::path& dataMirror() {
  static const fs::path dir = [] {
    const fs::path d = fs::temp_directory_path() / ("cg-fuzz-shell-" + std::to_string(::getpid()));
    fuzz::linkPackagedData(d / "data");
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rt::setLogToStderr(false);
  const fs::path art = dataMirror() / "data" / shell::DoccumentClass::SHELL_ART;
  fs::remove(art);
  std::ofstream(art, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  rt::Device::get().reset();
  app::Options o;
  o.headless = true;
  o.width = 320;
  o.height = 180;
  o.data = (dataMirror() / "data").string();
  o.storage = (dataMirror() / "storage").string();
  std::string error;
  {
    app::App a(o);
    if (!a.start(error)) __builtin_trap();
    a.runtime().advance(100);
    rt::Stage& stage = a.runtime().stage();
    const bool damagedScreen = stage.getChildByName("damagedFiles") != nullptr;
    shell::DoccumentClass* doc = a.shellObject();
    const bool shellUp = doc && doc->root && doc->root->numChildren() > 0;
    if (damagedScreen == shellUp) __builtin_trap();  // blank, or both at once
  }
  rt::Device::get().reset();
  return 0;
}
