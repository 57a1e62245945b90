/*
 * Turns a requested URL path into the bytes and content type of one file below a fixed folder. The
 * constructor resolves that folder once; if this fails, the base stays empty and every lookup ends
 * at once. A lookup builds a path from the URL's parts, resolves it on disk and checks the result
 * against the base before reading. Each refusal gives the same empty answer, so the caller can't
 * tell a missing file from a forbidden one.
 */
#include "server/web_dateien.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <sstream>
#include <utility>

namespace sulvan::server {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 20> TYPEN = {{
    {".html", "text/html; charset=utf-8"},
    {".htm", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".wasm", "application/wasm"},
    {".css", "text/css; charset=utf-8"},
    {".json", "application/json"},
    {".csv", "text/csv; charset=utf-8"},
    {".txt", "text/plain; charset=utf-8"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".webp", "image/webp"},
    {".svg", "image/svg+xml"},
    {".ico", "image/x-icon"},
    {".ogg", "audio/ogg"},
    {".ttf", "font/ttf"},
    {".otf", "font/otf"},
    {".woff2", "font/woff2"},
    {".data", "application/octet-stream"},
}};

// Inside the folder, and no part below it hidden by a leading dot (.git, .env, editor
// leftovers): only the build's own files are served.
bool liegt_offen_in(const fs::path& basis, const fs::path& p) {
    // Compares whole path parts, not characters: /srv/web2 is not inside /srv/web. This works only
    // if both paths are already resolved.
    auto [b, q] = std::mismatch(basis.begin(), basis.end(), p.begin(), p.end());
    if (b != basis.end()) return false;
    for (; q != p.end(); ++q)
        if (!q->empty() && q->native().front() == '.') return false;
    return true;
}

}  // namespace

std::string inhaltstyp(const fs::path& datei) {
    std::string ext = datei.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [e, typ] : TYPEN)
        if (e == ext) return std::string(typ);
    return "application/octet-stream";
}

WebDateien::WebDateien(const std::string& ordner) {
    if (ordner.empty()) return;
    std::error_code ec;
    // Needs an existing folder; on error the base stays empty.
    fs::path p = fs::canonical(ordner, ec);
    if (!ec && fs::is_directory(p, ec)) basis_ = p;
}

std::optional<WebDatei> WebDateien::hole(std::string_view url_pfad) const {
    if (basis_.empty() || url_pfad.empty() || url_pfad.front() != '/') return std::nullopt;
    if (url_pfad.find('\0') != std::string_view::npos || url_pfad.find('\\') != std::string_view::npos)
        return std::nullopt;
    fs::path relativ;
    std::stringstream teile{std::string(url_pfad.substr(1))};
    std::string teil;
    while (std::getline(teile, teil, '/')) {
        // Empty parts and single dots are dropped, so "//a/./b" becomes a/b and "/" leaves the
        // path empty, which leads to the folder's index.html.
        if (teil.empty() || teil == ".") continue;
        if (teil.front() == '.') return std::nullopt;  // "..", and hidden files
        relativ /= teil;
    }
    std::error_code ec;
    fs::path ziel = basis_ / relativ;
    if (fs::is_directory(ziel, ec)) ziel /= "index.html";
    // Resolving links as well keeps a link inside the folder from pointing outside it.
    fs::path echt = fs::canonical(ziel, ec);
    // Checks the resolved path, so a plainly named link to a hidden file is refused too.
    if (ec || !liegt_offen_in(basis_, echt) || !fs::is_regular_file(echt, ec)) return std::nullopt;
    std::ifstream in(echt, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream inhalt;
    // An empty file sets the stream's fail state here, but the text is still a valid empty string.
    inhalt << in.rdbuf();
    return WebDatei{inhalt.str(), inhaltstyp(echt)};
}

}  // namespace sulvan::server
