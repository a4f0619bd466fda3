#pragma once

#include <QByteArray>
#include <QList>

#include <optional>
#include <utility>

// The head of one HTTP request as it arrived, read before Qt's parser sees it: enough to take a
// WebSocket upgrade ourselves and to close a connection the client asked to close.
struct HttpHead {
    QByteArray method;
    QByteArray path; // the target without its query
    QByteArray version; // "HTTP/1.1"
    QList<std::pair<QByteArray, QByteArray>> headers; // names in lower case, values trimmed

    // The bytes up to the blank line that ends the head (the blank line itself may follow).
    static std::optional<HttpHead> parse(const QByteArray& head);
    // Where the head ends in what has arrived so far (after its blank line), or -1.
    static qsizetype endOf(const QByteArray& received);

    // Every value of the header, joined by commas as repeated headers mean.
    QByteArray value(const QByteArray& name) const;
    // Whether a comma-separated header lists the token, in any case.
    bool hasToken(const QByteArray& name, const QByteArray& token) const;
    // The client closes the connection after this answer (HTTP/1.0 only keeps it when asked to).
    bool wantsClose() const;
    bool asksUpgrade() const { return hasToken("connection", "upgrade"); }
};

// A whole plain-text answer that ends the connection, for what is refused before Qt's server sees it.
QByteArray plainAnswer(const QByteArray& status, const QByteArray& message, const QByteArray& extraHeaders = {});
