/*
 * Turns loaded JSON into typed values, giving defaults instead of errors. Text enters through
 * lies_json_objekt; the other readers look up one key with finde and fall back when it is missing
 * or holds another type. Numbers pass on through als_real or als_ganz, which bound them to
 * WERT_GRENZE.
 */
#include "core/json_lesen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/json_depth.h"

namespace sulvan {

namespace {

// The pointer leads into obj, so it is valid only while obj lives unchanged. A value that is no
// object has no keys, which lets callers pass any JSON value.
const Json* finde(const Json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(std::string(key));
    return it == obj.end() ? nullptr : &*it;
}

}  // namespace

std::optional<Json> lies_json_objekt(std::string_view text) {
    // The depth is checked on the raw text, before a tree is built. The last argument of parse
    // turns its exceptions off, so broken text gives a discarded value.
    if (!engine::json_depth_within(text)) return std::nullopt;
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

int64_t ganz_teil(double v) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(v)) return 0;
    // 2^63 is exactly representable; anything at or beyond it saturates.
    constexpr double grenze = 9223372036854775808.0;
    if (v >= grenze) return std::numeric_limits<int64_t>::max();
    if (v <= -grenze) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

int64_t als_ganz(const Json& v, int64_t def) {
    constexpr auto GRENZE = static_cast<int64_t>(WERT_GRENZE);
    // Unsigned comes first because is_number_integer is true for it as well: 18446744073709551615
    // read as int64_t would become -1, while the unsigned minimum gives 10^15.
    if (v.is_number_unsigned()) return static_cast<int64_t>(std::min<uint64_t>(v.get<uint64_t>(), GRENZE));
    if (v.is_number_integer()) return std::clamp<int64_t>(v.get<int64_t>(), -GRENZE, GRENZE);
    if (v.is_number_float()) {
        double d = v.get<double>();
        return std::isfinite(d) ? ganz_teil(std::clamp(d, -WERT_GRENZE, WERT_GRENZE)) : def;
    }
    return def;
}

double als_real(const Json& v, double def) {
    if (!v.is_number()) return def;
    double d = v.get<double>();
    return std::isfinite(d) ? std::clamp(d, -WERT_GRENZE, WERT_GRENZE) : def;
}

double lies_real(const Json& obj, std::string_view key, double def) {
    const Json* v = finde(obj, key);
    return v ? als_real(*v, def) : def;
}

int64_t lies_ganz(const Json& obj, std::string_view key, int64_t def) {
    const Json* v = finde(obj, key);
    return v ? als_ganz(*v, def) : def;
}

double lies_zeit(const Json& obj, std::string_view key, double def, double jetzt) {
    // The inner max keeps the upper bound above 0, as clamp needs, even for a negative jetzt. The
    // default is clamped too.
    return std::clamp(lies_real(obj, key, def), 0.0, std::max(0.0, jetzt) + ZEIT_VORAUS_S);
}

std::string lies_text(const Json& obj, std::string_view key, const std::string& def) {
    const Json* v = finde(obj, key);
    return v && v->is_string() ? v->get<std::string>() : def;
}

bool lies_bool(const Json& obj, std::string_view key, bool def) {
    const Json* v = finde(obj, key);
    return v && v->is_boolean() ? v->get<bool>() : def;
}

Json lies_objekt(const Json& obj, std::string_view key) {
    const Json* v = finde(obj, key);
    return v && v->is_object() ? *v : Json::object();
}

Json lies_liste(const Json& obj, std::string_view key) {
    const Json* v = finde(obj, key);
    return v && v->is_array() ? *v : Json::array();
}

std::vector<std::string> lies_text_liste(const Json& obj, std::string_view key) {
    std::vector<std::string> out;
    const Json* v = finde(obj, key);
    if (!v || !v->is_array()) return out;
    for (const auto& e : *v)
        if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

bool hat_objekt(const Json& obj, std::string_view key) {
    const Json* v = finde(obj, key);
    return v && v->is_object();
}

bool hat_schluessel(const Json& obj, std::string_view key) {
    // A key holding null still counts as present.
    return finde(obj, key) != nullptr;
}

}  // namespace sulvan
