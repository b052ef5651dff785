/*
 * Turns a request into a Qt Network reply and gives the handler its answer from the event loop. A
 * timeout or an oversized answer aborts the reply, which then ends through the same finished
 * signal as a success. A status such as 404 is passed on with its body, while a failed transfer
 * yields only an error text.
 */
#include "platform/desktop/desktop_http.h"

#include <QNetworkReply>
#include <QTimer>

namespace vendaro {
namespace {

HttpResponse responseOf(QNetworkReply& reply)
{
    // Qt's errors from ContentAccessDenied on stand for a status that the server did send.
    const auto error = reply.error();
    // Reads as 0 when no status was received, for instance after a refused connection.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A transfer can also fail after its status has come. An abort in the middle of a 200 lands
    // here, so half a body is not taken for an answer.
    if (status == 0 ||
        (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied))
        return {.error = reply.errorString()};
    return {.status = status, .body = reply.readAll()};
}

} // namespace

void DesktopHttp::send(const HttpRequest& request, Handler handler)
{
    const QUrl url(request.url);
    if (url.scheme() != "http" && url.scheme() != "https") {
        // Even this refusal waits for the event loop, so the handler does not run inside send().
        QTimer::singleShot(0, &network_, [handler] { handler({.error = "Not a web address"}); });
        return;
    }

    QNetworkRequest outgoing(url);
    if (!request.contentType.isEmpty())
        outgoing.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    if (request.staysOnOrigin)
        outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                              QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply* reply = request.method == "GET"
                               ? network_.get(outgoing)
                               : network_.sendCustomRequest(outgoing, request.method, request.body);

    // With the reply as its context, the timer dies with the reply. A limit of 1.5 becomes 1500
    // milliseconds, and 0 or less sets none.
    if (request.timeoutSeconds > 0)
        QTimer::singleShot(qRound(request.timeoutSeconds * 1000), reply, &QNetworkReply::abort);
    // Nothing is read before the end, so bytesAvailable() is all that has arrived so far.
    QObject::connect(reply, &QNetworkReply::readyRead, reply,
                     [reply, limit = request.largestAnswer] {
                         if (reply->bytesAvailable() > limit)
                             reply->abort();
                     });
    QObject::connect(reply, &QNetworkReply::finished, &network_,
                     [reply, handler = std::move(handler)] {
                         // The deletion is only queued, so the reply can still be read below.
                         reply->deleteLater();
                         handler(responseOf(*reply));
                     });
}

} // namespace vendaro
