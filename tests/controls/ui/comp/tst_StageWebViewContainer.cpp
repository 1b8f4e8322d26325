/*
 * Checks how a web view container swaps its page for a still image while another page loads and
 * puts it back afterwards, using a fake native view that records its calls. The Stage struct
 * builds a window, a holder item and the container, and collects the types of the raised events in
 * order. Tests call the container's methods or emit the fake view's signals as a page would, then
 * compare events, still image, recorded calls and the view's stage. The view's rectangle follows
 * at later frames, so tests that compare it wait with settle() first.
 */
#include "controls/consts/StageWebViewModus.h"
#include "controls/events/NativeStageComponentEvent.h"
#include "controls/ui/comp/StageStillImage.h"
#include "controls/ui/comp/StageWebViewContainer.h"
#include "support/FakeWebViewFactory.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// The container on an offscreen stage, with the fake view it made and its raised events.
struct Stage {
    // The body runs after the members are built, so the factory is there before the container is
    // made. The events are connected before the container gets its parent, so that events raised
    // on joining the stage would be recorded too.
    Stage()
    {
        window.resize(360, 640);
        window.show();
        holder = new QQuickItem(window.contentItem());
        holder->setPosition({0, 0});
        container = std::make_unique<StageWebViewContainer>();
        view = static_cast<FakeNativeWebView*>(container->stageWebView());
        QObject::connect(
            container.get(), &StageWebViewContainer::raised,
            [this](const NativeStageComponentEvent& event) { events.append(event.type()); });
        container->setParentItem(holder);
        container->setViewPort(QRectF(0, 48, 360, 592));
    }

    // Polls for up to two seconds, letting the event loop run, because the container passes its
    // rectangle on later than the change; false means the view did not catch up.
    bool settle() const
    {
        return QTest::qWaitFor([this] { return view->viewPort() == expectedRect(); }, 2000);
    }

    // The container's own origin in the scene already includes the view port's offset, so just the
    // size is taken from the view port: a holder at (120, 10) and a view port at (0, 48) give
    // (120, 58).
    QRect expectedRect() const
    {
        const QPointF at = container->mapToScene(QPointF());
        return QRect(at.toPoint(), container->viewPort().size().toSize());
    }

    // Searches by object ownership and not by visual parent, so the image is found even while it
    // has been taken out of the scene.
    StageStillImage* still() const { return container->findChild<StageStillImage*>(); }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // container goes before the window it is shown in, and the factory outlives both.
    FakeWebViewFactory factory;
    QQuickWindow window;
    QQuickItem* holder = nullptr;
    std::unique_ptr<StageWebViewContainer> container;
    FakeNativeWebView* view = nullptr;
    QStringList events;
};

QImage filled(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}
} // namespace

// The container's page handling and its freezing state machine, against a recording web view.
class tst_StageWebViewContainer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void historyBackInAutoModeFreezesUntilTheEarlierPageHasLoaded();
    void locationChangingFreezesAsTheModeSays_data();
    void locationChangingFreezesAsTheModeSays();
    void stopUnfreezesInEveryMode_data();
    void stopUnfreezesInEveryMode();
    void invalidModeIsRefusedWithTheErrorText_data();
    void invalidModeIsRefusedWithTheErrorText();
    void freezeAndDefreezeHappenOnceEach();
    void freezeWithoutASnapshotChangesNothing();
    void pageAddressAndTextReplaceEachOther();
    void negativeViewPortSizeReadsBackAsZero();
    void presetImageIsDrawnAtItsOwnSize();
    void pageFollowsTheContainerAndLeavesWithIt();
    void disposeReleasesTheView();
};

void tst_StageWebViewContainer::historyBackInAutoModeFreezesUntilTheEarlierPageHasLoaded()
{
    Stage stage;
    QVERIFY(stage.settle());
    QVERIFY(stage.container->setHideLoading(StageWebViewModus::HIDE_AUTO));
    QCOMPARE(stage.view->stage(), stage.window.contentItem());

    stage.container->historyBack();
    QCOMPARE(stage.events, QStringList{QStringLiteral("freeze")});
    QVERIFY(stage.container->isFrozen());
    // The snapshot has to come before the navigation, or the still image could show the wrong
    // page.
    QCOMPARE(stage.view->calls().mid(stage.view->calls().size() - 2),
             (QStringList{QStringLiteral("drawViewPortToImage"), QStringLiteral("historyBack")}));
    // The snapshot of the current page stands in for it while the page is off the stage.
    QCOMPARE(stage.still()->image().size(), QSize(360, 592));
    QCOMPARE(stage.still()->image().pixelColor(10, 10), QColor(Qt::green));
    // The page leaves the stage after the call has returned, so this waits for it, while the
    // freeze itself is checked at once.
    QTRY_COMPARE(stage.view->stage(), nullptr);

    // Already frozen, the container raises no second freeze for this announcement; complete() is
    // what ends the freeze and puts the page back.
    Q_EMIT stage.view->locationChanging(QStringLiteral("https://shop.example/earlier"));
    Q_EMIT stage.view->complete();
    QCOMPARE(stage.events, (QStringList{QStringLiteral("freeze"), QStringLiteral("defreeze")}));
    QVERIFY(!stage.container->isFrozen());
    QCOMPARE(stage.view->stage(), stage.window.contentItem());
}

// An invalid QColor marks the rows in which no still image is expected. Green is the fake view's
// snapshot, blue the fallback image set by the test.
void tst_StageWebViewContainer::locationChangingFreezesAsTheModeSays_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("historyBackFirst");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QColor>("stillColor");
    const QStringList both{QStringLiteral("freeze"), QStringLiteral("defreeze")};
    QTest::newRow("hideOff") << StageWebViewModus::HIDE_OFF << false << QStringList() << QColor();
    QTest::newRow("hideOff, history back")
        << StageWebViewModus::HIDE_OFF << true << QStringList() << QColor();
    QTest::newRow("hideAuto") << StageWebViewModus::HIDE_AUTO << false << both << QColor(Qt::green);
    QTest::newRow("hidePreset") << StageWebViewModus::HIDE_PRESET << false << both
                                << QColor(Qt::blue);
    QTest::newRow("hidePreset, history back: frozen once")
        << StageWebViewModus::HIDE_PRESET << true << both << QColor(Qt::blue);
}

void tst_StageWebViewContainer::locationChangingFreezesAsTheModeSays()
{
    QFETCH(QString, mode);
    QFETCH(bool, historyBackFirst);
    QFETCH(QStringList, events);
    QFETCH(QColor, stillColor);
    Stage stage;
    QVERIFY(stage.settle());
    stage.container->setHideLoading(mode);
    if (mode == StageWebViewModus::HIDE_PRESET)
        stage.container->setFallback(filled({100, 100}, Qt::blue));
    QSignalSpy changing(stage.container.get(), &StageWebViewContainer::locationChanging);

    if (historyBackFirst)
        stage.container->historyBack();
    Q_EMIT stage.view->locationChanging(QStringLiteral("https://shop.example/next"));
    QCOMPARE(changing.count(), 1);
    QCOMPARE(stage.container->isFrozen(), !events.isEmpty());
    if (stillColor.isValid())
        QCOMPARE(stage.still()->image().pixelColor(1, 1), stillColor);

    Q_EMIT stage.view->complete();
    QCOMPARE(stage.events, events);
    QVERIFY(!stage.container->isFrozen());
}

void tst_StageWebViewContainer::stopUnfreezesInEveryMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("hideOff") << StageWebViewModus::HIDE_OFF;
    QTest::newRow("hideAuto") << StageWebViewModus::HIDE_AUTO;
    QTest::newRow("hidePreset") << StageWebViewModus::HIDE_PRESET;
}

void tst_StageWebViewContainer::stopUnfreezesInEveryMode()
{
    QFETCH(QString, mode);
    Stage stage;
    QVERIFY(stage.settle());
    stage.container->setHideLoading(mode);
    // A freeze with an image from the caller works under hideOff too; the mode governs the freezes
    // that navigation starts.
    stage.container->freeze(filled({10, 10}, Qt::red));
    QVERIFY(stage.container->isFrozen());

    stage.container->stop();
    QVERIFY(!stage.container->isFrozen());
    QCOMPARE(stage.events, (QStringList{QStringLiteral("freeze"), QStringLiteral("defreeze")}));
    QCOMPARE(stage.view->count(QStringLiteral("stop")), 1);
}

// Names are matched exactly: a difference in case is enough for a refusal, and so is an empty
// name.
void tst_StageWebViewContainer::invalidModeIsRefusedWithTheErrorText_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("lower case") << QStringLiteral("hideauto");
    QTest::newRow("upper case") << QStringLiteral("HIDEPRESET");
    QTest::newRow("empty") << QString();
}

void tst_StageWebViewContainer::invalidModeIsRefusedWithTheErrorText()
{
    QFETCH(QString, mode);
    Stage stage;
    // A valid mode is set first so that the refusal has something to preserve, and before the spy
    // exists so that this change is not counted.
    stage.container->setHideLoading(StageWebViewModus::HIDE_PRESET);
    QSignalSpy changed(stage.container.get(), &StageWebViewContainer::hideLoadingChanged);

    // The expected warning must be announced before the call that logs it; the test fails if it
    // does not appear.
    QTest::ignoreMessage(QtWarningMsg,
                         "invalid value for property hideLoading in StageWebViewContainer");
    QVERIFY(!stage.container->setHideLoading(mode));
    QCOMPARE(stage.container->hideLoading(), StageWebViewModus::HIDE_PRESET);
    QCOMPARE(changed.count(), 0);
}

void tst_StageWebViewContainer::freezeAndDefreezeHappenOnceEach()
{
    Stage stage;
    QVERIFY(stage.settle());
    stage.container->defreeze();
    QVERIFY(stage.events.isEmpty());

    stage.container->freeze();
    // The second freeze must not replace the picture: it stays green from the snapshot and does
    // not turn red.
    stage.container->freeze(filled({5, 5}, Qt::red));
    QCOMPARE(stage.still()->image().pixelColor(1, 1), QColor(Qt::green));
    stage.container->defreeze();
    stage.container->defreeze();
    QCOMPARE(stage.events, (QStringList{QStringLiteral("freeze"), QStringLiteral("defreeze")}));
}

void tst_StageWebViewContainer::freezeWithoutASnapshotChangesNothing()
{
    Stage stage;
    // A view port of zero width leaves nothing to draw, so there is no snapshot to freeze on. The
    // navigation still goes ahead.
    stage.container->setViewPort(QRectF(0, 48, 0, 592));
    stage.container->setHideLoading(StageWebViewModus::HIDE_AUTO);

    stage.container->historyBack();
    QVERIFY(!stage.container->isFrozen());
    QVERIFY(stage.events.isEmpty());
    QCOMPARE(stage.view->count(QStringLiteral("historyBack")), 1);
}

void tst_StageWebViewContainer::pageAddressAndTextReplaceEachOther()
{
    Stage stage;
    stage.container->setUrl(QStringLiteral("https://shop.example/help"));
    // An empty address is ignored: the earlier one stays and the view gets no second load.
    stage.container->setUrl(QString());
    QCOMPARE(stage.container->url(), QStringLiteral("https://shop.example/help"));
    QCOMPARE(stage.view->count(QStringLiteral("loadURL https://shop.example/help")), 1);
    QCOMPARE(stage.view->calls().size(), 1);

    stage.container->setText(QStringLiteral("<p>Privacy</p>"));
    QCOMPARE(stage.container->text(), QStringLiteral("<p>Privacy</p>"));
    QVERIFY(stage.container->url().isEmpty());
    QCOMPARE(stage.view->calls().last(), QStringLiteral("loadString <p>Privacy</p>"));

    QSignalSpy changed(stage.container.get(), &StageWebViewContainer::locationChange);
    // An address reported by the page itself counts like one that was set and clears the text.
    Q_EMIT stage.view->locationChange(QStringLiteral("https://shop.example/terms"));
    QCOMPARE(stage.container->url(), QStringLiteral("https://shop.example/terms"));
    QVERIFY(stage.container->text().isEmpty());
    QCOMPARE(changed.count(), 1);
}

void tst_StageWebViewContainer::negativeViewPortSizeReadsBackAsZero()
{
    Stage stage;
    stage.container->setViewPort(QRectF(0, 48, -20, 300));
    QCOMPARE(stage.container->viewPort().width(), 0.0);
    QCOMPARE(stage.container->viewPort().height(), 300.0);
    QVERIFY(stage.settle());
    QCOMPARE(stage.view->viewPort(), QRect(0, 48, 0, 300));
}

void tst_StageWebViewContainer::presetImageIsDrawnAtItsOwnSize()
{
    Stage stage;
    stage.container->setViewPort(QRectF(0, 48, 200, 100));
    stage.container->setHideLoading(StageWebViewModus::HIDE_PRESET);
    stage.container->setFallback(filled({400, 300}, Qt::blue));

    stage.container->historyForward();
    QVERIFY(stage.container->isFrozen());
    QCOMPARE(stage.still()->position(), QPointF(0, 0));
    // The image keeps its 400 by 300 although the view port is 200 by 100; it is not scaled to
    // fit.
    QCOMPARE(stage.still()->size(), QSizeF(400, 300));
    QCOMPARE(stage.container->fallback().size(), QSize(400, 300));
}

void tst_StageWebViewContainer::pageFollowsTheContainerAndLeavesWithIt()
{
    Stage stage;
    QVERIFY(stage.settle());
    QCOMPARE(stage.view->viewPort(), QRect(0, 48, 360, 592));

    // A slide of the holder moves the page with it at the next frames.
    stage.holder->setPosition({120, 10});
    QVERIFY(stage.settle());
    QCOMPARE(stage.view->viewPort(), QRect(120, 58, 360, 592));

    // Hiding takes effect in the same call, without waiting for a frame: the page and the still
    // image both leave.
    stage.container->setVisible(false);
    QCOMPARE(stage.view->stage(), nullptr);
    QCOMPARE(stage.still()->parentItem(), nullptr);
    stage.container->setVisible(true);
    QCOMPARE(stage.view->stage(), stage.window.contentItem());
    QCOMPARE(stage.container->childItems().constFirst(), stage.still());

    stage.container->setParentItem(nullptr);
    QCOMPARE(stage.view->stage(), nullptr);
    // Off the stage the page's events are not heard; back on it they are again.
    Q_EMIT stage.view->locationChange(QStringLiteral("https://shop.example/unheard"));
    QVERIFY(stage.container->url().isEmpty());
    stage.container->setParentItem(stage.holder);
    QCOMPARE(stage.view->stage(), stage.window.contentItem());
    Q_EMIT stage.view->locationChange(QStringLiteral("https://shop.example/heard"));
    QCOMPARE(stage.container->url(), QStringLiteral("https://shop.example/heard"));
}

void tst_StageWebViewContainer::disposeReleasesTheView()
{
    Stage stage;
    // stage.view dangles once the view is deleted, so the test watches it through a QPointer,
    // which then turns null.
    QPointer<FakeNativeWebView> view = stage.view;
    stage.container->dispose();
    QVERIFY(view->disposed());
    QVERIFY(!stage.container->isShown());
    QCOMPARE(stage.container->stageWebView(), nullptr);
    // The deletion comes after dispose() has returned, hence the wait; the check of disposed()
    // above relies on the view still being there.
    QTRY_VERIFY(view.isNull());
    // With no view left, these calls must neither crash nor raise an event.
    stage.container->setUrl(QStringLiteral("https://shop.example/late"));
    stage.container->historyBack();
    QVERIFY(stage.events.isEmpty());
}

QTEST_MAIN(tst_StageWebViewContainer)
#include "tst_StageWebViewContainer.moc"
