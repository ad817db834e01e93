#pragma once

// What the tests of the dictionary file share: a fresh folder per test, and reading, writing and
// listing files byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lexoba::essai {

namespace fs = std::filesystem;

inline std::string Octets(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void Poser(const fs::path& p, std::string_view octets) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

inline std::vector<std::string> NomsDans(const fs::path& dossier) {
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier))
        noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

inline constexpr auto LectureSeule =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
inline constexpr auto PourTous =
    LectureSeule | fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
inline constexpr auto DossierFerme =
    LectureSeule | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

inline unsigned long IdentifiantProcessus() {
#ifdef _WIN32
    return ::GetCurrentProcessId();
#else
    return static_cast<unsigned long>(::getpid());
#endif
}

// Which file a path names (its inode, or its file index on Windows): a file replaced by a new one
// changes it, a file rewritten in place keeps it. 0 when there is no file.
inline std::uint64_t Identite(const fs::path& p) {
#ifdef _WIN32
    const HANDLE h =
        ::CreateFileW(p.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return 0;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool ok = ::GetFileInformationByHandle(h, &info) != 0;
    ::CloseHandle(h);
    return ok ? (std::uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow) : 0;
#else
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
#endif
}

class FichierDicoTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> compteur{0};
        dossier_ = fs::temp_directory_path() /
                   ("lexoba_fichier_dico_" + std::to_string(IdentifiantProcessus()) + "_" +
                    std::to_string(compteur++));
        Supprimer();
        fs::create_directories(dossier_);
        chemin_ = dossier_ / "DICO.TXT";
    }
    void TearDown() override { Supprimer(); }

    // Removes the folder of the test, whatever the rights left on it and on its files.
    void Supprimer() {
        std::error_code ec;
        fs::permissions(dossier_, fs::perms::owner_all, fs::perm_options::add, ec);
        // Windows removes no read-only file.
        for (const auto& e : fs::recursive_directory_iterator(dossier_, ec))
            fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add, ec);
        fs::remove_all(dossier_, ec);
    }

    fs::path dossier_;
    fs::path chemin_;
};

}  // namespace lexoba::essai
