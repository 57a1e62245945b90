// Where tests put the pictures they render for a person to look at: the folder SULVAN_TESTBILDER
// names, else a folder of the user's own under the temporary folder, so other users never share
// (or pre-create) the files and repeated runs leave one folder behind, not one per run.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace testbilder {

inline const std::string& ordner() {
    static const std::string pfad = [] {
        if (const char* eigen = std::getenv("SULVAN_TESTBILDER"); eigen && *eigen) return std::string(eigen);
        const char* tmp = std::getenv("TMPDIR");
        std::string p = std::string(tmp && *tmp ? tmp : "/tmp") + "/sulvan-testbilder-" + std::to_string(getuid());
        mkdir(p.c_str(), 0700);
        return p;
    }();
    return pfad;
}

// The path for a picture named `name` ("hafen_sturm_de.png").
inline std::string pfad(const std::string& name) {
    return ordner() + "/" + name;
}

}  // namespace testbilder
