// The game's Socket.IO client, on real sockets, against the npm server.

#include "online/socket_manager.h"
#include "platform/desktop/desktop_sockets.h"

#include <QProcess>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

#include <csignal>
#include <optional>

namespace vendaro {
namespace {

using testing::ElementsAre;

/// A port of the test's own in front of a server that may stop and start again: it carries each
/// connection on to the server while one runs, and otherwise cuts it at once, as a closed port
/// would. A restarted server takes a new port from the system, and is still found here.
class Relay {
public:
    // Every waiting connection is handled inside the signal that announces it, so pass() sees the
    // server port as it stands at that moment.
    Relay()
    {
        QObject::connect(&entrance_, &QTcpServer::newConnection, [this] { pass(); });
    }

    /// Listens where the system lets it, and tells where.
    QString listen()
    {
        EXPECT_TRUE(entrance_.listen(QHostAddress::LocalHost));
        return QString::number(entrance_.serverPort());
    }

    /// The server's port, or 0 while none runs.
    void leadTo(quint16 port) { serverPort_ = port; }

private:
    void pass()
    {
        while (QTcpSocket* client = entrance_.nextPendingConnection()) {
            // This comes before the port check so that a client cut by abort() is deleted too.
            QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            if (serverPort_ == 0) {
                client->abort();
                continue;
            }
            // The client owns the socket to the server, so deleting the client's end deletes both.
            auto* server = new QTcpSocket(client);
            // The receiver is the context of the connection, so copying ends when either socket is
            // destroyed. Bytes that arrive before the server has accepted are kept by write(),
            // because connectToHost() below has already been called by the time the event loop
            // delivers them.
            const auto copy = [](QTcpSocket* from, QTcpSocket* to) {
                QObject::connect(from, &QTcpSocket::readyRead, to,
                                 [from, to] { to->write(from->readAll()); });
            };
            copy(client, server);
            copy(server, client);
            QObject::connect(server, &QTcpSocket::disconnected, client,
                             &QTcpSocket::disconnectFromHost);
            // A refused connection reports an error and never emits disconnected, so without this
            // the client would be left hanging on an open socket.
            QObject::connect(server, &QTcpSocket::errorOccurred, client, &QTcpSocket::abort);
            QObject::connect(client, &QTcpSocket::disconnected, server,
                             &QTcpSocket::disconnectFromHost);
            server->connectToHost(QHostAddress::LocalHost, serverPort_);
        }
    }

    QTcpServer entrance_;
    quint16 serverPort_ = 0;
};

// The fixture is itself the listener: connection changes go to `log` and messages to `events`, in
// the order they come. Each test runs once for each transport mode, which is also handed to the
// server as an argument.
struct Client : testing::TestWithParam<const char*>, SocketListener {
    Client() { engine.provide<SocketTransport, DesktopSockets>(); }
    ~Client() override { stopServer(); }

    void OnServerConnect() override { log.emplace_back("connect"); }
    void OnServerDisconnect(bool wasAsked) override
    {
        log.emplace_back(wasAsked ? "close" : "drop");
    }
    void OnEvent(std::string_view body) override { events.emplace_back(body); }
    void OnReconnect() override { log.emplace_back("reconnect"); }
    void OnReconnectFailed() override { log.emplace_back("failed"); }
    // Errors are counted apart from `log`, since the number of failed attempts depends on timing
    // and the tests compare `log` exactly.
    void OnError(const QString&) override { ++errors; }

    // The first line the server prints is its port. Text that is no number becomes 0 for the
    // relay, which then acts as if no server ran.
    void startServer(const QStringList& more = {})
    {
        server.start("node", QStringList{STOCK_SERVER, "0", GetParam()} + more);
        port = serverSays();
        relay.leadTo(port.toUShort());
    }

    void stopServer()
    {
        server.kill();
        // QProcess does not start a second process while the first still runs, so a restart has to
        // wait for the end of the old one.
        server.waitForFinished();
        relay.leadTo(0);
    }

    QString serverSays()
    {
        waitFor([this] { return server.canReadLine(); });
        return server.readLine().trimmed();
    }

    // An earlier manager is destroyed before the new one is built. The short maximum delay keeps
    // tests with many reconnection attempts quick.
    void connect(const QString& scheme = "http", int attempts = 1000)
    {
        SocketListener& listener = *this;
        manager.emplace(
            engine, scheme + "://127.0.0.1:" + relayPort.value_or(port),
            SocketOptions{.reconnectionDelayMax = 0.1, .reconnectionAttempts = attempts}, listener);
    }

    bool waitFor(const std::function<bool()>& condition)
    {
        constexpr int patienceMs = 30'000;
        // The predicate doubles as the game loop: each time it is asked it ticks the engine, and
        // the comma operator then returns the condition. Without the tick the engine would stand
        // still during every wait.
        return QTest::qWaitFor([&] { return engine.tick(0.01), condition(); }, patienceMs);
    }

    bool waitForConnection()
    {
        return waitFor([this] { return manager->isConnected(); });
    }

    /// The server reports its transport after the third ping that reaches it.
    void expectHeartbeat()
    {
        // One side is made a QString because comparing two C strings with == would compare their
        // addresses.
        const std::string transport = GetParam() == QString("upgrade") ? "websocket" : "polling";
        waitFor([this] { return !events.empty(); });
        // Taking the events out leaves the list empty, so the next call waits for a new heartbeat
        // instead of finding this one.
        EXPECT_THAT(std::exchange(events, {}),
                    ElementsAre(R"(["heartbeat",")" + transport + "\"]"));
    }

    Engine engine{std::make_unique<SeededRandom>(1)};
    QProcess server;
    QString port;
    Relay relay;
    std::optional<QString> relayPort; // where the client connects instead, if it is set
    std::optional<SocketManager> manager;
    std::vector<std::string> log;
    std::vector<std::string> events;
    int errors = 0;
};

TEST_P(Client, GetsEveryAnswerInOrderWhileTheTransportChanges)
{
    startServer();
    connect();
    ASSERT_TRUE(waitForConnection());

    std::vector<std::string> expected;
    std::vector<std::string> answers;
    waitFor([&] {
        // The number is the count before this message is added, so the first text ends in 0 and
        // its answer is [null,true,"... 0"]. The letters take two, three and four bytes in UTF-8,
        // which shows up any confusion of bytes with characters.
        const std::string text = "\"नमस्ते é😀 " + std::to_string(expected.size()) + '"';
        expected.push_back("[null,true," + text + ']');
        manager->send("[\"echo\"," + text + ']',
                      [&](std::string_view body) { answers.emplace_back(body); });
        return !events.empty();
    });
    // The heartbeat can overtake answers that are still on their way, so they are awaited before
    // the lists are compared.
    waitFor([&] { return answers.size() == expected.size(); });
    EXPECT_EQ(answers, expected);
    expectHeartbeat();
}

TEST_P(Client, DeliversWhatWasSentJustBeforeAClose)
{
    startServer();
    // The first round closes right after connecting, the second only after the heartbeat has named
    // the transport.
    for (const bool isSettled : {false, true}) {
        connect();
        ASSERT_TRUE(waitForConnection());
        if (isSettled)
            expectHeartbeat();
        manager->send(R"(["last","one"])");
        manager->send(R"(["last","two"])", [](std::string_view) { ADD_FAILURE(); });
        manager->close();
        // Nothing ticks the engine between close() and this check, so the listener must be told
        // within the call.
        EXPECT_THAT(std::exchange(log, {}), ElementsAre("connect", "close"));
        // With the manager gone, only the engine's ticks inside serverSays() are left to carry the
        // last messages out.
        manager.reset();

        EXPECT_EQ(serverSays(), "last one");
        EXPECT_EQ(serverSays(), "last two");
        EXPECT_EQ(serverSays(), "disconnect");
    }
}

TEST_P(Client, ComesBackAfterARestartOfTheServer)
{
    startServer();
    relayPort = relay.listen();
    connect();
    expectHeartbeat();

    stopServer();
    // The server stays down until two errors have been reported, so the client has to keep trying
    // past a failure.
    ASSERT_TRUE(waitFor([this] { return errors >= 2; }));
    startServer();
    expectHeartbeat();
    EXPECT_THAT(log, ElementsAre("connect", "drop", "reconnect", "connect"));
}

TEST_P(Client, NoticesAServerThatHasGoneSilent)
{
    startServer();
    connect();
    expectHeartbeat();

    // A stopped process keeps its sockets open, so no close arrives and only the missing heartbeat
    // can reveal the loss.
    kill(static_cast<pid_t>(server.processId()), SIGSTOP);
    waitFor([this] { return !manager->isConnected(); });
    EXPECT_THAT(log, ElementsAre("connect", "drop"));
}

TEST_P(Client, TalksHttpsOnlyToAServerThatItTrusts)
{
    const QTemporaryDir folder;
    const QString pem = folder.filePath("server.pem");
    const QString request = "req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes "
                            "-subj /CN=test -addext subjectAltName=IP:127.0.0.1";
    // The path is added after the split, so a space in it does no harm. Key and certificate share
    // one file, and the certificate names the address that connect() uses, so trust is all that is
    // lacking at first.
    ASSERT_EQ(QProcess::execute("openssl", request.split(' ') << "-keyout" << pem << "-out" << pem),
              0);
    startServer({pem});

    // With a single attempt the refusal ends in "failed" instead of a long series of retries.
    connect("https", 1);
    waitFor([this] { return !log.empty(); });
    EXPECT_THAT(log, ElementsAre("failed"));

    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    ASSERT_TRUE(trusting.addCaCertificates(pem));
    QSslConfiguration::setDefaultConfiguration(trusting);
    engine
        .provide<SocketTransport, DesktopSockets>(); // the first keeps the old trust for this host
    connect("https");
    expectHeartbeat();
}

INSTANTIATE_TEST_SUITE_P(Interop, Client, testing::Values("upgrade", "polling"),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace vendaro
