#pragma once
// A signal with any number of listeners. Listeners are kept by id so a screen that is rebuilt
// can take its listener away again; raising works on a copy, so a listener may disconnect.
#include <functional>
#include <utility>
#include <vector>

namespace sulvan {

class Ereignis {
public:
    using Hoerer = std::function<void()>;

    int verbinde(Hoerer h) {
        hoerer_.emplace_back(++letzte_id_, std::move(h));
        return letzte_id_;
    }
    void trenne(int id) {
        std::erase_if(hoerer_, [id](const auto& e) { return e.first == id; });
    }
    void ausloesen() const {
        auto kopie = hoerer_;
        for (const auto& [id, h] : kopie)
            if (h) h();
    }
    size_t anzahl() const { return hoerer_.size(); }

private:
    std::vector<std::pair<int, Hoerer>> hoerer_;
    int letzte_id_ = 0;
};

}  // namespace sulvan
