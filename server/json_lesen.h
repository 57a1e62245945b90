#pragma once
// Typed readers for JSON that came from outside: a missing key or a wrong type gives nothing
// (or the default), never an exception.
#include "engine/json_depth.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sulvan::server {

using nlohmann::json;

// Parses without exceptions; a text that is not JSON, or nests deeper than any save does,
// gives a discarded value. Every body the server reads goes through here.
inline json parse_json(std::string_view text) {
    if (!engine::json_depth_within(text)) return json(json::value_t::discarded);
    return json::parse(text, nullptr, false);
}

inline const json* feld(const json& o, std::string_view key) {
    if (!o.is_object()) return nullptr;
    auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
}

// A whole number: JSON integers, and reals without a fraction (some writers emit 3.0).
inline std::optional<int64_t> als_ganzzahl(const json& v) {
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<int64_t>(u);
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9.0e15) return std::nullopt;
        return static_cast<int64_t>(d);
    }
    return std::nullopt;
}

inline std::optional<int64_t> lies_ganzzahl(const json& o, std::string_view key) {
    const json* v = feld(o, key);
    return v ? als_ganzzahl(*v) : std::nullopt;
}

inline std::optional<std::string> lies_text(const json& o, std::string_view key) {
    const json* v = feld(o, key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

inline std::optional<bool> lies_bool(const json& o, std::string_view key) {
    const json* v = feld(o, key);
    if (!v || !v->is_boolean()) return std::nullopt;
    return v->get<bool>();
}

// Lenient number for values read from saves: any JSON number, cut to a whole number and held
// within a range that every column can store.
inline int64_t lies_wert(const json& o, std::string_view key, int64_t vorgabe = 0) {
    const json* v = feld(o, key);
    if (!v || !v->is_number()) return vorgabe;
    double d = v->get<double>();
    if (!std::isfinite(d)) return vorgabe;
    constexpr double GRENZE = 1.0e15;
    if (d > GRENZE) d = GRENZE;
    if (d < -GRENZE) d = -GRENZE;
    return static_cast<int64_t>(d);
}

// Serialises without throwing on text that is not valid UTF-8.
inline std::string als_text(const json& v) {
    return v.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace sulvan::server
