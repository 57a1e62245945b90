/*
 * Hands out functions that pass market offers and questions to the online part. They look it up at
 * each call, so they keep no pointer to it.
 */
#include "online/markt_haken.h"

#include "online/online.h"

namespace sulvan {

namespace {

engine::Async<bool> abgelehnt() {
    co_return false;
}
engine::Async<std::optional<bool>> keine_antwort() {
    co_return std::nullopt;
}

}  // namespace

MarktHaken markt_der_stadt() {
    return [](std::string ware, int64_t menge, double p, std::string kennung) -> engine::Async<bool> {
        Online* online = stadt_online();
        // The lambda is no coroutine itself, so even the refusal has to be a task.
        if (!online) return abgelehnt();
        // The nullptr leaves the "daten" field out of the request.
        return online->markt_anbieten(std::move(ware), menge, p, nullptr, std::move(kennung));
    };
}

MarktFrage markt_frage_der_stadt() {
    return [](std::string kennung) -> engine::Async<std::optional<bool>> {
        Online* online = stadt_online();
        if (!online) return keine_antwort();
        return online->markt_kennung_bekannt(std::move(kennung));
    };
}

}  // namespace sulvan
