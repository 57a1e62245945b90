#pragma once
// Reads a save upload in one pass without building the whole save: the request's own fields
// whole, of the save only the parts the server looks at (STAND_TEILE: the leaderboard's values,
// the name, the balance), and where the save's text lies in the body, so it is stored as it came
// instead of being written out again. A 100 KB save is mostly lantern streets the server never
// reads; building, writing out and freeing them was most of what an upload cost.
#include "server/json_lesen.h"

#include <string_view>

namespace sulvan::server {

struct Hochladung {
    // The body's fields, with "stand" cut down to the parts in STAND_TEILE; discarded when the
    // body is not JSON or nests too deep.
    json felder;
    // The text of "stand" in the body, when it is an object: valid JSON as it stands.
    std::string_view stand_text;
};

Hochladung lies_hochladung(std::string_view body);

// A save's text by itself (a stored one), read the same way: only the parts in STAND_TEILE.
// Discarded when it is not JSON.
json lies_stand_teile(std::string_view stand);

}  // namespace sulvan::server
