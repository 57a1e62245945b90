/*
 * Buffers one client socket's input and bounds its waits by deadlines. The gate fills puffer_
 * through lies_vorhandenes and inspects the head there without consuming it; read then hands out
 * those same bytes by moving gelesen_ forward, and turns to the socket once they are used up. Both
 * deadlines start at the clock's epoch, so setze_fristen has to run before a read or write that
 * may need to wait.
 */
#include "server/verbindung.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace sulvan::server {

namespace {

constexpr size_t LESE_STUECK = 16 * 1024;

// Rounds down, so 0.9 ms left becomes 0 and poll looks once without waiting. The cap of 60,000
// keeps a distant deadline within int.
int millisekunden_bis(Uhr::time_point bis) {
    auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(bis - Uhr::now()).count();
    return rest <= 0 ? 0 : static_cast<int>(std::min<long long>(rest, 60'000));
}

}  // namespace

Verbindung::Verbindung(int fd, std::string adresse, int port) : fd_(fd), adresse_(std::move(adresse)), port_(port) {}

Verbindung::~Verbindung() {
    ::close(fd_);
}

bool Verbindung::lies_vorhandenes(size_t hoechstens) {
    _verdichte();
    char stueck[LESE_STUECK];
    // The limit is checked before each piece, so the buffer can pass it: with hoechstens at 8000
    // and nothing unread, one recv may still bring 16384 bytes.
    while (ungelesen() < hoechstens) {
        ssize_t n = ::recv(fd_, stueck, sizeof stueck, MSG_DONTWAIT);
        if (n > 0) {
            puffer_.append(stueck, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // A drained socket is the normal end; a close (n == 0) gives false, yet bytes taken before
        // it stay in the buffer.
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
    return true;
}

bool Verbindung::kopf_da() const {
    return puffer_.find("\r\n\r\n", gelesen_) != std::string::npos;
}

bool Verbindung::liest_nur() const {
    const std::string_view kopf = std::string_view(puffer_).substr(gelesen_);
    return kopf.starts_with("GET ") || kopf.starts_with("HEAD ");
}

void Verbindung::setze_fristen(Uhr::time_point lesen, Uhr::time_point schreiben) {
    lese_frist_ = lesen;
    schreib_frist_ = schreiben;
}

bool Verbindung::_warte(short ereignis, Uhr::time_point bis) const {
    for (;;) {
        pollfd p{fd_, ereignis, 0};
        int n = ::poll(&p, 1, millisekunden_bis(bis));
        // A hangup or error counts as ready, so the recv or send that follows reports what
        // happened.
        if (n > 0) return (p.revents & (ereignis | POLLHUP | POLLERR)) != 0;
        // After a signal the remaining time is worked out anew, so interruptions do not push the
        // deadline back.
        if (n == 0 || errno != EINTR) return false;
    }
}

bool Verbindung::is_readable() const {
    return ungelesen() > 0 || _warte(POLLIN, lese_frist_);
}

bool Verbindung::is_writable() const {
    return _warte(POLLOUT, schreib_frist_);
}

ssize_t Verbindung::read(char* ptr, size_t size) {
    if (ungelesen() == 0) {
        // The request reader takes one byte at a time for the head: read in larger pieces.
        _verdichte();
        for (;;) {
            if (!_warte(POLLIN, lese_frist_)) {
                gestoert_ = true;
                return -1;
            }
            char stueck[LESE_STUECK];
            ssize_t n = ::recv(fd_, stueck, sizeof stueck, MSG_DONTWAIT);
            if (n > 0) {
                puffer_.append(stueck, static_cast<size_t>(n));
                break;
            }
            // Readiness can be gone by the time recv runs; the loop then waits again under the
            // same deadline.
            if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
            gestoert_ = true;
            return n < 0 ? -1 : 0;
        }
    }
    size_t n = std::min(size, ungelesen());
    std::memcpy(ptr, puffer_.data() + gelesen_, n);
    gelesen_ += n;
    return static_cast<ssize_t>(n);
}

ssize_t Verbindung::write(const char* ptr, size_t size) {
    size_t geschrieben = 0;
    while (geschrieben < size) {
        if (!_warte(POLLOUT, schreib_frist_)) {
            gestoert_ = true;
            return -1;
        }
        // send may take only part of the data, so the loop continues from geschrieben.
        // MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE, which by default
        // ends the process.
        ssize_t n = ::send(fd_, ptr + geschrieben, size - geschrieben, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) {
            geschrieben += static_cast<size_t>(n);
        } else if (n < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
            gestoert_ = true;
            return -1;
        }
    }
    return static_cast<ssize_t>(geschrieben);
}

void Verbindung::get_remote_ip_and_port(std::string& ip, int& port) const {
    ip = adresse_;
    port = port_;
}

void Verbindung::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage a{};
    socklen_t laenge = sizeof a;
    // Cleared first, so a failed lookup leaves an empty address and port 0.
    ip.clear();
    port = 0;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &laenge) != 0) return;
    char host[NI_MAXHOST], dienst[NI_MAXSERV];
    if (::getnameinfo(reinterpret_cast<sockaddr*>(&a), laenge, host, sizeof host, dienst, sizeof dienst,
                      NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host;
        port = std::atoi(dienst);
    }
}

void Verbindung::_verdichte() {
    // Bytes already read are dropped, so the buffer holds one request's worth at most.
    if (gelesen_ == 0) return;
    puffer_.erase(0, gelesen_);
    gelesen_ = 0;
}

}  // namespace sulvan::server
