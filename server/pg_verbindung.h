#pragma once
// One connection to PostgreSQL as a unit of work sees it: statements prepared once per
// connection (by their text), values sent as text with their types, and what went wrong sorted
// into what may run again (a serialisation failure, a deadlock, a lost connection) and what
// may not.
#include "server/speicher.h"

#include <libpq-fe.h>

#include <optional>
#include <string>
#include <unordered_map>

namespace sulvan::server {

class PgVerbindung : public Zugang {
public:
    PgVerbindung() = default;
    ~PgVerbindung() override;
    PgVerbindung(const PgVerbindung&) = delete;
    PgVerbindung& operator=(const PgVerbindung&) = delete;

    bool verbinde(const std::string& url, std::string& fehler);
    bool bereit() const;

    // Before each run of a unit of work: forgets what went wrong in the last one.
    void neuer_lauf();
    // Runs a fixed statement of the server's own (never outside input); false on failure.
    bool fuehre_aus(const char* sql);
    enum class Ende { bestaetigt, verweigert, ungewiss, fehler };
    Ende bestaetige();

    // Something failed in this run that makes the whole transaction worth running again.
    bool wiederholbar() const { return art_ == Art::wiederholbar || art_ == Art::verloren_vorher; }
    bool gescheitert() const { return art_ != Art::keins; }
    std::optional<std::string> fehler_text() const;

    std::unique_ptr<Befehl> leihe(std::string_view sql) override;
    void gib_zurueck(std::string_view sql, std::unique_ptr<Befehl> befehl) override;

    // --- for the statements
    PGconn* roh() { return conn_; }
    std::string neuer_name() { return "s" + std::to_string(++namen_); }
    // Sorts a failed result (or a null one: no answer at all) and remembers its text.
    void vermerke_fehler(const PGresult* r);
    // Statements prepared on a connection that was lost are gone with it.
    uint64_t generation() const { return generation_; }

private:
    enum class Art { keins, wiederholbar, verloren_vorher, anderes };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    PGconn* conn_ = nullptr;
    Art art_ = Art::keins;
    std::string text_;
    uint64_t namen_ = 0;
    uint64_t generation_ = 0;
    std::unordered_map<std::string, std::unique_ptr<Befehl>, Hash, std::equal_to<>> befehle_;
};

}  // namespace sulvan::server
