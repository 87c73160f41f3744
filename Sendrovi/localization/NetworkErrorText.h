#pragma once

// The reason of a failed network request as a sentence in the interface language, to stand
// inside the application's own message. Qt's errorString() is English and names internals
// ("Host lichess.org not found"); the common failures get a sentence of their own.

#include <QNetworkReply>
#include <QString>

namespace sendrovi::app {

QString networkErrorReason(QNetworkReply::NetworkError error, const QString& host);
QString networkErrorReason(const QNetworkReply& reply);

} // namespace sendrovi::app
