#pragma once
// The one typed reader for loaded JSON. Every load goes through these: a missing key or a
// value of the wrong type gives the default, nothing ever throws.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace sulvan {

using Json = nlohmann::json;

// Parses text without exceptions; only a JSON object counts (anything else: nullopt), and only
// one nested no deeper than engine::JSON_MAX_DEPTH (a deeper one would overflow the stack
// when it is written out again).
std::optional<Json> lies_json_objekt(std::string_view text);

// Numbers read from files stay within what a game can reach: balances, counters and records
// within ±WERT_GRENZE, where sums of a few neither overflow nor lose whole Taler; a number
// that is not finite (1e400) takes the default.
inline constexpr double WERT_GRENZE = 1e15;
// Wall-clock times (Unix seconds) lie between 0 and this long after now.
inline constexpr double ZEIT_VORAUS_S = 10.0 * 365.0 * 86400.0;

// Any JSON number as a real, held within ±WERT_GRENZE.
double lies_real(const Json& obj, std::string_view key, double def);
// Any JSON number with its fraction cut off (toward zero), held within ±WERT_GRENZE.
int64_t lies_ganz(const Json& obj, std::string_view key, int64_t def);
// A Unix time, held between 0 and ZEIT_VORAUS_S after `jetzt`.
double lies_zeit(const Json& obj, std::string_view key, double def, double jetzt);
std::string lies_text(const Json& obj, std::string_view key, const std::string& def = "");
bool lies_bool(const Json& obj, std::string_view key, bool def);
// The value when it is an object, else an empty object.
Json lies_objekt(const Json& obj, std::string_view key);
// The value when it is an array, else an empty array.
Json lies_liste(const Json& obj, std::string_view key);
// The strings of an array (other elements are dropped); empty when it is no array.
std::vector<std::string> lies_text_liste(const Json& obj, std::string_view key);

// Whether the key holds an object (record keys that are not objects keep the field).
bool hat_objekt(const Json& obj, std::string_view key);
bool hat_schluessel(const Json& obj, std::string_view key);

// A real cut toward zero into int64 without undefined behaviour (NaN gives 0).
int64_t ganz_teil(double v);
// The same for a single JSON value (def when it is no number), held within ±WERT_GRENZE.
int64_t als_ganz(const Json& v, int64_t def);
double als_real(const Json& v, double def);

}  // namespace sulvan
