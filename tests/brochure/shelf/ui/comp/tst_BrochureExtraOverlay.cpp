/*
 * Loads the extras bar from its QML resource into a shown window and measures where its label and
 * icon stand. The one test runs once per reading direction; for right to left the bar is placed
 * inside a mirrored frame instead of directly in the window. Positions are read only after the
 * view has settled.
 */
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "support/MirroredFrame.h"
#include "support/QuickSettle.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

// The see-all-extras bar offscreen: its label stands at the leading edge and its icon at the
// trailing edge, in both reading directions.
class tst_BrochureExtraOverlay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void labelLeadsAndIconTrails_data();
    void labelLeadsAndIconTrails();

private:
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QQuickView> m_view;
};

void tst_BrochureExtraOverlay::init()
{
    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    m_context->start();
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_context->attach(m_view->engine());
    m_view->resize(360, 640);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_BrochureExtraOverlay::cleanup()
{
    // Taken down in reverse order: the view's engine has the context attached, and the context
    // refers to the bus.
    m_view.reset();
    m_context.reset();
    m_bus.reset();
}

void tst_BrochureExtraOverlay::labelLeadsAndIconTrails_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void tst_BrochureExtraOverlay::labelLeadsAndIconTrails()
{
    QFETCH(bool, rtl);
    // Declared before the bar, so the bar is destroyed first while its parent item still exists.
    std::unique_ptr<QQuickItem> frame;
    if (rtl)
        frame = mirroredFrame(m_view->engine(), m_view->contentItem(), QSizeF(360, 640));
    QQmlComponent component(
        m_view->engine(), QUrl("qrc:/qt/qml/Bexa/Brochure/Shelf/ui/comp/BrochureExtraOverlay.qml"));
    std::unique_ptr<QQuickItem> bar(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{"width", 360}, {"height", 50}, {"txtShowAllExtras", "[See All Brochure Extras]"}},
        m_view->engine()->rootContext())));
    QVERIFY2(bar, qPrintable(component.errorString()));
    bar->setParentItem(frame ? frame.get() : m_view->contentItem());
    QVERIFY(waitUntilSettled(m_view.get()));
    const auto* label = bar->findChild<QQuickItem*>("extrasLabel");
    const auto* icon = bar->findChild<QQuickItem*>("extrasIcon");
    QVERIFY(label && icon);
    // The margins grow with the bar's own scale, so the expected positions are worked out from it,
    // whereas the label's width is a plain share of 360, which is 216.
    const double scale = bar->property("s").toDouble();
    QCOMPARE(label->width(), 360 * 0.6);
    if (rtl) {
        // Mirrored, the margins swap sides: the label ends 15 scaled units before the right edge,
        // and the icon starts 16 from the left.
        QCOMPARE(label->x() + label->width(), 360 - 15 * scale);
        QCOMPARE(icon->x(), 16 * scale);
    } else {
        QCOMPARE(label->x(), 15 * scale);
        QCOMPARE(icon->x() + icon->width(), 360 - 16 * scale);
    }
}

QTEST_MAIN(tst_BrochureExtraOverlay)
#include "tst_BrochureExtraOverlay.moc"
