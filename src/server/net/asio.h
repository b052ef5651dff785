#pragma once

#include <utility> // Boost 1.81 uses std::exchange without including it.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

namespace vendaro::server {

namespace asio = boost::asio;
using ErrorCode = boost::system::error_code;

/// With the executor's type spelt out, Asio spares every operation a type-erased copy of it.
using Executor = asio::io_context::executor_type;
using TcpSocket = asio::basic_stream_socket<asio::ip::tcp, Executor>;

} // namespace vendaro::server
