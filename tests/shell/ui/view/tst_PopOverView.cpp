/*
 * Drives a PopOverView built from QML through opening, sliding and closing on a fake clock, and
 * checks its position, visibility, global flags, bus events and recorded page load at chosen
 * milliseconds. init builds a context with a recording busy overlay and tracker, then a 360 by 640
 * root holding an OverlayHost. newOverlay creates an overlay without a parent, and open() puts it
 * into that host. Tests step the clock with advance, so the millisecond before a slide ends can be
 * told from the end itself. The screen name, the open flag and the animation factor are reached
 * through static functions, so they outlast a single overlay.
 */
#include "core/constants/AppConstants.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "shell/events/PopOverViewEvent.h"
#include "shell/managers/IBusyOverlay.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/comp/OverlayHost.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/utils/AnimationSpeed.h"
#include "support/BusRecorder.h"
#include "support/FakeTime.h"
#include "support/TempAppStorage.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {
// Keeps only the latest state, so a test can tell whether the loader is up now, not how often it
// was shown.
class RecordingBusyOverlay : public Bean, public IBusyOverlay {
public:
    void showBusyLoader() override { shown = true; }
    void hideBusyLoader() override { shown = false; }
    bool shown = false;
};

class RecordingTracker : public Bean, public IPageLoadTracker {
public:
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        // One row per call, in parameter order: at(0) is the section, at(1) the view, at(2) the
        // action and at(3) the data map.
        loads.append({section, view, action, data});
    }
    QList<QVariantList> loads;
};

const QByteArray overlayQml = R"(
import QtQuick
import Bexa.Shell
PopOverView {
    screenName: "overlay_screen"
    viewSection: "Testing"
}
)";
} // namespace

// The overlay's open and close: slide timings, busy overlay, flags, events and page loads.
class tst_PopOverView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void opensAndCloses_data();
    void opensAndCloses();
    void closeDuringTheDelayCancelsTheSlide();
    void takenDownBeforeItsCloseEndedCountsAsClosed_data();
    void takenDownBeforeItsCloseEndedCountsAsClosed();
    void pageLoadIsRecordedAtOpenEvenWithoutPageName();

private:
    PopOverView* newOverlay();
    // Runs the deleteLater calls that are still pending. Without it an overlay that has scheduled
    // its own deletion would still exist when the test checks its QPointer, because control has
    // not returned to an event loop.
    static void flushDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Declared in the order init builds them; cleanup releases them in exactly the reverse order,
    // so none outlives what it was built on.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickItem> m_root;
    // This class never deletes these three plain pointers. Each init sets them anew, and m_host
    // ends with m_root.
    RecordingBusyOverlay* m_busy = nullptr;
    RecordingTracker* m_tracker = nullptr;
    OverlayHost* m_host = nullptr;
    // The factor found before the test, which cleanup puts back.
    double m_speed = 0;
};

void tst_PopOverView::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_time = std::make_unique<FakeTime>();
    m_speed = AnimationSpeed::factor();
    // With factor 1 a slide given as 1.0 s takes 1000 ms of fake time, which the millisecond
    // columns count on.
    AnimationSpeed::setFactor(1);
    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    m_busy = m_context->add<RecordingBusyOverlay>(QStringLiteral("loadingManager"));
    m_tracker = m_context->add<RecordingTracker>(QStringLiteral("omnitureTracker"));
    m_context->start();
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_context->attach(m_engine.get());

    QQmlComponent root(m_engine.get());
    root.setData("import QtQuick\nimport Bexa.Shell\nItem { width: 360; height: 640\n"
                 "OverlayHost { objectName: \"host\"; anchors.fill: parent } }",
                 QUrl(QStringLiteral("qrc:/tests/Root.qml")));
    // create() hands ownership to the caller. The result is null if the QML fails, and the next
    // check then prints the component's error.
    m_root.reset(qobject_cast<QQuickItem*>(root.create()));
    QVERIFY2(m_root, qPrintable(root.errorString()));
    m_host = m_root->findChild<OverlayHost*>(QStringLiteral("host"));
    // When a check in init fails, Qt Test does not run the test function, so the tests use m_host
    // without testing it.
    QVERIFY(m_host);
    // Sets a name that differs from the overlay's, so finding overlay_screen after open() proves
    // that open() changed it.
    AppConstants::setCURRENT_SCREEN_NAME(QStringLiteral("screen_below"));
}

void tst_PopOverView::cleanup()
{
    // The items go first, while their engine and context still exist; deletions they left pending
    // run before the engine is released.
    m_root.reset();
    flushDeletes();
    m_engine.reset();
    m_context.reset();
    m_bus.reset();
    AnimationSpeed::setFactor(m_speed);
    m_time.reset();
    m_storage.reset();
}

// The result has no parent, so it lasts until it deletes itself after a close or the test deletes
// it. If the QML does not give a PopOverView, the errors are logged and null is returned.
PopOverView* tst_PopOverView::newOverlay()
{
    QQmlComponent component(m_engine.get());
    // The page-load test expects the view name TestOverlay, which is the base name of this URL;
    // change the two together.
    component.setData(overlayQml, QUrl(QStringLiteral("qrc:/tests/TestOverlay.qml")));
    auto* overlay = qobject_cast<PopOverView*>(component.create());
    if (!overlay)
        qWarning() << component.errorString();
    return overlay;
}

void tst_PopOverView::opensAndCloses_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<double>("openSeconds");
    QTest::addColumn<int>("delay");
    QTest::addColumn<double>("closeSeconds");
    // openMs and closeMs are the expected slide lengths, with the delay left out.
    QTest::addColumn<int>("openMs");
    QTest::addColumn<int>("closeMs");

    QTest::newRow("defaults: up over 1 s at once") << QString() << 1.0 << 0 << 1.0 << 1000 << 1000;
    QTest::newRow("busy overlay for the delay, then up")
        << QString() << 1.0 << 1000 << 1.0 << 1000 << 1000;
    QTest::newRow("from the right and back")
        << QStringLiteral("right") << 1.0 << 0 << 1.0 << 1000 << 1000;
    // Opened over 2.0 s and closed with 0, the overlay takes 2000 ms both ways.
    QTest::newRow("close with 0 keeps the open's duration")
        << QString() << 2.0 << 0 << 0.0 << 2000 << 2000;
    // Here the open falls back to 1000 ms, while the 0.5 given to close is used as it is: 500 ms.
    QTest::newRow("open with 0 keeps the default") << QString() << 0.0 << 0 << 0.5 << 1000 << 500;
}

void tst_PopOverView::opensAndCloses()
{
    QFETCH(QString, direction);
    QFETCH(double, openSeconds);
    QFETCH(int, delay);
    QFETCH(double, closeSeconds);
    QFETCH(int, openMs);
    QFETCH(int, closeMs);

    BusRecorder recorder(*m_bus);
    // Turns null when the overlay is deleted, which the last check of this test needs.
    QPointer<PopOverView> overlay = newOverlay();
    QVERIFY(overlay);
    QSignalSpy local(overlay.data(), &PopOverView::popOverViewEvent);
    QSignalSpy tornDown(overlay.data(), &PopOverView::tearDown);
    const bool right = direction == QLatin1String("right");
    const auto position = [&] { return right ? overlay->x() : overlay->y(); };
    // The slide runs along one axis: x from the host's width for "right", otherwise y from its
    // height.
    const double offStage = right ? 360 : 640;

    overlay->open(direction, QString(), openSeconds, delay);
    QCOMPARE(overlay->parentItem(), m_host);
    QCOMPARE(AppConstants::CURRENT_SCREEN_NAME(), QStringLiteral("overlay_screen"));
    // Even with a delay of 0 the slide does not start inside open(): the loader is up and the
    // overlay hidden until advance(0) has run.
    QVERIFY(m_busy->shown);
    QVERIFY(!overlay->isVisible());
    QCOMPARE(position(), offStage);

    m_time->advance(delay);
    QVERIFY(overlay->isOpen());
    QVERIFY(overlay->isVisible());
    QVERIFY(!m_busy->shown);

    // For openMs 1000 the steps are 500, 499 and 1. After 999 ms the flag is still clear and
    // nothing has been sent; the last millisecond brings the resting position, the flag and the
    // event together.
    m_time->advance(openMs / 2);
    QVERIFY(position() > 0 && position() < offStage);
    m_time->advance(openMs / 2 - 1);
    QVERIFY(!AppConstants::IS_POP_OVER_VIEW_OPEN());
    QCOMPARE(recorder.count(PopOverViewEvent::POP_OVERVIEW_ACTIVATED), 0);
    m_time->advance(1);
    QCOMPARE(position(), 0.0);
    QVERIFY(AppConstants::IS_POP_OVER_VIEW_OPEN());
    QCOMPARE(recorder.count(PopOverViewEvent::POP_OVERVIEW_ACTIVATED), 1);
    QCOMPARE(local.count(), 1);
    QCOMPARE(local.at(0).at(0).toString(), QStringLiteral("popOverViewActivated"));

    overlay->close(closeSeconds);
    // Until the closing slide has fully ended the overlay counts as open, keeps its screen name
    // and has not announced its teardown.
    m_time->advance(closeMs - 1);
    QVERIFY(overlay->isOpen());
    QVERIFY(AppConstants::IS_POP_OVER_VIEW_OPEN());
    QCOMPARE(AppConstants::CURRENT_SCREEN_NAME(), QStringLiteral("overlay_screen"));
    QCOMPARE(tornDown.count(), 0);
    m_time->advance(1);
    QCOMPARE(position(), offStage);
    QVERIFY(!overlay->isOpen());
    QVERIFY(!AppConstants::IS_POP_OVER_VIEW_OPEN());
    QCOMPARE(recorder.count(PopOverViewEvent::POP_OVERVIEW_DEACTIVATED), 1);
    QCOMPARE(local.count(), 2);
    QCOMPARE(local.at(1).at(0).toString(), QStringLiteral("popOverViewDeActivated"));
    QCOMPARE(tornDown.count(), 1);
    QVERIFY(recorder.indexOf(PopOverViewEvent::POP_OVERVIEW_DEACTIVATED) >= 0);

    // The overlay deletes itself once closed; the test does not delete it.
    flushDeletes();
    QVERIFY(!overlay);
}

void tst_PopOverView::closeDuringTheDelayCancelsTheSlide()
{
    BusRecorder recorder(*m_bus);
    QPointer<PopOverView> overlay = newOverlay();
    overlay->open(QString(), QString(), 1, 1000);
    // Halfway through the delay, so the slide has not begun. The loader must go within close()
    // itself, as no time passes before the check.
    m_time->advance(500);
    overlay->close();
    QVERIFY(!m_busy->shown);

    m_time->advance(1000);
    QCOMPARE(recorder.count(PopOverViewEvent::POP_OVERVIEW_DEACTIVATED), 1);
    flushDeletes();
    QVERIFY(!overlay);

    // Uncancelled, the slide would have started at 1000 ms and ended at 2000 ms. The clock now
    // reaches 6500 ms, so a leftover timer would have shown itself.
    m_time->advance(5000);
    QCOMPARE(recorder.count(PopOverViewEvent::POP_OVERVIEW_ACTIVATED), 0);
    QVERIFY(!AppConstants::IS_POP_OVER_VIEW_OPEN());
}

void tst_PopOverView::takenDownBeforeItsCloseEndedCountsAsClosed_data()
{
    QTest::addColumn<bool>("closing");

    QTest::newRow("open") << false;
    QTest::newRow("sliding out") << true;
}

// Its opener's screen went, and the overlay with it, before the closing slide ended.
void tst_PopOverView::takenDownBeforeItsCloseEndedCountsAsClosed()
{
    QFETCH(bool, closing);
    PopOverView* overlay = newOverlay();
    overlay->open();
    m_time->advance(1000);
    QVERIFY(AppConstants::IS_POP_OVER_VIEW_OPEN());
    if (closing) {
        overlay->close();
        m_time->advance(500);
    }

    // No clock step follows, so the destructor itself has to clear the open flag, both at rest and
    // 500 ms into the close.
    delete overlay;

    QVERIFY(!AppConstants::IS_POP_OVER_VIEW_OPEN());
}

void tst_PopOverView::pageLoadIsRecordedAtOpenEvenWithoutPageName()
{
    PopOverView* overlay = newOverlay();
    overlay->open(QString(), QString(), 1, 1000);

    // No time has been advanced, so the load is recorded within open(), although the slide still
    // waits for its 1000 ms.
    QCOMPARE(m_tracker->loads.size(), 1);
    const QVariantList load = m_tracker->loads.constFirst();
    QCOMPARE(load.at(0).toString(), QStringLiteral("Testing"));
    QCOMPARE(load.at(1).toString(), QStringLiteral("TestOverlay"));
    QCOMPARE(load.at(2).toString(), QStringLiteral("pageLoad"));
    // An empty page name is sent as a key with an empty string, not left out of the map.
    QCOMPARE(load.at(3).toMap(), (QVariantMap{{QStringLiteral("viewPageName"), QString()}}));
    QCOMPARE(overlay->viewData().toMap(), load.at(3).toMap());
    delete overlay;
}

QTEST_MAIN(tst_PopOverView)
#include "tst_PopOverView.moc"
