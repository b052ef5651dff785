#pragma once

#include "platform/socket_transport.h"

#include <QNetworkAccessManager>

namespace vendaro {

/// Socket.IO connections through Qt Network and Qt WebSockets, with certificates checked.
class DesktopSockets : public SocketTransport {
public:
    std::unique_ptr<SocketConnection> connect(const QString& serverUrl,
                                              SocketConnection::Handlers handlers) override;

private:
    QNetworkAccessManager network_;
    QObject sessions_; ///< the parent of every session, which may outlive its connection
};

} // namespace vendaro
