#include "Bean.h"
#include "BusRecorder.h"
#include "Context.h"
#include "EventBus.h"
#include "FakeTime.h"
#include "IWishlistModel.h"
#include "QuickSettle.h"
#include "ViewEvent.h"
#include "WishlistEvent.h"

#include <memory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

namespace {
class HeldBag : public Bean, public IWishlistModel {
public:
    void getData() override {}
    void resetModel() override {}
    void addItem(const QVariant&) override {}
    int totalItemsLength() const override { return lines; }
    int lines = 0;
};
} // namespace

// The bag icon of the action bars, made by its file name as the screens of other features make
// it: the count hidden at 0, read again on every count change, a tap asking for the wishlist.
class tst_IconWithDetail : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void countAndTap();
};

void tst_IconWithDetail::countAndTap()
{
    FakeTime time;
    EventBus bus;
    BusRecorder recorder(bus);
    Context context(bus);
    auto* bag = context.add<HeldBag>("wishlistModel");
    context.start();
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    context.attach(view.engine());
    view.resize(200, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QQmlComponent component(view.engine(),
                            QUrl("qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"));
    std::unique_ptr<QQuickItem> icon(qobject_cast<QQuickItem*>(component.create()));
    QVERIFY2(icon, qPrintable(component.errorString()));
    icon->setParentItem(view.contentItem());
    const QQuickItem* count = findItemNamed(icon.get(), "bagCount");
    QVERIFY(count);
    QVERIFY(!count->isVisible());

    // The count and the rows' collapse at the end of the swing, 450 ms on.
    bag->lines = 3;
    bus.raise(WishlistEvent::REFRESH_COUNT);
    time.advance(449);
    QVERIFY(!count->isVisible());
    QCOMPARE(recorder.count(ViewEvent::COLLAPSE_PRODUCT_LIST), 0);
    time.advance(1);
    QVERIFY(count->isVisible());
    QCOMPARE(icon->property("count").toInt(), 3);
    QCOMPARE(recorder.count(ViewEvent::COLLAPSE_PRODUCT_LIST), 1);

    QVERIFY(waitUntilSettled(&view));
    QTest::mouseClick(&view, Qt::LeftButton, {}, sceneCentre(icon.get()));
    QCOMPARE(recorder.count(WishlistEvent::SHOW_VIEW), 1);
}

QTEST_MAIN(tst_IconWithDetail)
#include "tst_IconWithDetail.moc"
