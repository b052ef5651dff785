#include "platform/desktop/desktop_sockets.h"

#include "platform/desktop/engine_io_session.h"

#include <QPointer>

namespace vendaro {
namespace {

class Connection : public SocketConnection {
public:
    explicit Connection(EngineIoSession* session) : session_(session) {}

    ~Connection() override
    {
        if (session_)
            session_->close();
    }

    void send(std::string packet) override
    {
        if (session_)
            session_->send(packet);
    }

private:
    QPointer<EngineIoSession> session_;
};

} // namespace

std::unique_ptr<SocketConnection> DesktopSockets::connect(const QString& serverUrl,
                                                          SocketConnection::Handlers handlers)
{
    return std::make_unique<Connection>(
        new EngineIoSession(network_, QUrl(serverUrl), std::move(handlers), &sessions_));
}

} // namespace vendaro
