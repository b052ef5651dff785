#pragma once

#include <string_view>

namespace vendaro::server {

/// The way from the server to one connected device. Neither operation may call back into the
/// server before it returns.
class Link {
public:
    /// Delivers one Socket.IO packet, in order.
    virtual void send(std::string_view packet) = 0;

    /// Asks for the connection to end. Its owner then destroys the connection's Session.
    virtual void close() = 0;

protected:
    ~Link() = default;
};

} // namespace vendaro::server
