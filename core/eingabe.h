#pragma once
// Text entry on phones and tablets: there a field of the game hands its typing to a prompt
// that the page lays over itself (an ordinary input box with the phone's own keyboard), and
// takes the answer as if it had been typed. Elsewhere fields are typed into directly.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/page.h"
#include "engine/task.h"

namespace ui {
class LineEdit;
class SpinBox;
}  // namespace ui

namespace sulvan {

class StadtDaten;

// A browser on Android or iOS, or a browser on a device with a touch screen.
bool ist_mobil(const engine::PlatformFlags& f);

// The page's answer (the JSON text of sulvanAntwort): the text when confirmed, nothing when
// cancelled or unreadable.
std::optional<std::string> lies_prompt_antwort(std::string_view json_text);

class MobileEingabe {
public:
    explicit MobileEingabe(StadtDaten& stadt);
    ~MobileEingabe();

    bool mobil() const;
    void haenge_an(ui::LineEdit& feld, std::string titel_schluessel);
    void haenge_an(ui::SpinBox& feld, std::string titel_schluessel);
    // Opens the prompt and waits, frame by frame, for its answer. A newer prompt replaces one
    // still open, and only the newer one gets the answer.
    engine::Async<std::optional<std::string>> html_eingabe(std::string titel, std::string wert);

private:
    struct Ziel;
    void _oeffne(std::shared_ptr<Ziel> ziel);
    engine::Async<void> _frage(std::weak_ptr<Ziel> ziel, std::string titel, std::string wert);
    bool _seite_hat_prompt() const;

    StadtDaten& stadt_;
    engine::TaskGroup aufgaben_;
    engine::TaskId offen_ = 0;
};

}  // namespace sulvan
