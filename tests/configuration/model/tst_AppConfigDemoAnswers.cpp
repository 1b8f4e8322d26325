/*
 * Checks the answers packaged for demonstration mode: first how a service id, market and language
 * select a file, then whether the translations of each listed market are complete. The first part
 * asks getServiceURL() and compares paths. The second part makes one data row per market and
 * language from the packaged market list, reads the file getServiceURL() names for it, and holds
 * its texts against the built-in defaults key by key. Default settings put the model in
 * demonstration mode; one test switches to live mode to show that the packaged files are then left
 * alone.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/LanguageResourceVO.h"
#include "core/config/Settings.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/storage/Assets.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {
// Each named text with its built-in default, as the app reads them.
QJsonArray textDefaults()
{
    QFile file(":/qt/qml/Bexa/Configuration/model/vo/LanguageResourceDefaults.json");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // An entry is itself an array, the key at index 0 and its default at index 1. If the file
    // can't be read the result is empty, which the size check in everyMarketHasEveryText() turns
    // into a failure.
    return QJsonDocument::fromJson(file.readAll()).array();
}

// Sorting makes the comparison independent of word order: "{a} of {b}" and "{b}: {a}" both give
// {a}, {b}. Repeats stay in the list, so a placeholder used twice has to be there twice in the
// translation as well.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression pattern(R"(\{\w+\}|<[^>]+>)");
    QStringList found;
    for (QRegularExpressionMatchIterator it = pattern.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    return found;
}

// The values of the settings a default names, as the app fills them in.
QStringList namedSettings(const QString& fallback)
{
    static const QRegularExpression pattern(R"(%\{(\w+)\})");
    QStringList values;
    for (QRegularExpressionMatchIterator it = pattern.globalMatch(fallback); it.hasNext();)
        values.append(Settings::string(it.next().captured(1)));
    return values;
}
} // namespace

// Demonstration mode resolves a service id to a packaged answer: the market's own answer for
// its language, then for the market, else the one shared by all markets.
class tst_AppConfigDemoAnswers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void packagedAnswer_data();
    void packagedAnswer();
    void liveModeIgnoresThePackagedAnswers();
    void everyMarketHasEveryText_data();
    void everyMarketHasEveryText();
};

void tst_AppConfigDemoAnswers::packagedAnswer_data()
{
    QTest::addColumn<QString>("serviceId");
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("answer");

    QTest::newRow("market and language") << "getMarketTranslations"
                                         << "FR"
                                         << "fr"
                                         << "assets/json/markets/getMarketTranslations_FR_fr.json";
    // Egypt's English has settings of its own (its numbers' marks); its Arabic has the market's.
    QTest::newRow("market") << "getAppConfig"
                            << "EG"
                            << "ar"
                            << "assets/json/markets/getAppConfig_EG.json";
    // No file is expected for this market, so the lookup ends at the shared answer.
    QTest::newRow("shared") << "getAppConfig"
                            << "UK"
                            << "en"
                            << "assets/json/getAppConfig.json";
    QTest::newRow("no market yet") << "getMarketTranslations"
                                   << ""
                                   << ""
                                   << "assets/json/getMarketTranslations.json";
    // The code would lead to another folder if it were put into a path, so it is passed over and
    // the shared answer is taken, not the one of EG.
    QTest::newRow("codes that leave the folder") << "getAppConfig"
                                                 << "../../EG"
                                                 << "en"
                                                 << "assets/json/getAppConfig.json";
}

void tst_AppConfigDemoAnswers::packagedAnswer()
{
    QFETCH(QString, serviceId);
    QFETCH(QString, market);
    QFETCH(QString, language);
    QFETCH(QString, answer);
    EventBus bus;
    Context context(bus);
    AppConfigModel* config = context.add<AppConfigModel>("appConfigModel");
    context.start();
    // The default record has no live service mode, so the model answers from the package.
    config->setSettings(AppConfigVO());
    config->userVO().marketCode = market;
    config->userVO().langCode = language;

    QCOMPARE(config->getServiceURL(serviceId), answer);
    // A matching name proves little if nothing is packaged under it, so the expected file has to
    // exist too.
    QVERIFY(Assets::exists(answer));
}

void tst_AppConfigDemoAnswers::liveModeIgnoresThePackagedAnswers()
{
    EventBus bus;
    Context context(bus);
    AppConfigModel* config = context.add<AppConfigModel>("appConfigModel");
    context.start();
    AppConfigVO settings;
    settings.serviceMode = AppConfigModel::SERVICE_MODE_LIVE;
    config->setSettings(settings);
    config->userVO().marketCode = "FR";
    config->userVO().langCode = "fr";
    // This market and language have a packaged answer, as the first data row above shows. Live
    // mode looks in the service map instead, and none was built here, so the address is empty.
    QCOMPARE(config->getServiceURL("getMarketTranslations"), QString());
}

void tst_AppConfigDemoAnswers::everyMarketHasEveryText_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QByteArray body;
    QVERIFY(Assets::read("assets/json/getMarketsList.json", &body));
    const QJsonArray regions =
        QJsonDocument::fromJson(body)["getMarketsListResp"]["regions"].toArray();
    // With no regions the loops would add no rows, and the test would have no market to check.
    QVERIFY(!regions.isEmpty());
    for (const QJsonValue& region : regions) {
        for (const QJsonValue& country : region["countries"].toArray()) {
            const QJsonValue languages = country["languages"];
            // A country with one language may carry it as a plain object instead of an array;
            // wrapping it lets one loop read both forms.
            const QJsonArray list =
                languages.isArray() ? languages.toArray() : QJsonArray{languages};
            for (const QJsonValue& language : list) {
                const QString market = language["mrktCd"].toString();
                const QString code = language["langCd"].toString();
                // The market and language name the row, so a failure tells which translation file
                // to open.
                QTest::addRow("%s %s", qPrintable(market), qPrintable(code)) << market << code;
            }
        }
    }
}

// A demonstration screen shows the market's text for every key, never the bracketed default,
// and each text keeps the placeholders and markup the app fills or draws. Addresses whose
// default names a setting come from the settings, not from the table; a sentence that names
// one carries its value, as the default shows it.
void tst_AppConfigDemoAnswers::everyMarketHasEveryText()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    EventBus bus;
    Context context(bus);
    AppConfigModel* config = context.add<AppConfigModel>("appConfigModel");
    context.start();
    config->setSettings(AppConfigVO());
    config->userVO().marketCode = market;
    config->userVO().langCode = language;
    QByteArray body;
    // The file is chosen by the model itself, so the texts checked are those the app would show
    // for this market and language.
    QVERIFY(Assets::read(config->getServiceURL("getMarketTranslations"), &body));
    const QJsonObject texts =
        QJsonDocument::fromJson(body)["getMarketTranslationsResp"]["translations"].toObject();

    const QJsonArray defaults = textDefaults();
    // Guards the loop below: with an empty or cut-off list of defaults it would find no faults and
    // pass.
    QVERIFY(defaults.size() > 1000);
    // Faults are collected rather than checked one by one, because a failing check ends the
    // function and would show one key per run.
    QStringList faults;
    for (const QJsonValue& entry : defaults) {
        const QString key = entry[0].toString();
        const bool address =
            key.endsWith("_link") || key.endsWith("_url") || key.endsWith("_email");
        // Both conditions are needed to skip a key. An address with a fixed default is still
        // expected in the table.
        if (address && entry[1].toString().contains("%{"))
            continue;
        const QString fallback = LanguageResourceVO::defaultText(key);
        const QString text = texts.value(key).toString();
        if (text.trimmed().isEmpty())
            faults.append(key + " has no text");
        else if (text == fallback && text.startsWith('['))
            faults.append(key + " keeps its default");
        else if (placeholders(text) != placeholders(fallback))
            faults.append(key + " changes its placeholders: " + text);
        // Runs in addition to the chain above, so one key can be listed for its placeholders and
        // again for each setting value its text leaves out.
        for (const QString& value : namedSettings(entry[1].toString())) {
            if (!text.contains(value))
                faults.append(key + " does not name " + value + ": " + text);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
}

QTEST_GUILESS_MAIN(tst_AppConfigDemoAnswers)
#include "tst_AppConfigDemoAnswers.moc"
