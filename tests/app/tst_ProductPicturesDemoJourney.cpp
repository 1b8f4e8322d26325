#include "core/managers/AlertManager.h"
#include "core/model/PersistenceModel.h"
#include "offers/model/OffersModel.h"
#include "shell/events/WishlistEvent.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
#include "support/DemoRepresentativeRows.h"
#include "support/DemoSignIn.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "wishlist/model/IWishlistModel.h"
#include "wishlist/model/vo/WishlistItemVO.h"

#include <QMetaEnum>
#include <QQuickItem>
#include <QTest>

#include <memory>

namespace {
// A picture item (an Image or the app's CachedImage) that shows a loaded picture: its status
// is Ready and its source is no placeholder of the style sheet.
QString pictureProblem(const QQuickItem* picture)
{
    if (!picture)
        return QStringLiteral("no picture item");
    if (!picture->isVisible())
        return QStringLiteral("the picture is hidden");
    const QString source = picture->property("source").toUrl().toString();
    if (source.isEmpty())
        return QStringLiteral("the picture has no source");
    const QMetaProperty status =
        picture->metaObject()->property(picture->metaObject()->indexOfProperty("status"));
    const QString state =
        QString::fromLatin1(status.enumerator().valueToKey(status.read(picture).toInt()));
    if (state != u"Ready")
        return source + " is " + state;
    if (!source.contains(u"assets/images/") || source.contains(u"assets/images/controls/"))
        return source + " is no packaged product or page picture";
    return {};
}
} // namespace

// The demonstration shows its products' pictures offline: a line the representative adds by
// its number shows the product's own picture, in a left-to-right and a right-to-left market.
class tst_ProductPicturesDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { m_touch = QTest::createTouchDevice(); }
    void init();
    void cleanup();
    void quickOrderBagLine_data() { addDemoRepresentativeRows({"UK", "AE"}); }
    void quickOrderBagLine();

private:
    QQuickItem* find(const QString& name) const
    {
        return const_cast<QQuickItem*>(findItemNamed(m_running->navigator()->activeView(), name));
    }
    void tap(const QString& name)
    {
        QTRY_VERIFY_WITH_TIMEOUT(find(name) && find(name)->isVisible(), 10000);
        QVERIFY(waitUntilSettled(m_running->window));
        QTest::mouseClick(m_running->window, Qt::LeftButton, {}, sceneCentre(find(name)));
    }
    void openFromTheMenu(const QString& view);
    void shoot(const QString& what)
    {
        QFETCH(QString, market);
        QVERIFY(waitUntilSettled(m_running->window));
        QVERIFY(grabSettled(m_running->window)
                    .save(screenshotPath(QString("ProductPictures_%1_%2.png").arg(what, market))));
    }

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<RunningApp> m_running;
    QPointingDevice* m_touch = nullptr;
};

void tst_ProductPicturesDemoJourney::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_running = std::make_unique<RunningApp>();
    QVERIFY(m_running->window);
}

void tst_ProductPicturesDemoJourney::cleanup()
{
    AlertManager::closeAlert();
    m_running.reset();
    PersistenceModel::unload();
    m_storage.reset();
}

void tst_ProductPicturesDemoJourney::openFromTheMenu(const QString& view)
{
    MenuPanel* menu = m_running->app->menuPanel();
    QVERIFY(menu);
    int entry = -1;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QVariantList rows = menu->dataProvider();
            for (int i = 0; i < rows.size(); ++i) {
                if (rows[i].toMap().value("view").toString() == view)
                    entry = i;
            }
            return entry >= 0;
        }(),
        10000);
    menu->releaseRow(entry);
    QTRY_COMPARE_WITH_TIMEOUT(m_running->navigator()->activeViewClass(), view, 10000);
}

// Quick Order: the line added by its number shows the product's picture in the bag, as a line
// added from the brochure does, also before any brochure is opened.
void tst_ProductPicturesDemoJourney::quickOrderBagLine()
{
    signInForDemoRow(*m_running, m_touch);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(m_running->context->get<OffersModel>()->isRepItemDataLoadAndParsed, 1,
                              15000);
    openFromTheMenu(QStringLiteral("QuickAddView"));
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(find("searchProductInput"), 10000);
    QVERIFY(waitUntilSettled(m_running->window));
    find("customerInput")->setProperty("displayText", QStringLiteral("Demo Customer"));
    find("searchProductInput")->setProperty("displayText", QStringLiteral("1007"));
    QTRY_VERIFY(find("productDescription")->isVisible());
    BusRecorder recorder(m_running->bus);
    tap("addButton");
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(WishlistEvent::ADD_WISHLIST_ITEM), 1, 10000);
    const WishlistItemVO added =
        recorder.last(WishlistEvent::ADD_WISHLIST_ITEM).data().value<WishlistItemVO>();
    QVERIFY2(added.fSC > 0, qPrintable(QString::number(added.fSC)));

    m_running->bus.raise(WishlistEvent::SHOW_VIEW);
    QTRY_COMPARE_WITH_TIMEOUT(m_running->navigator()->activeViewClass(),
                              QStringLiteral("RepWishlistView"), 10000);
    QQuickItem* line = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((line = find("repWishlistItemRenderer")), 10000);
    const QQuickItem* picture = findItemNamed(line, "picture");
    QTRY_VERIFY2_WITH_TIMEOUT(pictureProblem(picture).isEmpty(),
                              qPrintable(pictureProblem(picture)), 10000);
    QVERIFY2(picture->property("source").toString().endsWith(
                 QStringLiteral("assets/images/products/%1_240.png").arg(added.fSC)),
             qPrintable(picture->property("source").toString()));
    shoot("quick-order-bag-line");
}

QTEST_MAIN(tst_ProductPicturesDemoJourney)
#include "tst_ProductPicturesDemoJourney.moc"
