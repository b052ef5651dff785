#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace vendaro {

struct HttpRequest {
    QByteArray method = "GET";
    QString url;
    QByteArray contentType;
    QByteArray body;
    double timeoutSeconds = 0;         ///< for the whole exchange; 0 waits for ever
    qsizetype largestAnswer = 4 << 20; ///< in bytes; a longer answer is a failure
    bool staysOnOrigin = false;        ///< a redirect to another scheme, host or port is a failure
};

struct HttpResponse {
    int status = 0; ///< 0 when no answer came
    QByteArray body;
    QString error; ///< why no answer came

    bool succeeded() const { return status > 0 && status < 400; }
};

class HttpClient {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    /// Calls `handler` exactly once, later, on the main loop. See Component::guarded.
    virtual void send(const HttpRequest& request, Handler handler) = 0;
};

} // namespace vendaro
