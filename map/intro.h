#pragma once
// The two windows of the city map: the intro that greets a new player, and the game-code
// dialog that shows the current code, takes the code of a game from another device and leads
// to the earlier saves of this one (map/verlauf_fenster.h).
// Both are built hidden; the map sets their captions every frame while they are open.
#include <functional>
#include <memory>
#include <string>

#include "engine/task.h"
#include "overlays/fenster_stil.h"
#include "ui/ui.h"

namespace sulvan {

class IntroFenster : public Fenster {
public:
    IntroFenster();
    void beschrifte();

    ui::Label& titel() { return *titel_; }
    ui::Label& text() { return *text_; }
    ui::Button& schliessen() { return *schliessen_; }
    ui::Button& sprache() { return *sprache_; }

    std::function<void()> on_schliessen;
    std::function<void()> on_sprache;

private:
    ui::Label* titel_;
    ui::Label* text_;
    ui::Button* schliessen_;
    ui::Button* sprache_;
};

class CodeDialog : public Fenster {
public:
    // eingeben: switches to the code, answering "" or the text key of what went wrong.
    using Eingeben = std::function<engine::Async<std::string>(std::string)>;

    // verlauf opens the window of earlier saves.
    CodeDialog(Eingeben eingeben, std::function<void()> uebernommen, std::function<void()> verlauf = {});

    // Clears the error line and the field, then shows the dialog.
    void zeige();
    // Text filled with the current code ("" shows "-"). `ohne_verlauf` is the text key of why
    // the earlier saves cannot be reached now ("" when they can).
    void beschrifte(const std::string& code, const std::string& ohne_verlauf = "");
    // OK or Enter: normalises the field and asks for the code; nothing while a request runs.
    void uebernehmen();
    bool fragt() const { return fragt_; }

    ui::Label& titel() { return *titel_; }
    ui::Label& text() { return *text_; }
    ui::LineEdit& feld() { return *feld_; }
    ui::Label& fehler() { return *fehler_; }
    ui::Button& ok() { return *ok_; }
    ui::Button& zu() { return *zu_; }
    ui::Button& verlauf() { return *verlauf_; }
    ui::Label& verlauf_grund() { return *verlauf_grund_; }

private:
    engine::Async<void> _frage(std::string code);

    Eingeben eingeben_;
    std::function<void()> uebernommen_;
    ui::Label* titel_;
    ui::Label* text_;
    ui::LineEdit* feld_;
    ui::Label* fehler_;
    ui::Button* ok_;
    ui::Button* zu_;
    ui::Button* verlauf_;
    ui::Label* verlauf_grund_;
    bool fragt_ = false;
    engine::TaskGroup aufgaben_;  // the code's question, cancelled with the dialog
};

}  // namespace sulvan
