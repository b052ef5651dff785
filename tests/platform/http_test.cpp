/*
 * Checks how DesktopHttp treats redirects by letting it talk to two real servers on the loopback
 * address. Both servers and the client live in one thread, so they make progress only while fetch
 * runs its event loop. Each server answers from a table of canned responses and logs the paths it
 * was asked for, which shows whether a refused redirect was ever requested.
 */
#include "platform/desktop/desktop_http.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

namespace vendaro {
namespace {

/// A web server on the loopback address that answers each path with a fixed response.
struct LoopbackServer {
    LoopbackServer()
    {
        // No port is given, so the system picks a free one and two servers can run side by side.
        // address() has to ask for it.
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // The path is the second word of the request line: "GET /p HTTP/1.1" gives "/p".
                // value(1) yields an empty path if there is no such word.
                const QByteArray path = socket->readAll().split(' ').value(1);
                asked.push_back(path);
                socket->write(answers.count(path) ? answers[path] : QByteArray(notFound));
                // Closes only after the pending bytes are written, as the "Connection: close" in
                // the responses announces.
                socket->disconnectFromHost();
            });
        });
    }

    QString address(const QString& path) const
    {
        return QString("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path);
    }

    static QByteArray redirect(const QString& to)
    {
        return "HTTP/1.1 302 Found\r\nLocation: " + to.toUtf8() +
               "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }

    static QByteArray page(const QByteArray& body)
    {
        // The length counts bytes, so "host" is announced as 4.
        return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

    static constexpr auto notFound =
        "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

    QTcpServer server;
    std::map<QByteArray, QByteArray> answers;
    std::vector<QByteArray> asked;
};

// Turns the callback into a return value. If the patience runs out first, the response comes back
// as it was default-constructed.
HttpResponse fetch(DesktopHttp& http, const HttpRequest& request)
{
    HttpResponse response;
    QEventLoop loop;
    http.send(request, [&](const HttpResponse& answer) {
        response = answer;
        loop.quit();
    });
    constexpr int patienceMs = 30'000; // an answer, not this, ends each case
    QTimer::singleShot(patienceMs, &loop, &QEventLoop::quit);
    loop.exec();
    return response;
}

TEST(DesktopHttp, ARequestThatStaysOnItsOriginFollowsNoRedirectOffIt)
{
    LoopbackServer host, elsewhere;
    elsewhere.answers["/p"] = LoopbackServer::page("elsewhere");
    host.answers["/away"] = LoopbackServer::redirect(elsewhere.address("/p"));
    host.answers["/here"] = LoopbackServer::redirect(host.address("/p"));
    host.answers["/p"] = LoopbackServer::page("host");
    DesktopHttp http;

    // A redirect that is not followed is reported as status 0 with an empty body, not as the 302
    // itself.
    const struct {
        const char* path;
        bool staysOnOrigin;
        int status;
        QByteArray body;
    } cases[] = {
        {"/away", false, 200, "elsewhere"},
        {"/away", true, 0, ""},
        {"/here", true, 200, "host"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.path << " " << each.staysOnOrigin);
        const HttpResponse response =
            fetch(http, {.url = host.address(each.path), .staysOnOrigin = each.staysOnOrigin});
        EXPECT_EQ(response.status, each.status);
        EXPECT_EQ(response.body, each.body);
    }
    // The one request comes from the first case. In the second, the other server must not even be
    // contacted.
    EXPECT_EQ(elsewhere.asked.size(), 1);
}

} // namespace
} // namespace vendaro
