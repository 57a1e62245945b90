#pragma once
// One keep-alive HTTP/1.1 connection to a server on this machine, for the load benchmark: sent
// from a loopback address of its own (127.0.0.2 and on), opened again when the server closes it.
#include <string>

namespace sulvan::bench {

class HttpVerbindung {
public:
    struct Antwort {
        int status = 0;  // 0: no answer (connection failed)
        std::string body;
    };

    // `nummer` picks the source address: 127.0.0.(2 + nummer % 250).
    HttpVerbindung(int port, int nummer);
    ~HttpVerbindung();
    HttpVerbindung(const HttpVerbindung&) = delete;
    HttpVerbindung& operator=(const HttpVerbindung&) = delete;

    Antwort anfrage(const std::string& methode, const std::string& pfad, const std::string& body);

private:
    bool _verbinde();
    void _schliesse();
    bool _sende(const std::string& daten);
    bool _lies_antwort(Antwort& a, bool& schliessen);

    int port_;
    std::string quelle_;
    int fd_ = -1;
    std::string puffer_;
};

}  // namespace sulvan::bench
