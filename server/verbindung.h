#pragma once
// One client connection, as the gate holds it and as the request reader reads it. The gate
// collects the bytes of a request head while the client sends them; a worker then reads the
// request from those bytes first and from the socket after, and writes the answer. Every wait
// on the socket ends at a deadline, so a slow client cannot hold a worker for long.
#include <httplib.h>

#include <chrono>
#include <string>

namespace sulvan::server {

using Uhr = std::chrono::steady_clock;

class Verbindung : public httplib::Stream {
public:
    Verbindung(int fd, std::string adresse, int port);
    ~Verbindung() override;  // closes the socket
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;

    const std::string& adresse() const { return adresse_; }
    size_t anfragen = 0;  // requests answered on this connection

    // --- for the gate
    // Takes what the socket holds now, without waiting; false once the peer closed or failed.
    bool lies_vorhandenes(size_t hoechstens);
    // The head of the next request (up to its empty line) has arrived.
    bool kopf_da() const;
    // The request that has arrived only reads (GET or HEAD).
    bool liest_nur() const;
    size_t ungelesen() const { return puffer_.size() - gelesen_; }

    // --- for the worker: reads stop at lese_frist, writes at schreib_frist
    void setze_fristen(Uhr::time_point lesen, Uhr::time_point schreiben);
    // A read or write failed or ran out of time: the connection cannot carry another request.
    bool gestoert() const { return gestoert_; }

    // --- httplib::Stream
    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return fd_; }

private:
    bool _warte(short ereignis, Uhr::time_point bis) const;
    void _verdichte();

    int fd_;
    std::string adresse_;
    int port_;
    std::string puffer_;  // received, not yet read by the request reader from gelesen_ on
    size_t gelesen_ = 0;
    Uhr::time_point lese_frist_{}, schreib_frist_{};
    bool gestoert_ = false;
};

}  // namespace sulvan::server
