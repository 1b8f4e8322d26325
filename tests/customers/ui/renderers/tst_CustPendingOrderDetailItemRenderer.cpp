/*
 * Shows CustPendingOrderDetailItemRenderer rows in a real window and checks their texts,
 * visibility, colours, picture source and the events that presses raise. Each case builds its
 * records with lineOf and hands them to show, which loads the list markup around them; part and
 * shown then read named items inside a row. Both search from the root item that show creates, so
 * show has to succeed first. Storage, currency settings, the alert and the reading direction are
 * shared beyond a single case, so init sets up what every case needs and cleanup undoes it all.
 */
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/storage/AppStorage.h"
#include "core/utils/Utils.h"
#include "customers/events/CustPendingOrderModelEvent.h"
#include "customers/model/vo/CustPendingOrderItemVO.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/utils/ComponentEvents.h"
#include "support/MirroredFrame.h"
#include "support/QuickSettle.h"
#include "support/TempAppStorage.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

namespace {
// The lines list of the detail screen: one row per line, given the screen's texts and flags.
const QByteArray LIST = R"(
import QtQuick
import Bexa.Core
import Bexa.Customers
Item {
    property bool grey: false
    property bool red: false
    Column {
        objectName: "lines"
        width: parent.width
        Repeater {
            model: lines
            delegate: CustPendingOrderDetailItemRenderer {
                objectName: "row" + index
                width: 360
                itemVO: modelData
                itemTxt: "[Item #]"
                campaignTxt: "[C]"
                pgTxt: "[P.]"
                qtyText: "[Qty:]"
                outOfStockTxt: "[Out of Stock]"
                availableTxt: "[Available]"
                restockingSoonTxt: "[Restocking Soon]"
                limitedStockTxt: "[Limited Stock]"
                alertHeader: "[Remove Item]"
                alertBody: "[Sure?]"
                btnRemoveTxt: "[Remove]"
                btnCancelTxt: "[Cancel]"
                mustRemovePAIGrey: grey
                mustRemovePAIRed: red
            }
        }
    }
}
)";

// Varies just the availability code and the validity; the other values are fixed so that the tests
// can spell out the expected texts. Any validItem other than 1 also fills in the error text.
CustPendingOrderItemVO lineOf(const QString& avlbltyCd, int validItem)
{
    CustPendingOrderItemVO line;
    line.lineNr = "1007";
    line.lineNrDesc = "Velvet Lip Colour";
    line.itemCampaignNr = 5;
    line.itemCampaignYear = 2016;
    line.pageNumber = 12;
    line.brchrPrcAmt = "6.99";
    line.qty = 2;
    // Already the price of both units: 2 x 6.99 = 13.98. A row that multiplied it by the quantity
    // again would show 27.96.
    line.itemTotalPrice = Money::fromJson(QJsonValue(13.98));
    line.avlbltyCd = avlbltyCd;
    line.validItem = validItem;
    line.validationError = validItem == 1 ? QString() : QStringLiteral("No longer available.");
    return line;
}
} // namespace

// Qt Test calls init and cleanup around each data row, not once per test function, so every row
// starts with a new storage and builds its own window. The _data functions run before init.
class tst_CustPendingOrderDetailItemRenderer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void texts_data();
    void texts();
    void availabilityAndValidity_data();
    void availabilityAndValidity();
    void removalConfirmation_data();
    void removalConfirmation();
    void imageTap_data();
    void imageTap();
    void picture_data();
    void picture();
    void staysLeftToRightInRightToLeftMarkets();

private:
    bool show(const QList<CustPendingOrderItemVO>& lines, bool grey = false, bool red = false,
              bool rtl = false);
    QQuickItem* part(int row, const char* name) const;
    bool shown(int row, const char* name) const;

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<QQuickView> m_view;
    // Filled for right-to-left cases only. It is declared after m_view so that it is destroyed
    // before the view whose engine it was built with.
    std::unique_ptr<QQuickItem> m_frame;
    // Not owned here: show gives the item a QObject parent that deletes it. After cleanup it must
    // not be read until show has run again.
    QQuickItem* m_root = nullptr;
    QObject m_owner;
};

void tst_CustPendingOrderDetailItemRenderer::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    // With this pattern the total 13.98 is expected as £13.98.
    Utils::currencyFormat = QStringLiteral("£%.2f");
    Utils::currencySymbol = QStringLiteral("£");
}

// Runs after a failed case too. The frame goes before the view because the view owns the engine,
// and the storage goes last, when no row is left that could use it.
void tst_CustPendingOrderDetailItemRenderer::cleanup()
{
    // A case that fails between the press and the answer leaves its alert open, which would upset
    // the next case.
    AlertManager::closeAlert();
    Utils::currencyFormat.clear();
    Utils::currencySymbol.clear();
    m_frame.reset();
    m_view.reset();
    m_storage.reset();
    AppConstants::setIS_RTL(false);
}

// Returns false when the window is not exposed, the markup does not load or the last row never
// appears, so callers wrap it in QVERIFY. Pass at least one line, since the final check looks up
// the last one.
bool tst_CustPendingOrderDetailItemRenderer::show(const QList<CustPendingOrderItemVO>& lines,
                                                  bool grey, bool red, bool rtl)
{
    m_view = std::make_unique<QQuickView>();
    // The markup imports Bexa.Core and Bexa.Customers, which the engine looks up under this
    // resource folder.
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QVariantList values;
    for (const CustPendingOrderItemVO& line : lines)
        values.append(QVariant::fromValue(line));
    // Has to be set before the markup is created, because the Repeater finds its model under this
    // name in the root context.
    m_view->rootContext()->setContextProperty("lines", values);
    m_view->resize(360, 600);
    m_view->show();
    if (!QTest::qWaitForWindowExposed(m_view.get()))
        return false;
    QQuickItem* host = m_view->contentItem();
    if (rtl) {
        m_frame = mirroredFrame(m_view->engine(), host, QSizeF(360, 600));
        host = m_frame.get();
    }
    QQmlComponent component(m_view->engine());
    // The markup comes from memory; the address only gives it a base URL and a name for error
    // messages.
    component.setData(LIST, QUrl("qrc:/test/Lines.qml"));
    // The flags go in as initial properties so that the rows are built with them instead of
    // starting from false and changing later.
    m_root = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{"grey", grey}, {"red", red}}, m_view->rootContext()));
    if (!m_root) {
        qWarning() << component.errorString();
        return false;
    }
    // Both parents are needed: the QObject parent decides when the item is deleted, the visual
    // parent places it in the window's scene.
    m_root->setParent(host);
    m_root->setParentItem(host);
    m_root->setSize(QSizeF(360, 600));
    // Finding a label in the last row shows that the Repeater got through the whole list; with two
    // lines that is row 1.
    return waitUntilSettled(m_view.get()) && part(int(lines.size()) - 1, "lineLabel");
}

// Finds the row first and then the part inside it, because every row repeats the same part names.
QQuickItem* tst_CustPendingOrderDetailItemRenderer::part(int row, const char* name) const
{
    const QQuickItem* item = findItemNamed(m_root, "row" + QString::number(row));
    return const_cast<QQuickItem*>(findItemNamed(item, QString::fromLatin1(name)));
}

// A part that does not exist counts as not shown. isVisible also takes the parents into account,
// so a part inside a hidden parent is not shown either.
bool tst_CustPendingOrderDetailItemRenderer::shown(int row, const char* name) const
{
    const QQuickItem* item = part(row, name);
    return item && item->isVisible();
}

// Page 0 and an empty price both mean that there is nothing to print, and each must blank its own
// label without touching the other.
void tst_CustPendingOrderDetailItemRenderer::texts_data()
{
    QTest::addColumn<int>("pageNumber");
    QTest::addColumn<QString>("brchrPrcAmt");
    QTest::addColumn<QString>("pageText");
    QTest::addColumn<QString>("brochurePrice");
    QTest::newRow("page and price") << 12 << "6.99"
                                    << "[P.]12"
                                    << "£6.99";
    QTest::newRow("page 0") << 0 << "6.99"
                            << ""
                            << "£6.99";
    QTest::newRow("no brochure price") << 12 << ""
                                       << "[P.]12"
                                       << "";
}

void tst_CustPendingOrderDetailItemRenderer::texts()
{
    QFETCH(int, pageNumber);
    QFETCH(QString, brchrPrcAmt);
    QFETCH(QString, pageText);
    QFETCH(QString, brochurePrice);
    CustPendingOrderItemVO line = lineOf("GRN", 1);
    line.pageNumber = pageNumber;
    line.brchrPrcAmt = brchrPrcAmt;
    QVERIFY(show({line}));

    QCOMPARE(part(0, "lineLabel")->property("text").toString(), QString("[Item #]1007"));
    QCOMPARE(part(0, "campaignLabel")->property("text").toString(), QString("[C]5-2016"));
    QCOMPARE(part(0, "descriptionLabel")->property("text").toString(),
             QString("Velvet Lip Colour"));
    // Half of the row's width of 360.
    QCOMPARE(part(0, "descriptionLabel")->width(), 180.0);
    QCOMPARE(part(0, "pageLabel")->property("text").toString(), pageText);
    // An empty text is not enough; the label itself must be hidden as well.
    QCOMPARE(shown(0, "pageLabel"), !pageText.isEmpty());
    QCOMPARE(part(0, "brochurePriceLabel")->property("text").toString(), brochurePrice);
    QCOMPARE(shown(0, "brochurePriceLabel"), !brochurePrice.isEmpty());
    QCOMPARE(part(0, "quantityLabel")->property("text").toString(), QString("[Qty:] 2"));
    // The line's own total, not multiplied by the quantity.
    QCOMPARE(part(0, "linePriceLabel")->property("text").toString(), QString("£13.98"));
}

// The remove control is expected when the line is invalid, when a GRY line meets the grey flag, or
// when a RED line meets the red flag. The "may stay" rows set the opposite flag, so GRY with only
// red set must show no control; this catches flags that are mixed up.
void tst_CustPendingOrderDetailItemRenderer::availabilityAndValidity_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("validItem");
    QTest::addColumn<bool>("grey");
    QTest::addColumn<bool>("red");
    QTest::addColumn<QString>("status");
    // QColor::name returns lower-case #rrggbb, so expected colours must be written that way. Empty
    // means that no colour is compared.
    QTest::addColumn<QString>("color");
    QTest::addColumn<bool>("indicator");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("invalid");

    QTest::newRow("NONE") << "NONE" << 1 << true << true << ""
                          << "" << false << false << false;
    // A code without a status of its own must look like NONE, and neither flag may bring up the
    // remove control.
    QTest::newRow("unknown code") << "BLU" << 1 << true << true << ""
                                  << "" << false << false << false;
    QTest::newRow("invalid GRN") << "GRN" << 0 << false << false << "[Available]"
                                 << "#5cb801" << true << true << true;
    QTest::newRow("valid GRY, grey must go") << "GRY" << 1 << true << false << "[Out of Stock]"
                                             << "#666666" << true << true << false;
    QTest::newRow("valid GRY, grey may stay") << "GRY" << 1 << false << true << "[Out of Stock]"
                                              << "#666666" << true << false << false;
    QTest::newRow("valid RED, red must go") << "RED" << 1 << false << true << "[Restocking Soon]"
                                            << "#f30129" << true << true << false;
    QTest::newRow("valid RED, red may stay") << "RED" << 1 << true << false << "[Restocking Soon]"
                                             << "#f30129" << true << false << false;
    QTest::newRow("valid YLW") << "YLW" << 1 << true << true << "[Limited Stock]"
                               << "#f5c815" << true << false << false;
    // Validity works apart from availability: there is no status or indicator here, yet the remove
    // control, the icon and the message appear.
    QTest::newRow("invalid NONE") << "NONE" << 0 << false << false << ""
                                  << "" << false << true << true;
}

void tst_CustPendingOrderDetailItemRenderer::availabilityAndValidity()
{
    QFETCH(QString, code);
    QFETCH(int, validItem);
    QFETCH(bool, grey);
    QFETCH(bool, red);
    QFETCH(QString, status);
    QFETCH(QString, color);
    QFETCH(bool, indicator);
    QFETCH(bool, remove);
    QFETCH(bool, invalid);
    QVERIFY(show({lineOf(code, validItem)}, grey, red));

    QCOMPARE(part(0, "statusLabel")->property("text").toString(), status);
    QCOMPARE(shown(0, "statusLabel"), !status.isEmpty());
    if (!color.isEmpty())
        QCOMPARE(part(0, "statusLabel")->property("color").value<QColor>().name(), color);
    QCOMPARE(shown(0, "availabilityIndicator"), indicator);
    QCOMPARE(shown(0, "removeControl"), remove);
    QCOMPARE(shown(0, "invalidIcon"), invalid);
    QCOMPARE(shown(0, "messageLabel"), invalid);
    QCOMPARE(part(0, "rowBackground")->property("color").value<QColor>().name(),
             QString(invalid ? "#dddddd" : "#f1f1f1"));
    if (invalid) {
        QCOMPARE(part(0, "messageLabel")->property("text").toString(),
                 QString("No longer available."));
        QCOMPARE(part(0, "messageLabel")->property("color").value<QColor>().name(),
                 QString("#f30129"));
        // The message makes the row taller.
        QVERIFY(part(0, "messageRow")->y() + part(0, "messageRow")->height() <=
                findItemNamed(m_root, "row0")->height());
    }
    // Outside the branch above, so the rule is checked on valid and invalid rows alike.
    QCOMPARE(part(0, "bottomRule")->height(), 1.0);
    QCOMPARE(part(0, "bottomRule")->opacity(), 0.4);
}

void tst_CustPendingOrderDetailItemRenderer::removalConfirmation_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("raised");
    QTest::newRow("confirm") << "confirm" << 1;
    QTest::newRow("cancel") << "cancel" << 0;
    QTest::newRow("close control") << "close" << 0;
    QTest::newRow("tap beside the card") << "beside" << 0;
}

// The press opens the confirmation; only its confirm button tells the lines list.
void tst_CustPendingOrderDetailItemRenderer::removalConfirmation()
{
    QFETCH(QString, answer);
    QFETCH(int, raised);
    // The second row is the one pressed, and it differs from the first only in its validity and
    // error text. A validItem of 0 in the event therefore proves that it carries the pressed line
    // and not the first one.
    QVERIFY(show({lineOf("GRN", 1), lineOf("GRN", 0)}));
    QList<QVariantMap> heard;
    // Listens on the column around the rows, so an event counts only if it gets from the row to
    // its list.
    ComponentEvents::listen(const_cast<QQuickItem*>(findItemNamed(m_root, "lines")),
                            CustPendingOrderModelEvent::REMOVE_PENDING_ORDER_ITEM, &m_owner,
                            [&heard](const Event& event) { heard << event.dataMap(); });

    QTest::mousePress(m_view.get(), Qt::LeftButton, {}, sceneCentre(part(1, "removeArea")));
    // Checked before the release, which ties the opening to the press itself.
    QVERIFY(AlertManager::isOpen());
    AlertPopup* alert = AlertManager::alertPopup();
    QCOMPARE(alert->property("title").toString(), QString("[Remove Item]"));
    QCOMPARE(alert->property("message").toString().trimmed(), QString("[Sure?]"));
    QCOMPARE(alert->property("alertButtonText").toString(), QString("[Remove]"));
    QCOMPARE(alert->property("alertAuxButtonText").toString(), QString("[Cancel]"));
    // Completes the click while the alert is already open; the alert must still be there to take
    // the answer that follows.
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, sceneCentre(part(1, "removeArea")));
    // "beside" has no branch of its own and ends in the last else, so a mistyped answer in the
    // data would also act as a tap outside.
    if (answer == "confirm")
        alert->pressButton();
    else if (answer == "cancel")
        alert->pressAuxButton();
    else if (answer == "close")
        alert->pressCloseButton();
    else
        alert->tapOutside();

    QVERIFY(!AlertManager::isOpen());
    QCOMPARE(heard.size(), raised);
    if (raised)
        QCOMPARE(heard.first().value("itemVO").value<CustPendingOrderItemVO>().validItem, 0);
    // The row is still there after a confirmation too: it only reports the wish, and taking the
    // line out is left to whoever hears the event.
    QVERIFY(part(1, "lineLabel"));
}

void tst_CustPendingOrderDetailItemRenderer::imageTap_data()
{
    QTest::addColumn<QString>("imagePath");
    QTest::addColumn<bool>("largeStored");
    QTest::addColumn<bool>("opens");
    // Evaluated before init, while no temporary storage exists. The matching file path is
    // therefore worked out in the test body.
    const QString stored = AppStorage::address("brochures/b1/small/p12.jpg");
    QTest::newRow("stored, its large twin too") << stored << true << true;
    QTest::newRow("stored, no large twin") << stored << false << false;
    QTest::newRow("web image") << "http://127.0.0.1:9/small/p12.jpg" << true << false;
    QTest::newRow("a file outside app storage")
        << "/tmp/app-storage/small/p12.jpg" << true << false;
    // Has the scheme of a stored picture but climbs out with two dots, so the scheme alone must
    // not be enough to open it.
    QTest::newRow("an address leading out") << "app-storage:/../small/p12.jpg" << true << false;
    QTest::newRow("no image") << "" << true << false;
}

// The row works out the large picture from the small one: brochures/b1/small/p12.jpg leads to
// brochures/b1/large/p12.jpg. It opens only if the line's picture is in app storage and the large
// file exists.
void tst_CustPendingOrderDetailItemRenderer::imageTap()
{
    QFETCH(QString, imagePath);
    QFETCH(bool, largeStored);
    QFETCH(bool, opens);
    const QString large = AppStorage::filePath("brochures/b1/large/p12.jpg");
    // Made in every case, so that "no large twin" tests a missing file and not a missing folder.
    QVERIFY(QDir().mkpath(QFileInfo(large).path()));
    // The bytes are no real picture; what counts is that the file exists. Leaving the block closes
    // it, so it is complete before the row is shown.
    if (largeStored) {
        QFile file(large);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("jpg");
    }
    CustPendingOrderItemVO line = lineOf("GRN", 0);
    line.imagePath = imagePath;
    QVERIFY(show({line}));
    QList<InAppBrowserEvent> heard;
    // The cast relies on OPEN_BROWSER events being InAppBrowserEvent objects. The list keeps
    // copies, because the callback receives only a reference.
    ComponentEvents::listen(
        const_cast<QQuickItem*>(findItemNamed(m_root, "lines")), InAppBrowserEvent::OPEN_BROWSER,
        &m_owner,
        [&heard](const Event& event) { heard << static_cast<const InAppBrowserEvent&>(event); });

    // A row drawn disabled still takes the tap.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(part(0, "imageArea")));

    QCOMPARE(heard.size(), opens ? 1 : 0);
    // Without an event there is nothing more to compare, and first() must not be called on an
    // empty list.
    if (!opens)
        return;
    // The event names the file by its local file URL, not by the app-storage address that the line
    // carries.
    QCOMPARE(heard.first().url(), QUrl::fromLocalFile(large).toString());
    QCOMPARE(heard.first().title(), QString("Velvet Lip Colour"));
    QCOMPARE(heard.first().field(InAppBrowserEvent::VIEW_PAGE_NAME).toString(),
             QString("Brochures:BrochureView"));
    QCOMPARE(heard.first().field(InAppBrowserEvent::VIEW_PAGE_SECTION).toString(),
             QString("Brochures"));
}

void tst_CustPendingOrderDetailItemRenderer::picture_data()
{
    // "stored" stands for the line's picture fetched into app storage.
    QTest::addColumn<QString>("imagePath");
    QTest::addColumn<QString>("source");
    QTest::newRow("stored") << "stored"
                            << "stored";
    // A spread not yet fetched keeps the packaged picture the demonstration's answer names.
    QTest::newRow("packaged") << "assets/images/brochures/FR/spread_1_s.png"
                              << "qrc:/assets/images/brochures/FR/spread_1_s.png";
    // Drawn from the address as it stands, although a tap on such a picture opens nothing.
    QTest::newRow("web image") << "http://127.0.0.1:9/small/p12.jpg"
                               << "http://127.0.0.1:9/small/p12.jpg";
    QTest::newRow("a file outside app storage") << "/tmp/app-storage/small/p12.jpg"
                                                << "";
    // Starts like a packaged path but leaves the assets folder, so no source is expected.
    QTest::newRow("a packaged path leading out") << "assets/../secret.png"
                                                 << "";
    QTest::newRow("no image") << ""
                              << "";
}

// The row draws the line's picture wherever it may come from, and nothing from elsewhere.
void tst_CustPendingOrderDetailItemRenderer::picture()
{
    QFETCH(QString, imagePath);
    QFETCH(QString, source);
    // Resolved here because the data function runs before init has put the temporary storage in
    // place. No file is written at this path, so the test covers the choice of source and not the
    // loading.
    if (imagePath == u"stored") {
        imagePath = AppStorage::address("brochures/b1/small/p12.jpg");
        source = QUrl::fromLocalFile(AppStorage::filePath("brochures/b1/small/p12.jpg")).toString();
    }
    CustPendingOrderItemVO line = lineOf("GRN", 1);
    line.imagePath = imagePath;
    QVERIFY(show({line}));
    QCOMPARE(part(0, "productImage")->property("source").toUrl().toString(), source);
    QCOMPARE(shown(0, "productImage"), !source.isEmpty());
}

void tst_CustPendingOrderDetailItemRenderer::staysLeftToRightInRightToLeftMarkets()
{
    // Set before show, so that the rows are built with this direction already in force.
    AppConstants::setIS_RTL(true);
    // An invalid GRY line has the remove control, the icon and the message all visible, so the
    // positions below belong to parts that are on screen.
    QVERIFY(show({lineOf("GRY", 0)}, true, false, true));
    // Scene coordinates count from the window's left edge, whatever the mirroring.
    const auto x = [this](const char* name) { return part(0, name)->mapToScene({0, 0}).x(); };
    QVERIFY(x("imageBox") < 20);
    QVERIFY(x("lineLabel") > x("imageBox"));
    QVERIFY(x("linePriceLabel") > x("quantityLabel"));
    // The window is 360 wide, so the control has to start within the last 60.
    QVERIFY(x("removeControl") > 300);
    QVERIFY(x("invalidIcon") < x("messageLabel"));
}

QTEST_MAIN(tst_CustPendingOrderDetailItemRenderer)
#include "tst_CustPendingOrderDetailItemRenderer.moc"
