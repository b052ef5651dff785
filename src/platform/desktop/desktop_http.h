#pragma once

#include "platform/http.h"

#include <QNetworkAccessManager>

namespace vendaro {

/// HTTP and HTTPS through Qt Network, with certificates checked. Other schemes fail.
class DesktopHttp : public HttpClient {
public:
    void send(const HttpRequest& request, Handler handler) override;

private:
    QNetworkAccessManager network_;
};

} // namespace vendaro
