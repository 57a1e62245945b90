/*
 * Speaks just enough HTTP/1.1 over a blocking socket to send one request and read its answer. A
 * call to anfrage() connects if no socket is open, writes the whole request and then takes exactly
 * one answer out of puffer_. Socket and buffer belong together: the buffer holds bytes received on
 * the current connection and is emptied whenever that connection is closed. Failures come back as
 * status 0 rather than as exceptions.
 */
#include "bench/server_last/http_verbindung.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <strings.h>
#include <cerrno>
#include <cstdlib>

namespace sulvan::bench {

HttpVerbindung::HttpVerbindung(int port, int nummer)
    : port_(port), quelle_("127.0.0." + std::to_string(2 + nummer % 250)) {}

HttpVerbindung::~HttpVerbindung() {
    _schliesse();
}

// Expects that no socket is open, because fd_ is overwritten. On failure fd_ is -1 again.
bool HttpVerbindung::_verbinde() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return false;
    int an = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &an, sizeof an);
    sockaddr_in von{}, zu{};
    von.sin_family = zu.sin_family = AF_INET;
    ::inet_pton(AF_INET, quelle_.c_str(), &von.sin_addr);
    ::inet_pton(AF_INET, "127.0.0.1", &zu.sin_addr);
    zu.sin_port = htons(static_cast<uint16_t>(port_));
    // Binding before connecting sets the source address the server sees. The port in `von` stays
    // 0, so the system chooses one.
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&von), sizeof von) != 0 ||
        ::connect(fd_, reinterpret_cast<sockaddr*>(&zu), sizeof zu) != 0) {
        _schliesse();
        return false;
    }
    return true;
}

void HttpVerbindung::_schliesse() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    // Bytes left from the old connection would otherwise be read as the start of the next answer.
    puffer_.clear();
}

bool HttpVerbindung::_sende(const std::string& daten) {
    size_t gesendet = 0;
    while (gesendet < daten.size()) {
        // send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error return instead of a SIGPIPE that would end the program.
        ssize_t n = ::send(fd_, daten.data() + gesendet, daten.size() - gesendet, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        gesendet += static_cast<size_t>(n);
    }
    return true;
}

bool HttpVerbindung::_lies_antwort(Antwort& a, bool& schliessen) {
    char stueck[65536];
    size_t kopf_ende;
    while ((kopf_ende = puffer_.find("\r\n\r\n")) == std::string::npos) {
        ssize_t n = ::recv(fd_, stueck, sizeof stueck, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        puffer_.append(stueck, static_cast<size_t>(n));
    }
    const std::string kopf = puffer_.substr(0, kopf_ende);
    // The shortest accepted head is "HTTP/1.1 200": 12 characters, with the status starting at
    // index 9.
    if (kopf.size() < 12 || kopf.compare(0, 5, "HTTP/") != 0) return false;
    a.status = std::atoi(kopf.c_str() + 9);
    size_t laenge = 0;
    schliessen = false;
    // Header names in any case; only the two that say how the answer ends matter here.
    for (size_t zeile = kopf.find("\r\n"); zeile != std::string::npos; zeile = kopf.find("\r\n", zeile + 2)) {
        const char* z = kopf.c_str() + zeile + 2;
        if (::strncasecmp(z, "Content-Length:", 15) == 0) laenge = std::strtoul(z + 15, nullptr, 10);
        // "close" must stand before the end of this header's line. The last header has no line end
        // left in `kopf`, so the search gives npos and any match counts.
        if (::strncasecmp(z, "Connection:", 11) == 0 && kopf.find("close", zeile) < kopf.find("\r\n", zeile + 2))
            schliessen = true;
    }
    // A head of 80 bytes and a body of 20 make 80 + 4 + 20 = 104 bytes. Without a Content-Length
    // the body counts as empty. Bytes beyond the total stay in the buffer.
    const size_t gesamt = kopf_ende + 4 + laenge;
    while (puffer_.size() < gesamt) {
        ssize_t n = ::recv(fd_, stueck, sizeof stueck, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        puffer_.append(stueck, static_cast<size_t>(n));
    }
    a.body = puffer_.substr(kopf_ende + 4, laenge);
    puffer_.erase(0, gesamt);
    return true;
}

HttpVerbindung::Antwort HttpVerbindung::anfrage(const std::string& methode, const std::string& pfad,
                                                const std::string& body) {
    std::string anfrage = methode + " " + pfad + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (methode == "POST")
        anfrage += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    anfrage += "\r\n";
    anfrage += body;
    // A kept connection the server has closed in the meantime fails at once: once more on a new one.
    for (int versuch = 0; versuch < 2; ++versuch) {
        // Remembers whether this attempt began without a socket: only a failure on a reused
        // connection earns the second attempt.
        const bool neu = fd_ < 0;
        if (neu && !_verbinde()) return {};
        Antwort a;
        bool schliessen = false;
        if (_sende(anfrage) && _lies_antwort(a, schliessen)) {
            if (schliessen) _schliesse();
            return a;
        }
        _schliesse();
        if (neu) return {};
    }
    return {};
}

}  // namespace sulvan::bench
