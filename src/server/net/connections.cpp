// Both kinds of connection are in this one file because Beast takes long to compile.
#include "server/net/connections.h"

#include "server/transport/gateway.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <list>

namespace vendaro::server {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
using Request = http::request<http::string_body>;

constexpr std::size_t largestFrame = 16 * 1024;
constexpr std::size_t largestBody = 128 * 1024;

/// For sending a whole request, and for taking an answer.
constexpr Duration httpTimeout = 30s;

/// For the opening handshake, and again for the closing one.
constexpr Duration handshakeTimeout = 5s;

/// The address that a request over `socket` counts for.
std::string clientOf(const Request& request, TcpSocket& socket, const Gateway& gateway)
{
    // The peer may already be gone, and then it has no endpoint to ask for. The gateway gets an
    // empty address in that case, and nothing is thrown here.
    ErrorCode error;
    const auto peer = socket.remote_endpoint(error);
    // A proxy that adds a header line of its own puts it last.
    std::string_view forwardedFor;
    for (auto [field, end] = request.equal_range("X-Forwarded-For"); field != end; ++field)
        forwardedFor = field->value();
    return gateway.clientOf(error ? "" : peer.address().to_string(), forwardedFor);
}

/// Ends the connection now. Its pending operations fail, which releases its owner.
void abort(TcpSocket& socket)
{
    ErrorCode ignored;
    socket.close(ignored);
}

// The handlers of its pending operations keep it alive. Once the gateway has given a handler,
// `read` repeats itself until it fails, while at most one write is under way and further frames
// wait in `outgoing_`. A failed read releases the handler and starts nothing new, so the object
// goes when the other operations have ended.
class WebSocketConnection final : public Socket,
                                  public std::enable_shared_from_this<WebSocketConnection> {
public:
    WebSocketConnection(TcpSocket socket, Scheduler& scheduler)
        : stream_(std::move(socket)), timeout_(scheduler, [this] { abort(stream_.next_layer()); })
    {
        stream_.read_message_max(largestFrame);
        stream_.auto_fragment(false);
    }

    ~WebSocketConnection()
    {
        // Destroying the handler may lead to a call of `send` or `close`. With `closing_` set
        // first, both return at once; otherwise they could call shared_from_this() on an object
        // that no shared pointer owns any more, which throws.
        closing_ = true;
        handler_.reset();
    }

    void accept(const Request& request, Gateway& gateway)
    {
        timeout_.setIn(handshakeTimeout);
        // `target` and `client` are captured by value because `request` is a local of
        // `HttpConnection::serve` and has gone when the handshake completes.
        stream_.async_accept(
            request,
            [this, self = shared_from_this(), &gateway, target = std::string(request.target()),
             client = clientOf(request, stream_.next_layer(), gateway)](ErrorCode error) {
                if (error)
                    return;
                timeout_.stop();
                // The gateway may give no handler. Then no read starts, and the connection lasts
                // only while operations begun during this call are pending.
                handler_ = gateway.accept(target, *this, client);
                if (handler_)
                    read();
            });
    }

    void send(std::string frame, FrameKind kind) override
    {
        if (closing_)
            return;
        // The size of the entry counts too, so that many tiny frames also reach the limit. `write`
        // takes off the same sum when a frame is done.
        backlog_ += frame.size() + sizeof(Outgoing);
        outgoing_.push_back({std::move(frame), kind});
        if (backlog_ > largestBacklog) {
            // A peer that reads too slowly is cut off without a closing handshake. The handler
            // stays for now, since it may be the caller; the failing read releases it.
            closing_ = true;
            abort(stream_.next_layer());
        } else if (outgoing_.size() == 1) {
            write();
        }
    }

    std::size_t backlog() const override { return backlog_; }

    void close() override
    {
        // A second call changes nothing. Frames already queued still go out, and `write` says
        // goodbye after the last of them. The timer covers both that and the closing handshake.
        if (std::exchange(closing_, true))
            return;
        timeout_.setIn(handshakeTimeout);
        if (outgoing_.empty())
            sayGoodbye();
    }

private:
    struct Outgoing {
        std::string bytes;
        FrameKind kind;
    };

    void read()
    {
        stream_.async_read(
            incoming_, [this, self = shared_from_this()](ErrorCode error, std::size_t) {
                if (error) {
                    closing_ = true;
                    abort(stream_.next_layer());
                    handler_.reset();
                    return;
                }
                // After `close` what arrives is thrown away, but reading goes on, because the
                // failure of a read is what releases the handler.
                if (!closing_)
                    handler_->receive(
                        {static_cast<const char*>(incoming_.data().data()), incoming_.size()},
                        stream_.got_text() ? FrameKind::Text : FrameKind::Binary);
                incoming_.clear();
                read();
            });
    }

    void write()
    {
        // The bytes must stay in place until the write completes. Later frames go behind this one,
        // a list never moves its elements, and the front is removed only in the completion.
        const Outgoing& next = outgoing_.front();
        stream_.text(next.kind == FrameKind::Text);
        stream_.async_write(asio::buffer(next.bytes),
                            [this, self = shared_from_this()](ErrorCode error, std::size_t) {
                                // After an error the read fails too, but only once it has taken
                                // what had arrived.
                                if (error)
                                    return;
                                backlog_ -= outgoing_.front().bytes.size() + sizeof(Outgoing);
                                outgoing_.pop_front();
                                if (!outgoing_.empty())
                                    write();
                                else if (closing_)
                                    sayGoodbye();
                            });
    }

    void sayGoodbye()
    {
        stream_.async_close(beast::websocket::close_code::normal,
                            [self = shared_from_this()](ErrorCode) {});
    }

    beast::websocket::stream<TcpSocket, false> stream_;
    beast::flat_buffer incoming_;
    std::list<Outgoing> outgoing_; ///< The first is being written.
    std::size_t backlog_ = 0;
    bool closing_ = false;
    Timer timeout_;
    std::unique_ptr<SocketHandler> handler_;
};

// Takes one request at a time: `read`, `serve` and `write` follow one another, and a kept-alive
// connection starts again with `read`. That is why one parser, one response and one timer are
// enough. While the gateway holds a request, the callback given to it owns the object.
class HttpConnection final : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(TcpSocket socket, Gateway& gateway, Scheduler& scheduler)
        : socket_(std::move(socket)), gateway_(gateway), scheduler_(scheduler),
          timeout_(scheduler, [this] { abort(socket_); })
    {
    }

    void read()
    {
        // A Beast parser is good for a single message, so each request gets a new one. `incoming_`
        // stays, as it may already hold the start of the next request.
        parser_.emplace().body_limit(largestBody);
        timeout_.setIn(httpTimeout);
        http::async_read(socket_, incoming_, *parser_,
                         [this, self = shared_from_this()](ErrorCode error, std::size_t) {
                             // A body over the limit is answered and the connection then ended,
                             // because the unread rest would be taken for the next request. After
                             // another error nothing is started, and the object goes.
                             if (!error)
                                 serve(parser_->release());
                             else if (error == http::error::body_limit)
                                 write(protocol::encodeHttpError(413, "The request is too large."),
                                       false);
                         });
    }

private:
    void serve(Request request)
    {
        // A long poll is ended by its Engine.IO connection.
        timeout_.stop();
        // An upgrade that the gateway does not admit goes on as an ordinary request. An admitted
        // one takes the socket away, and this object ends with the completion that called `serve`.
        if (beast::websocket::is_upgrade(request) && gateway_.admitsSocket(request.target())) {
            std::make_shared<WebSocketConnection>(std::move(socket_), scheduler_)
                ->accept(request, gateway_);
            return;
        }
        gateway_.serve(
            {request.method_string(), request.target(), request[http::field::content_type],
             std::move(request.body())},
            rate_,
            [self = shared_from_this(), keepAlive = request.keep_alive()](auto response) {
                self->write(std::move(response), keepAlive);
            },
            clientOf(request, socket_, gateway_));
    }

    void write(protocol::HttpResponse response, bool keepAlive)
    {
        response_ = {};
        response_.result(static_cast<unsigned>(response.status));
        response_.set(http::field::content_type, response.contentType);
        response_.set(http::field::cache_control, "no-store");
        response_.keep_alive(keepAlive);
        response_.body() = std::move(response.body);
        // Sets Content-Length from the body, so the body must be in place before.
        response_.prepare_payload();
        timeout_.setIn(httpTimeout);
        http::async_write(socket_, response_,
                          [this, self = shared_from_this()](ErrorCode error, std::size_t) {
                              if (!error && response_.keep_alive())
                                  read();
                          });
    }

    TcpSocket socket_;
    Gateway& gateway_;
    Scheduler& scheduler_;
    RateLimit rate_ = requestsPerConnection;
    beast::flat_buffer incoming_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> response_;
    Timer timeout_;
};

} // namespace

void serveConnection(TcpSocket socket, Gateway& gateway, Scheduler& scheduler)
{
    ErrorCode ignored;
    socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    std::make_shared<HttpConnection>(std::move(socket), gateway, scheduler)->read();
}

} // namespace vendaro::server
