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
        monte_ = ::mount("tmpfs", point_.c_str(), "tmpfs", 0, options) == 0;
    }
    ~Tmpfs() {
        if (monte_) ::umount(point_.c_str());
    }
    Tmpfs(const Tmpfs&) = delete;
    Tmpfs& operator=(const Tmpfs&) = delete;
    bool monte() const { return monte_; }
    // Mounts it again read-only, with the same options.
    bool ProtegerEnEcriture(const char* options) const {
        return ::mount("tmpfs", point_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, options) == 0;
    }

private:
    std::filesystem::path point_;
    bool monte_ = false;
};

}  // namespace lexoba::essai
