/*
 * Runs the application frame in a real QQuickView and checks the launch reveal and the navigator's
 * stack. BexaMobileApp is attached to the root object, initialised and started with a first
 * screen; its ViewNavigator then pushes, pops and replaces screens that initTestCase has added to
 * the shared ScreenRegistry. The first test follows screens that are destroyed when covered and
 * built again, the second a screen that stays alive while covered. Both use RecordingPM, whose
 * serial number tells one model instance from the next. Screens may appear some time after a
 * navigator call, so the tests poll for them with the QTRY macros.
 */
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/context/PresentationModel.h"
#include "core/events/EventBus.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/events/AppEvent.h"
#include "shell/ui/comp/LandingSplash.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "shell/ui/view/ViewNavigator.h"
#include "shell/utils/AnimationSpeed.h"
#include "support/BusRecorder.h"
#include "support/FakeTime.h"
#include "support/TempAppStorage.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

namespace {
// Counts on through the whole run and is never reset, so no two models share a serial.
int createdModels = 0;

// The serial identifies an instance better than its address, since a new model may be allocated
// where a deleted one was.
class RecordingPM : public PresentationModel {
    Q_OBJECT
public:
    explicit RecordingPM(QObject* parent = nullptr)
        : PresentationModel(parent)
        , serial(++createdModels)
    {}
    const int serial;
};

// Reads the screen's "model" property. Gives null for a null screen, a missing property or a model
// of another type, so callers check the result before using it.
RecordingPM* modelOf(QQuickItem* screen)
{
    return screen ? qobject_cast<RecordingPM*>(screen->property("model").value<QObject*>())
                  : nullptr;
}

QUrl screenUrl(const char* name)
{
    // BEXA_TEST_DATA_DIR has to be a string literal, because the compiler joins it to the text
    // after it: "ScreenA" becomes the directory followed by /ScreenA.qml.
    return QUrl::fromLocalFile(
        QStringLiteral(BEXA_TEST_DATA_DIR "/%1.qml").arg(QLatin1String(name)));
}
} // namespace

// The frame on a real (offscreen) window: the reveal after the splash, and the stack that keeps
// only the active screen alive and rebuilds a covered one from its data.
class tst_ViewNavigator : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void revealsTheFirstScreenThenRebuildsCoveredScreens();
    void keptScreenSurvivesCovering_data();
    void keptScreenSurvivesCovering();
};

void tst_ViewNavigator::initTestCase()
{
    // Has to come before any QML that imports BexaTest 1.0 is loaded.
    qmlRegisterType<RecordingPM>("BexaTest", 1, 0, "RecordingPM");
    // The registry is a single shared instance, so these names hold for both tests.
    ScreenRegistry::instance().add(QStringLiteral("FirstScreen"), screenUrl("FirstScreen"));
    ScreenRegistry::instance().add(QStringLiteral("ScreenA"), screenUrl("ScreenA"));
    ScreenRegistry::instance().add(QStringLiteral("ScreenB"), screenUrl("ScreenB"));
    ScreenRegistry::instance().add(QStringLiteral("KeptScreen"), screenUrl("KeptScreen"));
}

void tst_ViewNavigator::revealsTheFirstScreenThenRebuildsCoveredScreens()
{
    TempAppStorage storage;
    FakeTime time;
    const double speed = AnimationSpeed::factor();
    AnimationSpeed::setFactor(1);
    // Locals are destroyed in reverse order, so the view and its engine go before the context they
    // are attached to, and the context before its bus.
    EventBus bus;
    BusRecorder recorder(bus);
    Context context(bus);
    auto* app = context.add<BexaMobileApp>(QStringLiteral("bexaMobileApp"));
    context.start();

    QQuickView view;
    // The import path and the context must be in place before setSource, which loads and creates
    // the root object with this engine.
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    context.attach(view.engine());
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(360, 640);
    view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Bexa/Shell/ui/comp/ApplicationRoot.qml")));
    QVERIFY2(
        view.rootObject(),
        qPrintable(view.errors().isEmpty() ? QString() : view.errors().constFirst().toString()));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* launchSplash = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("launchSplash"));
    QVERIFY(launchSplash);

    app->attachDisplay(view.rootObject());
    app->initApp();
    const QVariantMap firstData{{QStringLiteral("from"), QStringLiteral("test")}};
    app->startApp(QStringLiteral("FirstScreen"), firstData);
    QVERIFY(app->landingSplashScreen());
    // The page already exists at this point but is fully transparent behind the splash.
    QCOMPARE(app->mobilePage()->opacity(), 0.0);

    // The reveal on the fake clock: at 1000 ms the page is opaque and LAUNCH_FINISH has gone out
    // once, by 1200 ms the launch splash is hidden, and by 2000 ms the landing splash is gone.
    time.advance(1000);
    QCOMPARE(recorder.count(AppEvent::LAUNCH_FINISH), 1);
    QCOMPARE(app->mobilePage()->opacity(), 1.0);
    QVERIFY(launchSplash->isVisible());
    time.advance(200);
    QVERIFY(!launchSplash->isVisible());
    time.advance(800);
    QVERIFY(!app->landingSplashScreen());

    ViewNavigator* navigator = app->viewNavigator();
    QCOMPARE(navigator->length(), 1);
    QCOMPARE(navigator->activeViewClass(), QStringLiteral("FirstScreen"));
    // The stack entry and its class name are there before the item need be, so this one is polled.
    QTRY_VERIFY(navigator->activeView());
    auto* first = qobject_cast<MobileView*>(navigator->activeView());
    QVERIFY(first);
    QCOMPARE(first->screenName(), QStringLiteral("first_screen"));
    QCOMPARE(first->navData().toMap(), firstData);
    QCOMPARE(AppConstants::CURRENT_SCREEN_NAME(), QStringLiteral("first_screen"));
    QVERIFY(modelOf(first));
    QVERIFY(context.isLive(modelOf(first)));

    // From here on transitions take no fake time, and the test no longer advances the clock.
    AnimationSpeed::setFactor(0);
    const QVariantMap dataA{{QStringLiteral("n"), 1}};
    navigator->pushView(QStringLiteral("ScreenA"), dataA);
    QTRY_COMPARE(AppConstants::CURRENT_SCREEN_NAME(), QStringLiteral("screen_a"));
    QTRY_VERIFY(navigator->activeView());
    // Item and model are about to be destroyed by the next push; QPointer lets the test notice
    // that instead of holding dangling pointers.
    QPointer<QQuickItem> screenA = navigator->activeView();
    QPointer<RecordingPM> modelA = modelOf(screenA);
    QVERIFY(modelA && context.isLive(modelA));
    // Copied now, because the model may be gone by the time the serials are compared.
    const int serialA = modelA->serial;

    navigator->pushView(QStringLiteral("ScreenB"));
    // Checked without polling: pushView itself ends the covered screen's model and takes it out of
    // the context. The item may be deleted later, so its QPointer is polled below.
    QVERIFY(modelA->isDestroyed());
    QVERIFY(!context.isLive(modelA));
    QTRY_VERIFY(navigator->activeView());
    QCOMPARE(qobject_cast<MobileView*>(navigator->activeView())->screenName(),
             QStringLiteral("screen_b"));
    QTRY_VERIFY(!screenA);
    QPointer<RecordingPM> modelB = modelOf(navigator->activeView());

    navigator->popView();
    QVERIFY(modelB->isDestroyed());
    QTRY_VERIFY(navigator->activeView());
    // Popping creates a new ScreenA from its stack entry: same name and same data, but a model
    // with another serial.
    auto* rebuilt = qobject_cast<MobileView*>(navigator->activeView());
    QCOMPARE(rebuilt->screenName(), QStringLiteral("screen_a"));
    QCOMPARE(rebuilt->navData().toMap(), dataA);
    RecordingPM* modelA2 = modelOf(rebuilt);
    QVERIFY(modelA2 && context.isLive(modelA2));
    QVERIFY(modelA2->serial != serialA);
    QCOMPARE(navigator->length(), 2);
    // The navigator holds two entries, FirstScreen and ScreenA, yet the host ends up with one
    // item, since the covered screen has none.
    QTRY_COMPARE(view.rootObject()
                     ->findChild<QQuickItem*>(QStringLiteral("viewStackHost"))
                     ->property("depth")
                     .toInt(),
                 1);
    // A pop without a return object leaves the property unset, not set to an empty map.
    QVERIFY(!rebuilt->property("returnObject").isValid());

    // The popped screen's return object reaches the uncovered one, and only that one.
    const QVariantMap handedBack{{QStringLiteral("bckFrmDetailView"), false}};
    navigator->pushView(QStringLiteral("ScreenB"));
    QTRY_COMPARE(AppConstants::CURRENT_SCREEN_NAME(), QStringLiteral("screen_b"));
    navigator->popView(ViewNavigator::Default, handedBack);
    QTRY_COMPARE(AppConstants::CURRENT_SCREEN_NAME(), QStringLiteral("screen_a"));
    QTRY_VERIFY(navigator->activeView());
    QCOMPARE(navigator->activeView()->property("returnObject").toMap(), handedBack);
    QCOMPARE(qobject_cast<MobileView*>(navigator->activeView())->navData().toMap(), dataA);
    QCOMPARE(navigator->returnObject().toMap(), handedBack);
    navigator->pushView(QStringLiteral("ScreenB"));
    // A push clears the navigator's return object, so the plain pop that follows has nothing old
    // to pass on.
    QVERIFY(!navigator->returnObject().isValid());
    QTRY_COMPARE(AppConstants::CURRENT_SCREEN_NAME(), QStringLiteral("screen_b"));
    navigator->popView();
    QTRY_COMPARE(AppConstants::CURRENT_SCREEN_NAME(), QStringLiteral("screen_a"));
    QTRY_VERIFY(navigator->activeView());
    QVERIFY(!navigator->activeView()->property("returnObject").isValid());

    AnimationSpeed::setFactor(speed);
}

void tst_ViewNavigator::keptScreenSurvivesCovering_data()
{
    // Moves after KeptScreen (second on the stack) was covered by ScreenA: "push B", "pop",
    // "replace B", "first", "popToFirst".
    QTest::addColumn<QStringList>("moves");
    // True when the very same KeptScreen object must be active at the end; false when it must have
    // been destroyed.
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("active");

    QTest::newRow("popped back to") << QStringList{"pop"} << true << "kept_screen";
    // The stack grows to First, Kept, A, B. The first pop uncovers A, the second Kept, so the kept
    // screen has to last through a move that does not reach it.
    QTest::newRow("through two screens")
        << QStringList{"push B", "pop", "pop"} << true << "kept_screen";
    // Replacing swaps only the top: First, Kept, A becomes First, Kept, B, and the pop uncovers
    // Kept.
    QTest::newRow("screen above replaced")
        << QStringList{"replace B", "pop"} << true << "kept_screen";
    QTest::newRow("popped below") << QStringList{"popToFirst"} << false << "first_screen";
    QTest::newRow("new first screen") << QStringList{"first"} << false << "screen_b";
    // The pop makes KeptScreen active again, and then it is the top entry that gets replaced:
    // being kept protects it only while covered.
    QTest::newRow("itself replaced") << QStringList{"pop", "replace B"} << false << "screen_b";
}

void tst_ViewNavigator::keptScreenSurvivesCovering()
{
    QFETCH(QStringList, moves);
    QFETCH(bool, kept);
    QFETCH(QString, active);
    TempAppStorage storage;
    FakeTime time;
    const double speed = AnimationSpeed::factor();
    AnimationSpeed::setFactor(0);
    EventBus bus;
    Context context(bus);
    auto* app = context.add<BexaMobileApp>(QStringLiteral("bexaMobileApp"));
    context.start();
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    context.attach(view.engine());
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(360, 640);
    view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Bexa/Shell/ui/comp/ApplicationRoot.qml")));
    QVERIFY(view.rootObject());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    app->attachDisplay(view.rootObject());
    app->initApp();
    app->startApp(QStringLiteral("FirstScreen"));
    // As long as the full reveal at factor 1: 1000, 200 and 800 ms.
    time.advance(2000);
    ViewNavigator* navigator = app->viewNavigator();
    // Gives an empty name while no screen is active, so it can be polled without dereferencing
    // null.
    const auto activeName = [navigator] {
        auto* screen = qobject_cast<MobileView*>(navigator->activeView());
        return screen ? screen->screenName() : QString();
    };

    const QVariantMap data{{QStringLiteral("n"), 7}};
    navigator->pushView(QStringLiteral("KeptScreen"), data);
    QTRY_COMPARE(activeName(), QStringLiteral("kept_screen"));
    QPointer<MobileView> screen = qobject_cast<MobileView*>(navigator->activeView());
    QPointer<RecordingPM> model = modelOf(screen);
    navigator->pushView(QStringLiteral("ScreenA"));
    QTRY_COMPARE(activeName(), QStringLiteral("screen_a"));
    // The covered item still exists but is hidden, and the navigator reports it as its kept view.
    QVERIFY(screen && screen->isCovered() && !screen->isTornDown());
    QVERIFY(!screen->isVisible());
    QCOMPARE(navigator->keptView(), static_cast<QQuickItem*>(screen.data()));
    for (const QString& move : moves) {
        if (move == QLatin1String("push B"))
            navigator->pushView(QStringLiteral("ScreenB"));
        else if (move == QLatin1String("pop"))
            navigator->popView();
        else if (move == QLatin1String("replace B"))
            navigator->replaceView(QStringLiteral("ScreenB"));
        else if (move == QLatin1String("first"))
            navigator->setFirstView(QStringLiteral("ScreenB"));
        else if (move == QLatin1String("popToFirst"))
            navigator->popToFirstView();
        // Each move waits for its screen, so the next one starts from a finished stack.
        QTRY_VERIFY(navigator->activeView());
    }
    QCOMPARE(activeName(), active);
    QCOMPARE(AppConstants::CURRENT_SCREEN_NAME(), active);
    // Holds for both outcomes: a screen that is active again no longer counts as kept, and a
    // dropped one is forgotten.
    QVERIFY(!navigator->hasKeptView());
    if (kept) {
        QCOMPARE(navigator->activeView(), static_cast<QQuickItem*>(screen.data()));
        QVERIFY(!screen->isCovered());
        QVERIFY(screen->isVisible());
        QVERIFY(model && context.isLive(model));
        QCOMPARE(screen->navData().toMap(), data);
    } else {
        // The model may already be deleted, which leaves the pointer null; if it still exists, it
        // must be marked destroyed.
        QVERIFY(!model || model->isDestroyed());
        QTRY_VERIFY(!screen);
    }
    const auto* host = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("viewStackHost"));
    QTRY_COMPARE(host->property("depth").toInt(), 1);
    AnimationSpeed::setFactor(speed);
}

QTEST_MAIN(tst_ViewNavigator)
#include "tst_ViewNavigator.moc"
