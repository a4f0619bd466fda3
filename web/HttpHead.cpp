/*
 * Turns the raw bytes of a request head into a method, a path, a version and a list of headers,
 * and answers questions about them. endOf() has to find the end first: a header line that arrived
 * without its colon makes parse() reject the head. hasToken() and wantsClose() build on the join
 * that value() makes.
 */
#include "HttpHead.h"

std::optional<HttpHead> HttpHead::parse(const QByteArray& head)
{
    QList<QByteArray> lines = head.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    // A doubled space makes four parts instead of three, and the head is rejected.
    const QList<QByteArray> requestLine = lines.value(0).split(' ');
    if (requestLine.size() != 3 || requestLine[0].isEmpty() || !requestLine[2].startsWith("HTTP/"))
        return std::nullopt;
    HttpHead parsed;
    parsed.method = requestLine[0];
    const QByteArray& target = requestLine[1];
    const qsizetype query = target.indexOf('?');
    parsed.path = query < 0 ? target : target.left(query);
    parsed.version = requestLine[2];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.isEmpty())
            break;
        const qsizetype colon = line.indexOf(':');
        // No colon gives -1 and a leading one gives 0; both reject the whole head, not just the
        // line.
        if (colon <= 0)
            return std::nullopt;
        parsed.headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    }
    return parsed;
}

qsizetype HttpHead::endOf(const QByteArray& received)
{
    const qsizetype end = received.indexOf("\r\n\r\n");
    // For "GET / HTTP/1.1\r\n\r\n" the match is at 14, so the result is 18.
    if (end >= 0)
        return end + 4;
    const qsizetype bare = received.indexOf("\n\n");
    return bare < 0 ? -1 : bare + 2;
}

QByteArray HttpHead::value(const QByteArray& name) const
{
    QByteArray joined;
    // parse() lowered the keys, so `name` must come in lower case to match.
    for (const auto& [key, value] : headers) {
        if (key != name)
            continue;
        if (!joined.isEmpty())
            joined += ", ";
        joined += value;
    }
    return joined;
}

bool HttpHead::hasToken(const QByteArray& name, const QByteArray& token) const
{
    const QList<QByteArray> tokens = value(name).split(',');
    for (const QByteArray& item : tokens)
        if (item.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool HttpHead::wantsClose() const
{
    if (hasToken("connection", "close"))
        return true;
    return version == "HTTP/1.0" && !hasToken("connection", "keep-alive");
}

QByteArray plainAnswer(const QByteArray& status, const QByteArray& message, const QByteArray& extraHeaders)
{
    // Connection follows extraHeaders directly, so each line in there must bring its own "\r\n".
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
           QByteArray::number(message.size()) +
           "\r\nCache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\n" + extraHeaders +
           "Connection: close\r\n\r\n" + message;
}
