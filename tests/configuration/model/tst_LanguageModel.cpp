/*
 * Runs LanguageModel against an HTTP gateway faked in the test, a real event bus and a temporary
 * store, and checks the table of texts it ends up with. Each test serves an answer through load(),
 * waits for the bus event that ends the call, then compares three things: the model's table, the
 * stored copy and the events recorded. restartedModel() stands in for the next start of the app by
 * reading the store back from its file. Texts fall into two groups throughout: named keys, which
 * have a built-in default and are read with text(), and other keys, which are kept in
 * langResourceNonMapObjects and read with getTrnsltnByKey(). The store, the current screen name
 * and the busy overlay's texts are static, so the setup and teardown around each test matter.
 */
#include "configuration/events/LangaugeModelEvent.h"
#include "configuration/events/LaunchModelEvent.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "core/service/GatewayModel.h"
#include "core/service/IErrorTexts.h"
#include "core/service/IServiceDirectory.h"
#include "core/service/IUserSession.h"
#include "core/storage/Assets.h"
#include "core/utils/Utils.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/TempAppStorage.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
const QString PATH = "/getMarketTranslations";
const QString DEFAULT_LOADER = "Please wait.";

// Service resolution and the session as the configuration holder gives them, pointed at the
// fake gateway. Added before the real holder, so the context finds these first.
class FakeDirectory : public Bean, public IServiceDirectory, public IUserSession {
    Q_OBJECT
public:
    // Set by startContext() once the gateway listens. It must not end in a slash, because
    // getServiceURL() adds one: the id getMarketTranslations has to give exactly the path in PATH.
    QString baseUrl;

    QString getServiceURL(const QString& id) const override { return baseUrl + "/" + id; }
    // The id is part of the key, so the request test can see that the key was looked up for the
    // right service.
    QString getAPIKey(const QString& id) const override { return "key-" + id; }
    // Differs from the public version below, so that "1.0" in a request proves which of the two
    // was sent.
    QString getAPIPrivateVersion(const QString&) const override { return "2.0"; }
    QString getAPIPublicVersion(const QString&) const override { return "1.0"; }
    bool checkAPI(const QString&) const override { return true; }

    QString marketCode() const override { return "FR"; }
    QString langCode() const override { return "fr"; }
    // The user id, account number and token have values so that their absence from the request
    // body means something.
    QString userId() const override { return "rep7"; }
    QString acctNr() const override { return "A77"; }
    QString token() const override { return "T1"; }
    void storeToken(const QString&) override {}
    QString zantRolloutComplete() const override { return {}; }
};

class FakeSyncState : public Bean, public ISyncState {
    Q_OBJECT
public:
    // Read when a call fails in transport; transportFailure() sets it to choose between the launch
    // and the sync outcome.
    bool syncing = false;
    bool isSyncing() const override { return syncing; }
};

// A model of another feature whose call the service refuses with a code: the convention
// reports it with the text the container's error texts give for that code.
class RefusedModel : public GatewayModel {
    Q_OBJECT
public:
    // The test that uses this model serves its answer at /getOrders, wrapped in an "orders" object
    // to match the name given here.
    void load() { call(GatewayCall("get_orders", "getOrders", "orders").answeredAs("orders")); }
};

// Wraps the texts in the envelope the service answers with. An empty object gives a valid answer
// whose translations are empty, which is not the same as one without that member.
QByteArray translations(const QJsonObject& texts)
{
    return QJsonDocument(
               QJsonObject{{"getMarketTranslationsResp", QJsonObject{{"translations", texts}}}})
        .toJson(QJsonDocument::Compact);
}

QVariantMap storedTable()
{
    // Gives an empty map when nothing is stored, so tests that must tell "nothing stored" from
    // "stored but empty" check isValid() on the value instead.
    return PersistenceModel::getValue(LanguageModel::LANGUAGE_RESOURCE).toMap();
}

// What a later start sees: the store read from its file, a model with a new table.
std::unique_ptr<LanguageModel> restartedModel()
{
    PersistenceModel::unload();
    // Made outside the context, so m_model keeps its own table and the two can be compared.
    auto model = std::make_unique<LanguageModel>();
    model->getData();
    return model;
}
} // namespace

// Qt Test calls init() and cleanup() around every test function and every data row, so each row
// starts with an empty store, a new gateway and a model holding its defaults.
class tst_LanguageModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void requestCarriesThePublicVersionAndNoCredentials();
    void loadReplacesTheWholeTable();
    void restartShowsTheStoredTexts();
    void translatedValues();
    void answersWithoutTexts_data();
    void answersWithoutTexts();
    void unreadableAnswerKeepsTheTexts_data();
    void unreadableAnswerKeepsTheTexts();
    void defaultLocaleLeavesTheAnswerUnread();
    void transportFailure_data();
    void transportFailure();
    void resetForgetsTheStoredTable();
    void failedStoreIsReported();
    void restoreKeepsNewDefaultsAndSkipsUnknownMembers();
    void unreadableStoredTable();
    void errorTexts_data();
    void errorTexts();
    void errorTextsBeforeAnyLoad();
    void conventionFindsTheErrorTexts();
    void busyOverlaysReadTheTable();
    void packagedAnswersLoad_data();
    void packagedAnswersLoad();

private:
    void startContext();
    // Serves body, loads and waits for the load to end; false when it did not.
    bool load(const QByteArray& body, int status = 200);
    // The events of the bus but the log's.
    QStringList outcomes() const;

    // Declared in the order they depend on one another, so that destruction in reverse order takes
    // the context down before the bus it refers to.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    // These four point to beans held by m_context and must not be used after it is reset.
    FakeDirectory* m_directory = nullptr;
    FakeSyncState* m_sync = nullptr;
    AppConfigModel* m_config = nullptr;
    LanguageModel* m_model = nullptr;
};

// The gateway has to be listening before startContext() asks for its address, and the recorder is
// attached before the context so that it also hears events raised while the context starts.
void tst_LanguageModel::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    startContext();
}

void tst_LanguageModel::cleanup()
{
    // The screen name is static and selects screen-specific error texts. Left set, it would change
    // the texts found by the tests that follow.
    AppConstants::setCURRENT_SCREEN_NAME({});
    // The reverse of the order in init(): the context and the recorder both refer to the bus, so
    // they go first.
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_gateway.reset();
    m_storage.reset();
}

void tst_LanguageModel::startContext()
{
    m_context = std::make_unique<Context>(*m_bus);
    m_directory = m_context->add<FakeDirectory>("fakeDirectory");
    // The trailing slash is dropped because getServiceURL() puts its own between the base and the
    // service id.
    m_directory->baseUrl = m_gateway->url().toString(QUrl::StripTrailingSlash);
    m_sync = m_context->add<FakeSyncState>("syncModel");
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_model = m_context->add<LanguageModel>("languageModel");
    m_context->start();
    AppConfigVO settings;
    // This device value is expected back in the request body, and the GLOBAL type makes a
    // transport failure raise networkFailure; transportFailure() swaps the type to reach the other
    // outcome.
    settings.device = "n";
    settings.appType = "GLOBAL";
    m_config->setSettings(settings);
}

// True means that the load ended, not that it succeeded: a transport failure counts as an end too.
// Callers therefore check the table or the events afterwards.
bool tst_LanguageModel::load(const QByteArray& body, int status)
{
    m_gateway->serve(PATH, FakeGateway::Response::json(body, status));
    // An unreadable answer raises its error and then still LANGUAGE_LOADED, so the error event is
    // not counted as an end here.
    const auto ended = [this] {
        return m_recorder->count(LangaugeModelEvent::LANGUAGE_LOADED) +
               m_recorder->count(AppErrorEvent::NETWORK_FAILURE);
    };
    // Taken before the call, so ends of earlier loads are not mistaken for this one. On a second
    // load the count starts at 1 and the wait lasts until it reaches 2.
    const int before = ended();
    m_model->loadLanguageResource();
    return QTest::qWaitFor([&] { return ended() > before; }, 5000);
}

QStringList tst_LanguageModel::outcomes() const
{
    QStringList names = m_recorder->names();
    // Drops log events but keeps the order of the rest, which lets tests compare the exact
    // sequence of events.
    names.removeIf([](const QString& name) { return name.startsWith("LogEvent."); });
    return names;
}

void tst_LanguageModel::requestCarriesThePublicVersionAndNoCredentials()
{
    QVERIFY(load(translations({})));
    const FakeGateway::Request request = m_gateway->lastRequest();
    QCOMPARE(request.method, "POST");
    QCOMPARE(request.header("Content-Type"), "application/json");
    const QJsonObject body = request.json().object();
    // The body holds this one member, and the comparison below covers its whole content, so an
    // added field such as the user id, account number or token would fail the test.
    QCOMPARE(body.keys(), QStringList{"getMarketTranslations"});
    QCOMPARE(body.value("getMarketTranslations").toObject(),
             QJsonObject({{"devKey", "key-getMarketTranslations"},
                          {"version", "1.0"},
                          {"mrktCd", "FR"},
                          {"langCd", "fr"},
                          {"device", "n"}}));
}

void tst_LanguageModel::loadReplacesTheWholeTable()
{
    // One key of each group: loader_text is a named key, while rso_delv_charge_X has no name in
    // the table and is kept among the others.
    QVERIFY(load(translations({{"loader_text", "Attendez"}, {"rso_delv_charge_X", "fee"}})));
    QCOMPARE(m_model->languageResourceVO().text("loader_text"), "Attendez");
    QCOMPARE(m_model->getTrnsltnByKey("rso_delv_charge_X"), "fee");
    QCOMPARE(m_model->getTrnsltnByKey(LanguageModel::DELIVERY_CHARGE + "X"), "fee");
    // getTrnsltnByKey() looks among the other keys alone, so a named key gives an empty text even
    // though it was just translated.
    QCOMPARE(m_model->getTrnsltnByKey("loader_text"), "");
    QCOMPARE(storedTable().value("loader_text").toString(), "Attendez");
    QCOMPARE(m_recorder->count(LangaugeModelEvent::LANGUAGE_LOADED), 1);
    QVERIFY(!m_recorder->contains(AppErrorEvent::ON_RESULT_ERROR));

    // This answer lacks both earlier keys. loader_text goes back to its default and the delivery
    // charge disappears, which shows that an answer replaces the table and is not merged into it.
    QVERIFY(load(translations({{"global_button_ok", "D'accord"}})));
    QCOMPARE(m_model->languageResourceVO().text("loader_text"), DEFAULT_LOADER);
    QCOMPARE(m_model->languageResourceVO().text("global_button_ok"), "D'accord");
    QCOMPARE(m_model->getTrnsltnByKey("rso_delv_charge_X"), "");
    QCOMPARE(storedTable().value("loader_text").toString(), DEFAULT_LOADER);
    QVERIFY(storedTable().value(LanguageResourceVO::NON_MAP_OBJECTS).toMap().isEmpty());
    QCOMPARE(m_recorder->count(LangaugeModelEvent::LANGUAGE_LOADED), 2);
}

void tst_LanguageModel::restartShowsTheStoredTexts()
{
    // The empty text of a named key has to survive the restart as empty; a restore that treated it
    // as missing would bring back the default.
    QVERIFY(load(translations({{"loader_text", "Attendez"},
                               {"error_app_upgrade_btn", ""},
                               {"rso_delv_charge_X", "fee"},
                               {"customer_add_error_10107", "Saisie invalide"}})));
    const std::unique_ptr<LanguageModel> restarted = restartedModel();
    QCOMPARE(restarted->languageResourceVO(), m_model->languageResourceVO());
    QCOMPARE(restarted->languageResourceVO().text("loader_text"), "Attendez");
    QCOMPARE(restarted->languageResourceVO().text("error_app_upgrade_btn"), "");
    QCOMPARE(restarted->getTrnsltnByKey("rso_delv_charge_X"), "fee");
    // The two others are rso_delv_charge_X and customer_add_error_10107; loader_text and
    // error_app_upgrade_btn are named keys and are not counted.
    QCOMPARE(restarted->languageResourceVO().langResourceNonMapObjects.size(), 2);
}

void tst_LanguageModel::translatedValues()
{
    // Values that are not strings are turned into text: null becomes empty and does not bring back
    // the default, 5 becomes "5" and true becomes "true". Keys match by exact case, so Loader_text
    // lands among the other keys.
    QVERIFY(load(translations({{"loader_text", QJsonValue::Null},
                               {"loader_subtext", 5},
                               {"global_button_ok", true},
                               {"Loader_text", "case differs"},
                               {LanguageResourceVO::NON_MAP_OBJECTS, "a key like any other"},
                               {"error_10107", ""}})));
    const LanguageResourceVO& table = m_model->languageResourceVO();
    QVERIFY(table.text("loader_text").isEmpty());
    QCOMPARE(table.text("loader_subtext"), "5");
    QCOMPARE(table.text("global_button_ok"), "true");
    QCOMPARE(table.text("Loader_text"), QString());
    QCOMPARE(m_model->getTrnsltnByKey("Loader_text"), "case differs");
    // The name under which the store keeps the other keys may itself arrive as a key. It is then
    // an ordinary entry and must not disturb that map.
    QCOMPARE(m_model->getTrnsltnByKey(LanguageResourceVO::NON_MAP_OBJECTS), "a key like any other");
    // error_10107 is translated as empty, and an empty error text gives way to the message passed
    // in by the caller.
    QCOMPARE(m_model->getErrorMsgByCode("10107", "from the service"), "from the service");
    QCOMPARE(restartedModel()->getTrnsltnByKey("Loader_text"), "case differs");
}

// All three bodies count as a market that has no texts. They bring back the defaults and raise no
// error, unlike the refusal in unreadableAnswerKeepsTheTexts_data(), which also holds null
// translations.
void tst_LanguageModel::answersWithoutTexts_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("empty translations") << translations({});
    QTest::newRow("no translations") << QByteArray(R"({"getMarketTranslationsResp":{}})");
    QTest::newRow("null translations")
        << QByteArray(R"({"getMarketTranslationsResp":{"translations":null}})");
}

void tst_LanguageModel::answersWithoutTexts()
{
    QFETCH(QByteArray, body);
    QVERIFY(load(translations({{"loader_text", "Attendez"}, {"rso_delv_charge_X", "fee"}})));
    // The first load put texts in place, so defaults in the table and in the store afterwards
    // prove that this answer cleared both.
    QVERIFY(load(body));
    QCOMPARE(m_model->languageResourceVO(), LanguageResourceVO());
    QCOMPARE(restartedModel()->languageResourceVO(), LanguageResourceVO());
    QVERIFY(!m_recorder->contains(AppErrorEvent::ON_RESULT_ERROR));
    QCOMPARE(m_recorder->count(LangaugeModelEvent::LANGUAGE_LOADED), 2);
}

void tst_LanguageModel::unreadableAnswerKeepsTheTexts_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    // A 504 that comes with a body is still an answer: the test expects a result error here, not
    // the transport failure raised when the gateway cannot be reached.
    QTest::newRow("proxy page") << QByteArray("<html><body>Gateway Timeout</body></html>") << 504;
    QTest::newRow("cut short") << QByteArray(R"({"getMarketTranslationsResp":{"transl)") << 200;
    QTest::newRow("gateway fault")
        << QByteArray(R"({"QVSFault":{"code":"400","msg":"Bad request"}})") << 400;
    QTest::newRow("list") << QByteArray("[]") << 200;
    QTest::newRow("answer not an object")
        << QByteArray(R"({"getMarketTranslationsResp":"none"})") << 200;
    QTest::newRow("translations not an object")
        << QByteArray(R"({"getMarketTranslationsResp":{"translations":["x"]}})") << 200;
    // A refusal is no market without translations, whatever it holds.
    QTest::newRow("refused")
        << QByteArray(
               R"({"getMarketTranslationsResp":{"translations":null,"success":false,"code":"600"}})")
        << 200;
}

void tst_LanguageModel::unreadableAnswerKeepsTheTexts()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QVERIFY(load(translations({{"loader_text", "Attendez"}, {"rso_delv_charge_X", "fee"}})));
    const LanguageResourceVO before = m_model->languageResourceVO();
    // Leaves only the second load's events to compare. load() is not upset by this, as it takes
    // its own starting count.
    m_recorder->clear();

    QVERIFY(load(body, status));
    QCOMPARE(m_model->languageResourceVO(), before);
    QCOMPARE(restartedModel()->languageResourceVO(), before);
    // The error comes first and the loaded event still follows, so whoever waits for the load to
    // end goes on with the earlier texts.
    QCOMPARE(outcomes(),
             QStringList({"AppErrorEvent.on_result_error", "LangaugeModelEvent.language_loaded"}));
    const QVariantMap error = m_recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap();
    QCOMPARE(error.value("functionName").toString(), "loadValues");
    QCOMPARE(error.value("className").toString(), "LanguageModel");
    QVERIFY(!error.value("desc").toString().isEmpty());
    QVERIFY(error.contains("errCode"));
    QCOMPARE(m_model->lastAction(), "loadValues");
}

void tst_LanguageModel::defaultLocaleLeavesTheAnswerUnread()
{
    // The gateway still answers with a translated text, but the table keeps its default and
    // nothing is stored. The loaded event is raised all the same, so the flow waiting for it
    // continues.
    m_model->useDefautLocale = true;
    QVERIFY(load(translations({{"loader_text", "Attendez"}})));
    QCOMPARE(m_model->languageResourceVO().text("loader_text"), DEFAULT_LOADER);
    QVERIFY(!PersistenceModel::getValue(LanguageModel::LANGUAGE_RESOURCE).isValid());
    QCOMPARE(m_recorder->count(LangaugeModelEvent::LANGUAGE_LOADED), 1);
}

// The launch event is raised in one case, a single brand app that is not syncing. The other rows
// show that either the global type or a running sync leads to networkFailure.
void tst_LanguageModel::transportFailure_data()
{
    QTest::addColumn<QString>("appType");
    QTest::addColumn<bool>("syncing");
    QTest::addColumn<QString>("raised");
    QTest::newRow("global app") << "GLOBAL" << false << "AppErrorEvent.networkFailure";
    QTest::newRow("single brand at launch")
        << "VELISSE" << false << "LaunchModelEvent.velsise_launch_api_failed";
    QTest::newRow("single brand in a sync") << "VELISSE" << true << "AppErrorEvent.networkFailure";
}

void tst_LanguageModel::transportFailure()
{
    QFETCH(QString, appType);
    QFETCH(bool, syncing);
    QFETCH(QString, raised);
    QVERIFY(load(translations({{"loader_text", "Attendez"}})));
    // A copy of the current settings, so that the app type is the one value that changes.
    AppConfigVO settings = *m_config->settings();
    settings.appType = appType;
    m_config->setSettings(settings);
    m_sync->syncing = syncing;
    m_recorder->clear();
    // Stopped after the first load, so that there are texts in place which the failure must leave
    // alone.
    m_gateway->stop();

    // Called directly and not through load(), which waits for LANGUAGE_LOADED or networkFailure
    // and would time out in the row that raises the launch event.
    m_model->loadLanguageResource();
    QTRY_COMPARE(outcomes(), QStringList{raised});
    // The expected event has already arrived; this short wait gives a second, unwanted one time to
    // show up before the list is compared again.
    QTest::qWait(50);
    QCOMPARE(outcomes(), QStringList{raised});
    // Apart from log events, the failure has to be raised without data.
    for (const Event& event : m_recorder->events())
        QVERIFY(event.eventClass() == "LogEvent" || !event.data().isValid());
    QCOMPARE(AppConstants::API_ERROR_CODE, "016");
    QCOMPARE(m_model->languageResourceVO().text("loader_text"), "Attendez");
    QCOMPARE(storedTable().value("loader_text").toString(), "Attendez");
}

void tst_LanguageModel::resetForgetsTheStoredTable()
{
    QVERIFY(load(translations({{"loader_text", "Attendez"}, {"rso_delv_charge_X", "fee"}})));
    QSignalSpy changed(m_model, &LanguageModel::tableChanged);
    m_model->resetModel();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_model->languageResourceVO(), LanguageResourceVO());
    // The stored value is removed, not overwritten with a table of defaults, so a restart finds
    // nothing and builds the defaults itself.
    QVERIFY(!PersistenceModel::getValue(LanguageModel::LANGUAGE_RESOURCE).isValid());
    QCOMPARE(restartedModel()->languageResourceVO(), LanguageResourceVO());
}

// A store that cannot write says so; the texts of the answer are shown all the same.
void tst_LanguageModel::failedStoreIsReported()
{
    // This first load creates the store's file, which the steps below need in order to replace it.
    QVERIFY(load(translations({{"loader_text", "Attendez"}})));
    QVERIFY(!m_recorder->contains(AppErrorEvent::SQL_DATA_SET_ERROR));
    const QString path = PersistenceModel::filePath();
    QVERIFY(QFile::remove(path));
    // A directory with the file's name makes the write fail, and does so whatever rights the
    // test's user has.
    QVERIFY(QDir().mkdir(path));
    m_recorder->clear();

    // Qt Test fails the test if an announced message does not arrive, so this also checks that the
    // warning is logged. Each announcement covers one message, hence the second one before the
    // reset.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write"));
    QVERIFY(load(translations({{"loader_text", "Patientez"}})));
    QCOMPARE(m_model->languageResourceVO().text("loader_text"), "Patientez");
    QCOMPARE(m_recorder->count(AppErrorEvent::SQL_DATA_SET_ERROR), 1);
    QCOMPARE(m_recorder->count(LangaugeModelEvent::LANGUAGE_LOADED), 1);

    m_recorder->clear();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write"));
    // Resetting writes to the store as well, so it reports the same failure.
    m_model->resetModel();
    QCOMPARE(outcomes(), QStringList{"AppErrorEvent.sql_data_set_error"});
    QVERIFY(QDir().rmdir(path));
}

void tst_LanguageModel::restoreKeepsNewDefaultsAndSkipsUnknownMembers()
{
    // A table stored by an older version: fewer named keys, a key now named among the other
    // keys, and a member that is no key at all.
    PersistenceModel::setValue(
        LanguageModel::LANGUAGE_RESOURCE,
        QVariantMap{{"loader_text", "Attendez"},
                    {"retired_key", "gone"},
                    {LanguageResourceVO::NON_MAP_OBJECTS,
                     QVariantMap{{"global_button_help", "Aide"}, {"rso_delv_charge_X", "fee"}}}});
    // Each value stored above has its own fate. loader_text is restored and loader_subtext, which
    // was not stored, keeps its default. global_button_help stays where it was stored, so text()
    // gives the default while getTrnsltnByKey() gives "Aide". retired_key is dropped, which leaves
    // two other keys.
    const std::unique_ptr<LanguageModel> restarted = restartedModel();
    const LanguageResourceVO& table = restarted->languageResourceVO();
    QCOMPARE(table.text("loader_text"), "Attendez");
    QCOMPARE(table.text("loader_subtext"), "Loading content.");
    QCOMPARE(table.text("global_button_help"), "[Help & Privacy]");
    QCOMPARE(restarted->getTrnsltnByKey("global_button_help"), "Aide");
    QCOMPARE(table.text("retired_key"), QString());
    QCOMPARE(restarted->getTrnsltnByKey("retired_key"), "");
    QCOMPARE(table.langResourceNonMapObjects.size(), 2);
}

void tst_LanguageModel::unreadableStoredTable()
{
    // Half of this table can be used: the damaged map of other keys is reported, but the named
    // text beside it is still restored.
    PersistenceModel::setValue(LanguageModel::LANGUAGE_RESOURCE,
                               QVariantMap{{"loader_text", "Attendez"},
                                           {LanguageResourceVO::NON_MAP_OBJECTS, "not a map"}});
    m_model->getData();
    QCOMPARE(outcomes(), QStringList{"AppErrorEvent.sql_data_get_error"});
    QCOMPARE(m_model->languageResourceVO().text("loader_text"), "Attendez");

    m_recorder->clear();
    // Here the stored value is no map at all, and the outcome is again one read error.
    PersistenceModel::setValue(LanguageModel::LANGUAGE_RESOURCE, "not a table");
    m_model->getData();
    QCOMPARE(outcomes(), QStringList{"AppErrorEvent.sql_data_get_error"});
}

// The user kind selects the key: 1 reads error_rep_777, 0 reads error_cust_777, and -1 or another
// number reads error_777. A screen name goes in front of that key, and a field name between the
// two, as in customer_add_email_error_888. The most specific key that exists is used, and the
// caller's fallback comes last.
void tst_LanguageModel::errorTexts_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("userKind");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("expected");

    QTest::newRow("generic, named") << ""
                                    << "10107" << -1 << ""
                                    << "Saisie invalide";
    QTest::newRow("generic, other key") << ""
                                        << "777" << -1 << ""
                                        << "Générique 777";
    QTest::newRow("representative") << ""
                                    << "777" << 1 << ""
                                    << "Représentante 777";
    QTest::newRow("customer") << ""
                              << "777" << 0 << ""
                              << "Cliente 777";
    QTest::newRow("other kinds are generic") << ""
                                             << "777" << 2 << ""
                                             << "Générique 777";
    // error_10107 has a text, but a representative's lookup asks for error_rep_10107. As that is
    // missing, the result is the fallback and not the generic text.
    QTest::newRow("representative never reads generic") << ""
                                                        << "10107" << 1 << ""
                                                        << "fallback";
    // The answer served does not hold this key, so the text expected is the table's built-in
    // default.
    QTest::newRow("representative, named") << ""
                                           << "10528" << 1 << ""
                                           << "[Activate your account "
                                              "by updating your ZuvaRIV "
                                              "pin number.]";
    QTest::newRow("unknown code") << ""
                                  << "4242" << -1 << ""
                                  << "fallback";
    QTest::newRow("empty translation") << ""
                                       << "10101" << -1 << ""
                                       << "fallback";
    QTest::newRow("screen override") << "customer_add"
                                     << "888" << -1 << ""
                                     << "Écran 888";
    QTest::newRow("screen override, no base") << "customer_add"
                                              << "555" << -1 << ""
                                              << "Écran 555";
    // The screen name is used as it stands, so no key matches and the generic text is found; the
    // field name two rows below is matched in any case.
    QTest::newRow("screen name keeps its case") << "Customer_Add"
                                                << "888" << -1 << ""
                                                << "Générique 888";
    QTest::newRow("field override") << "customer_add"
                                    << "888" << -1 << "Email"
                                    << "Champ 888";
    QTest::newRow("field name in any case") << "customer_add"
                                            << "888" << -1 << "EMAIL"
                                            << "Champ 888";
    // Neither a field key nor a screen key exists for profile, so the lookup goes down both steps
    // to error_888.
    QTest::newRow("field of another screen") << "profile"
                                             << "888" << -1 << "Email"
                                             << "Générique 888";
    QTest::newRow("field without override") << "customer_add"
                                            << "888" << -1 << "phone"
                                            << "Écran 888";
    // The screen name goes in front of the key already chosen for the user kind, giving
    // customer_add_error_rep_777.
    QTest::newRow("override of the representative key") << "customer_add"
                                                        << "777" << 1 << ""
                                                        << "Écran représentante 777";
    // customer_add_error_999 exists but is empty. The lookup stops there and does not go on to
    // "Générique 999", and the empty text then gives way to the fallback.
    QTest::newRow("empty screen override wins, then falls back") << "customer_add"
                                                                 << "999" << -1 << ""
                                                                 << "fallback";
    QTest::newRow("named key is no override") << "self_appt"
                                              << "10101" << -1 << ""
                                              << "fallback";
    // The placeholder comes back unfilled; putting the value in is left to the caller.
    QTest::newRow("placeholders stay") << ""
                                       << "10140" << -1 << ""
                                       << "Minimum {mocValue}";
}

void tst_LanguageModel::errorTexts()
{
    QFETCH(QString, screen);
    QFETCH(QString, code);
    QFETCH(int, userKind);
    QFETCH(QString, context);
    QFETCH(QString, expected);
    // One table serves every row, so a row's result depends on its screen, code, user kind and
    // field alone.
    QVERIFY(load(translations({{"error_10107", "Saisie invalide"},
                               {"error_10101", ""},
                               {"error_777", "Générique 777"},
                               {"error_rep_777", "Représentante 777"},
                               {"error_cust_777", "Cliente 777"},
                               {"customer_add_error_rep_777", "Écran représentante 777"},
                               {"error_888", "Générique 888"},
                               {"customer_add_error_888", "Écran 888"},
                               {"customer_add_email_error_888", "Champ 888"},
                               {"customer_add_error_555", "Écran 555"},
                               {"error_999", "Générique 999"},
                               {"customer_add_error_999", ""},
                               {"error_10140", "Minimum {mocValue}"}})));
    AppConstants::setCURRENT_SCREEN_NAME(screen);
    QCOMPARE(m_model->getErrorMsgByCode(code, "fallback", userKind, context), expected);
}

void tst_LanguageModel::errorTextsBeforeAnyLoad()
{
    QCOMPARE(m_model->getErrorMsgByCode("10107", "fallback"), "[Invalid entry. Try again.]");
    // The same code as above, but for a customer: the default belongs to error_10107, not to
    // error_cust_10107, so the fallback is returned.
    QCOMPARE(m_model->getErrorMsgByCode("10107", "fallback", 0), "fallback");
    QCOMPARE(m_model->getErrorMsgByCode("4242", "fallback"), "fallback");
    QCOMPARE(m_model->getTrnsltnByKey("loader_text"), "");
    QCOMPARE(m_model->getTrnsltnByKey("rso_delv_charge_X"), "");
}

void tst_LanguageModel::conventionFindsTheErrorTexts()
{
    // Shows that the context offers this very model as the error texts; the cast is needed because
    // the lookup returns the interface.
    QCOMPARE(dynamic_cast<LanguageModel*>(m_context->get<IErrorTexts>()), m_model);
    QVERIFY(load(translations({{"error_10116", "Campagne invalide"}})));
    RefusedModel refused;
    // Wired by hand, as it is not one of the context's beans. Being a local, it has to live until
    // its answer arrives, which the wait below ensures.
    refused.wire(*m_context);
    m_gateway->serve("/getOrders",
                     FakeGateway::Response::json(
                         R"({"orders":{"success":false,"code":"10116","msg":"Invalid"}})"));
    refused.load();
    QTRY_VERIFY(m_recorder->contains(AppErrorEvent::ON_RESULT_ERROR));
    const QVariantMap error = m_recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap();
    // The table's text for the code is reported in place of the "Invalid" message sent by the
    // service.
    QCOMPARE(error.value("desc").toString(), "Campagne invalide");
    QCOMPARE(error.value("errCode").toString(), "10116");
}

void tst_LanguageModel::busyOverlaysReadTheTable()
{
    QCOMPARE(LoadingManager::text("loader_text", "built in"), DEFAULT_LOADER);
    QVERIFY(load(translations({{"loader_text", "Attendez"}})));
    QCOMPARE(LoadingManager::text("loader_text", "built in"), "Attendez");
    // With the model gone the overlay must use the text built into its caller. m_model points to
    // nothing valid from here on, and cleanup() resetting the context again does no harm.
    m_context.reset();
    QCOMPARE(LoadingManager::text("loader_text", "built in"), "built in");
}

void tst_LanguageModel::packagedAnswersLoad_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("okButton");
    // Latin scripts write the button as the alerts' own built-in label does.
    QTest::newRow("default, English") << "assets/json/getMarketTranslations.json"
                                      << "Ok";
    QTest::newRow("French") << "assets/json/markets/getMarketTranslations_FR_fr.json"
                            << "Ok";
    QTest::newRow("Arabic") << "assets/json/markets/getMarketTranslations_AE_ar.json"
                            << "حسناً";
    QTest::newRow("Russian") << "assets/json/markets/getMarketTranslations_RU_ru.json"
                             << "Ok";
    QTest::newRow("Portuguese") << "assets/json/markets/getMarketTranslations_BR_pt.json"
                                << "Ok";
}

// The demonstration answers: what an installed app without a gateway shows.
void tst_LanguageModel::packagedAnswersLoad()
{
    QFETCH(QString, path);
    QFETCH(QString, okButton);
    QByteArray body;
    QVERIFY(Assets::read(path, &body));
    // The packaged file goes through the same request and parsing as a live answer, so its
    // envelope is checked along with its texts.
    QVERIFY(load(body));
    QVERIFY(!m_recorder->contains(AppErrorEvent::ON_RESULT_ERROR));
    const LanguageResourceVO& table = m_model->languageResourceVO();
    QCOMPARE(table.text("global_button_ok"), okButton);
    // Several built-in defaults are written in square brackets, such as "[Help & Privacy]", so a
    // text starting with one would mean that the packaged answer did not translate this key.
    QVERIFY(!table.text("global_button_brochures").startsWith('['));
    QVERIFY(!m_model->getTrnsltnByKey(LanguageModel::DELIVERY_CHARGE + "REG").isEmpty());
    // A key spelt unlike the named one would never show: only the delivery notes are others.
    for (const QString& key : table.langResourceNonMapObjects.keys())
        QVERIFY2(key.startsWith(LanguageModel::DELIVERY_CHARGE), qPrintable(key));
}

// Runs the tests under a QCoreApplication, which provides the event loop that the network calls
// and waits need without a display. The moc include below is required because the Q_OBJECT classes
// are declared in this source file.
QTEST_GUILESS_MAIN(tst_LanguageModel)
#include "tst_LanguageModel.moc"
