#include "server/net/network_server.h"

#include "server/game_server.h"
#include "server/net/connections.h"
#include "server/transport/gateway.h"

#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>

#include <sstream>

namespace vendaro::server {
namespace {

using asio::ip::tcp;

/// How late a deadline or a delayed event may be.
constexpr Duration tickInterval = 25ms;

/// Accepting fails while the process is out of descriptors; trying again at once would spin.
constexpr Duration acceptPause = 250ms;

class NetworkServer {
public:
    explicit NetworkServer(GameServer& server)
        : server_(server), gateway_(server), retry_(server.scheduler(), [this] { accept(); })
    {
    }

    /// Held polls own their sockets, which must go before the context does.
    ~NetworkServer() { gateway_.closeAll(); }

    std::string listen(const std::string& host, std::uint16_t port)
    {
        try {
            const tcp::endpoint endpoint =
                *tcp::resolver(context_).resolve(host, std::to_string(port));
            acceptor_ = Acceptor(context_, endpoint);
        } catch (const boost::system::system_error& error) {
            throw std::runtime_error("cannot listen on " + host + ':' + std::to_string(port) +
                                     ": " + error.code().message());
        }
        std::ostringstream address;
        address << "http://" << acceptor_.local_endpoint();
        return address.str();
    }

    void run()
    {
        signals_.async_wait([this](ErrorCode, int) { context_.stop(); });
        accept();
        tick();
        context_.run();
    }

private:
    using Acceptor = asio::basic_socket_acceptor<tcp, Executor>;

    void accept()
    {
        acceptor_.async_accept([this](ErrorCode error, TcpSocket socket) {
            if (error) {
                retry_.setIn(acceptPause);
                return;
            }
            serveConnection(std::move(socket), gateway_, server_.scheduler());
            accept();
        });
    }

    void tick()
    {
        server_.advance();
        ticker_.expires_after(tickInterval);
        ticker_.async_wait([this](ErrorCode) { tick(); });
    }

    GameServer& server_;
    Gateway gateway_;
    // One thread does everything, so the sockets need no locks.
    asio::io_context context_{BOOST_ASIO_CONCURRENCY_HINT_UNSAFE_IO};
    Acceptor acceptor_{context_};
    asio::signal_set signals_{context_, SIGTERM, SIGINT};
    asio::steady_timer ticker_{context_};
    Timer retry_;
};

} // namespace

void serveUntilStopped(GameServer& server, const std::string& host, std::uint16_t port,
                       const std::function<void(const std::string&)>& listening)
{
    NetworkServer network(server);
    listening(network.listen(host, port));
    network.run();
}

} // namespace vendaro::server
