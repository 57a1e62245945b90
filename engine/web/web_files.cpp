/*
 * Keeps the user's data files as entries in the page's storage and reads the resource pack from
 * the page's memory. LocalStorageFolder checks the name, adds the prefix and goes on to the
 * storage functions, while WebPage uses storage_get and storage_set with bare keys. Text comes
 * back as a heap block that is copied into a string and freed.
 */
#include "engine/web/web_files.h"

#include <emscripten.h>

#include "engine/web/js_string.h"

// clang-format off
EM_JS(char*, js_storage_get, (const char* key), { return SulvanWeb.storage.get(UTF8ToString(key)); });
EM_JS(int, js_storage_set, (const char* key, const char* value), {
    return SulvanWeb.storage.set(UTF8ToString(key), UTF8ToString(value));
});
EM_JS(int, js_storage_has, (const char* key), { return SulvanWeb.storage.has(UTF8ToString(key)); });
EM_JS(int, js_storage_remove, (const char* key), { return SulvanWeb.storage.remove(UTF8ToString(key)); });
// Text files of the pack are held by the page as bytes; the size goes back through *size.
EM_JS(char*, js_pack_read, (const char* path, int* size), {
    var b = SulvanWeb.S.files.get(UTF8ToString(path));
    if (!b) return 0;
    HEAP32[size >> 2] = b.length;
    return SulvanWeb.bytesToHeap(b);
});
// A path that is merely listed counts as present too, though js_pack_read finds bytes only in
// files; so exists can be true where read returns nullopt.
EM_JS(int, js_pack_has, (const char* path), {
    var p = UTF8ToString(path);
    return SulvanWeb.S.listed.has(p) || SulvanWeb.S.files.has(p) ? 1 : 0;
});
// clang-format on

namespace engine::web {
namespace {

// Names are plain file names; anything that looks like a path is refused, as on the desktop.
bool plain_name(const std::string& name) {
    // The zero byte is refused because the key travels as a C string: "a\0b" would end up at the
    // entry of "a".
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// "save.txt" becomes "sulvan-city-datei:save.txt", which keeps data files apart from other entries
// in the same storage.
std::string key_of(const std::string& name) {
    return std::string(DATA_PREFIX) + name;
}

}  // namespace

std::optional<std::string> storage_get(const std::string& key) {
    return take_js_string(js_storage_get(key.c_str()));
}

bool storage_set(const std::string& key, const std::string& value) {
    return js_storage_set(key.c_str(), value.c_str()) != 0;
}

std::optional<std::string> LocalStorageFolder::read(const std::string& name) const {
    if (!plain_name(name)) return std::nullopt;
    return storage_get(key_of(name));
}

bool LocalStorageFolder::write(const std::string& name, const std::string& content) {
    if (!plain_name(name)) return false;
    return storage_set(key_of(name), content);
}

bool LocalStorageFolder::exists(const std::string& name) const {
    return plain_name(name) && js_storage_has(key_of(name).c_str()) != 0;
}

bool LocalStorageFolder::remove(const std::string& name) {
    if (!plain_name(name)) return false;
    return js_storage_remove(key_of(name).c_str()) != 0;
}

std::optional<std::string> WebResourcePack::read(const std::string& path) const {
    int size = 0;
    char* p = js_pack_read(path.c_str(), &size);
    if (!p) return std::nullopt;
    // Built from the size, not with take_js_string, which would stop at the first zero byte in the
    // file.
    std::string s(p, size_t(size));
    std::free(p);
    return s;
}

bool WebResourcePack::exists(const std::string& path) const {
    return js_pack_has(path.c_str()) != 0;
}

}  // namespace engine::web
