/*
 * Raises outage events on the harness bus and checks how the controller's OutageCheck part
 * answers, both in the overlay it shows and in the calls that reach the outage and sync beans. The
 * two fakes append to one shared list, so a single comparison covers what was called, with which
 * arguments and in which order. Each test starts from a running harness with a shown frame, and
 * init empties the list at its end so that a test sees just the calls it caused itself.
 */
#include "configuration/model/ISyncState.h"
#include "ControllerHarness.h"
#include "core/constants/AppConstants.h"
#include "core/service/BaseService.h"
#include "launch/model/IOutageModel.h"
#include "launch/model/ISyncManager.h"
#include "shell/controllers/OutageCheck.h"
#include "shell/controllers/ScreenLock.h"
#include "shell/ui/view/PopOverView.h"

#include <QQmlEngine>
#include <QQuickView>
#include <QTest>

namespace {
// Must stay above the keys: objects in one source file are initialised in the order they are
// written, and each key copies this string.
const QString OUTAGE_EVENT = QStringLiteral("OutageModelEvent");
const EventKey CHECK_OUTAGE{OUTAGE_EVENT, QStringLiteral("check_outage")};
const EventKey OUTAGE_SUCCESSFULL{OUTAGE_EVENT, QStringLiteral("outage_successfull")};
const EventKey OUTAGE_MESSAGE_UPDATED{OUTAGE_EVENT, QStringLiteral("outage_message_updated")};
const EventKey CONTINUE_BROWSE{OUTAGE_EVENT, QStringLiteral("continue_browse")};

// The outage and sync beans of the launch feature, recording what the controller asks of them.
class FakeOutage : public Bean, public IOutageModel {
    Q_OBJECT
public:
    // Keeps a reference, so the list has to outlive the bean. The fixture resets the harness in
    // cleanup, while m_log is still alive.
    explicit FakeOutage(QStringList& log)
        : m_log(log)
    {}

    void getSystemOutage(BaseService* model = nullptr, const QVariantMap& message = {}) override
    {
        // The message part is empty when none was given, so a model named repProfileModel alone
        // logs "getSystemOutage:repProfileModel:" with its closing colon.
        m_log.append(QStringLiteral("getSystemOutage:%1:%2")
                         .arg(model ? model->objectName() : QStringLiteral("none"),
                              message.value(QStringLiteral("outageMsg")).toString()));
    }
    void replaceOutageVO(const QVariantMap& fields) override
    {
        // Logs the type but leaves notice as it is, so outageVO() goes on returning what the test
        // put there.
        m_log.append(QStringLiteral("replaceOutageVO:") +
                     fields.value(QStringLiteral("outageType")).toString());
    }
    const std::optional<OutageVO>& outageVO() const override { return notice; }

    std::optional<OutageVO> notice;

private:
    QStringList& m_log;
};

class FakeSync : public Bean, public ISyncManager {
    Q_OBJECT
public:
    explicit FakeSync(QStringList& log)
        : m_log(log)
    {}

    void startSync(int refreshServiceUrl = 0) override
    {
        m_log.append(QStringLiteral("startSync:%1").arg(refreshServiceUrl));
    }
    void loadBrochure() override { m_log.append(QStringLiteral("loadBrochure")); }
    void abandonSync() override { m_log.append(QStringLiteral("abandonSync")); }
    bool isNotification() const override { return false; }
    void setIsNotification(bool) override {}

private:
    QStringList& m_log;
};
} // namespace

// The outage notice and what follows it: the overlay, the model's own checks, and the way on
// once the user continues.
class tst_ActivationOutage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void noticeOpensTheOverlayFromTheRight();
    void fullOutageGetsTheDefaultNotice();
    void modelsAskForChecksThemselves();
    void continuingCountsAndSyncsAsTheNoticeSays_data();
    void continuingCountsAndSyncsAsTheNoticeSays();

private:
    OutageCheck& outage() const { return m_harness->controller->part<OutageCheck>(); }

    std::unique_ptr<ControllerHarness> m_harness;
    std::unique_ptr<QQuickView> m_view;
    // Owned by the context; init assigns a new one before each test.
    FakeOutage* m_launch = nullptr;
    QStringList m_log;
};

void tst_ActivationOutage::init()
{
    m_harness = std::make_unique<ControllerHarness>();
    m_log.clear();
    m_launch = m_harness->context->add<FakeOutage>(QStringLiteral("outageModel"),
                                                   std::make_unique<FakeOutage>(m_log));
    m_harness->context->add<FakeSync>(QStringLiteral("syncManager"),
                                      std::make_unique<FakeSync>(m_log));
    m_harness->start();
    QVERIFY(m_harness->waitForNetworkStatus());
    QVERIFY(m_harness->context->get<EncryptedLocalDataModel>()->connect());
    QVERIFY(m_harness->context->get<LocalDataModel>()->connect());
    m_harness->config->setSettings(AppConfigVO());
    m_harness->config->userVO().isSetupDone = 1;
    m_view = m_harness->showFrame();
    QVERIFY(m_view->rootObject());
    // Starting the beans and showing the frame may already have logged calls, and the tests
    // compare the whole list.
    m_log.clear();
}

void tst_ActivationOutage::cleanup()
{
    // The screen name is static. Left at OUTAGE_SCREEN by one test, it would keep the overlay from
    // opening in the next.
    AppConstants::setCURRENT_SCREEN_NAME(QString());
    m_view.reset();
    m_harness.reset();
}

void tst_ActivationOutage::noticeOpensTheOverlayFromTheRight()
{
    LoadingManager::showBusyLoader();
    m_harness->bus->raise(OUTAGE_SUCCESSFULL);
    QVERIFY(!LoadingManager::isOpen());
    // A QPointer turns null when the overlay is destroyed, which is what the replacement step
    // below waits for.
    QPointer<PopOverView> first = outage().overlay();
    QVERIFY(first);
    QCOMPARE(first->direction(), PopOverView::DIRECTION_RIGHT_VALUE);
    m_harness->time.advance(1000);
    QVERIFY(first->isOpen());

    // An updated message replaces the overlay.
    m_harness->bus->raise(OUTAGE_MESSAGE_UPDATED);
    // The null test matters: without it, an overlay that was merely closed would also count as
    // different from the first.
    QVERIFY(outage().overlay() && outage().overlay() != first.data());
    m_harness->time.advance(1000);
    // QTRY_VERIFY keeps the event loop running while it waits, which a deletion posted with
    // deleteLater needs.
    QTRY_VERIFY(!first);

    // While the outage screen is the current one nothing more opens.
    QPointer<PopOverView> shown = outage().overlay();
    AppConstants::setCURRENT_SCREEN_NAME(OutageCheck::OUTAGE_SCREEN);
    m_harness->bus->raise(OUTAGE_SUCCESSFULL);
    QCOMPARE(outage().overlay(), shown.data());
}

void tst_ActivationOutage::fullOutageGetsTheDefaultNotice()
{
    // The text "outage_full" as event data asks for the default notice. The overlay opens although
    // the fake never stores that notice.
    m_harness->bus->raise(OUTAGE_SUCCESSFULL, QStringLiteral("outage_full"));
    QCOMPARE(m_log, QStringList{QStringLiteral("replaceOutageVO:full")});
    QVERIFY(outage().overlay());
}

void tst_ActivationOutage::modelsAskForChecksThemselves()
{
    BaseService model;
    model.setObjectName(QStringLiteral("repProfileModel"));
    m_harness->bus->raise(CHECK_OUTAGE, QVariantMap{{"model", QVariant::fromValue(&model)}});
    QVERIFY(LoadingManager::isOpen());
    // The outer key says that a message is given, and the inner map is the message itself. Its own
    // outageMsg is "m", hence the entry "getSystemOutage:none:m".
    m_harness->bus->raise(CHECK_OUTAGE,
                          QVariantMap{{"outageMsg", QVariantMap{{"outageMsg", "m"}}}});
    m_harness->bus->raise(CHECK_OUTAGE);
    QCOMPARE(m_log, (QStringList{QStringLiteral("getSystemOutage:repProfileModel:"),
                                 QStringLiteral("getSystemOutage:none:m"),
                                 QStringLiteral("getSystemOutage:none:")}));
}

void tst_ActivationOutage::continuingCountsAndSyncsAsTheNoticeSays_data()
{
    QTest::addColumn<int>("fullRefresh");
    QTest::addColumn<int>("refreshServiceUrl");
    QTest::addColumn<QStringList>("calls");
    // A full refresh wins over the service URLs: with both at 1 the call is startSync(0), and 1 is
    // passed just when fullRefresh is 0.
    QTest::newRow("full refresh") << 1 << 1 << QStringList{"startSync:0"};
    QTest::newRow("service URLs only") << 0 << 1 << QStringList{"startSync:1"};
    QTest::newRow("nothing to refresh") << 0 << 0 << QStringList{};
}

void tst_ActivationOutage::continuingCountsAndSyncsAsTheNoticeSays()
{
    QFETCH(int, fullRefresh);
    QFETCH(int, refreshServiceUrl);
    QFETCH(QStringList, calls);
    OutageVO notice;
    notice.fullRefresh = fullRefresh;
    notice.refreshServiceUrl = refreshServiceUrl;
    m_launch->notice = notice;
    // The count is seeded in the store and in the controller's state alike, so whichever one is
    // raised, the stored result must be 2 + 1 = 3.
    PersistenceModel::setValue(OutageCheck::OUTAGE_CALL_COUNT, 2);
    m_harness->controller->state().nOutageCallCount = 2;
    m_harness->bus->raise(OUTAGE_SUCCESSFULL);
    m_harness->bus->raise(CONTINUE_BROWSE);
    QVERIFY(!outage().overlay());
    QCOMPARE(PersistenceModel::getValue(OutageCheck::OUTAGE_CALL_COUNT).toInt(), 3);
    QCOMPARE(m_log, calls);
}

// The test shows a QQuickView and so needs the application object with GUI support that QTEST_MAIN
// creates. The moc file is included because the Q_OBJECT classes are defined in this source file.
QTEST_MAIN(tst_ActivationOutage)
#include "tst_ActivationOutage.moc"
