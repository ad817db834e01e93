#pragma once

// A real small disk for the tests of full and read-only disks (POSIX; mounting needs the right
// to, as in the test container).

#include <sys/mount.h>

#include <filesystem>

namespace lexoba::essai {

// A tmpfs mounted on a new folder for the length of a test, unmounted at the end; monte() is
// false where this machine does not let the test mount one.
class Tmpfs {
public:
    Tmpfs(const std::filesystem::path& point, const char* options) : point_(point) {
        std::filesystem::create_directory(point_);
#ifdef __EMSCRIPTEN__
        // Under node (the browser build's tests) the files are the host's, without mounting.
        (void)options;
#else
        monte_ = ::mount("tmpfs", point_.c_str(), "tmpfs", 0, options) == 0;
#endif
    }
    ~Tmpfs() {
#ifndef __EMSCRIPTEN__
        if (monte_) ::umount(point_.c_str());
#endif
    }
    Tmpfs(const Tmpfs&) = delete;
    Tmpfs& operator=(const Tmpfs&) = delete;
    bool monte() const { return monte_; }
    // Mounts it again read-only, with the same options.
    bool ProtegerEnEcriture(const char* options) const {
#ifdef __EMSCRIPTEN__
        (void)options;
        return false;
#else
        return ::mount("tmpfs", point_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, options) == 0;
#endif
    }

private:
    std::filesystem::path point_;
    bool monte_ = false;
};

}  // namespace lexoba::essai
