/*
 * Loads a one-row page with a demo offer whose picture address yields no picture, and checks that
 * the placeholder takes its place and stays. Each data row gets a new fixture from init() and
 * builds its own view, whose engine is attached to the fixture's context before the page is
 * compiled. cleanup() therefore drops the view before the fixture.
 */
#include "offers/OffersFixture.h"
#include "support/QuickSettle.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

namespace {
// The page does not declare offer. The name resolves to the context property the test sets, which
// must exist before the page is created.
const QByteArray PAGE = R"(
import QtQuick
import Bexa.Addons
DemoItemsRenderer {
    objectName: "row"; width: 360; record: offer
    seeDetails: "[See Details]"; txtCampaign: "[C]"
}
)";
} // namespace

// A demo offer's picture: the placeholder stands in for a picture that has no address or that
// cannot be loaded, so no row is left blank while offline.
class tst_DemoItemPictureQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void failedPictureShowsThePlaceholder_data();
    void failedPictureShowsThePlaceholder();

private:
    QQuickItem* part(const QString& name) const
    {
        return const_cast<QQuickItem*>(findItemNamed(m_view->rootObject(), name));
    }
    std::unique_ptr<OffersFixture> f;
    std::unique_ptr<QQuickView> m_view;
};

void tst_DemoItemPictureQml::init()
{
    f = std::make_unique<OffersFixture>(false);
}

void tst_DemoItemPictureQml::cleanup()
{
    m_view.reset();
    f.reset();
}

void tst_DemoItemPictureQml::failedPictureShowsThePlaceholder_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("no address") << "";
    // The loopback address keeps the failing request on this machine.
    QTest::newRow("web address that refuses") << "http://127.0.0.1:9/offer.jpg";
    QTest::newRow("not a web address") << "assets/images/none.jpg";
}

void tst_DemoItemPictureQml::failedPictureShowsThePlaceholder()
{
    QFETCH(QString, address);
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    f->context.attach(m_view->engine());
    m_view->rootContext()->setContextProperty(
        "offer", QVariantMap{{"offrSmImgPathTxt", address}, {"rowTitle", "Demo"}});
    m_view->resize(360, 120);
    QQmlComponent component(m_view->engine());
    component.setData(PAGE, QUrl("qrc:/test/DemoItemPage.qml"));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    m_view->setContent(QUrl(), &component, component.create());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));

    QQuickItem* picture = part("offerImage");
    QQuickItem* placeholder = part("placeholderImage");
    QVERIFY(picture && placeholder);
    // A failed load is reported later, from the event loop, so the check polls instead of looking
    // once.
    QTRY_VERIFY(placeholder->isVisible());
    QVERIFY(!picture->isVisible());
    QVERIFY(placeholder->width() > 0 && placeholder->height() > 0);
    // Looks again once the scene has come to rest, so a placeholder that only flashes up does not
    // pass.
    QVERIFY(waitUntilSettled(m_view.get()));
    QVERIFY(placeholder->isVisible());
}

QTEST_MAIN(tst_DemoItemPictureQml)
#include "tst_DemoItemPictureQml.moc"
