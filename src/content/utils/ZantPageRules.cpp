/*
 * Turns configuration and account data into what the web pages are opened with, and page commands
 * and token dates into decisions. Nothing is kept between calls, so each result follows from the
 * arguments and, for packaged pages, from what Assets reports. The digest goes into a SignIn,
 * whose fields signInDocument() writes into a form that posts itself. pageAddress() settles
 * whether a page is local or on the web, and answers with an empty string when it may not be
 * opened.
 */
#include "ZantPageRules.h"

#include "core/storage/Assets.h"
#include "platform/network/SendRule.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>

QString ZantPageRules::passwordDigest(const QString& userId, const QDate& localDate,
                                      const QString& secret)
{
    // The parts are joined without separators and hashed as UTF-8, so order and date padding both
    // count: user "77" on 5 March 2024 with secret "x" hashes "7705032024x".
    const QString text = userId + localDate.toString(QStringLiteral("ddMMyyyy")) + secret;
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5);
    return QString::fromLatin1(digest.toHex().toUpper());
}

QString ZantPageRules::attribute(const QString& value)
{
    // The apostrophe is replaced last, because toHtmlEscaped() would turn the ampersand of an
    // earlier "&#39;" into "&amp;". "O'Neil" becomes "O&#39;Neil".
    return value.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

QString ZantPageRules::signInDocument(const SignIn& signIn)
{
    const QList<std::pair<QString, QString>> fields{
        {QStringLiteral("logonPassword"), signIn.digest},
        {QStringLiteral("logonId"), signIn.userId},
        {QStringLiteral("bexawg_token"), signIn.token},
        {QStringLiteral("storeId"), QString::number(signIn.storeId)},
        {QStringLiteral("channel"), QStringLiteral("mobileapp")},
        {QStringLiteral("targetPage"), QStringLiteral("landing-page")},
    };
    QString inputs;
    // Both values go into one arg() call, which fills the places in a single pass; with chained
    // calls a "%1" inside a value would be filled in too.
    for (const auto& [name, value] : fields)
        inputs += QStringLiteral("<input type=\"hidden\" id=\"%1\" name=\"%1\" value=\"%2\"/>")
                      .arg(name, attribute(value));
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"/></head>"
                          "<body onload=\"document.getElementById('%1').submit()\">"
                          "<form id=\"%1\" method=\"POST\" action=\"%2\">%3</form>"
                          "</body></html>")
        .arg(FORM_ID, attribute(signIn.action), inputs);
}

QString ZantPageRules::customerAddress(const QString& base, const QString& acctNr)
{
    // The customerUser step comes first because it picks "?" or "&"; once it has added its member,
    // the later ones can be joined with "&". A base "page" and account "12" give
    // "page?customerUser=true&client=mobile&acctNr=12".
    QString address = base;
    if (!address.contains(QLatin1String("customerUser")))
        address += (address.contains(QLatin1Char('?')) ? QStringLiteral("&customerUser=")
                                                       : QStringLiteral("?customerUser=")) +
                   QStringLiteral("true");
    if (!address.contains(QLatin1String("client")))
        address += QStringLiteral("&client=") + QStringLiteral("mobile");
    return address + QStringLiteral("&acctNr=") +
           QString::fromLatin1(QUrl::toPercentEncoding(acctNr));
}

QString ZantPageRules::pageAddress(const QString& configured, const QString& language)
{
    // A query or fragment goes with the packaged page's local address.
    const qsizetype cut = configured.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    // "web/page.html?a=1#top" is cut at 13, so the asset lookup sees "web/page.html" and
    // "?a=1#top" is put back after the local address is built.
    const QString path = cut < 0 ? configured : configured.left(cut);
    if (Assets::isPackagedPath(path) && Assets::exists(path)) {
        const QString packaged = Assets::location(path);
        // A location starting with ":" is a Qt resource path, and "qrc" in front makes it a URL:
        // ":/a.html" becomes "qrc:/a.html".
        const QString local = packaged.startsWith(QLatin1Char(':'))
                                  ? QStringLiteral("qrc") + packaged
                                  : QUrl::fromLocalFile(packaged).toString();
        return local + packagedQuery(cut < 0 ? QString() : configured.mid(cut), language);
    }
    const QUrl url(configured, QUrl::StrictMode);
    // A packaged path that does not exist also ends here: it has no host, so the result is empty.
    if (!url.isValid() || url.host().isEmpty())
        return {};
    // The page is given the session token: plain http only where nothing leaves the device.
    const bool web =
        url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
    return web && SendRule::staysPrivate(url) ? configured : QString();
}

QString ZantPageRules::packagedQuery(const QString& rest, const QString& language)
{
    if (language.isEmpty())
        return rest;
    const QString member =
        QStringLiteral("lang=") + QString::fromLatin1(QUrl::toPercentEncoding(language));
    // The new member must stand before any fragment. With "en", "?a=1#top" becomes
    // "?lang=en&a=1#top", and "#top" becomes "?lang=en#top".
    if (rest.startsWith(QLatin1Char('?')))
        return QLatin1Char('?') + member + QLatin1Char('&') + rest.mid(1);
    return QLatin1Char('?') + member + rest;
}

ZantPageRules::Command ZantPageRules::command(const QString& text, bool isRep)
{
    // Commands match whole and case-sensitively; any other text falls through to Step::Nothing
    // with no view.
    if (text == QLatin1String("settings"))
        return {Step::Push,
                isRep ? QStringLiteral("RepSettingsView") : QStringLiteral("CustomerSettingsView")};
    if (text == QLatin1String("shopwith"))
        return isRep ? Command{Step::Push, QStringLiteral("SocialProfileRepView")}
                     : Command{Step::ShopWith, QStringLiteral("RepProfileView")};
    if (text == QLatin1String("privacy"))
        return {Step::Push, QStringLiteral("HelpAndPrivacyView")};
    if (text == QLatin1String("shareapp"))
        return {Step::Share, {}};
    if (text == QLatin1String("logout") || text == QLatin1String("close"))
        return {Step::Reset, {}};
    if (text == QLatin1String("backtocustlanding"))
        return {Step::Push, QStringLiteral("UserTypeView")};
    return {};
}

bool ZantPageRules::isTokenAged(const QDateTime& tokenDate, const QDateTime& now,
                                double waitMinutes)
{
    // This test comes before the date check so that a wait of 0 wins even over a token never
    // stamped. Written as a negation, it also catches NaN.
    if (!(waitMinutes > 0))
        return false;
    if (!tokenDate.isValid())
        return true;
    // With a wait of 0.5 minutes the limit is 30 seconds, and 29500 ms already rounds up to 30 and
    // counts as aged. A tokenDate later than now gives a negative age, which is not aged.
    const double age = std::round(double(tokenDate.msecsTo(now)) / 1000.0);
    return age >= waitMinutes * 60;
}
