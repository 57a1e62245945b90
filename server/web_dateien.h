#pragma once
// Serves the browser build from a folder: only regular files inside that folder whose names do
// not start with a dot, with the content types the browser needs (application/wasm for the
// module).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sulvan::server {

struct WebDatei {
    std::string inhalt;
    std::string typ;
};

class WebDateien {
public:
    // An empty or unusable folder serves nothing.
    explicit WebDateien(const std::string& ordner);
    bool aktiv() const { return !basis_.empty(); }

    // The file for a decoded URL path ("/" gives index.html), or nothing when it does not
    // exist or would lie outside the folder.
    std::optional<WebDatei> hole(std::string_view url_pfad) const;

private:
    std::filesystem::path basis_;
};

std::string inhaltstyp(const std::filesystem::path& datei);

}  // namespace sulvan::server
