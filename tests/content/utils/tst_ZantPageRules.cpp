/*
 * Checks the page rules as plain functions: fixed text, dates and numbers go in, and the result is
 * compared with a value written in a table. Qt Test runs each slot once per row of the slot of the
 * same name ending in _data, and QFETCH finds a column by its exact name and type, so both sides
 * must change together. The sign-in document is taken apart again by the small regular-expression
 * readers below, so its checks rest on the values a receiver would get and not on how they were
 * escaped. No row depends on a clock, a network or an earlier row.
 */
#include "content/utils/ZantPageRules.h"

#include <QRegularExpression>
#include <QTest>

namespace {
using Step = ZantPageRules::Step;

struct Input {
    QString id;
    QString name;
    QString value;
};

// Undoes the five HTML escapes. The ampersand must come last: a value holding the literal text
// &lt; is escaped as &amp;lt; and has to come back as &lt;. Replacing &amp; first would turn it
// into &lt; too early, and the next step would make it a bare <.
QString unescape(QString text)
{
    return text.replace(QStringLiteral("&#39;"), QStringLiteral("'"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// Every <input> of the document with its attributes, read as a browser would.
QList<Input> inputsOf(const QString& html)
{
    // The tag ends at the first >, so a value with an unescaped > is cut short here and fails the
    // later comparison. The greedy group also takes the slash of a self-closing tag, which does no
    // harm because only name="value" pairs are read from it.
    static const QRegularExpression tag(QStringLiteral("<input\\s([^>]*)/?>"));
    static const QRegularExpression attribute(QStringLiteral("(\\w+)=\"([^\"]*)\""));
    QList<Input> inputs;
    for (auto match = tag.globalMatch(html); match.hasNext();) {
        Input input;
        const QString attributes = match.next().captured(1);
        for (auto pair = attribute.globalMatch(attributes); pair.hasNext();) {
            const auto found = pair.next();
            const QString value = unescape(found.captured(2));
            // Other attributes, such as the input's type, are passed over. A field that the tag
            // lacks stays an empty string.
            if (found.captured(1) == QLatin1String("id"))
                input.id = value;
            else if (found.captured(1) == QLatin1String("name"))
                input.name = value;
            else if (found.captured(1) == QLatin1String("value"))
                input.value = value;
        }
        inputs.append(input);
    }
    return inputs;
}

// Gives the form's target with its escapes undone. The pattern fixes the form's id, its method and
// the order of its attributes, so a change to any of them counts as no form. The marker text
// returned then cannot be mistaken for an empty action.
QString formAction(const QString& html)
{
    static const QRegularExpression form(
        QStringLiteral("<form id=\"Bexaform\" method=\"POST\" action=\"([^\"]*)\">"));
    const auto match = form.match(html);
    return match.hasMatch() ? unescape(match.captured(1)) : QStringLiteral("<no form>");
}
} // namespace

// The web ordering pages' rules: the sign-in document and its digest, the customer address,
// the addresses that may be opened, the page commands and the token's age.
class tst_ZantPageRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signInDocument_data();
    void signInDocument();
    void digestFollowsTheLocalDay_data();
    void digestFollowsTheLocalDay();
    void customerAddress_data();
    void customerAddress();
    void pageAddress_data();
    void pageAddress();
    void commands_data();
    void commands();
    void tokenAge_data();
    void tokenAge();
};

void tst_ZantPageRules::signInDocument_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("userId");
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("storeId");

    QTest::newRow("plain") << "https://order.example/rep/"
                           << "rep1"
                           << "T0k3n" << 0;
    QTest::newRow("action with a query stays as stored") << "https://order.example/rep/?lang=fr&x=1"
                                                         << "rep1"
                                                         << "T0k3n" << 10151;
    // Between them these values hold all five escaped characters. Left raw, the quote and > in the
    // action or the token would end the attribute and the tag, and the rest would become markup: a
    // script element, or an early end of the form.
    QTest::newRow("quotes and markup stay one value") << "https://order.example/\"><script>"
                                                      << "a\"b'c<d>&e"
                                                      << "t\"></form>" << 7;
}

void tst_ZantPageRules::signInDocument()
{
    QFETCH(QString, action);
    QFETCH(QString, userId);
    QFETCH(QString, token);
    QFETCH(int, storeId);
    // The digest is only carried through the document here; its own value is pinned by
    // digestFollowsTheLocalDay.
    const QString digest =
        ZantPageRules::passwordDigest(userId, QDate(2026, 12, 29), QStringLiteral("K3y5ecr3"));

    // Four of the five members are strings, so two swapped by mistake would still compile. The
    // order is action, user id, token, digest, store id, which differs from the order of the
    // inputs in the form.
    const QString html = ZantPageRules::signInDocument({action, userId, token, digest, storeId});

    // One form and no script element, whatever the values hold. A closing form tag inside a value
    // is not counted, since it starts with </.
    QCOMPARE(html.count(QStringLiteral("<form")), 1);
    QCOMPARE(html.count(QStringLiteral("<script")), 0);
    // The form sends itself from the body's load handler, so the document needs no script element
    // and the count of zero above can be strict.
    QVERIFY(
        html.contains(QStringLiteral("onload=\"document.getElementById('Bexaform').submit()\"")));
    QCOMPARE(formAction(html), action);
    const QList<Input> inputs = inputsOf(html);
    // The inputs are compared by position, so their order in the document is part of the rule, and
    // each one's id equals its name.
    const QStringList names{"logonPassword", "logonId", "bexawg_token",
                            "storeId",       "channel", "targetPage"};
    const QStringList values{digest,      userId,        token, QString::number(storeId),
                             "mobileapp", "landing-page"};
    // QCOMPARE leaves the function when it fails, so the loop below never indexes past the end of
    // names or values.
    QCOMPARE(inputs.size(), names.size());
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        QCOMPARE(inputs.at(i).name, names.at(i));
        QCOMPARE(inputs.at(i).id, names.at(i));
        QCOMPARE(inputs.at(i).value, values.at(i));
    }
}

void tst_ZantPageRules::digestFollowsTheLocalDay_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("digest");

    // MD5 of "rep1" + DDMMYYYY + "K3y5ecr3", worked out apart from the app.
    QTest::newRow("29 Dec") << QDate(2026, 12, 29) << "8ED87C00406012B0833AE3458F9AF9D2";
    // Only the day differs from the row above, yet the whole digest changes. The comparison is
    // case-sensitive, so the hex digits must be upper case.
    QTest::newRow("next day") << QDate(2026, 12, 30) << "AB7C0AA76C0E3DBB74522D725E526050";
}

void tst_ZantPageRules::digestFollowsTheLocalDay()
{
    QFETCH(QDate, day);
    QFETCH(QString, digest);
    QCOMPARE(ZantPageRules::passwordDigest(QStringLiteral("rep1"), day, QStringLiteral("K3y5ecr3")),
             digest);
}

void tst_ZantPageRules::customerAddress_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("acctNr");
    QTest::addColumn<QString>("address");

    // With no query the first addition is joined by ?, and the later ones by &. The account number
    // comes last in every row.
    QTest::newRow("neither text, no query")
        << "https://shop.example/c"
        << "12345"
        << "https://shop.example/c?customerUser=true&client=mobile&acctNr=12345";
    // Texts already present are neither repeated nor overwritten: client=web stays as it is and
    // only the account number is added.
    QTest::newRow("both already there")
        << "https://shop.example/c?customerUser=true&client=web"
        << "12345"
        << "https://shop.example/c?customerUser=true&client=web&acctNr=12345";
    QTest::newRow("query without customerUser")
        << "https://shop.example/c?lang=fr"
        << "12345"
        << "https://shop.example/c?lang=fr&customerUser=true&client=mobile&acctNr=12345";
    // The account number is percent-encoded: & becomes %26, = becomes %3D, the space %20 and #
    // %23. Left raw, the & would start a second parameter named admin, and the # would cut the
    // rest off as a fragment.
    QTest::newRow("account number is one query value")
        << "https://shop.example/c?customerUser=1&client=1"
        << "1&admin=true #x"
        << "https://shop.example/c?customerUser=1&client=1&acctNr=1%26admin%3Dtrue%20%23x";
}

void tst_ZantPageRules::customerAddress()
{
    QFETCH(QString, base);
    QFETCH(QString, acctNr);
    QFETCH(QString, address);
    QCOMPARE(ZantPageRules::customerAddress(base, acctNr), address);
}

// An empty result means the address may not be opened. Over the network that leaves https, and
// plain http to the loopback host; a path under assets becomes a qrc address, and only there does
// the language have an effect.
void tst_ZantPageRules::pageAddress_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("opened");

    QTest::newRow("https") << "https://order.example/rep/?a=1"
                           << ""
                           << "https://order.example/rep/?a=1";
    // The service knows its market's language: its address is used as stored.
    QTest::newRow("https in a language") << "https://order.example/rep/?a=1"
                                         << "pt"
                                         << "https://order.example/rep/?a=1";
    QTest::newRow("http refused") << "http://order.example/rep/"
                                  << ""
                                  << "";
    QTest::newRow("loopback http") << "http://127.0.0.1:8080/rep"
                                   << ""
                                   << "http://127.0.0.1:8080/rep";
    QTest::newRow("script refused") << "javascript:alert(1)"
                                    << ""
                                    << "";
    QTest::newRow("file refused") << "file:///etc/passwd"
                                  << ""
                                  << "";
    QTest::newRow("packaged page") << "assets/web/zantService.html"
                                   << ""
                                   << "qrc:/assets/web/zantService.html";
    QTest::newRow("packaged page with a query") << "assets/web/zantService.html?client=x"
                                                << ""
                                                << "qrc:/assets/web/zantService.html?client=x";
    QTest::newRow("packaged page in a language") << "assets/web/zantService.html"
                                                 << "pt"
                                                 << "qrc:/assets/web/zantService.html?lang=pt";
    // The language goes in front of the existing query and ahead of the fragment: ?client=x#top
    // becomes ?lang=pt&client=x#top. Placed after the #, it would be part of the fragment and no
    // longer a query parameter.
    QTest::newRow("packaged page with a query, in a language")
        << "assets/web/zantService.html?client=x#top"
        << "pt"
        << "qrc:/assets/web/zantService.html?lang=pt&client=x#top";
    QTest::newRow("packaged page with a fragment, in a language")
        << "assets/web/zantService.html#top"
        << "ar"
        << "qrc:/assets/web/zantService.html?lang=ar#top";
    QTest::newRow("missing packaged page") << "assets/web/none.html"
                                           << "pt"
                                           << "";
    // A path that starts with assets but climbs out through .. is refused, so the prefix alone is
    // not enough.
    QTest::newRow("leaving the package") << "assets/../etc/passwd"
                                         << ""
                                         << "";
    QTest::newRow("empty") << ""
                           << "pt"
                           << "";
}

void tst_ZantPageRules::pageAddress()
{
    QFETCH(QString, configured);
    QFETCH(QString, language);
    QFETCH(QString, opened);
    QCOMPARE(ZantPageRules::pageAddress(configured, language), opened);
}

// The same text can lead to different places for a customer and a representative, as settings and
// shopwith do. The step is kept as an int, so a mismatch prints both numbers.
void tst_ZantPageRules::commands_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isRep");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("viewClass");

    const auto push = int(Step::Push);
    QTest::newRow("settings, customer") << "settings" << false << push << "CustomerSettingsView";
    QTest::newRow("settings, rep") << "settings" << true << push << "RepSettingsView";
    // Here the step is not Push although a view class is named, so a caller has to look at the
    // step and not just at whether viewClass is empty.
    QTest::newRow("shopwith, customer")
        << "shopwith" << false << int(Step::ShopWith) << "RepProfileView";
    QTest::newRow("shopwith, rep") << "shopwith" << true << push << "SocialProfileRepView";
    QTest::newRow("privacy") << "privacy" << false << push << "HelpAndPrivacyView";
    QTest::newRow("shareapp") << "shareapp" << true << int(Step::Share) << "";
    QTest::newRow("logout") << "logout" << true << int(Step::Reset) << "";
    QTest::newRow("close") << "close" << false << int(Step::Reset) << "";
    QTest::newRow("backtocustlanding") << "backtocustlanding" << false << push << "UserTypeView";
    // Command texts are matched exactly; a capital letter is enough to make one unknown, and an
    // unknown text yields Nothing with no view class.
    QTest::newRow("case counts") << "Settings" << true << int(Step::Nothing) << "";
    QTest::newRow("unknown") << "checkout" << true << int(Step::Nothing) << "";
}

void tst_ZantPageRules::commands()
{
    QFETCH(QString, text);
    QFETCH(bool, isRep);
    QFETCH(int, step);
    QFETCH(QString, viewClass);
    const ZantPageRules::Command command = ZantPageRules::command(text, isRep);
    QCOMPARE(int(command.step), step);
    QCOMPARE(command.viewClass, viewClass);
}

void tst_ZantPageRules::tokenAge_data()
{
    QTest::addColumn<QDateTime>("tokenDate");
    QTest::addColumn<qint64>("ageMs");
    QTest::addColumn<double>("waitMinutes");
    QTest::addColumn<bool>("aged");

    const QDateTime stamped(QDate(2026, 12, 29), QTime(10, 0), Qt::UTC);
    // The wait is in minutes and the age in milliseconds: 599,000 ms is 599 seconds, one short of
    // the 600 that 10 minutes make.
    QTest::newRow("younger") << stamped << qint64(599'000) << 10.0 << false;
    // The age is rounded to whole seconds before it is compared: 599.5 seconds counts as 600,
    // which reaches the wait. Reaching it is enough, as the next row shows.
    QTest::newRow("rounds up to the wait") << stamped << qint64(599'500) << 10.0 << true;
    QTest::newRow("at the wait") << stamped << qint64(600'000) << 10.0 << true;
    QTest::newRow("past the wait") << stamped << qint64(3'600'000) << 10.0 << true;
    // A wait of zero or less switches ageing off, even for a token an hour old.
    QTest::newRow("wait 0 never renews") << stamped << qint64(3'600'000) << 0.0 << false;
    QTest::newRow("negative wait never renews") << stamped << qint64(3'600'000) << -5.0 << false;
    // A null date counts as aged at once, whatever the current time.
    QTest::newRow("never stamped") << QDateTime() << qint64(0) << 10.0 << true;
}

void tst_ZantPageRules::tokenAge()
{
    QFETCH(QDateTime, tokenDate);
    QFETCH(qint64, ageMs);
    QFETCH(double, waitMinutes);
    QFETCH(bool, aged);
    // Must equal the stamped time in the data table, since ageMs is added to it to make the
    // current time.
    const QDateTime base(QDate(2026, 12, 29), QTime(10, 0), Qt::UTC);
    QCOMPARE(ZantPageRules::isTokenAged(tokenDate, base.addMSecs(ageMs), waitMinutes), aged);
}

// Runs on a core application without a GUI, so these rows need no display.
QTEST_GUILESS_MAIN(tst_ZantPageRules)
#include "tst_ZantPageRules.moc"
