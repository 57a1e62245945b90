/*
 * Lets callers run SQL without knowing the store: an Anweisung borrows a statement from its
 * Zugang, forwards binds and steps to it, and hands it back when destroyed, so the Zugang must
 * outlive it. The location's prefix picks the store.
 */
#include "server/speicher.h"

#include "server/pg_speicher.h"
#include "server/sqlite_speicher.h"

namespace sulvan::server {

Anweisung::Anweisung(Zugang& z, std::string_view sql) : z_(z), sql_(sql), b_(z.leihe(sql)) {
    b_->neu_binden();
}

Anweisung::~Anweisung() {
    z_.gib_zurueck(sql_, std::move(b_));
}

Anweisung& Anweisung::bind(int index, int64_t wert) {
    b_->bind_ganz(index, wert);
    return *this;
}

Anweisung& Anweisung::bind(int index, double wert) {
    b_->bind_real(index, wert);
    return *this;
}

Anweisung& Anweisung::bind(int index, std::string_view wert) {
    b_->bind_text(index, wert);
    return *this;
}

Anweisung& Anweisung::bind_null(int index) {
    b_->bind_null(index);
    return *this;
}

bool Anweisung::ausfuehren() {
    // zeile() is false both at the end and on failure, so the error flag decides; any rows are
    // skipped.
    while (b_->zeile()) {
    }
    return !b_->fehler();
}

bool ist_postgres(std::string_view ort) {
    return ort.starts_with("postgresql://") || ort.starts_with("postgres://");
}

std::unique_ptr<Speicher> oeffne_speicher(const std::string& ort, size_t verbindungen, std::string& fehler) {
    if (ist_postgres(ort)) return oeffne_postgres(ort, verbindungen, fehler);
    return oeffne_sqlite(ort, verbindungen, fehler);
}

}  // namespace sulvan::server
