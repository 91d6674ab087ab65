// SPDX-License-Identifier: MIT
#include "web/web_settings.h"

#include <utility>

namespace tumbix::web {

// Keeps the settings file's bytes in one static storage, built on the first call.
MemoryIniStorage& PageStorage() {
    static MemoryIniStorage storage;
    return storage;
}

void PutSettings(std::string bytes) { PageStorage().files[SettingsFile] = std::move(bytes); }

const std::string* SettingsBytes() {
    const auto& files = PageStorage().files;
    // Unlike [], find adds no empty entry, so an absent file stays null.
    auto found = files.find(SettingsFile);
    return found == files.end() ? nullptr : &found->second;
}

}  // namespace tumbix::web
