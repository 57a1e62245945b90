/*
 * Reads and writes whole files in a data folder and a resource folder, and finds where those two
 * lie. Names are checked before a path is built from them, and a refused name gives the same
 * answer as a missing file. write() fills a temporary file, syncs it, renames it over the target
 * and then syncs the folder; remove_stale_temporaries() clears what an interrupted write() left
 * behind.
 */
#include "engine/sdl/disk_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

bool safe_file_name(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

bool safe_relative_path(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    // The <= lets the loop see the empty part after a trailing slash: for "a/" start becomes 2,
    // the size, and the empty part there is refused, as is the middle of "a//b".
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> read_whole_file(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string out;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    // fread returns 0 at the end and on an error alike; without this test a half-read file would
    // pass as whole.
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) return std::nullopt;
    return out;
}

namespace {

bool write_all(int fd, const std::string& content) {
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped; EINTR
        // only means a signal came first.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::optional<std::string> DiskDataFolder::read(const std::string& name) const {
    if (!safe_file_name(name)) return std::nullopt;
    return read_whole_file(dir_ + "/" + name);
}

bool DiskDataFolder::write(const std::string& name, const std::string& content) {
    if (!safe_file_name(name)) return false;
    std::error_code ec;
    fs::create_directories(dir_, ec);
    const std::string target = dir_ + "/" + name;
    if (fs::is_directory(target, ec)) return false;  // never replace a folder by a file
    // The temporary file lies in the same folder because rename cannot move a file across file
    // systems; mkstemp puts the real characters in place of the X's in tmp.
    std::string tmp = dir_ + "/." + name + ".tmp-XXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    ::fchmod(fd, 0644);
    // The new content is complete on disk before it takes the old file's name, so a crash or a
    // full disk leaves either the old or the new file, never half of one.
    bool ok = write_all(fd, content) && ::fsync(fd) == 0;
    // close stands first in the && so the descriptor is closed even after a failed write.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);  // makes the rename itself durable
        ::close(dfd);
    }
    return true;
}

// Cannot tell a leftover from the file of a running write(), so call it only when none is under
// way. A missing folder gives 0.
int DiskDataFolder::remove_stale_temporaries() {
    // The names write() gives them: ".NAME.tmp-" and six characters of mkstemp.
    auto is_temporary = [](const std::string& f) {
        // For ".a.json.tmp-Ab12Cd" mark is 7 and the size 18, so the tail is 11: five for ".tmp-"
        // and six from mkstemp. mark > 1 asks for a name of at least one character.
        size_t mark = f.rfind(".tmp-");
        return f.size() > 1 && f[0] == '.' && mark != std::string::npos && mark > 1 && f.size() - mark == 11;
    };
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir_, ec)) {
        const std::string f = entry.path().filename().string();
        if (is_temporary(f) && entry.is_regular_file(ec) && ::unlink(entry.path().c_str()) == 0) ++removed;
    }
    return removed;
}

bool DiskDataFolder::exists(const std::string& name) const {
    std::error_code ec;
    return safe_file_name(name) && fs::is_regular_file(dir_ + "/" + name, ec);
}

bool DiskDataFolder::remove(const std::string& name) {
    if (!exists(name)) return false;
    return ::unlink((dir_ + "/" + name).c_str()) == 0;
}

std::optional<std::string> DiskResourcePack::read(const std::string& path) const {
    if (!safe_relative_path(path)) return std::nullopt;
    return read_whole_file(root_ + "/" + path);
}

bool DiskResourcePack::exists(const std::string& path) const {
    std::error_code ec;
    return safe_relative_path(path) && fs::is_regular_file(root_ + "/" + path, ec);
}

namespace {
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}
}  // namespace

std::string default_data_dir() {
    // An unset variable and an empty one count the same; this override is used as it stands, with
    // no folder name added.
    std::string own = env("SULVAN_DATEN");
    if (!own.empty()) return own;
    std::string xdg = env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg[0] == '/') return xdg + "/sulvan-city";  // relative values are to be ignored
    const std::string home = env("HOME");
    return (home.empty() ? std::string(".") : home) + "/.local/share/sulvan-city";
}

std::string find_assets_dir() {
    std::string own = env("SULVAN_ASSETS");
    if (!own.empty()) return own;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path dir = exe.parent_path();
        // For a program at /opt/x/bin/game this tries /opt/x/bin/assets, then /opt/x/assets.
        for (const fs::path& candidate : {dir / "assets", dir.parent_path() / "assets"})
            if (fs::is_directory(candidate, ec)) return candidate.string();
    }
#ifdef SULVAN_ASSETS_DIR
    return SULVAN_ASSETS_DIR;
#else
    return "assets";
#endif
}

}  // namespace engine
