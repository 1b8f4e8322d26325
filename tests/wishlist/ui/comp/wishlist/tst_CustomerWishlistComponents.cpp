/*
 * Drives the customer bag's QML components in an offscreen window and checks what they show and
 * which signals and app events they raise. A test passes one of four inline QML pages to a helper,
 * which fills the bag model, builds a new view and waits until it settles. The test then finds
 * items by object name, sets properties or sends mouse input, and compares the result with item
 * properties, signal spies and the fixture's event recorder. Fixture and view are made afresh for
 * every data row, and the static settings touched along the way are put back after it.
 */
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/storage/AppStorage.h"
#include "core/utils/Utils.h"
#include "shell/events/AppEvent.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/events/WishlistEvent.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "wishlist/events/WishlistModelEvent.h"
#include "wishlist/model/vo/WishlistItemVO.h"
#include "wishlist/WishlistViewFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// Two customer bag lists over the same bag, with and without prices, as the bag screen makes
// them.
const QByteArray ROWS = R"(
import QtQuick
import Bexa.Core
import Bexa.Wishlist
Rectangle {
    color: "#EEEEEE"
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true
    Column {
        width: parent.width
        UserWishlist {
            objectName: "priced"; width: parent.width; height: rowsHeight
            model: bag; lineAt: (row) => pm.lineAt(row); showPrice: true
            txtItem: "[Item #]"; txtPage: "[P.]"; txtCampaign: "[C]"; txtQty: "[Qty:]"
            globalGreenText: "[Available]"; globalYellowText: "[Limited Stock]"
            globalRedText: "[Restocking Soon]"; globalGreyText: "[Out of Stock]"
            delegate: CustomerWishlistItemRenderer {}
        }
        UserWishlist {
            objectName: "plain"; width: parent.width; height: 200
            model: bag; lineAt: (row) => pm.lineAt(row); showPrice: false
            txtItem: "[Item #]"; txtPage: "[P.]"; txtCampaign: "[C]"; txtQty: "[Qty:]"
            globalGreenText: "[Available]"
            delegate: CustomerWishlistItemRenderer {}
        }
    }
}
)";

// Both headers get the same repName, so whether the name shows can depend only on hasRep. The two
// empty panels stand side by side, each half the window wide (180 of 360), so their picture
// heights can be compared directly.
const QByteArray PANELS = R"(
import QtQuick
import Bexa.Core
import Bexa.Wishlist
Rectangle {
    color: "#F4F4F4"
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true
    Column {
        width: parent.width
        CustomerWishlistHeader {
            objectName: "noRepHeader"; width: parent.width; hasRep: 0; repName: "Ann Rep"
            txtSubmitWishlist: "[Find a Representative to submit your shopping bag.]"
        }
        CustomerWishlistHeader {
            objectName: "repHeader"; width: parent.width; hasRep: 1; repName: "Ann Rep"
            txtSubmitWishlist: "[Find a Representative]"
        }
        Row {
            width: parent.width
            EmptyWishlistContainer {
                objectName: "customerEmpty"; width: parent.width / 2; height: 320; isRep: 0
                messageText: "[There are currently no items in your wishlist.]"
                browseText: "[Browse Brochures]"
            }
            EmptyWishlistContainer {
                objectName: "repEmpty"; width: parent.width / 2; height: 320; isRep: 2
                messageText: "[There are currently no items in your shopping bag.]"
                browseText: "[Browse Brochures]"
            }
        }
    }
}
)";

// The line is fetched with pm.lineAt(0) while the page is being created, so the bag must already
// hold a line by then. With isRep at 1 the popup takes the representative's layout.
const QByteArray POPUP = R"(
import QtQuick
import Bexa.Core
import Bexa.Wishlist
Rectangle {
    color: "#F4F4F4"
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true
    WishlistItemEditPopup {
        objectName: "repPopup"; width: parent.width; height: parent.height
        wishlistItemVO: pm.lineAt(0); index: 0; list: bag; isRep: 1
        txtSave: "[Save]"; txtCancel: "[Cancel]"; txtPage: "[Pg.]"; txtQty: "[Qty:]"
        txtCampaign: "[C]"; txtItem: "[Item #]"; headerText: "[Edit Item]"
        prsnlIndText: "[This product will be for personal use.]"
    }
}
)";

// hasRep, customerEmailAddress and totalPrice are left out on purpose of this page: the tests set
// them on the finished footer, which is when its checks and groups have to react.
const QByteArray FOOTER = R"(
import QtQuick
import Bexa.Core
import Bexa.Wishlist
Rectangle {
    color: "#F4F4F4"
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true
    CustomerWishlistFooter {
        objectName: "footer"; width: parent.width
        estimateText: "[Estimated Total:]"; priceNoteText: "[Your Representative will confirm prices.]"
        emailAddText: "[Email Address]"; errorMessage: "[Please enter a valid email address.]"
        emailNoteText: "[Prices may change.]"; iAgreeToText: "[I Agree to the Terms Of Use]"
        termsLinkLabelText: "[See Terms and Conditions.]"; submitWishlistText: "[Submit]"
        continueText: "[Continue Shopping]"; privacyText: "[Privacy Statement]"
    }
}
)";

// Makes a valid, available line of two items at 3.50 each, then lays the given fields over those
// defaults. With {"avlbltyCd", "RED"}, for example, only the availability differs from the
// standard line.
WishlistItemPtr bagLine(const QString& id, const QVariantMap& fields = {})
{
    auto made = std::make_shared<WishlistItemVO>();
    made->productID = id;
    made->productName = "Day Cream " + id;
    made->productDesc = "50 ml";
    made->campaignID = "5";
    made->campaignYear = "26";
    made->brochureID = "B1";
    made->spreadID = "S3";
    made->brochureName = "Spring";
    made->price = Money::fromNumber(3.5);
    made->productQuantity = 2;
    made->avlbltyCd = "GRN";
    // The fields are written through the meta-object, so a key must be the exact name of a
    // declared property of WishlistItemVO, and its value must convert to that property's type.
    const QMetaObject& type = WishlistItemVO::staticMetaObject;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        type.property(type.indexOfProperty(it.key().toLatin1()))
            .writeOnGadget(made.get(), it.value());
    return made;
}
} // namespace

// The customer bag's rows, list, header, empty panel and footer offscreen, over the real bag
// list and the bag screen's presentation model.
class tst_CustomerWishlistComponents : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init and cleanup around every row of a data-driven test, not once per function,
    // so no row sees the bag, events or window of another.
    void init();
    void cleanup();

    void rowTexts();
    void availability_data();
    void availability();
    void invalidLineOnlyRemoves();
    void withoutPricesTheRowIsShorter();
    void pictureRequestOnEveryTap();
    void storedPictureOpensOnlyInsideImages_data();
    void storedPictureOpensOnlyInsideImages();
    void refreshChangesOnlyABuiltCustomerRow_data();
    void refreshChangesOnlyABuiltCustomerRow();
    void headerAndEmptyPanelReadTheirValuesOnce();
    void emptyMessageAsWideAsItsPicture();
    void footerWithoutRep();
    void footerWithRep();
    void footerChecksTheHostsAddress_data();
    void footerChecksTheHostsAddress();
    void footerSubmitPress_data();
    void footerSubmitPress();
    void footerWithoutTotals();
    void representativeLayout();
    void editorPage_data();
    void editorPage();
    void screenshots_data();
    void screenshots();

private:
    // Null when the popup did not open, so callers check the result before using it. The default
    // page of -1 means a line without a page.
    QQuickItem* openRepPopup(int pageNumber = -1);
    // Replaces the current view, so item pointers taken before a call are dead after it. Called
    // without lines it also empties the bag.
    bool show(const QByteArray& page, const QList<WishlistItemPtr>& lines = {},
              int rowsHeight = 640);
    // Finds a named item inside a named owner, which keeps apart parts that occur in several
    // components of one page, such as repNameLabel in both headers.
    QQuickItem* part(const QString& owner, const QString& name = {}) const;
    // Null for a row the list has not built, which the refresh test uses to prove that a line is
    // out of reach.
    QQuickItem* row(const QString& list, int index) const;
    QString textOf(const QQuickItem* item) const { return item->property("text").toString(); }
    void tap(const QQuickItem* item);
    void press(const QQuickItem* item);

    // Declared before the view so that it is destroyed after it: the view's QML context points at
    // the bag and presentation model the fixture holds.
    std::unique_ptr<WishlistViewFixture> f;
    std::unique_ptr<QQuickView> m_view;
};

void tst_CustomerWishlistComponents::init()
{
    // The format is static state read when prices are turned into text. With it 3.5 becomes £3.50,
    // the form the price checks expect.
    Utils::currencyFormat = QStringLiteral("£%.2f");
    f = std::make_unique<WishlistViewFixture>();
    // A failure here makes Qt Test skip the test body for this row, so the tests can use the
    // fixture without checking it again.
    QVERIFY(f->start());
}

void tst_CustomerWishlistComponents::cleanup()
{
    // The view goes first because its bindings still refer to objects reached through the fixture.
    // Resetting is also fine when a test ended before it made a view.
    m_view.reset();
    f.reset();
    Utils::currencyFormat.clear();
    // Needed after the right-to-left screenshots, since the flag is static and would otherwise
    // mirror the pages of whatever runs next.
    AppConstants::setIS_RTL(false);
}

// Loads one QML page over the given bag lines and returns true only when the window is exposed and
// has settled. A page that does not compile prints its QML errors and gives false, so callers wrap
// the call in QVERIFY.
bool tst_CustomerWishlistComponents::show(const QByteArray& page,
                                          const QList<WishlistItemPtr>& lines, int rowsHeight)
{
    // The bag is filled before the page exists because the pages read lines while they are
    // created, as the popup does with pm.lineAt(0).
    f->h.model->wishlistItems()->setRecords(lines);
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    f->h.context->attach(m_view->engine());
    QQmlContext* root = m_view->rootContext();
    // The names bag, pm and rowsHeight are used freely in the page texts, so they must be in the
    // root context before the component is created; otherwise those bindings fail with reference
    // errors.
    root->setContextProperty("bag", f->h.model->wishlistItems());
    root->setContextProperty("pm", f->pm);
    root->setContextProperty("rowsHeight", rowsHeight);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    // At 900 high both lists of the rows page fit: 640 for the priced one by default and 200 for
    // the plain one make 840. Tests that click rows depend on them lying inside the window.
    m_view->resize(360, 900);
    QQmlComponent component(m_view->engine());
    // The page comes from memory, so the URL only serves as its base address and as the file name
    // in error messages.
    component.setData(page, QUrl("qrc:/test/WishlistPage.qml"));
    if (!component.isReady()) {
        qWarning() << component.errorString();
        return false;
    }
    m_view->setContent(QUrl(), &component, component.create());
    m_view->show();
    return QTest::qWaitForWindowExposed(m_view.get()) && waitUntilSettled(m_view.get());
}

// An empty name returns the owner itself, and a missing owner gives null instead of a search from
// nowhere. The casts only undo the const that findItemNamed puts on its result, since tests set
// properties on what they find.
QQuickItem* tst_CustomerWishlistComponents::part(const QString& owner, const QString& name) const
{
    const QQuickItem* item = findItemNamed(m_view->rootObject(), owner);
    if (name.isEmpty() || !item)
        return const_cast<QQuickItem*>(item);
    return const_cast<QQuickItem*>(findItemNamed(item, name));
}

QQuickItem* tst_CustomerWishlistComponents::row(const QString& list, int index) const
{
    // Starts as null so that a failed invocation reads the same as a row that is not built.
    QQuickItem* item = nullptr;
    QMetaObject::invokeMethod(part(list), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                              Q_ARG(int, index));
    return item;
}

// Clicks the middle of the item in window coordinates, so the event travels through the scene as a
// user's would: whatever lies on top there gets it, and a disabled or covered control does not
// react.
void tst_CustomerWishlistComponents::tap(const QQuickItem* item)
{
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(item));
}

// Sends the press and the release as two separate events at the same spot, for controls whose
// reaction to the press matters.
void tst_CustomerWishlistComponents::press(const QQuickItem* item)
{
    QTest::mousePress(m_view.get(), Qt::LeftButton, {}, sceneCentre(item));
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, sceneCentre(item));
}

void tst_CustomerWishlistComponents::rowTexts()
{
    // Page numbers are stored counting from zero and shown counting from one: 0 gives page 1 and 4
    // gives page 5. The value -1 stands for no page, and pageOfPrinted turns a printed number into
    // the stored form.
    QVERIFY(show(ROWS, {bagLine("12345", {{"pageNumber", 0}}), bagLine("777", {{"pageNumber", 4}}),
                        bagLine("888", {{"pageNumber", -1}}),
                        bagLine("999", {{"pageNumber", WishlistItemVO::pageOfPrinted(7)}})}));
    QQuickItem* first = row("priced", 0);
    QVERIFY(first);
    QCOMPARE(textOf(findItemNamed(first, "pageLabel")), QString("[P.] 1"));
    QCOMPARE(textOf(findItemNamed(first, "itemLabel")), QString("[Item #]12345"));
    QCOMPARE(textOf(findItemNamed(first, "campaignLabel")), QString("[C]5-Spring"));
    QCOMPARE(textOf(findItemNamed(first, "nameLabel")), QString("Day Cream 12345"));
    QCOMPARE(textOf(findItemNamed(first, "priceLabel")), QString("£3.50*"));
    QCOMPARE(textOf(findItemNamed(first, "quantityLabel")), QString("[Qty:] 2"));
    // Unit price times quantity, 3.50 * 2 = 7.00, with the same trailing asterisk as the unit
    // price.
    QCOMPARE(textOf(findItemNamed(first, "totalLabel")), QString("£7.00*"));
    // Plain text keeps markup in a product name from being interpreted; Qt's default text format
    // would detect and render it.
    QCOMPARE(findItemNamed(first, "nameLabel")->property("textFormat").toInt(), int(Qt::PlainText));
    QVERIFY(!findItemNamed(first, "veil")->isVisible());
    QVERIFY(findItemNamed(first, "editButton")->isVisible());
    QCOMPARE(textOf(findItemNamed(row("priced", 1), "pageLabel")), QString("[P.] 5"));
    // A line of no page (a product not in a brochure) names none.
    QCOMPARE(textOf(findItemNamed(row("priced", 2), "pageLabel")), QString());
    // A product printed on page 7, as every way of adding it stores it.
    QCOMPARE(textOf(findItemNamed(row("priced", 3), "pageLabel")), QString("[P.] 7"));
}

void tst_CustomerWishlistComponents::availability_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    QTest::newRow("green") << "GRN"
                           << "[Available]"
                           << "#5cb801";
    QTest::newRow("yellow") << "YLW"
                            << "[Limited Stock]"
                            << "#f5c815";
    QTest::newRow("red") << "RED"
                         << "[Restocking Soon]"
                         << "#f30129";
    QTest::newRow("grey") << "GRY"
                          << "[Out of Stock]"
                          << "#666666";
    // An empty expected text means that neither the label nor the icon may show, and the colour is
    // then not compared.
    QTest::newRow("none") << "NONE"
                          << ""
                          << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    // The lower-case code shows that matching is case-sensitive: grn is not GRN, so it counts as
    // unknown and shows nothing.
    QTest::newRow("other code") << "grn"
                                << ""
                                << "";
}

void tst_CustomerWishlistComponents::availability()
{
    QFETCH(QString, code);
    QFETCH(QString, text);
    QFETCH(QString, colour);
    QVERIFY(show(ROWS, {bagLine("12345", {{"avlbltyCd", code}})}));
    const QQuickItem* label = findItemNamed(row("priced", 0), "priceAvailabilityLabel");
    const QQuickItem* icon = findItemNamed(row("priced", 0), "priceAvailabilityIcon");

    // Icon and label must appear and vanish together; an icon without its text would leave the
    // colour unexplained.
    QCOMPARE(label->isVisible(), !text.isEmpty());
    QCOMPARE(icon->isVisible(), !text.isEmpty());
    if (text.isEmpty())
        return;
    QCOMPARE(textOf(label), text);
    QCOMPARE(label->property("color").value<QColor>(), QColor(colour));
}

// A line that failed validation shows its error under a veil, and neither its picture nor its name
// reacts to a tap. Removing it is the one action left.
void tst_CustomerWishlistComponents::invalidLineOnlyRemoves()
{
    QVERIFY(show(ROWS, {bagLine("12345", {{"validateSuccess", 0},
                                          {"validationError", "<b>Not sold</b> any more"}})}));
    QQuickItem* invalid = row("priced", 0);
    // The spies are attached before any input, because a signal spy counts only what is emitted
    // after it was made.
    QSignalSpy edits(part("priced"), SIGNAL(editWishlistItem(QVariant)));
    QSignalSpy removals(part("priced"), SIGNAL(deleteWishlistItem(QVariant)));
    QVERIFY(findItemNamed(invalid, "errorLine")->isVisible());
    QCOMPARE(textOf(findItemNamed(invalid, "errorLabel")), QString("<b>Not sold</b> any more"));
    // The message contains tags, and the comparison above expects them literally. This check
    // secures that they are also displayed as characters and not as bold text.
    QCOMPARE(findItemNamed(invalid, "errorLabel")->property("textFormat").toInt(),
             int(Qt::PlainText));
    // The error line starts with the warning mark.
    const QQuickItem* mark = findItemNamed(invalid, "warningIcon");
    QVERIFY(mark && mark->isVisible());
    QVERIFY2(!mark->property("source").toUrl().isEmpty(), "the warning mark has no picture");
    // Polled, because an image may still be loading when the window has settled.
    QTRY_COMPARE(mark->property("status").toInt(), 1); // QQuickImageBase::Ready
    QVERIFY(!findItemNamed(invalid, "editButton")->isVisible());
    QVERIFY(findItemNamed(invalid, "veil")->isVisible());
    QCOMPARE(findItemNamed(invalid, "rowBackground")->property("color").value<QColor>().alpha(), 0);

    tap(findItemNamed(invalid, "pictureTouch"));
    tap(findItemNamed(invalid, "nameLabel"));
    // Neither tap may reach the outside: no picture is requested and the list does not ask for an
    // edit.
    QCOMPARE(f->h.recorder->count(WishlistEvent::DOWNLOAD_SPREAD), 0);
    QCOMPARE(edits.count(), 0);

    press(findItemNamed(invalid, "removeButton"));
    QCOMPARE(removals.count(), 1);
    // Compares shared pointers, so the signal has to carry the very line held by the bag and not
    // an equal copy.
    QCOMPARE(removals.first().first().value<WishlistItemPtr>(),
             f->h.model->wishlistItems()->recordAt<WishlistItemVO>(0));
}

// Both lists show the same line, so every difference between the two rows comes from showPrice.
// Without prices the availability moves from the price line to a place beside the quantity, and
// the row shrinks.
void tst_CustomerWishlistComponents::withoutPricesTheRowIsShorter()
{
    // The description is emptied so that its text adds nothing to either height and the missing
    // price line decides the comparison.
    QVERIFY(show(ROWS, {bagLine("12345", {{"productDesc", ""}})}));
    QQuickItem* priced = row("priced", 0);
    QQuickItem* plain = row("plain", 0);

    QVERIFY(!findItemNamed(plain, "priceLine")->isVisible());
    QVERIFY(!findItemNamed(plain, "totalLabel")->isVisible());
    QVERIFY(findItemNamed(plain, "quantityAvailabilityLabel")->isVisible());
    QVERIFY(!findItemNamed(priced, "quantityAvailabilityLabel")->isVisible());
    QCOMPARE(textOf(findItemNamed(plain, "quantityAvailabilityLabel")), QString("[Available]"));
    QVERIFY(plain->height() < priced->height());
    QVERIFY(findItemNamed(plain, "quantityAvailabilityLabel")->x() >
            findItemNamed(plain, "quantityLabel")->x());
}

// A line without a stored large picture asks the app to download its spread. A second tap while
// the spinner is still turning asks again, so two taps leave two events.
void tst_CustomerWishlistComponents::pictureRequestOnEveryTap()
{
    QVERIFY(show(ROWS, {bagLine("12345", {{"itemImageActualPath", "https://127.0.0.1:9/s.jpg"}})}));
    QQuickItem* first = row("priced", 0);

    tap(findItemNamed(first, "pictureTouch"));
    QVERIFY(findItemNamed(first, "pictureSpinner")->isVisible());
    QVERIFY(!findItemNamed(first, "picture")->isVisible());
    tap(findItemNamed(first, "pictureTouch"));

    const QList<Event> asked = f->h.recorder->events(WishlistEvent::DOWNLOAD_SPREAD);
    QCOMPARE(asked.size(), 2);
    const QVariantMap data = asked.first().dataMap();
    // The event carries the bag's own line object, beside a spread map built from the line's
    // fields: its spreadID, and its itemImageActualPath as mediumImagePath.
    QCOMPARE(data.value("vo").value<WishlistItemPtr>(),
             f->h.model->wishlistItems()->recordAt<WishlistItemVO>(0));
    QCOMPARE(data.value("spread").toMap().value("spreadID").toString(), QString("S3"));
    QCOMPARE(data.value("spread").toMap().value("mediumImagePath").toString(),
             QString("https://127.0.0.1:9/s.jpg"));
    QCOMPARE(data.value("spreadIndex").toInt(), 0);

    // This is how the host reports that the row's line has been updated. The row drops its spinner
    // even though no picture was delivered; the first argument is left as an empty variant.
    QMetaObject::invokeMethod(part("priced"), "updateCustomerRenderer", Q_ARG(QVariant, {}),
                              Q_ARG(QVariant, 0));
    QVERIFY(!findItemNamed(first, "pictureSpinner")->isVisible());
}

void tst_CustomerWishlistComponents::storedPictureOpensOnlyInsideImages_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("opens");
    QTest::newRow("stored image") << "images/B1/large/s.jpg" << true;
    QTest::newRow("stored address") << "app-storage:/images/B1/large/s.jpg" << true;
    QTest::newRow("elsewhere in storage") << "db/s.jpg" << false;
    // From the storage root this path goes into images, back to the root and then one level above
    // it. It begins with the right folder name, so comparing the start of the raw text would
    // accept it.
    QTest::newRow("climbing out") << "images/../../outside.jpg" << false;
    QTest::newRow("relative") << "relative/s.jpg" << false;
    QTest::newRow("empty") << "" << false;
}

// A tap on a line with a large picture path opens the browser only if the path resolves to a place
// inside the images folder of the app's storage. For other paths nothing happens at all, not even
// a download request.
void tst_CustomerWishlistComponents::storedPictureOpensOnlyInsideImages()
{
    QFETCH(QString, where);
    QFETCH(bool, opens);
    const QString root = AppStorage::root();
    // The files for the rejected places are created as well, so those cases are refused for where
    // they lie and not because the file is absent. Opening for writing is enough to create an
    // empty file, which closes when the temporary goes.
    for (const QString& file : {QString("images/B1/large/s.jpg"), QString("images/B1/small/s.jpg"),
                                QString("db/s.jpg")}) {
        QDir().mkpath(QFileInfo(root + "/" + file).path());
        QFile(root + "/" + file).open(QIODevice::WriteOnly);
    }
    QFile(QFileInfo(root).path() + "/outside.jpg").open(QIODevice::WriteOnly);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // The small picture needs real image data because the row displays it. The large one stays
    // empty, as only its path is handed on.
    QVERIFY(picture.save(root + "/images/B1/small/s.jpg", "PNG"));
    QString path = where;
    // Plain entries become absolute paths under the storage root. The storage address, the
    // relative path and the empty string must reach the row exactly as written in the table.
    if (!where.isEmpty() && !where.startsWith("app-storage:") && !where.startsWith("relative"))
        path = root + "/" + where;
    QVERIFY(show(ROWS, {bagLine("12345", {{"itemImagePath", root + "/images/B1/small/s.jpg"},
                                          {"largeImagePath", path}})}));

    tap(findItemNamed(row("priced", 0), "pictureTouch"));

    QCOMPARE(f->h.recorder->count(WishlistEvent::DOWNLOAD_SPREAD), 0);
    QCOMPARE(f->h.recorder->count(InAppBrowserEvent::OPEN_BROWSER), opens ? 1 : 0);
    if (!opens)
        return;
    const Event opened = f->h.recorder->last(InAppBrowserEvent::OPEN_BROWSER);
    QCOMPARE(opened.field(InAppBrowserEvent::TITLE).toString(), QString("Day Cream 12345"));
    // The canonical path is expected, so both accepted spellings, the absolute path and the
    // storage address, must end in the same file URL.
    QCOMPARE(opened.field(InAppBrowserEvent::URL).toString(),
             QUrl::fromLocalFile(QFileInfo(root + "/images/B1/large/s.jpg").canonicalFilePath())
                 .toString());
    QCOMPARE(opened.field(InAppBrowserEvent::VIEW_PAGE_NAME).toString(),
             QString("Brochures:BrochureView"));
    QCOMPARE(opened.field(InAppBrowserEvent::HAS_FOOTER).toBool(), false);
}

// The list has 30 lines, so 29 is the last valid index, 30 is one past the end and -1 lies before
// the start. The last case calls the representative's refresh, which must leave customer rows
// alone.
void tst_CustomerWishlistComponents::refreshChangesOnlyABuiltCustomerRow_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("changes");
    QTest::newRow("built row") << "updateCustomerRenderer" << 0 << true;
    QTest::newRow("row not built") << "updateCustomerRenderer" << 29 << false;
    QTest::newRow("outside the list") << "updateCustomerRenderer" << 30 << false;
    QTest::newRow("negative") << "updateCustomerRenderer" << -1 << false;
    QTest::newRow("representative rows only") << "updateRepItemRenderer" << 0 << false;
}

void tst_CustomerWishlistComponents::refreshChangesOnlyABuiltCustomerRow()
{
    QFETCH(QString, operation);
    QFETCH(int, index);
    QFETCH(bool, changes);
    QList<WishlistItemPtr> lines;
    for (int i = 0; i < 30; ++i)
        lines << bagLine(QString::number(1000 + i));
    // A height of 300 is far too small for 30 rows, so the list builds the first ones and leaves
    // row 29 unbuilt. The two checks below secure that precondition.
    QVERIFY(show(ROWS, lines, 300));
    QVERIFY(row("priced", 0));
    QVERIFY(!row("priced", 29));
    // Writing to the line objects directly tells neither model nor view, so the rows keep showing
    // 2 until something refreshes them.
    for (const WishlistItemPtr& each : lines)
        each->productQuantity = 9;

    QMetaObject::invokeMethod(part("priced"), operation.toLatin1(), Q_ARG(QVariant, {}),
                              Q_ARG(QVariant, index));

    // Row 0 is read in every case: it shows 9 only when it was itself refreshed. Calls for other
    // indices must neither fail nor touch it.
    QCOMPARE(textOf(findItemNamed(row("priced", 0), "quantityLabel")),
             changes ? QString("[Qty:] 9") : QString("[Qty:] 2"));
}

// The header and the empty panel take their values while being built and ignore later changes. A
// host that has new values must therefore build them again.
void tst_CustomerWishlistComponents::headerAndEmptyPanelReadTheirValuesOnce()
{
    QVERIFY(show(PANELS));
    QQuickItem* noRep = part("noRepHeader");
    // Polled because the label may arrive after the window has settled.
    QTRY_VERIFY(part("noRepHeader", "findARepLabel"));
    QCOMPARE(textOf(part("noRepHeader", "findARepLabel")),
             QString("[Find a Representative to submit your shopping bag.]"));
    QVERIFY(!part("noRepHeader", "repNameLabel")->isVisible());
    QVERIFY(part("repHeader", "repNameLabel")->isVisible());
    QCOMPARE(textOf(part("repHeader", "repNameLabel")), QString("Ann Rep"));
    // With a representative the band holds no item at all, which is stronger than hiding it: there
    // is nothing left to tap.
    QVERIFY(!part("repHeader", "findRepBand")->property("item").value<QObject*>());
    const double scale = noRep->property("scaleFactor").toDouble();
    QCOMPARE(part("noRepHeader", "findRepBand")->height(), 52 * scale);
    // The header is exactly as high as its band, so without a representative no other part adds to
    // its height.
    QCOMPARE(noRep->height(), 52 * scale);

    QSignalSpy findRep(noRep, SIGNAL(findRep()));
    tap(part("noRepHeader", "findARepLabel"));
    QCOMPARE(findRep.count(), 1);

    noRep->setProperty("hasRep", 1);
    part("repHeader")->setProperty("repName", "Someone Else");
    part("customerEmpty")->setProperty("messageText", "changed");
    // Settling first gives a late binding the chance to change something; checking at once could
    // pass merely because the update had not happened yet.
    QVERIFY(waitUntilSettled(m_view.get()));
    QVERIFY(!part("noRepHeader", "repNameLabel")->isVisible());
    QCOMPARE(textOf(part("repHeader", "repNameLabel")), QString("Ann Rep"));
    QCOMPARE(textOf(part("customerEmpty", "emptyMessage")),
             QString("[There are currently no items in your wishlist.]"));

    QVERIFY(part("repEmpty", "emptyPicture")->y() > part("customerEmpty", "emptyPicture")->y());
    QSignalSpy browse(part("customerEmpty"), SIGNAL(browseProducts()));
    tap(part("customerEmpty", "browseLink"));
    QCOMPARE(browse.count(), 1);
}

// Under the picture, the message keeps to the picture's width, its lines centred.
void tst_CustomerWishlistComponents::emptyMessageAsWideAsItsPicture()
{
    QVERIFY(show(PANELS));
    for (const char* panel : {"customerEmpty", "repEmpty"}) {
        const QQuickItem* picture = part(panel, "emptyPicture");
        const QQuickItem* message = part(panel, "emptyMessage");
        QVERIFY(picture && message);
        // Both items are mapped into the scene because their x values are relative to different
        // parents. A height of 1 will do, since just the left edge and width are compared.
        const QRectF pictureRect = picture->mapRectToScene(QRectF(0, 0, picture->width(), 1));
        const QRectF messageRect = message->mapRectToScene(QRectF(0, 0, message->width(), 1));
        QCOMPARE(messageRect.left(), pictureRect.left());
        QCOMPARE(messageRect.width(), pictureRect.width());
        // With a single line the centring of several lines would not be tested, so the message has
        // to wrap at the picture's width.
        QVERIFY(message->property("lineCount").toInt() > 1);
        QCOMPARE(message->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignHCenter));
    }
}

// Without a representative no address is asked for, so the terms box alone decides whether submit
// is enabled.
void tst_CustomerWishlistComponents::footerWithoutRep()
{
    QVERIFY(show(FOOTER));
    QQuickItem* footer = part("footer");
    QQuickItem* submit = part("footer", "submitButton");
    footer->setProperty("hasRep", 0);
    QVERIFY(waitUntilSettled(m_view.get()));
    QVERIFY(!part("footer", "emailGroup")->isVisible());
    QVERIFY(!submit->isEnabled());

    tap(part("footer", "termsCheckBox"));
    QVERIFY(submit->isEnabled());
    QCOMPARE(f->h.recorder->count(WishlistModelEvent::ENABLE_SUBMIT), 1);
    tap(part("footer", "termsCheckBox"));
    QVERIFY(!submit->isEnabled());

    // The host may also clear the tick by property. Submit and the box must both follow, or the
    // box would look ticked beside a disabled button.
    tap(part("footer", "termsCheckBox"));
    footer->setProperty("termsSelected", false);
    QVERIFY(!submit->isEnabled());
    QVERIFY(!part("footer", "termsCheckBox")->property("selected").toBool());
    // Setting hasRep to 0 earlier took the email group out for good, so a later 1 does not bring
    // it back.
    footer->setProperty("hasRep", 1);
    QVERIFY2(!part("footer", "emailGroup")->isVisible(), "a removed group stays out");

    tap(part("footer", "termsLink"));
    QCOMPARE(f->h.recorder->count(AppEvent::OPEN_TERMS_CONDITIONS), 1);
    tap(part("footer", "privacyLink"));
    QCOMPARE(f->h.recorder->count(AppEvent::OPEN_PRIVACY_STATEMENTS), 1);
}

// With a representative submit needs two things at once, a valid address and the ticked box.
// Losing either disables it, and regaining one does not make up for the other.
void tst_CustomerWishlistComponents::footerWithRep()
{
    QVERIFY(show(FOOTER));
    QQuickItem* footer = part("footer");
    QQuickItem* submit = part("footer", "submitButton");
    QQuickItem* field = part("footer", "emailField");
    QVERIFY2(part("footer", "emailError")->isVisible(), "an empty address fails the first check");
    footer->setProperty("customerEmailAddress", "ann@example.com");
    footer->setProperty("hasRep", 1);
    tap(part("footer", "termsCheckBox"));
    QVERIFY(submit->isEnabled());
    QVERIFY(!part("footer", "emailError")->isVisible());
    const int raised = f->h.recorder->count(WishlistModelEvent::ENABLE_SUBMIT);
    // Setting address and representative raised nothing; the single event belongs to the moment
    // submit became enabled.
    QCOMPARE(raised, 1);

    // These cover an empty text, a missing at sign, domain, name or dot, a doubled at sign, and a
    // space inside the name. The box stays ticked throughout, so the address alone must disable
    // submit.
    const QStringList invalid{
        "", "ann", "ann@", "@example.com", "ann@example", "ann@@example.com", "ann example@x.com"};
    for (const QString& address : invalid) {
        field->setProperty("text", address);
        // Setting the text from code is not the same as typing, so the field's change is invoked
        // by hand to run the check.
        QMetaObject::invokeMethod(field, "change");
        QVERIFY2(!submit->isEnabled(), qPrintable(address));
        QVERIFY2(part("footer", "emailError")->isVisible(), qPrintable(address));
    }
    // Dots, a plus sign and a domain of several parts are accepted, so the check must not be
    // narrowed to simple names.
    field->setProperty("text", "bob.ray+bag@mail.example.co.uk");
    QMetaObject::invokeMethod(field, "change");
    QVERIFY(submit->isEnabled());
    QVERIFY(!part("footer", "emailError")->isVisible());

    tap(part("footer", "termsCheckBox"));
    // From here the box is unticked while the address turns invalid and then valid again, which
    // shows that the address check cannot enable submit by itself.
    QVERIFY(!submit->isEnabled());
    field->setProperty("text", "x");
    QMetaObject::invokeMethod(field, "change");
    field->setProperty("text", "ann@example.com");
    QMetaObject::invokeMethod(field, "change");
    QVERIFY2(!submit->isEnabled(), "valid again, but the box is not ticked");
}

void tst_CustomerWishlistComponents::footerChecksTheHostsAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("errorShown");
    QTest::newRow("valid") << "ann@example.com" << false;
    QTest::newRow("invalid") << "ann@" << true;
    QTest::newRow("empty") << "" << true;
}

// The bag screen puts the stored address in after the footer is built; the error line follows
// that address, and submit still waits for the box.
void tst_CustomerWishlistComponents::footerChecksTheHostsAddress()
{
    QFETCH(QString, address);
    QFETCH(bool, errorShown);
    QVERIFY(show(FOOTER));
    QQuickItem* footer = part("footer");
    // The address is set before hasRep, so the error line must react to the property itself and
    // needs no change from the email field.
    footer->setProperty("customerEmailAddress", address);
    footer->setProperty("hasRep", 1);

    QCOMPARE(part("footer", "emailError")->isVisible(), errorShown);
    QVERIFY(!part("footer", "submitButton")->isEnabled());
    tap(part("footer", "termsCheckBox"));
    QCOMPARE(part("footer", "submitButton")->isEnabled(), !errorShown);
}

// The stored address is the same in both rows. Typing it again leads straight to submit, while a
// different one must first go through createProfile.
void tst_CustomerWishlistComponents::footerSubmitPress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("unchanged") << "ann@example.com" << QStringList{"omniture", "submit"};
    QTest::newRow("changed") << "new@example.com" << QStringList{"omniture", "createProfile"};
}

// The first press raises submitOmniture and then one of the other two signals, chosen by comparing
// the typed address with the stored one.
void tst_CustomerWishlistComponents::footerSubmitPress()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    QVERIFY(show(FOOTER));
    QQuickItem* footer = part("footer");
    QSignalSpy omniture(footer, SIGNAL(submitOmniture()));
    QSignalSpy submit(footer, SIGNAL(submit()));
    QSignalSpy create(footer, SIGNAL(createProfile()));
    footer->setProperty("customerEmailAddress", "ann@example.com");
    footer->setProperty("hasRep", 1);
    QQuickItem* field = part("footer", "emailField");
    field->setProperty("text", typed);
    QMetaObject::invokeMethod(field, "change");
    tap(part("footer", "termsCheckBox"));

    tap(part("footer", "submitButton"));

    QCOMPARE(omniture.count(), 1);
    QCOMPARE(submit.count(), expected.contains("submit") ? 1 : 0);
    QCOMPARE(create.count(), expected.contains("createProfile") ? 1 : 0);
    // The press also stores the typed address in the footer, and that decides what the next press
    // does.
    QCOMPARE(footer->property("customerEmailAddress").toString(), typed);
    tap(part("footer", "submitButton"));
    // In the changed case the stored address now equals the typed one, so the second press
    // submits: the counts are 1 for createProfile's row and 2 for the unchanged one.
    QCOMPARE(submit.count(), expected.contains("submit") ? 2 : 1);
}

// Switching prices off removes the estimate for the life of the footer, as with the email group:
// showPrice going back to true does not restore it.
void tst_CustomerWishlistComponents::footerWithoutTotals()
{
    QVERIFY(show(FOOTER));
    QQuickItem* footer = part("footer");
    footer->setProperty("totalPrice", 12.5);
    QCOMPARE(textOf(part("footer", "totalLabel")), QString("£12.50*"));
    QVERIFY(part("footer", "estimateGroup")->isVisible());
    footer->setProperty("showPrice", false);
    QVERIFY(!part("footer", "estimateGroup")->isVisible());
    footer->setProperty("showPrice", true);
    QVERIFY(!part("footer", "estimateGroup")->isVisible());
}

// Builds the popup page over a single line with a customer and the given page, opens the popup and
// runs its opening to the end. Returns null if the page fails to load or the popup does not become
// active.
QQuickItem* tst_CustomerWishlistComponents::openRepPopup(int pageNumber)
{
    FullRepOrderingVO ordering;
    ordering.enableAgrmntIndOnSubmit = 1;
    // Set before the page is built, so the popup finds the agreement setting already in place when
    // it is created.
    f->h.appConfig->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(ordering));
    CustomerDetailsVO customer;
    customer.displayName = "Ann Lee";
    if (!show(POPUP, {bagLine("12345", {{"customerDetailsVO", QVariant::fromValue(customer)},
                                        {"pageNumber", pageNumber}})}))
        return nullptr;
    QQuickItem* popup = part("repPopup");
    QMetaObject::invokeMethod(popup, "open");
    // Opening depends on the fixture's time, which moves only when it is advanced. Up to 30 steps
    // of 100 are taken, 3000 in all, and the zero wait after each lets Qt handle the events that
    // the step caused.
    for (int i = 0; i < 30 && !popup->property("activated").toBool(); ++i) {
        f->h.time->advance(100);
        QTest::qWait(0);
    }
    return popup->property("activated").toBool() ? popup : nullptr;
}

// The representative's layout without full ordering: customer box and personal use, no
// campaign line, save enabled at once; the keypad closing on 0 puts the opening quantity back.
void tst_CustomerWishlistComponents::representativeLayout()
{
    QQuickItem* popup = openRepPopup();
    QVERIFY(popup);
    QVERIFY(part("repPopup", "customerBox")->isVisible());
    QCOMPARE(part("repPopup", "customerBox")->property("displayText").toString(),
             QString("Ann Lee"));
    QVERIFY(part("repPopup", "personalUse")->isVisible());
    QVERIFY(!part("repPopup", "orderTypeDropdown")->isVisible());
    QVERIFY(!part("repPopup", "campaignLabel")->isVisible());
    QVERIFY2(!part("repPopup", "pageLabel")->isVisible(), "page -1 has no page label");
    QVERIFY(part("repPopup", "saveItemButton")->isEnabled());

    QQuickItem* quantity = part("repPopup", "quantityField");
    // The keypad is imitated by writing 0 and then closing it. The line was made with a quantity
    // of 2, so 2 has to come back.
    quantity->setProperty("displayText", "0");
    QMetaObject::invokeMethod(quantity, "keyboardDeactivate");
    QCOMPARE(quantity->property("displayText").toString(), QString("2"));

    QSignalSpy closing(popup, SIGNAL(popOverViewEvent(QString)));
    // Press and release are sent apart so that the closing flag can be read between them; a whole
    // click could not show which of the two started it.
    QTest::mousePress(m_view.get(), Qt::LeftButton, {},
                      sceneCentre(part("repPopup", "cancelItemButton")));
    QVERIFY2(popup->property("closing").toBool(), "Cancel acts on the press");
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {},
                        sceneCentre(part("repPopup", "cancelItemButton")));
    // Cancelling must not save, even though the quantity field was touched before.
    QCOMPARE(f->h.recorder->count(WishlistEvent::UPDATE_WISHLIST_ITEM), 0);
}

void tst_CustomerWishlistComponents::editorPage_data()
{
    QTest::addColumn<int>("pageNumber");
    QTest::addColumn<bool>("pageGiven");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first page") << 0 << true << "[Pg.] 1";
    QTest::newRow("fifth page") << 4 << true << "[Pg.] 5";
    QTest::newRow("no page (-1)") << -1 << true << "";
    // Uses 0 on purpose: if a missing page were read as zero, the label would show page 1 here
    // instead of staying hidden.
    QTest::newRow("page not given") << 0 << false << "";
    QTest::newRow("a product printed on page 7")
        << WishlistItemVO::pageOfPrinted(7) << true << "[Pg.] 7";
}

// The line editor names the line's page as its bag row does, and no page where the row names
// none.
void tst_CustomerWishlistComponents::editorPage()
{
    QFETCH(int, pageNumber);
    QFETCH(bool, pageGiven);
    QFETCH(QString, shown);
    QQuickItem* popup = openRepPopup(pageNumber);
    QVERIFY(popup);
    // Reading the property gives a copy of the map, so the shortened map has to be set back before
    // the popup can notice that the page is gone.
    if (!pageGiven) {
        QVariantMap fields = popup->property("fields").toMap();
        fields.remove("pageNumber");
        popup->setProperty("fields", fields);
    }
    QQuickItem* label = part("repPopup", "pageLabel");
    // A hidden label counts as empty whatever text it still holds, since what the user sees is
    // what matters.
    QCOMPARE(label->isVisible() ? textOf(label) : QString(), shown);
}

void tst_CustomerWishlistComponents::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("UK") << false;
    QTest::newRow("AE") << true;
}

void tst_CustomerWishlistComponents::screenshots()
{
    QFETCH(bool, rtl);
    // Must come before the first page is built, because all four pages take their mirroring from
    // this flag. The market names serve only to tell the saved pictures apart.
    AppConstants::setIS_RTL(rtl);
    const QString market = rtl ? "AE" : "UK";
    // The four lines show the states side by side: available, restocking, invalid and limited
    // stock. A height of 560 still leaves the plain list below in view, as 560 + 200 = 760 of 900.
    QVERIFY(show(ROWS,
                 {bagLine("12345"), bagLine("23456", {{"avlbltyCd", "RED"}, {"pageNumber", 3}}),
                  bagLine("34567", {{"validateSuccess", 0},
                                    {"validationError", "This item is no longer available."}}),
                  bagLine("45678", {{"avlbltyCd", "YLW"}})},
                 560));
    QVERIFY(grabSettled(m_view.get()).save(screenshotPath("WishlistRows_" + market + ".png")));
    QVERIFY(show(PANELS));
    // The band's label can arrive late, and without this wait the picture might be taken while the
    // band is still empty.
    QTRY_VERIFY(part("noRepHeader", "findARepLabel"));
    QVERIFY(grabSettled(m_view.get()).save(screenshotPath("WishlistPanels_" + market + ".png")));
    QVERIFY(show(FOOTER));
    part("footer")->setProperty("hasRep", 1);
    part("footer")->setProperty("totalPrice", 12.5);
    QVERIFY(grabSettled(m_view.get()).save(screenshotPath("WishlistFooter_" + market + ".png")));
    // Loads its own page and opens the popup fully before the grab, so the picture does not catch
    // it halfway through opening.
    QVERIFY(openRepPopup());
    QVERIFY(grabSettled(m_view.get()).save(screenshotPath("WishlistEditRep_" + market + ".png")));
}

// Supplies the main function, which creates the application object and runs the slots of this
// class. The moc output is included after it because the class, with its Q_OBJECT macro, is
// declared in a source file and not in a header.
QTEST_MAIN(tst_CustomerWishlistComponents)
#include "tst_CustomerWishlistComponents.moc"
