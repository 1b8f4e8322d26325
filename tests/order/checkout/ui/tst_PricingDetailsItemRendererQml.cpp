/*
 * Builds priced line rows from a fixed order item and checks their texts, positions, heights and
 * fonts in a real window. Each test row turns its columns into row settings, lets
 * PricingDetailLines make the row data and creates the list written below as inline QML with that
 * data. The finished tree is then searched by object name and measured relative to the row. init
 * sets the currency format that the expected prices rely on, and cleanup takes the items down
 * before the view whose engine made them.
 */
#include "core/utils/Money.h"
#include "core/utils/Utils.h"
#include "order/checkout/model/presentation/PricingDetailLines.h"
#include "order/model/model/vo/OrderItemVO.h"
#include "support/QuickSettle.h"
#include "support/TempAppStorage.h"

#include <QFont>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

// The priced line rows of the pricing details, offscreen in a mirrored list: what a row shows
// for the market's settings, where the availability and the price values are placed, and that
// the rows draw their texts in the labels' styles whether the list shares its styles or not.
namespace {
// The two hidden labels are never part of a row; they only supply the fonts and the colour the
// rows are compared with. With shared set to false a row gets null for its styles and has to
// manage without them.
const QByteArray LIST = R"(
import QtQuick
import Bexa.Controls
import Bexa.Order.Checkout
Column {
    property var lines: []
    property bool shared: true
    width: 360
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    PricingLineStyles {
        id: sharedStyles
    }
    BexaLabel {
        objectName: "smallReference"
        visible: false
        styleName: "text12HelveticaNormal"
    }
    BexaLabel {
        objectName: "nameReference"
        visible: false
        styleName: "text14HelveticaBold"
    }
    Repeater {
        model: lines
        delegate: PricingDetailsItemRenderer {
            required property var modelData
            width: 360
            lineStyles: shared ? sharedStyles : null
            rowData: modelData
        }
    }
}
)";

// Returns an equal item on each call, so the test can use one for the rows and another for the
// expected name. The three amounts differ, so a price under the wrong label is noticed.
OrderItemVO line()
{
    OrderItemVO line;
    line.lineNr = "40404";
    line.lineNrDesc = "Hand cream with a name long enough to wrap onto a second line";
    line.itemCampaignNr = "3";
    line.qty = 2;
    // Makes the row use the red text of the settings, which the test sets to "[Restocking]".
    line.avlbltyCd = "RED";
    line.brchrTotalPrc = Money::fromNumber(12.5);
    line.repTotalPrc = Money::fromNumber(9);
    line.totalEarnings = Money::fromNumber(3.5);
    line.pageNumber = 7;
    return line;
}

// Every item of that name below root, in tree order.
QList<QQuickItem*> allNamed(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> found;
    // The root itself counts too, and a match does not end the search below it.
    if (root->objectName() == name)
        found << root;
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children)
        found << allNamed(child, name);
    return found;
}

// Left edge in the row's own coordinates, whatever items lie between the two, so that parts from
// different parents can be compared.
double leftIn(const QQuickItem* item, const QQuickItem* row)
{
    return item->mapToItem(row, QPointF(0, 0)).x();
}

double topIn(const QQuickItem* item, const QQuickItem* row)
{
    return item->mapToItem(row, QPointF(0, 0)).y();
}
} // namespace

class tst_PricingDetailsItemRendererQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void rowParts_data();
    void rowParts();

private:
    // Gives the first match below the root, or null. The cast is there because the search returns
    // const items, while the test goes on to search below some of them.
    QQuickItem* part(QQuickItem* root, const char* name) const
    {
        return const_cast<QQuickItem*>(findItemNamed(root, QString::fromLatin1(name)));
    }

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<QQuickView> m_view;
    // Owned by the test: the parent item set later is only the visual parent and does not delete
    // it.
    QQuickItem* m_root = nullptr;
};

void tst_PricingDetailsItemRendererQml::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    // A static setting, so it has to be in place before the rows format their prices; 12.5 then
    // reads £12.50. cleanup clears it again for whatever runs next.
    Utils::currencyFormat = QStringLiteral("£%.2f");
    m_view = std::make_unique<QQuickView>();
    // Lets the inline QML find the app's own modules in the resources.
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_view->resize(360, 640);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_PricingDetailsItemRendererQml::cleanup()
{
    // Must come before the view is reset, because the view owns the engine the item was created
    // with. When creation failed the pointer is null and the delete does nothing.
    delete m_root;
    m_root = nullptr;
    m_view.reset();
    Utils::currencyFormat.clear();
    m_storage.reset();
}

void tst_PricingDetailsItemRendererQml::rowParts_data()
{
    QTest::addColumn<bool>("shared");
    QTest::addColumn<bool>("lineNumber");
    QTest::addColumn<bool>("availability");
    // Serves as input and expectation at once: the labels in it switch the prices on, and the
    // whole list, label and value in turn, is what the row must show.
    QTest::addColumn<QStringList>("prices");
    QTest::newRow("shared styles, everything shown")
        << true << true << true
        << QStringList{"[Brochure]:", "£12.50", "[Rep]:", "£9.00", "[Commission]:", "£3.50"};
    QTest::newRow("shared styles, no line number, one price, no availability")
        << true << false << false << QStringList{"[Rep]:", "£9.00"};
    // With no prices the quantity is the last line, which tests the heights without any price.
    QTest::newRow("shared styles, no prices") << true << true << true << QStringList{};
    QTest::newRow("own styles, two prices")
        << false << true << true << QStringList{"[Brochure]:", "£12.50", "[Commission]:", "£3.50"};
}

void tst_PricingDetailsItemRendererQml::rowParts()
{
    QFETCH(bool, shared);
    QFETCH(bool, lineNumber);
    QFETCH(bool, availability);
    QFETCH(QStringList, prices);
    PricingDetailLines::RowSettings settings;
    settings.brochurePriceTxt = "[Brochure]";
    settings.representativePriceTxt = "[Rep]";
    settings.commissionPriceTxt = "[Commission]";
    settings.qtyTxt = "[Qty]";
    settings.globalRedText = "[Restocking]";
    settings.showLineNr = lineNumber ? 1 : 0;
    settings.showPaiIndicator = availability;
    // The row adds the colon to the label, so the search uses the label with it while the setting
    // above has none.
    settings.showBrochurePrice = prices.contains("[Brochure]:");
    settings.showRepTotalPrice = prices.contains("[Rep]:");
    settings.showTotalEarning = prices.contains("[Commission]:");

    QQmlComponent component(m_view->engine());
    component.setData(LIST, QUrl("qrc:/test/PricingLines.qml"));
    // Passed as initial properties, so the list already has its lines and its style choice when
    // its bindings are first evaluated. A null result is reported with the component's error text.
    m_root = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{"lines", PricingDetailLines::rows({line()}, settings)}, {"shared", shared}}));
    QVERIFY2(m_root, qPrintable(component.errorString()));
    // Without a parent item in the window the tree would not belong to a scene, and there would be
    // nothing to settle.
    m_root->setParentItem(m_view->contentItem());
    QVERIFY(waitUntilSettled(m_view.get()));

    QQuickItem* row = part(m_root, "pricingDetailsItemRenderer");
    QVERIFY(row);
    // Distances below are in unscaled units times this factor, so the test holds at whatever scale
    // the row uses.
    const double scale = row->property("scaleFactor").toDouble();
    QQuickItem* texts = part(row, "texts");
    QQuickItem* quantity = part(row, "quantity");
    QQuickItem* indicator = part(row, "availability");
    QQuickItem* availabilityText = part(row, "availabilityText");
    QVERIFY(texts && quantity && indicator && availabilityText);

    // Left to right inside a mirrored screen.
    QCOMPARE(leftIn(part(row, "picture"), row), 10 * scale);
    QCOMPARE(leftIn(texts, row), 87 * scale);
    QCOMPARE(part(row, "page")->property("text").toString(), QString("Pg. 7"));
    // Only the line number goes; the page and the name are expected in every case.
    QCOMPARE(part(row, "lineNumber")->isVisible(), lineNumber);
    QCOMPARE(part(row, "name")->property("text").toString(), line().lineNrDesc);
    QCOMPARE(quantity->property("text").toString(), QString("[Qty]:2"));

    // The availability on the quantity's line, 10 after its text, its text 4 after the picture.
    QCOMPARE(indicator->isVisible(), availability);
    QCOMPARE(availabilityText->isVisible(), availability);
    if (availability) {
        // Uses the text's natural width, since the item may be wider than its text. With the
        // quantity at 87, a text of 60 and a scale of 1, the picture starts at 157.
        QCOMPARE(leftIn(indicator, row),
                 leftIn(quantity, row) + quantity->implicitWidth() + 10 * scale);
        QCOMPARE(topIn(indicator, row) + indicator->height() / 2,
                 topIn(quantity, row) + quantity->height() / 2);
        // The 16 counts from the left edge of the picture, so it contains the picture's width and
        // the gap.
        QCOMPARE(leftIn(availabilityText, row), leftIn(indicator, row) + 16 * scale);
        QCOMPARE(topIn(availabilityText, row), topIn(quantity, row));
        QCOMPARE(availabilityText->property("text").toString(), QString("[Restocking]"));
        QCOMPARE(availabilityText->property("color").value<QColor>(), QColor("#F30129"));
        QVERIFY(!indicator->property("source").toUrl().isEmpty());
    }

    // The shown prices in their order, each on a line of its own under the quantity, with the
    // value ending 15 from the row's right edge.
    QStringList shown;
    // The lower edge of the last visible line. At a scale of 1 and an edge of 40 the first price
    // must start at 43; if it is 14 high the edge moves to 57 and the next starts at 60.
    double below = topIn(quantity, row) + quantity->height();
    for (QQuickItem* price : allNamed(row, "price")) {
        // A hidden price leaves the edge where it is, so the next visible one has to close up
        // without a gap.
        if (!price->isVisible())
            continue;
        QQuickItem* value = part(price, "priceValue");
        shown << price->property("text").toString() << value->property("text").toString();
        QCOMPARE(topIn(price, row), below + 3 * scale);
        below = topIn(price, row) + price->height();
        // In a row 360 wide at a scale of 1 the values all end at 345, however long they are.
        QCOMPARE(leftIn(value, row) + value->width(), row->width() - 15 * scale);
    }
    QCOMPARE(shown, prices);
    QCOMPARE(row->height(), texts->height() + 105 * scale);
    // The text block ends exactly with its last visible line, so hidden prices add no height, and
    // the row's height above shrinks with it.
    QCOMPARE(texts->height(), below - topIn(texts, row));

    // The labels' own styles, shared or not.
    const QQuickItem* small = part(m_root, "smallReference");
    const QQuickItem* name = part(m_root, "nameReference");
    // Compared in all cases, so the row without shared styles has to reach the same font and
    // colour by itself.
    QCOMPARE(quantity->property("font").value<QFont>(), small->property("font").value<QFont>());
    QCOMPARE(quantity->property("color").value<QColor>(), small->property("color").value<QColor>());
    QCOMPARE(part(row, "name")->property("font").value<QFont>(),
             name->property("font").value<QFont>());
}

QTEST_MAIN(tst_PricingDetailsItemRendererQml)
#include "tst_PricingDetailsItemRendererQml.moc"
