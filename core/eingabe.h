#pragma once
// Text entry on phones and tablets: there a field of the game hands its typing to a prompt
// that the page lays over itself (an ordinary input box with the phone's own keyboard), and
// takes the answer as if it had been typed. Elsewhere fields are typed into directly.
//
// The hand-over sits in one place for every field: on a phone the city installs it as the
// text fields' focus hand-over (ui::LineEdit::set_handover), so a tap on any text field or on
// the text part of any number field opens the prompt; mobile_eingabe only names the title.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/texte.h"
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

// Title key of fields that name none.
inline constexpr std::string_view EINGABE_ALLGEMEIN = schluessel("EINGABE_TEXT");

class MobileEingabe {
public:
    explicit MobileEingabe(StadtDaten& stadt);
    ~MobileEingabe();
    MobileEingabe(const MobileEingabe&) = delete;
    MobileEingabe& operator=(const MobileEingabe&) = delete;

    bool mobil() const;
    void haenge_an(ui::LineEdit& feld, std::string titel_schluessel);
    void haenge_an(ui::SpinBox& feld, std::string titel_schluessel);
    // Opens the prompt and waits, frame by frame, for its answer. A newer prompt replaces one
    // still open, and only the newer one gets the answer.
    engine::Async<std::optional<std::string>> html_eingabe(std::string titel, std::string wert);

private:
    // The hand-over: true when the prompt opened and the field gives the focus up.
    bool _oeffne(ui::LineEdit& feld);
    engine::Async<void> _frage(ui::LineEdit* feld, std::weak_ptr<void> feld_lebt, std::string titel, std::string wert);
    bool _seite_hat_prompt() const;

    StadtDaten& stadt_;
    bool eingerichtet_ = false;
    engine::TaskGroup aufgaben_;
    engine::TaskId offen_ = 0;
};

}  // namespace sulvan
