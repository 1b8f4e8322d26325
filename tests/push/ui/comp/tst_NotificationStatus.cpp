/*
 * Shows NotificationStatus banners on a small stage and checks when they slide in, hide and
 * disappear, and how they lay out in both text directions. The stage supplies the host item, the
 * clicks and a clock that moves only when a test advances it, so edges can be checked to the
 * millisecond. The banner helper creates and shows a banner; signal spies and the position of its
 * view then tell what happened. A banner frees itself through a deferred delete, so tests that
 * outlive it hold it in a QPointer and deliver that delete by hand.
 */
#include "push/PushStage.h"
#include "push/ui/comp/NotificationStatus.h"

#include <QPointer>
#include <QSignalSpy>

// The banner on virtual time: its display time, the tap and the close control, removal 300 ms
// after the hide began, and banners over banners.
class tst_NotificationStatus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void hidesAfterItsDisplayTime_data();
    void hidesAfterItsDisplayTime();
    void tapsAndClose_data();
    void tapsAndClose();
    void twoBannersEachKeepTheirTime();
    void bannerWithNowhereToShowGoes();
    void screenshots_data();
    void screenshots();

private:
    // The default of -1 leaves the banner's own display time in place.
    NotificationStatus* banner(const QString& text, int delay = -1);

    std::unique_ptr<PushStage> m_stage;
};

void tst_NotificationStatus::init()
{
    m_stage = std::make_unique<PushStage>();
    QVERIFY(m_stage->show("Text { text: \"Screen\"; anchors.centerIn: parent }"));
}

void tst_NotificationStatus::cleanup()
{
    // Without this, the assignment in init would build the next stage while the old one, with its
    // clock, still existed.
    m_stage.reset();
}

// The caller gets a pointer it does not own. The banner deletes itself once it has been removed,
// so nobody else should delete it.
NotificationStatus* tst_NotificationStatus::banner(const QString& text, int delay)
{
    auto* status = new NotificationStatus();
    status->messageText = text;
    // Zero is passed on as a real delay; only a negative value means that none was given.
    if (delay >= 0)
        status->displayDelay = delay;
    status->showNotification(m_stage->host());
    return status;
}

void tst_NotificationStatus::hidesAfterItsDisplayTime_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("hidesAt");
    QTest::newRow("market setting 5") << 5000 << 5000;
    QTest::newRow("no setting") << -1 << 7000;
}

void tst_NotificationStatus::hidesAfterItsDisplayTime()
{
    QFETCH(int, delay);
    QFETCH(int, hidesAt);
    QPointer<NotificationStatus> status = banner("New campaign", delay);
    QSignalSpy clicks(status.data(), &NotificationStatus::clickNotification);
    QSignalSpy closes(status.data(), &NotificationStatus::closeNotification);
    QSignalSpy removed(status.data(), &NotificationStatus::removed);
    QQuickItem* view = status->view();
    QVERIFY(view);
    QCOMPARE(view->parentItem(), m_stage->host());
    // The view starts just above the host's top edge and slides down to 0 within 300 ms.
    QCOMPARE(view->y(), -view->height());
    QCOMPARE(view->height(), 50 * AppConstants::APP_SCALE_FACTOR());
    QCOMPARE(view->width(), m_stage->host()->width());
    m_stage->time.advance(300);
    QCOMPARE(view->y(), 0.0);

    // Together with the 300 ms already passed, this stops 1 ms short of the hide: for 5000 it is
    // 300 + 4699 = 4999. The next step reaches 5000 and starts the hide, 299 more leave the view
    // in place, and the last one reaches 5300, when it is removed.
    m_stage->time.advance(hidesAt - 301);
    QVERIFY(status->isShown());
    m_stage->time.advance(1);
    QVERIFY(!status->isShown());
    m_stage->time.advance(299);
    QCOMPARE(removed.count(), 0);
    QVERIFY(view->y() < 0);
    m_stage->time.advance(1);
    QCOMPARE(removed.count(), 1);
    // Running out of time is neither a click nor a close, so neither signal may be sent.
    QCOMPARE(clicks.count() + closes.count(), 0);
    // No event loop runs between the steps, so the deferred delete has to be delivered here before
    // the QPointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!status);
    QVERIFY(m_stage->host()->childItems().isEmpty());
}

void tst_NotificationStatus::tapsAndClose_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("closes");
    QTest::newRow("tap on the bar") << "bar" << 1 << 0;
    QTest::newRow("tap on the text") << "message" << 1 << 0;
    QTest::newRow("close control") << "closeControl" << 0 << 1;
}

void tst_NotificationStatus::tapsAndClose()
{
    QFETCH(QString, target);
    QFETCH(int, clicks);
    QFETCH(int, closes);
    NotificationStatus* status = banner("Your order was accepted");
    QSignalSpy clickSpy(status, &NotificationStatus::clickNotification);
    QSignalSpy closeSpy(status, &NotificationStatus::closeNotification);
    QSignalSpy removed(status, &NotificationStatus::removed);
    // Lets the slide-in finish, so that the parts are at rest when their position is used for the
    // click.
    m_stage->time.advance(1000);
    QVERIFY(waitUntilSettled(m_stage->view.get()));

    const QQuickItem* part = findItemNamed(status->view(), target);
    QVERIFY(part);
    // The bar is hit 5 from its left edge, beside the text, which starts 15 scaled units in. A
    // click at its centre could land on the text and would repeat the next row.
    m_stage->click(part, target == "bar" ? QPointF(5, part->height() / 2) : QPointF(-1, -1));
    QVERIFY(!status->isShown());
    QCOMPARE(clickSpy.count(), clicks);
    QCOMPARE(closeSpy.count(), closes);
    // Until it is removed it still answers, but goes only once.
    status->tap();
    // Finishes the hide. The banner may be gone from here on, so only the spies are read; they
    // keep their counts after the sender is deleted.
    m_stage->time.advance(300);
    QCOMPARE(removed.count(), 1);
    // Goes past the original display time, to show that the timer of a banner already dismissed
    // does not remove it a second time.
    m_stage->time.advance(7000);
    QCOMPARE(removed.count(), 1);
    // The extra click comes from the direct tap() made while the banner was hiding.
    QCOMPARE(clickSpy.count(), clicks + 1);
    QCOMPARE(closeSpy.count(), closes);
}

// The first banner starts at 0 and the second at 1000, each with the default 7000. At 7000 only
// the first hides, at 8000 the second does, and by 8300 both are removed.
void tst_NotificationStatus::twoBannersEachKeepTheirTime()
{
    QPointer<NotificationStatus> first = banner("First");
    m_stage->time.advance(1000);
    QPointer<NotificationStatus> second = banner("Second");
    const QList<QQuickItem*> layers = m_stage->host()->childItems();
    QCOMPARE(layers.size(), 2);
    // Later children are drawn on top, so the newer banner covers the older one.
    QCOMPARE(layers.last(), second->view());

    m_stage->time.advance(6000);
    QVERIFY(!first->isShown());
    QVERIFY(second->isShown());
    m_stage->time.advance(1000);
    QVERIFY(!second->isShown());
    m_stage->time.advance(300);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(!second);
}

// No top level to show on: the banner is freed rather than kept for the run.
void tst_NotificationStatus::bannerWithNowhereToShowGoes()
{
    QPointer<NotificationStatus> status = new NotificationStatus();
    // This must be set up before the call. It also fails the test if the warning does not appear.
    QTest::ignoreMessage(QtWarningMsg, "NotificationStatus: no top level to show on");
    status->showNotification(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!status);
}

void tst_NotificationStatus::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("UK") << false;
    QTest::newRow("AE") << true;
}

void tst_NotificationStatus::screenshots()
{
    QFETCH(bool, rtl);
    // One virtual clock at a time: the old stage's goes first.
    m_stage.reset();
    // Set before the stage is built, so that the screen and the banner are created in the right
    // direction.
    AppConstants::setIS_RTL(rtl);
    m_stage = std::make_unique<PushStage>();
    QVERIFY(m_stage->show("Text { text: \"Screen\"; anchors.centerIn: parent }"));
    NotificationStatus* status = banner(rtl ? QStringLiteral("تم قبول طلبك من قبل ممثلتك")
                                            : "Your order was accepted "
                                              "by your representative");
    m_stage->time.advance(300);
    const QQuickItem* message = findItemNamed(status->view(), "message");
    const QQuickItem* cross = findItemNamed(status->view(), "closeControl");
    const double s = AppConstants::APP_SCALE_FACTOR();
    const double messageLeft = message->mapToItem(status->view(), QPointF(0, 0)).x();
    const double crossRight = cross->mapToItem(status->view(), QPointF(cross->width(), 0)).x();
    // The margins are mirrored: left to right, the text starts 15 scaled units from the left and
    // the cross ends 15 from the right; right to left, they change sides.
    if (rtl) {
        QCOMPARE(status->view()->width() - (messageLeft + message->width()), 15 * s);
        QCOMPARE(cross->mapToItem(status->view(), QPointF(0, 0)).x(), 15 * s);
    } else {
        QCOMPARE(messageLeft, 15 * s);
        QCOMPARE(status->view()->width() - crossRight, 15 * s);
    }
    QVERIFY(m_stage->saveScreenshot(
        QStringLiteral("NotificationStatus_%1.png").arg(rtl ? "AE" : "UK")));
}

// A GUI application is needed here, because the tests create and show Qt Quick items.
QTEST_MAIN(tst_NotificationStatus)
#include "tst_NotificationStatus.moc"
