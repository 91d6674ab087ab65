// SPDX-License-Identifier: MIT
// Loading the sound module by path; the module is never unloaded, since its libraries keep
// threads of their own until the process ends.
#include "ui/sound_module.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdio>

#ifndef TUMBIX_SOUND_MODULE_FROM_BIN
#error "the build gives the module's folder relative to the program's"
#endif

namespace tumbix::ui {

std::vector<std::string> SoundModulePaths(const std::string& programDir) {
    return {programDir + SoundModuleFile,
            programDir + TUMBIX_SOUND_MODULE_FROM_BIN + "/" + SoundModuleFile};
}

std::unique_ptr<SoundOutput> LoadSoundOutput(const std::string& programDir) {
    for (const std::string& path : SoundModulePaths(programDir)) {
        // Only a regular file: opening a pipe in its place would hang the game.
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            std::fprintf(stderr, "tumbix: no sound: %s\n", ::dlerror());
            continue;
        }
        auto create = reinterpret_cast<CreateSoundOutputFunction>(::dlsym(module, SoundModuleEntry));
        if (!create) {
            std::fprintf(stderr, "tumbix: no sound: %s has no %s\n", path.c_str(), SoundModuleEntry);
            continue;
        }
        if (SoundOutput* output = create()) return std::unique_ptr<SoundOutput>(output);
    }
    return nullptr;
}

}  // namespace tumbix::ui
