/*
 * Turns the callback interface into a blocking call: the lambda writes to locals by reference, so
 * the loop returns only after it has run.
 */
#include "engine/http.h"

#include <chrono>
#include <thread>

namespace engine {

HttpResponse send_and_wait(Http& http, HttpRequest request) {
    HttpResponse result;
    bool done = false;
    http.send(std::move(request), [&](HttpResponse r) {
        result = std::move(r);
        done = true;
    });
    while (!done) {
        http.poll();
        if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return result;
}

}  // namespace engine
