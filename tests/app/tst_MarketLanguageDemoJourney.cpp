#include "configuration/model/AppConfigModel.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "core/storage/Assets.h"
#include "core/utils/MarketDigits.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoAppRun.h"
#include "support/DemoMarket.h"
#include "support/DemoSignIn.h"
#include "support/MixedNumbers.h"
#include "support/PackagedServiceUrl.h"
#include "support/QuickSettle.h"
#include "support/TextsInWindow.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QSet>
#include <QTest>

#include <memory>

// Every market and language the packaged market list offers speaks that language from the first
// screens on: the screen after the market (the user-type screen, its become-a-representative
// landing, or the sign-in of a market of representatives only) and the first menu a user opens
// read from the language's own text table, and show none of the default table's English words
// that the language writes otherwise.
class tst_MarketLanguageDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { m_touch = QTest::createTouchDevice(); }
    void cleanup() { m_run.reset(); }
    void firstScreensSpeakTheLanguage_data();
    void firstScreensSpeakTheLanguage();

private:
    std::unique_ptr<DemoAppRun> m_run;
    QPointingDevice* m_touch = nullptr;
};

namespace {
QJsonObject packagedBody(const QString& path)
{
    QByteArray contents;
    if (!Assets::read(path, &contents))
        return {};
    const QJsonObject body = QJsonDocument::fromJson(contents).object();
    return body.isEmpty() ? QJsonObject() : body.begin().value().toObject();
}

// A text table as key to text.
QHash<QString, QString> table(const QJsonObject& answer)
{
    QHash<QString, QString> texts;
    const QJsonObject translations = answer.value(QStringLiteral("translations")).toObject();
    for (auto it = translations.begin(); it != translations.end(); ++it)
        texts.insert(it.key(), it.value().toString());
    return texts;
}

// The packaged market settings as the demonstration finds them for a market and language.
QJsonObject packagedSettings(const QString& market, const QString& language)
{
    return packagedBody(packagedServiceUrl(QStringLiteral("getAppConfig"), market, language))
        .value(QStringLiteral("appConfig"))
        .toObject();
}

// The first screen after the market: the sign-in in a market of representatives only, else the
// become-a-representative landing where the settings turn it on, else the user-type screen.
QString firstScreen(const QJsonObject& settings)
{
    if (settings.value(QStringLiteral("appMode")).toString() == QLatin1String("rep"))
        return QStringLiteral("RepLoginView");
    return settings.value(QStringLiteral("enableSelfAppointmentLanding")).toInt() == 1
               ? QStringLiteral("UserTypeSelfApptView")
               : QStringLiteral("UserTypeView");
}

QHash<QString, QString> defaultTable()
{
    return table(packagedBody(QStringLiteral("assets/json/getMarketTranslations.json")));
}

// The table the demonstration answers for the running app's market and language.
QHash<QString, QString> ownTable(const RunningApp& app, const QString& serviceId)
{
    return table(packagedBody(app.context->get<AppConfigModel>()->getServiceURL(serviceId)));
}

void collectTexts(const QQuickItem* item, QStringList& texts)
{
    if (!item->isVisible() || item->opacity() == 0)
        return;
    if (item->inherits("QQuickText")) {
        const QString text = item->property("text").toString().trimmed();
        if (!text.isEmpty())
            texts << text;
    }
    for (const QQuickItem* child : item->childItems())
        collectTexts(child, texts);
}

// The faults of the texts shown below root: an English text of the default table that the
// language's own table does not give for the same key, or too few texts of the own table.
QStringList languageFaults(const QQuickItem* root, const QHash<QString, QString>& own,
                           const QHash<QString, QString>& english, bool isEnglish)
{
    QStringList shown;
    collectTexts(root, shown);
    const QSet<QString> ownTexts(own.cbegin(), own.cend());
    QStringList faults;
    int fromOwnTable = 0;
    for (const QString& text : shown) {
        if (ownTexts.contains(text))
            ++fromOwnTable;
        if (isEnglish)
            continue;
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            if (it.value() == text && own.value(it.key()) != text) {
                faults << QStringLiteral("English: ") + text;
                break;
            }
        }
    }
    if (fromOwnTable < 2)
        faults << QStringLiteral("only %1 texts of the own table in: %2")
                      .arg(fromOwnTable)
                      .arg(shown.join(QStringLiteral(" | ")));
    return faults;
}

int sharedWithEnglish(const QHash<QString, QString>& own, const QHash<QString, QString>& english)
{
    int same = 0;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        if (own.value(it.key()) == it.value())
            ++same;
    }
    return same;
}
} // namespace

void tst_MarketLanguageDemoJourney::firstScreensSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("landing");
    const QJsonArray regions = packagedBody(QStringLiteral("assets/json/getMarketsList.json"))
                                   .value(QStringLiteral("regions"))
                                   .toArray();
    for (const QJsonValue& region : regions) {
        for (const QJsonValue& country : region[QStringLiteral("countries")].toArray()) {
            const QJsonValue languages = country[QStringLiteral("languages")];
            const QJsonArray list =
                languages.isArray() ? languages.toArray() : QJsonArray{languages};
            for (const QJsonValue& language : list) {
                const QString market = language[QStringLiteral("mrktCd")].toString();
                const QString code = language[QStringLiteral("langCd")].toString();
                QTest::newRow(qPrintable(market + QLatin1Char(' ') + code))
                    << market << code << firstScreen(packagedSettings(market, code));
            }
        }
    }
    QVERIFY(!regions.isEmpty());
}

void tst_MarketLanguageDemoJourney::firstScreensSpeakTheLanguage()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    QFETCH(QString, landing);
    m_run = std::make_unique<DemoAppRun>();
    QVERIFY(m_run->started());
    RunningApp& app = *m_run->running;
    chooseDemoMarket(app, market, landing, language);
    if (QTest::currentTestFailed())
        return;
    const bool isEnglish = language == QLatin1String("en");
    const QHash<QString, QString> english = defaultTable();
    const QHash<QString, QString> own = ownTable(app, QStringLiteral("getMarketTranslations"));
    QVERIFY(english.size() > 500);
    QCOMPARE(own.size(), english.size());
    // A table of another language writes most of its texts otherwise.
    if (!isEnglish)
        QVERIFY2(sharedWithEnglish(own, english) < english.size() / 10,
                 qPrintable(QString::number(sharedWithEnglish(own, english))));

    ViewNavigator* navigator = app.navigator();
    const auto check = [&](const QQuickItem* root) {
        QVERIFY(waitUntilSettled(app.window));
        const QStringList faults = languageFaults(root, own, english, isEnglish);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        // Longer words of a language still fit their boxes.
        const QStringList cut = textsCutOrOutside(root);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
        // Every number in the digits of the market's amounts, none mixing two systems.
        const QStringList other = textsWithDigitsOf(root, !MarketDigits::arabicIndic()) +
                                  textsMixingNumberingSystems(root);
        QVERIFY2(other.isEmpty(), qPrintable(other.join(QStringLiteral("\n"))));
    };
    check(navigator->activeView());
    if (QTest::currentTestFailed())
        return;
    // The become-a-representative landing leads to the user-type screen.
    if (navigator->activeViewClass() == QLatin1String("UserTypeSelfApptView")) {
        demo_sign_in::tap(app, QStringLiteral("shopBrochureCircle"));
        QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("UserTypeView"),
                                  10000);
        check(navigator->activeView());
        if (QTest::currentTestFailed())
            return;
    }

    // The first menu: the shelf's where a visitor may browse, else the representative's.
    const QQuickItem* browse = demo_sign_in::part(app, QStringLiteral("continueLink"));
    if (landing != QLatin1String("RepLoginView") && browse && browse->isVisible()) {
        demo_sign_in::tap(app, QStringLiteral("continueLink"));
        QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("BrochureListView"),
                                  60000);
    } else {
        const QJsonObject login = packagedBody(
            app.context->get<AppConfigModel>()->getServiceURL(QStringLiteral("login")));
        const bool firstLogin =
            login.value(QStringLiteral("frstLognAtmpt")).toString() == QLatin1String("Y");
        signInDemoRepresentative(app, m_touch, firstLogin);
    }
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 60000);
    auto* shell = app.context->get<GlobalViewManager>();
    demo_sign_in::tap(app, QStringLiteral("menuButton"));
    QTRY_VERIFY_WITH_TIMEOUT(shell->isMenuOpen(), 10000);
    check(app.app->menuPanel());
}

QTEST_MAIN(tst_MarketLanguageDemoJourney)
#include "tst_MarketLanguageDemoJourney.moc"
