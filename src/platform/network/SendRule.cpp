/*
 * Judges requests by the names they show, not by their values. The readers pull names out of an
 * address, form pairs or JSON text, isSecretName judges them, and carriesSecret joins the results.
 * The allowing methods weigh that against staysPrivate, which looks only at scheme and host.
 * Nothing is kept between calls, so a redirect's caller must say in carried whether the earlier
 * request held a secret.
 */
#include "SendRule.h"

#include <QHostAddress>

#include <algorithm>
#include <iterator>

namespace {
// Matched against whole words of a name, so "pin" catches "userPin" but not "shipping".
constexpr QLatin1StringView SECRET_WORDS[] = {QLatin1StringView("pwd"), QLatin1StringView("pin"),
                                              QLatin1StringView("token"),
                                              QLatin1StringView("authorization")};
// Matched against the whole name only: "key" catches "KEY" but leaves "sortKey" alone.
constexpr QLatin1StringView SECRET_NAMES[] = {
    QLatin1StringView("devcToknTxt"),  QLatin1StringView("key"),
    QLatin1StringView("apikey"),       QLatin1StringView("api_key"),
    QLatin1StringView("devKey"),       QLatin1StringView("cfgDevKey"),
    QLatin1StringView("googleApiKey"), QLatin1StringView("googleMapKey")};

bool sameText(QStringView a, QLatin1StringView b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isSecretWord(QStringView word)
{
    return std::any_of(std::begin(SECRET_WORDS), std::end(SECRET_WORDS),
                       [word](QLatin1StringView secret) { return sameText(word, secret); });
}

// A word ends before a capital that follows a small letter or digit ("authToken"), before the
// last capital of a run followed by a small letter ("PINCode"), and at anything but a letter
// or digit ("bexawg_token", "X-Auth-Token").
bool hasSecretWord(QStringView name)
{
    qsizetype start = 0;
    const auto wordEndsAt = [name](qsizetype at) {
        const QChar c = name.at(at);
        if (!c.isLetterOrNumber())
            return true;
        const QChar before = name.at(at - 1);
        if (c.isUpper() && (before.isLower() || before.isDigit()))
            return true;
        return c.isUpper() && before.isUpper() && at + 1 < name.size() && name.at(at + 1).isLower();
    };
    // Starts at 1 because wordEndsAt looks at the character before, and runs to size() so that the
    // last word is judged too. In "authToken" the cut at 4 gives "auth" and the end at 9 gives
    // "Token".
    for (qsizetype at = 1; at <= name.size(); ++at) {
        if (at < name.size() && !wordEndsAt(at))
            continue;
        // A word that follows a separator begins with it: "X-Auth-Token" yields "X", "-Auth" and
        // "-Token", and the mark is cut before the comparison.
        QStringView word = name.mid(start, at - start);
        if (!word.isEmpty() && !word.front().isLetterOrNumber())
            word = word.mid(1);
        if (isSecretWord(word))
            return true;
        start = at;
    }
    return false;
}

QString decoded(QStringView text)
{
    QString name = text.toString();
    // Plus signs turn into spaces before percent-decoding, else an encoded plus (%2B) would become
    // a space too.
    name.replace(QLatin1Char('+'), QLatin1Char(' '));
    return QUrl::fromPercentEncoding(name.toUtf8());
}

// Pairs in text[from, to), split at any of separators; offsets are into the whole text.
void readPairs(QStringView text, qsizetype from, qsizetype to, QStringView separators,
               QList<SendRule::NamedValue>* values)
{
    qsizetype start = from;
    // Goes one step past the last character, so that the final piece, which no separator ends, is
    // read too.
    for (qsizetype at = from; at <= to; ++at) {
        if (at < to && !separators.contains(text.at(at)))
            continue;
        const QStringView piece = text.mid(start, at - start);
        // Only the first "=" splits, and a piece with no name before it is skipped. In
        // "a=1&pin=22" the second piece starts at 4 with equals 3, so its value is at 8 with
        // length 2.
        const qsizetype equals = piece.indexOf(QLatin1Char('='));
        if (equals > 0)
            values->append(
                {decoded(piece.left(equals)), {start + equals + 1, piece.size() - equals - 1}});
        start = at + 1;
    }
}

// The value is not looked at: "pin=" with nothing after it counts as well.
bool anySecret(const QList<SendRule::NamedValue>& values)
{
    return std::any_of(values.begin(), values.end(), [](const SendRule::NamedValue& value) {
        return SendRule::isSecretName(value.name);
    });
}

// Letters first, then letters, digits, "+", "-" or ".": else "://" is inside a query value.
bool isScheme(QStringView text)
{
    if (!text.front().isLetter())
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.';
    });
}

// staysPrivate takes a scheme missing here, an empty one included, to reach no network, so a plain
// network scheme must be listed to be judged.
bool isNetworkScheme(const QString& scheme)
{
    return scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 ||
           scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ||
           scheme.compare(QLatin1String("ws"), Qt::CaseInsensitive) == 0 ||
           scheme.compare(QLatin1String("wss"), Qt::CaseInsensitive) == 0 ||
           scheme.compare(QLatin1String("ftp"), Qt::CaseInsensitive) == 0;
}

bool isEncrypted(const QString& scheme)
{
    return scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ||
           scheme.compare(QLatin1String("wss"), Qt::CaseInsensitive) == 0;
}

bool isLoopback(const QString& host)
{
    // QHostAddress parses only a literal IP address and looks up no name, so a host name other
    // than localhost is not loopback.
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           QHostAddress(host).isLoopback();
}

// The text of the JSON string that starts at text[at] (a quote), escapes decoded; at moves
// past its closing quote.
QString jsonString(QStringView text, qsizetype* at)
{
    QString value;
    qsizetype i = *at + 1;
    while (i < text.size() && text.at(i) != u'"') {
        if (text.at(i) != u'\\' || i + 1 >= text.size()) {
            value += text.at(i++);
            continue;
        }
        const QChar kind = text.at(i + 1);
        bool ok = false;
        const ushort unit =
            kind == u'u' && i + 6 <= text.size() ? text.mid(i + 2, 4).toUShort(&ok, 16) : 0;
        value += ok ? QChar(unit) : kind;
        i += ok ? 6 : 2;
    }
    *at = qMin(i + 1, text.size());
    return value;
}
} // namespace

bool SendRule::isSecretName(QStringView name)
{
    if (name.contains(QLatin1StringView("password"), Qt::CaseInsensitive) ||
        name.contains(QLatin1StringView("passwd"), Qt::CaseInsensitive))
        return true;
    return std::any_of(std::begin(SECRET_NAMES), std::end(SECRET_NAMES),
                       [name](QLatin1StringView secret) { return sameText(name, secret); }) ||
           hasSecretWord(name);
}

QList<SendRule::NamedValue> SendRule::namedValuesOfAddress(QStringView address)
{
    QList<NamedValue> values;
    qsizetype rest = 0;
    const qsizetype scheme = address.indexOf(QLatin1StringView("://"));
    if (scheme > 0 && isScheme(address.left(scheme))) {
        const qsizetype authority = scheme + 3;
        qsizetype end = authority;
        while (end < address.size() && !QStringView(u"/?#").contains(address.at(end)))
            ++end;
        // The last "@" ends the user part and the first ":" ends the user name, so a password may
        // hold both marks. With the authority "u:pw@h" starting at 6, at is 4 and colon is 1,
        // which gives position 8 and length 2.
        const qsizetype at = address.mid(authority, end - authority).lastIndexOf(u'@');
        const qsizetype colon = at < 0 ? -1 : address.mid(authority, at).indexOf(u':');
        if (colon >= 0)
            values.append({QStringLiteral("password"), {authority + colon + 1, at - colon - 1}});
        // Pairs are read from behind the authority, so host and user part are not taken for names;
        // without a scheme, reading starts at 0.
        rest = end;
    }
    qsizetype query = rest;
    while (query < address.size() && address.at(query) != u'?' && address.at(query) != u'#')
        ++query;
    readPairs(address, rest, query, u"/;", &values);
    // "#" separates here too, so a fragment behind a query is read as well: "?a=1#token=x" gives a
    // and token.
    if (query < address.size())
        readPairs(address, query + 1, address.size(), u"&;#", &values);
    return values;
}

QList<SendRule::NamedValue> SendRule::namedValuesOfPairs(QStringView text)
{
    QList<NamedValue> values;
    readPairs(text, 0, text.size(), u"&;", &values);
    return values;
}

QStringList SendRule::jsonNamesIn(QStringView text)
{
    QStringList names;
    qsizetype at = 0;
    while (at < text.size()) {
        if (text.at(at) != u'"') {
            ++at;
            continue;
        }
        const QString name = jsonString(text, &at);
        qsizetype next = at;
        while (next < text.size() && text.at(next).isSpace())
            ++next;
        // A string is a name only when a colon follows: {"pin": "1"} gives pin but not 1.
        if (next < text.size() && text.at(next) == u':')
            names.append(name);
    }
    return names;
}

bool SendRule::carriesSecret(const QUrl& url, const QList<QByteArray>& headerNames,
                             const QByteArray& body)
{
    // The encoded form keeps a percent-encoded "&" or ";" inside a value from splitting it, and
    // still holds the user's password.
    if (anySecret(namedValuesOfAddress(url.toString(QUrl::FullyEncoded))))
        return true;
    if (std::any_of(headerNames.begin(), headerNames.end(),
                    [](const QByteArray& name) { return isSecretName(QString::fromLatin1(name)); }))
        return true;
    if (body.isEmpty())
        return false;
    const QString text = QString::fromUtf8(body);
    const QStringList names = jsonNamesIn(text);
    return anySecret(namedValuesOfPairs(text)) ||
           std::any_of(names.begin(), names.end(),
                       [](const QString& name) { return isSecretName(name); });
}

bool SendRule::staysPrivate(const QUrl& url)
{
    const QString scheme = url.scheme();
    return !isNetworkScheme(scheme) || isEncrypted(scheme) || isLoopback(url.host());
}

bool SendRule::allows(const QUrl& url, const QList<QByteArray>& headerNames, const QByteArray& body)
{
    return staysPrivate(url) || !carriesSecret(url, headerNames, body);
}

bool SendRule::allowsRedirect(const QUrl& from, const QUrl& to, bool carried)
{
    // Comes before staysPrivate, so a step from https down to plain http is refused even to
    // loopback and even with no secret.
    if (isEncrypted(from.scheme()) && !isEncrypted(to.scheme()) && isNetworkScheme(to.scheme()))
        return false;
    return staysPrivate(to) || (!carried && !carriesSecret(to));
}

bool SendRule::allowsPageRequest(const QUrl& url, const QByteArray& method)
{
    if (staysPrivate(url))
        return true;
    const bool bodiless = method.compare("GET", Qt::CaseInsensitive) == 0 ||
                          method.compare("HEAD", Qt::CaseInsensitive) == 0;
    return bodiless && !carriesSecret(url);
}

QString SendRule::shownAddress(const QUrl& url)
{
    return url
        .adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery |
                  QUrl::RemoveFragment)
        .toString();
}
