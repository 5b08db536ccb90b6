#include "app/windowed_run.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace app {

namespace {

constexpr const char* kModuleFile = "libbrindlecove-desktop.so";
constexpr const char* kEntry = "brindlecove_run_windowed";

// The module sits beside the game's executable.
std::filesystem::path ModulePath() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path(kModuleFile) : self.parent_path() / kModuleFile;
}

}  // namespace

bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

int RunWindowed(GameHost& host, const WindowedRun& run) {
    // The front end, SDL and its codecs come in only now: a headless run never maps them.
    const std::filesystem::path module = ModulePath();
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        std::cerr << "brindlecove: cannot load the desktop front end " << module.string() << ": "
                  << (why != nullptr ? why : "unknown error") << "\n";
        return 1;
    }
    using Entry = int (*)(GameHost&, const WindowedRun&);
    auto entry = reinterpret_cast<Entry>(dlsym(handle, kEntry));
    if (entry == nullptr) {
        std::cerr << "brindlecove: " << module.string() << " has no " << kEntry << "\n";
        dlclose(handle);
        return 1;
    }
    const int status = entry(host, run);
    // Left loaded: SDL's threads and handlers may outlive the call until the process ends.
    return status;
}

}  // namespace app
