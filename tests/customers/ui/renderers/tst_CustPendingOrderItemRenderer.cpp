/*
 * Shows CustPendingOrderItemRenderer rows in a list and checks their texts, their markers and
 * their left-to-right layout, and saves a picture of them for each reading direction. Cases build
 * orders with orderOf, and show puts them into a window; part then finds named items inside one
 * row, which works only after show has succeeded. Currency settings and reading direction are
 * static, so init and cleanup set and restore them around each case.
 */
#include "core/constants/AppConstants.h"
#include "core/utils/Utils.h"
#include "customers/model/vo/CustPendingOrderVO.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

namespace {
// A list of rows as the customers' pending orders screen gives them their texts, mirrored in
// right-to-left markets like the app's root.
const QByteArray LIST = R"(
import QtQuick
import Bexa.Core
import Bexa.Customers
Rectangle {
    color: "#EEEEEE"
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true
    ListView {
        objectName: "list"
        anchors.fill: parent
        model: orders
        delegate: CustPendingOrderItemRenderer {
            objectName: "row" + index
            order: modelData
            newTxt: "[New]"
            campaignText: "[C]"
            channelText: "[Submitted via]"
            invalidText: "[Invalid Item]"
            dateformat: "MM/DD/YY"
        }
    }
}
)";

// The price is passed as text so that a case can also give one that does not parse. Campaign,
// channel and date are the same for every order, which lets rowTexts compare them with fixed
// strings.
CustPendingOrderVO orderOf(const QString& frstNm, const QString& lastNm, const QString& status,
                           int valid, const QString& price)
{
    CustPendingOrderVO order;
    order.frstNm = frstNm;
    order.lastNm = lastNm;
    order.custStatus = status;
    order.valid = valid;
    order.ordPrice = Money::fromJson(QJsonValue(price));
    order.cmpgnNr = 5;
    order.cmpgnYrNr = 2026;
    order.custOrdDsplyTyp = "Online Store";
    // With the list's MM/DD/YY format this is expected as 03/01/26; the time of day does not
    // appear in the row.
    order.ordDate = QDateTime(QDate(2026, 3, 1), QTime(10, 30));
    return order;
}
} // namespace

class tst_CustPendingOrderItemRenderer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void rowTexts_data();
    void rowTexts();
    void screenshots_data();
    void screenshots();

private:
    bool show(const QList<CustPendingOrderVO>& orders);
    QQuickItem* part(int row, const char* name) const;

    std::unique_ptr<QQuickView> m_view;
};

void tst_CustPendingOrderItemRenderer::init()
{
    Utils::currencyFormat = QStringLiteral("£%.2f");
    Utils::currencySymbol = QStringLiteral("£");
}

// The view goes before the direction is reset, so no living row has to react to that change.
void tst_CustPendingOrderItemRenderer::cleanup()
{
    Utils::currencyFormat.clear();
    Utils::currencySymbol.clear();
    m_view.reset();
    AppConstants::setIS_RTL(false);
}

// Fails when the markup does not compile, the window is not exposed or the last row is not found.
// Pass at least one order, because the last one is looked up.
bool tst_CustPendingOrderItemRenderer::show(const QList<CustPendingOrderVO>& orders)
{
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QVariantList values;
    for (const CustPendingOrderVO& order : orders)
        values.append(QVariant::fromValue(order));
    // Must come before create, which uses the root context when given none and finds the model
    // there.
    m_view->rootContext()->setContextProperty("orders", values);
    // The root takes the window's size, and the ListView fills the root. A ListView builds only
    // the rows in or near its visible area, so the orders must fit into the 400 of height for part
    // to find them.
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(360, 400);
    QQmlComponent component(m_view->engine());
    component.setData(LIST, QUrl("qrc:/test/List.qml"));
    // Reported here because create would only return null for a component that is not ready.
    if (!component.isReady()) {
        qWarning() << component.errorString();
        return false;
    }
    m_view->setContent(QUrl(), &component, component.create());
    m_view->show();
    return QTest::qWaitForWindowExposed(m_view.get()) && waitUntilSettled(m_view.get()) &&
           part(int(orders.size()) - 1, "titleLabel");
}

// Narrows the search to one row first, since the part names repeat in every row.
QQuickItem* tst_CustPendingOrderItemRenderer::part(int row, const char* name) const
{
    const QQuickItem* item = findItemNamed(m_view->rootObject(), "row" + QString::number(row));
    return const_cast<QQuickItem*>(findItemNamed(item, QString::fromLatin1(name)));
}

// The title is the first name, a space and the last name. The space stays when one of them is
// missing, hence " Lee" and "Ann " in the expected titles.
void tst_CustPendingOrderItemRenderer::rowTexts_data()
{
    QTest::addColumn<QString>("frstNm");
    QTest::addColumn<QString>("lastNm");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("valid");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("newShown");
    QTest::addColumn<bool>("invalidShown");
    QTest::addColumn<QString>("priceText");

    QTest::newRow("new in lower case") << "Ann"
                                       << "Lee"
                                       << "new" << 1 << "19.90"
                                       << "Ann Lee" << true << false << "19.90";
    // The status is matched without regard to case. The whole number 5 must also gain its two
    // decimals.
    QTest::newRow("NEW in capitals") << "Ann"
                                     << "Lee"
                                     << "NEW" << 1 << "5"
                                     << "Ann Lee" << true << false << "5.00";
    // The two markers are independent: the status decides the New label, while valid 0 brings up
    // the invalid icon and label.
    QTest::newRow("another status, invalid") << "Ann"
                                             << "Lee"
                                             << "existing" << 0 << "5"
                                             << "Ann Lee" << false << true << "5.00";
    QTest::newRow("no first name") << ""
                                   << "Lee"
                                   << "" << 1 << "5"
                                   << " Lee" << false << false << "5.00";
    QTest::newRow("no last name") << "Ann"
                                  << ""
                                  << "" << 1 << "5"
                                  << "Ann " << false << false << "5.00";
    // A price that cannot be read is expected as 0.00, not as an empty label.
    QTest::newRow("a price that is no number") << "Ann"
                                               << "Lee"
                                               << "" << 1 << "abc"
                                               << "Ann Lee" << false << false << "0.00";
}

void tst_CustPendingOrderItemRenderer::rowTexts()
{
    QFETCH(QString, frstNm);
    QFETCH(QString, lastNm);
    QFETCH(QString, status);
    QFETCH(int, valid);
    QFETCH(QString, price);
    QFETCH(QString, title);
    QFETCH(bool, newShown);
    QFETCH(bool, invalidShown);
    QFETCH(QString, priceText);
    QVERIFY(show({orderOf(frstNm, lastNm, status, valid, price)}));

    QCOMPARE(part(0, "titleLabel")->property("text").toString(), title);
    QCOMPARE(part(0, "newLabel")->isVisible(), newShown);
    // When the order is not new the label is emptied as well as hidden.
    QCOMPARE(part(0, "newLabel")->property("text").toString(), QString(newShown ? "[New]" : ""));
    QCOMPARE(part(0, "invalidIcon")->isVisible(), invalidShown);
    QCOMPARE(part(0, "invalidLabel")->isVisible(), invalidShown);
    // Unlike the New label, this one keeps its text while it is hidden.
    QCOMPARE(part(0, "invalidLabel")->property("text").toString(), QString("[Invalid Item]"));
    // The escape is an en dash with a space on each side, so a plain hyphen would fail here.
    QCOMPARE(part(0, "campaignLabel")->property("text").toString(), QString("[C]5 \u2013 2026"));
    QCOMPARE(part(0, "dateLabel")->property("text").toString(), QString("03/01/26"));
    QCOMPARE(part(0, "channelLabel")->property("text").toString(),
             QString("[Submitted via] Online Store"));
    // Looks only for the number, so the check does not depend on where the currency sign stands.
    // On failure the message prints the whole label.
    QVERIFY2(part(0, "priceLabel")->property("text").toString().contains(priceText),
             qPrintable(part(0, "priceLabel")->property("text").toString()));
}

// The row names match the market codes that the test puts into the picture's file name.
void tst_CustPendingOrderItemRenderer::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("UK") << false;
    QTest::newRow("AE") << true;
}

// Left to right in both markets: the title starts at the left edge, the arrow sits at the right.
void tst_CustPendingOrderItemRenderer::screenshots()
{
    QFETCH(bool, rtl);
    AppConstants::setIS_RTL(rtl);
    // Three different rows for one picture: a new order, an invalid one, and one without a last
    // name.
    QVERIFY(show({orderOf("Maya", "Okafor", "new", 1, "31.96"),
                  orderOf("Lena", "Brandt", "existing", 0, "17.98"),
                  orderOf("Priya", "", "existing", 1, "9.99")}));
    // In a window 360 wide the title must start within the first 40 and the arrow within the last
    // 60, with or without right-to-left.
    for (int row = 0; row < 3; ++row) {
        QQuickItem* title = part(row, "titleLabel");
        QQuickItem* arrow = part(row, "arrow");
        QVERIFY(title->mapToScene(QPointF(0, 0)).x() < 40);
        QVERIFY(arrow->mapToScene(QPointF(0, 0)).x() > 300);
        // The arrow's image is an object of its own with a mirror flag. The check is retried for a
        // while, in case the flag settles late.
        QTRY_VERIFY(!arrow->property("image").value<QObject*>()->property("mirror").toBool());
    }
    QVERIFY(part(0, "newLabel")->mapToScene(QPointF(0, 0)).x() >
            part(0, "titleLabel")->mapToScene(QPointF(0, 0)).x());
    const QImage shot = grabSettled(m_view.get());
    QVERIFY(!shot.isNull());
    // One file for each direction, so the second case does not overwrite the picture of the first.
    QVERIFY(
        shot.save(screenshotPath(QString("CustPendingOrderRows_%1.png").arg(rtl ? "AE" : "UK"))));
}

QTEST_MAIN(tst_CustPendingOrderItemRenderer)
#include "tst_CustPendingOrderItemRenderer.moc"
