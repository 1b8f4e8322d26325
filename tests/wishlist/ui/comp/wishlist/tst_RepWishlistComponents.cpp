/*
 * Shows the representative bag's rows, group rows, header and footer in a window, presses them and
 * compares what they display and which signals and events they send. A test picks one of three QML
 * pages and calls show(), which fills the bag list, publishes it and the row settings as context
 * properties, creates the page and returns once the scene is still. showGroups() first wraps the
 * lines in group entries. part() and row() then find items by name or by index. The currency
 * format, the right-to-left flag and the group entries live outside the page, so cleanup() resets
 * them.
 */
#include "core/constants/AppConstants.h"
#include "core/storage/AppStorage.h"
#include "core/utils/Utils.h"
#include "shell/events/AppEvent.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/events/WishlistEvent.h"
#include "shell/utils/StyleSheet.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "wishlist/events/WishlistModelEvent.h"
#include "wishlist/model/presentation/RepWishlistGroupEntry.h"
#include "wishlist/model/vo/WishlistItemVO.h"
#include "wishlist/utils/WishlistLineFormat.h"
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
// The representative's bag list as the bag screen makes it, its row presets from the test.
const QByteArray ROWS = R"(
import QtQuick
import Bexa.Core
import Bexa.Wishlist
Rectangle {
    color: "#EEEEEE"
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true
    UserWishlist {
        objectName: "rows"; width: parent.width; height: parent.height
        model: repBag; lineAt: (row) => repBag.line(row); showPrice: prices
        txtItem: "[Item #]"; txtPage: "[Pg.]"; txtCampaign: "[C]"; txtQty: "[Qty:]"
        globalGreenText: "[Available]"; globalYellowText: "[Limited Stock]"
        globalRedText: "[Restocking Soon]"; globalGreyText: "[Out of Stock]"
        delegate: RepWishlistItemRenderer {
            fullOrdering: presets.full === true
            mustRemovePAIGrey: presets.grey === true
            mustRemovePAIRed: presets.red === true
            showProductImage: presets.productImage || 0
            productImageUrl: presets.template || ""
            showPersonalUse: presets.personal === true
            personalUseText: "[This product will be for personal use.]"
        }
    }
}
)";

// Header and footer on one page with fixed texts. The tracker object joins each call into a line
// such as "Orders/RepWishlistView/trackClick/ViewBy:Campaign"; it assigns a new array rather than
// pushing, because only an assignment changes the property. In "tracker: tracker" the right-hand
// name is the id, since QML looks up ids before properties. showQuickOrder is set at creation,
// which headerQuickAddBoxAndDropDown() relies on.
const QByteArray PANELS = R"(
import QtQuick
import Bexa.Core
import Bexa.Wishlist
Rectangle {
    color: "#F4F4F4"
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true
    QtObject {
        id: tracker
        objectName: "tracker"
        property var links: []
        function track(section, view, action, data) {
            links = links.concat([section + "/" + view + "/" + action + "/" + data.linkName])
        }
    }
    Column {
        width: parent.width
        RepWishlistHeader {
            objectName: "header"; width: parent.width; showQuickOrder: true
            txtQuickAdd: "[Start An Order]"; txtQuickAddMessage: "[Add additional products to your Order.]"
            tracker: tracker; analyticsSection: "Orders"; analyticsView: "RepWishlistView"
            dataProvider: [{ category: "[Recently Added]" }, { category: "[Campaign/Brochure]" },
                           { category: "[Products A-Z]" }, { category: "[Customer]" }]
        }
        RepWishlistFooter {
            objectName: "footer"; width: parent.width; fullOrdering: footerFull
            estimateText: "[Estimated Total:]"; priceNoteText: "[Taxes and delivery are added at checkout.]"
            submitWishlistText: "[Submit]"; continueText: "[Continue Shopping]"
            iAgreeToText: "[I Agree to the Terms Of Use]"
            termsLinkLabelText: "[See Terms and Conditions.]"; privacyText: "[Privacy Statement]"
        }
    }
}
)";

// The outer list holds group entries, and each group row has an inner list named "groupList" with
// the line rows. Names such as "removeButton" therefore occur many times, and lookups should start
// from a row.
const QByteArray GROUPS = R"(
import QtQuick
import Bexa.Core
import Bexa.Wishlist
Rectangle {
    color: "#EEEEEE"
    UserWishlist {
        objectName: "groups"; width: parent.width; height: parent.height
        model: groupEntries; showPrice: true
        txtItem: "[Item #]"; txtPage: "[Pg.]"; txtCampaign: "[C]"; txtQty: "[Qty:]"
        globalGreenText: "[Available]"
        delegate: RepWishlistGroupRenderer { subtotalText: "[Subtotal]" }
    }
}
)";

// A plain line that tests vary through fields: 2 pieces at 3.50, so a total of 7.00, in stock and
// assigned to Ann Smith.
WishlistItemPtr bagLine(const QString& id, const QVariantMap& fields = {})
{
    auto made = std::make_shared<WishlistItemVO>();
    made->productID = id;
    made->productName = "Night Cream " + id;
    made->campaignID = "05";
    made->campaignYear = "26";
    made->brochureID = "B1";
    made->spreadID = "S3";
    made->brochureName = "Spring";
    made->orderTypeId = "Catalogue Order";
    made->price = Money::fromNumber(3.5);
    made->productQuantity = 2;
    made->avlbltyCd = "GRN";
    made->dateAdded = "2026/11/29 10:00:00";
    made->customerDetailsVO.customerId = "C1";
    made->customerDetailsVO.displayName = "Ann Smith";
    const QMetaObject& type = WishlistItemVO::staticMetaObject;
    // WishlistItemVO is a gadget, not a QObject, so the fields are written through its
    // meta-object. The keys have to match the property names letter by letter, as in "fSC"; for
    // another spelling indexOfProperty() gives -1.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        type.property(type.indexOfProperty(it.key().toLatin1()))
            .writeOnGadget(made.get(), it.value());
    return made;
}

// Creates a file under the app's storage root, with its folders, and returns the full path. With
// picture set it holds real image data for an Image to load; otherwise it is empty, which will do
// where only its presence and place count.
QString storedFile(const QString& relative, bool picture = false)
{
    const QString path = AppStorage::root() + "/" + relative;
    QDir().mkpath(QFileInfo(path).path());
    if (picture) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // Written as PNG whatever the file's extension says.
        image.save(path, "PNG");
    } else {
        // Opening for writing creates the file, and the temporary closes it at the end of the
        // statement.
        QFile(path).open(QIODevice::WriteOnly);
    }
    return path;
}
} // namespace

// The representative bag's rows, group rows, header and footer offscreen, over the real bag
// list, its sorted view and the bag screen's presentation model.
class tst_RepWishlistComponents : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void lineTexts_data();
    void lineTexts();
    void lineState_data();
    void lineState();
    void disabledLineOnlyRemoves();
    void availability_data();
    void availability();
    void personalUseNote_data();
    void personalUseNote();
    void spreadPicture_data();
    void spreadPicture();
    void productImageMode_data();
    void productImageMode();
    void pictureTap_data();
    void pictureTap();
    void withoutPricesThePriceLabelsStayOut();

    void headerQuickAddBoxAndDropDown();
    void headerChoices();
    void footerTermsRule();
    void footerFullOrderingHasNoTerms();
    void footerPriceBlock_data();
    void footerPriceBlock();
    void footerReadsItsTextsOnce();
    void footerLinksAndPresses();

    void groupSubtotalAndRelays();
    void groupExpandAndCollapse();
    void longNamesStayInsideTheRow_data();
    void longNamesStayInsideTheRow();
    void groupOperationsOfTheList();

    void screenshots_data();
    void screenshots();

private:
    // The defaults give an empty bag, plain rows, visible prices and a footer with its terms row.
    bool show(const QByteArray& page, const QList<WishlistItemPtr>& lines = {},
              const QVariantMap& presets = {}, bool prices = true, bool footerFull = false);
    bool showGroups(const QList<QList<WishlistItemPtr>>& groups);
    // Without inside the search covers the whole page; with several rows on it, pass the row that
    // is meant.
    QQuickItem* part(const QString& name, const QQuickItem* inside = nullptr) const;
    QQuickItem* row(const QString& list, int index, const QQuickItem* inside = nullptr) const;
    QString textOf(const QQuickItem* item) const { return item->property("text").toString(); }
    void tap(const QQuickItem* item);
    void press(const QQuickItem* item);

    std::unique_ptr<WishlistViewFixture> f;
    std::unique_ptr<QQuickView> m_view;
    // Owned by the test: the page gets plain pointers, and cleanup() deletes the entries.
    QList<RepWishlistGroupEntry*> m_groups;
};

void tst_RepWishlistComponents::init()
{
    // Prices are formatted through this global; the expected texts such as "£3.50*" rest on it.
    Utils::currencyFormat = QStringLiteral("£%.2f");
    f = std::make_unique<WishlistViewFixture>();
    QVERIFY(f->start());
}

void tst_RepWishlistComponents::cleanup()
{
    // The view goes first, because its rows still use the group entries and its engine the
    // fixture's context.
    m_view.reset();
    qDeleteAll(m_groups);
    m_groups.clear();
    f.reset();
    Utils::currencyFormat.clear();
    AppConstants::setIS_RTL(false);
}

// Needs the fixture started by init() and, for GROUPS, m_groups already filled. It returns false
// on a QML error or when the window does not appear or settle, so callers wrap it in QVERIFY.
bool tst_RepWishlistComponents::show(const QByteArray& page, const QList<WishlistItemPtr>& lines,
                                     const QVariantMap& presets, bool prices, bool footerFull)
{
    f->h.model->wishlistItems()->setRecords(lines);
    // The rows show a sorted view over the records set above, here by date added.
    f->pm->setSortFieldID("dateAdded");
    // A second call within one test, as in screenshots(), replaces the window and its engine, so
    // items found before it are gone.
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    f->h.context->attach(m_view->engine());
    // The page's bindings use these names, so they have to exist before create() evaluates them.
    // All pages get the same set, though each reads only some of it.
    QQmlContext* root = m_view->rootContext();
    root->setContextProperty("repBag", f->pm->repWishlistArrayCollection());
    // ROWS compares with === true or falls back to 0 and "", so a key left out of presets means
    // that the option is off.
    root->setContextProperty("presets", presets);
    root->setContextProperty("prices", prices);
    root->setContextProperty("footerFull", footerFull);
    // Handed over as QObject pointers, so the rows read live entries, and a change made in a
    // renderer reaches the entry that the test holds.
    QVariantList entries;
    for (RepWishlistGroupEntry* entry : std::as_const(m_groups))
        entries << QVariant::fromValue(static_cast<QObject*>(entry));
    root->setContextProperty("groupEntries", entries);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(360, 900);
    QQmlComponent component(m_view->engine());
    component.setData(page, QUrl("qrc:/test/RepWishlistPage.qml"));
    if (!component.isReady()) {
        qWarning() << component.errorString();
        return false;
    }
    m_view->setContent(QUrl(), &component, component.create());
    m_view->show();
    // The window has to be on screen before mouse events are sent, and still before positions are
    // taken from it.
    return QTest::qWaitForWindowExposed(m_view.get()) && waitUntilSettled(m_view.get());
}

// Titles count from 1, "Group 1", "Group 2" and so on, while row() and the events count groups
// from 0. The entries must be made before show(), which copies the pointers from m_groups into the
// page.
bool tst_RepWishlistComponents::showGroups(const QList<QList<WishlistItemPtr>>& groups)
{
    int number = 0;
    for (const QList<WishlistItemPtr>& lines : groups)
        m_groups << new RepWishlistGroupEntry("Group " + QString::number(++number), lines);
    return show(GROUPS);
}

// The cast drops const so that callers can set properties and call methods on what they find.
QQuickItem* tst_RepWishlistComponents::part(const QString& name, const QQuickItem* inside) const
{
    return const_cast<QQuickItem*>(findItemNamed(inside ? inside : m_view->rootObject(), name));
}

// Asks the list view for its delegate. The view creates rows only near its visible part, so the
// result is null for a row it has not made; the 900 pixel window leaves room for the few rows used
// here. inside picks the inner list of one group.
QQuickItem* tst_RepWishlistComponents::row(const QString& list, int index,
                                           const QQuickItem* inside) const
{
    QQuickItem* item = nullptr;
    QMetaObject::invokeMethod(part(list, inside), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                              Q_ARG(int, index));
    return item;
}

void tst_RepWishlistComponents::tap(const QQuickItem* item)
{
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(item));
}

// Takes the centre again for the release, so the release follows an item that moved when it was
// pressed.
void tst_RepWishlistComponents::press(const QQuickItem* item)
{
    QTest::mousePress(m_view.get(), Qt::LeftButton, {}, sceneCentre(item));
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, sceneCentre(item));
}

// ---- Line rows ------------------------------------------------------------------------------

void tst_RepWishlistComponents::lineTexts_data()
{
    // The line counts pages from 0 and the label from 1: page 0 reads "[Pg.] 1" and page 4 reads
    // "[Pg.] 5". A page of -1 stands for none and leaves the label empty.
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("campaign");
    QTest::addColumn<QString>("pageText");
    QTest::newRow("first page") << false << 0 << "[Item #]123"
                                << "[C]05-Spring"
                                << "[Pg.] 1";
    QTest::newRow("no page") << false << -1 << "[Item #]123"
                             << "[C]05-Spring"
                             << "";
    // pageOfPrinted() turns a printed number into the line's own count, and the label has to lead
    // back to the same 7.
    QTest::newRow("a product printed on page 7")
        << false << WishlistItemVO::pageOfPrinted(7) << "[Item #]123"
        << "[C]05-Spring"
        << "[Pg.] 7";
    // Full ordering moves the campaign in front of the item number, and the campaign label shows
    // the order type instead.
    QTest::newRow("full ordering") << true << 4 << "[C]05 [Item #]123"
                                   << "Catalogue Order"
                                   << "[Pg.] 5";
}

void tst_RepWishlistComponents::lineTexts()
{
    QFETCH(bool, full);
    QFETCH(int, page);
    QFETCH(QString, number);
    QFETCH(QString, campaign);
    QFETCH(QString, pageText);
    // The name carries tags to show that the row prints them as they are and does not read them as
    // markup.
    QVERIFY(show(ROWS,
                 {bagLine("123", {{"pageNumber", page}, {"productName", "<b>Rich</b> Cream"}})},
                 {{"full", full}}));
    const QQuickItem* line = row("rows", 0);

    QCOMPARE(textOf(part("itemLabel", line)), number);
    QCOMPARE(textOf(part("campaignLabel", line)), campaign);
    QCOMPARE(textOf(part("pageLabel", line)), pageText);
    QCOMPARE(textOf(part("nameLabel", line)), QString("<b>Rich</b> Cream"));
    QCOMPARE(part("nameLabel", line)->property("textFormat").toInt(), int(Qt::PlainText));
    QCOMPARE(textOf(part("customerLabel", line)), QString("Ann Smith"));
    QCOMPARE(line->property("selectedCustomerName").toString(), QString("Ann Smith"));
    // The piece price is 3.50, and the total below is 2 * 3.50 = 7.00.
    QCOMPARE(textOf(part("priceLabel", line)), QString("£3.50*"));
    QCOMPARE(textOf(part("quantityLabel", line)), QString("[Qty:] 2"));
    QCOMPARE(textOf(part("totalLabel", line)), QString("£7.00*"));
}

// A failed line is disabled whatever its colour and is the only kind that shows an error. A valid
// line is disabled only when the preset for its own colour is set, so a grey line with just the
// red preset stays open for editing.
void tst_RepWishlistComponents::lineState_data()
{
    QTest::addColumn<int>("success");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QVariantMap>("presets");
    QTest::addColumn<bool>("errorShown");
    QTest::addColumn<bool>("disabled");
    QTest::newRow("failed beats a red to remove")
        << 0 << "RED" << QVariantMap{{"red", true}} << true << true;
    QTest::newRow("valid grey to remove")
        << 1 << "GRY" << QVariantMap{{"grey", true}} << false << true;
    QTest::newRow("valid red to remove")
        << 1 << "RED" << QVariantMap{{"red", true}} << false << true;
    QTest::newRow("grey kept when not to remove")
        << 1 << "GRY" << QVariantMap{{"red", true}} << false << false;
    QTest::newRow("valid") << 1 << "GRN" << QVariantMap{{"grey", true}, {"red", true}} << false
                           << false;
}

void tst_RepWishlistComponents::lineState()
{
    QFETCH(int, success);
    QFETCH(QString, code);
    QFETCH(QVariantMap, presets);
    QFETCH(bool, errorShown);
    QFETCH(bool, disabled);
    QVERIFY(show(ROWS,
                 {bagLine("123", {{"validateSuccess", success},
                                  {"avlbltyCd", code},
                                  {"validationError", "This product is no longer available."}})},
                 presets));
    const QQuickItem* line = row("rows", 0);

    // The veil and the edit button are opposites, while the remove button stays in both states: a
    // disabled line can still be taken out.
    QCOMPARE(part("errorLine", line)->isVisible(), errorShown);
    QCOMPARE(part("veil", line)->isVisible(), disabled);
    QCOMPARE(part("editButton", line)->isVisible(), !disabled);
    QVERIFY(part("removeButton", line)->isVisible());
    if (errorShown)
        QCOMPARE(textOf(part("errorLabel", line)), QString("This product is no longer available."));
}

void tst_RepWishlistComponents::disabledLineOnlyRemoves()
{
    // The remote address with no stored picture matters: on an enabled line such a picture tap
    // asks for a download, as pictureTap_data() has it, so a count of 0 below shows that the veil
    // holds taps back.
    QVERIFY(show(
        ROWS, {bagLine("123", {{"avlbltyCd", "GRY"}, {"itemImageActualPath", "http://x/s.jpg"}})},
        {{"grey", true}}));
    QQuickItem* line = row("rows", 0);
    // The spies listen on the list, not the row, so they also check that the row's request is
    // passed on.
    QSignalSpy edits(part("rows"), SIGNAL(editWishlistItem(QVariant)));
    QSignalSpy removals(part("rows"), SIGNAL(deleteWishlistItem(QVariant)));

    QVERIFY(!part("editButton", line)->isVisible());
    tap(part("pictureTouch", line));
    tap(part("nameLabel", line));
    QCOMPARE(f->h.recorder->count(WishlistEvent::DOWNLOAD_SPREAD), 0);
    QCOMPARE(edits.count(), 0);

    press(part("removeButton", line));
    QCOMPARE(removals.count(), 1);
    // Compares the pointers: the signal carries the bag's own line object and not a copy of it.
    QCOMPARE(removals.first().first().value<WishlistItemPtr>().get(),
             f->h.model->wishlistItems()->recordAt<WishlistItemVO>(0).get());
}

// Four codes have a text and a colour. For "NONE" and for an empty code both the label and its
// icon stay hidden.
void tst_RepWishlistComponents::availability_data()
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
    QTest::newRow("none") << "NONE"
                          << ""
                          << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void tst_RepWishlistComponents::availability()
{
    QFETCH(QString, code);
    QFETCH(QString, text);
    QFETCH(QString, colour);
    QVERIFY(show(ROWS, {bagLine("123", {{"avlbltyCd", code}})}));
    // This label belongs to the layout with prices, which is show()'s default; without prices the
    // row uses another one next to the quantity.
    const QQuickItem* label = part("priceAvailabilityLabel", row("rows", 0));

    QCOMPARE(label->isVisible(), !text.isEmpty());
    QCOMPARE(part("priceAvailabilityIcon", row("rows", 0))->isVisible(), !text.isEmpty());
    // The hidden rows carry no colour to compare with.
    if (text.isEmpty())
        return;
    QCOMPARE(textOf(label), text);
    QCOMPARE(label->property("color").value<QColor>(), QColor(colour));
}

// The note needs both the list's setting and the line's own "Y".
void tst_RepWishlistComponents::personalUseNote_data()
{
    QTest::addColumn<bool>("personal");
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<bool>("shown");
    QTest::newRow("for personal use") << true << "Y" << true;
    QTest::newRow("not for personal use") << true << "N" << false;
    QTest::newRow("note not asked for") << false << "Y" << false;
}

void tst_RepWishlistComponents::personalUseNote()
{
    QFETCH(bool, personal);
    QFETCH(QString, indicator);
    QFETCH(bool, shown);
    QVERIFY(show(ROWS, {bagLine("123", {{"prsnlInd", indicator}})}, {{"personal", personal}}));
    const QQuickItem* note = part("personalUseNote", row("rows", 0));

    QCOMPARE(note->isVisible(), shown);
    if (shown)
        QCOMPARE(textOf(note), QString("[This product will be for personal use.]"));
}

// The last column names the expected outcome and not an address; the test works out the address
// itself.
void tst_RepWishlistComponents::spreadPicture_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("remote");
    QTest::addColumn<QString>("shown");
    const QString stored = "app-storage:/images/B1/small/s3.jpg";
    QTest::newRow("stored") << stored << "http://x/s.jpg"
                            << "stored";
    QTest::newRow("still to download") << ""
                                       << "http://x/s.jpg"
                                       << "placeholder";
    QTest::newRow("stored, no remote address") << stored << ""
                                               << "";
    QTest::newRow("neither") << ""
                             << ""
                             << "";
}

// The line's spread picture: the stored small picture only while the line still has its
// remote address, the download placeholder while only that is known, else none.
void tst_RepWishlistComponents::spreadPicture()
{
    QFETCH(QString, stored);
    QFETCH(QString, remote);
    QFETCH(QString, shown);
    // The large picture is emptied so that the small picture and the remote address alone decide.
    QVERIFY(show(ROWS, {bagLine("123", {{"itemImagePath", stored},
                                        {"itemImageActualPath", remote},
                                        {"largeImagePath", ""}})}));
    const QString address = row("rows", 0)->property("pictureAddress").toString();

    // The expected address comes from the same helper functions as in the app, so the check is
    // about which picture is chosen, not about how its address is spelled.
    if (shown == "stored")
        QCOMPARE(address, WishlistLineFormat::pictureSource(stored));
    else if (shown == "placeholder")
        QCOMPARE(address, StyleSheet::instance()->image("downloadPlaceHolder").toString());
    else
        QCOMPARE(address, QString());
}

// A template works only as https with a host, with both placeholders in it and a number on the
// line. If one of these is missing, the row falls back to the spread picture, marked here by empty
// columns. The addresses point at the local machine, so the test needs no outside server.
void tst_RepWishlistComponents::productImageMode_data()
{
    QTest::addColumn<QString>("urlTemplate");
    QTest::addColumn<int>("fsc");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("opened");
    // Only the first occurrence of each placeholder is replaced, so the second pair stays in the
    // result. The row asks for width 240 and the opened picture for 700.
    QTest::newRow("each placeholder once")
        << "https://127.0.0.1:1/<PRODUCT_FSC>/<WIDTH>/<PRODUCT_FSC>-<WIDTH>.jpg" << 77
        << "https://127.0.0.1:1/77/240/<PRODUCT_FSC>-<WIDTH>.jpg"
        << "https://127.0.0.1:1/77/700/<PRODUCT_FSC>-<WIDTH>.jpg";
    QTest::newRow("no width") << "https://127.0.0.1:1/<PRODUCT_FSC>.jpg" << 77 << ""
                              << "";
    QTest::newRow("no number") << "https://127.0.0.1:1/<PRODUCT_FSC>/<WIDTH>.jpg" << -1 << ""
                               << "";
    QTest::newRow("not https") << "http://127.0.0.1:1/<PRODUCT_FSC>/<WIDTH>.jpg" << 77 << ""
                               << "";
    QTest::newRow("no host") << "https:///<PRODUCT_FSC>/<WIDTH>.jpg" << 77 << ""
                             << "";
    QTest::newRow("file scheme") << "file:///etc/<PRODUCT_FSC>/<WIDTH>" << 77 << ""
                                 << "";
}

void tst_RepWishlistComponents::productImageMode()
{
    QFETCH(QString, urlTemplate);
    QFETCH(int, fsc);
    QFETCH(QString, shown);
    QFETCH(QString, opened);
    // The line also has a remote spread address, so when product images are off the tap has
    // something to fall back to: a spread download.
    QVERIFY(show(ROWS,
                 {bagLine("123", {{"fSC", fsc},
                                  {"itemImageActualPath", "http://x/spread.jpg"},
                                  {"largeImagePath", ""}})},
                 {{"productImage", 1}, {"template", urlTemplate}}));
    QQuickItem* line = row("rows", 0);
    // The mode is on exactly in the rows where an address is expected.
    QCOMPARE(line->property("productImageMode").toBool(), !shown.isEmpty());
    if (!shown.isEmpty())
        QCOMPARE(line->property("pictureAddress").toString(), shown);

    tap(part("pictureTouch", line));

    // With the template refused, the tap must act as on a spread picture and may not open the
    // browser.
    if (opened.isEmpty()) {
        QCOMPARE(f->h.recorder->count(InAppBrowserEvent::OPEN_BROWSER), 0);
        QCOMPARE(f->h.recorder->count(WishlistEvent::DOWNLOAD_SPREAD), 1);
        return;
    }
    QCOMPARE(f->h.recorder->count(WishlistEvent::DOWNLOAD_SPREAD), 0);
    QCOMPARE(f->h.recorder->last(InAppBrowserEvent::OPEN_BROWSER)
                 .field(InAppBrowserEvent::URL)
                 .toString(),
             opened);
}

// The outcomes fit this order: a known remote address without a stored small picture means
// download; else a large picture stored under the images folder opens; else nothing happens. Paths
// are relative to the storage root.
void tst_RepWishlistComponents::pictureTap_data()
{
    QTest::addColumn<QString>("small");
    QTest::addColumn<QString>("remote");
    QTest::addColumn<QString>("large");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("not downloaded") << ""
                                    << "http://x/s.jpg"
                                    << ""
                                    << "download";
    QTest::newRow("small stored, no large") << "images/B1/small/s.jpg"
                                            << "http://x/s.jpg"
                                            << ""
                                            << "nothing";
    QTest::newRow("no picture at all") << ""
                                       << ""
                                       << ""
                                       << "nothing";
    QTest::newRow("large stored") << "images/B1/small/s.jpg"
                                  << "http://x/s.jpg"
                                  << "images/B1/large/s.jpg"
                                  << "open";
    // Nothing to download from, so the tap opens what is stored.
    QTest::newRow("only the large stored") << ""
                                           << ""
                                           << "images/B1/large/s.jpg"
                                           << "open";
    // The file does exist, so only its place outside the images folder keeps it from opening.
    QTest::newRow("large outside the images") << "images/B1/small/s.jpg"
                                              << "http://x/s.jpg"
                                              << "db/s.jpg"
                                              << "nothing";
}

void tst_RepWishlistComponents::pictureTap()
{
    QFETCH(QString, small);
    QFETCH(QString, remote);
    QFETCH(QString, large);
    QFETCH(QString, outcome);
    // Real files are made first, because the outcome depends on what is stored. The small one
    // holds image data as the row displays it; the large one is only passed on by address, so it
    // may be empty.
    const QString smallPath = small.isEmpty() ? QString() : storedFile(small, true);
    const QString largePath = large.isEmpty() ? QString() : storedFile(large);
    QVERIFY(show(ROWS, {bagLine("123", {{"itemImagePath", smallPath},
                                        {"itemImageActualPath", remote},
                                        {"largeImagePath", largePath}})}));
    QQuickItem* line = row("rows", 0);

    tap(part("pictureTouch", line));

    // Both events are counted in each row, so one outcome cannot hide the other. The spinner
    // belongs to the download alone.
    QCOMPARE(f->h.recorder->count(WishlistEvent::DOWNLOAD_SPREAD), outcome == "download" ? 1 : 0);
    QCOMPARE(f->h.recorder->count(InAppBrowserEvent::OPEN_BROWSER), outcome == "open" ? 1 : 0);
    QCOMPARE(part("pictureSpinner", line)->isVisible(), outcome == "download");
    if (outcome == "download") {
        // The request names the row, the line and its spread, whose ID comes from the line's own
        // spreadID.
        const QVariantMap data = f->h.recorder->last(WishlistEvent::DOWNLOAD_SPREAD).data().toMap();
        QCOMPARE(data.value("spreadIndex").toInt(), 0);
        QCOMPARE(data.value("vo").value<WishlistItemPtr>()->productID, QString("123"));
        QCOMPARE(data.value("spread").toMap().value("spreadID").toString(), QString("S3"));
    }
    // The canonical path resolves symbolic links, so the comparison also holds where the storage
    // root is reached through one.
    if (outcome == "open")
        QCOMPARE(f->h.recorder->last(InAppBrowserEvent::OPEN_BROWSER)
                     .field(InAppBrowserEvent::URL)
                     .toString(),
                 QUrl::fromLocalFile(QFileInfo(largePath).canonicalFilePath()).toString());
}

// With prices off, the price line and the total leave the layout and the availability moves to a
// second label beside the quantity.
void tst_RepWishlistComponents::withoutPricesThePriceLabelsStayOut()
{
    QVERIFY(show(ROWS, {bagLine("123"), bagLine("456")}, {}, false));
    const QQuickItem* line = row("rows", 0);

    QVERIFY(!part("priceLine", line)->isVisible());
    QVERIFY(!part("totalLabel", line)->isVisible());
    QVERIFY2(part("quantityAvailabilityLabel", line)->isVisible(),
             "without prices the availability follows the quantity");
    // The limit checks that the hidden labels take no height; an empty gap would push the row up.
    QVERIFY(line->height() < 200);
}

// ---- Header and footer ----------------------------------------------------------------------

void tst_RepWishlistComponents::headerQuickAddBoxAndDropDown()
{
    QVERIFY(show(PANELS));
    QQuickItem* header = part("header");
    QVERIFY2(!part("quickAddBox", header)->isVisible(), "set before the children exist: no effect");
    QSignalSpy quickAdds(header, SIGNAL(showQuickAdd()));

    // The box reacts to a change of the property. It is already true, and setting true again would
    // change nothing, so it has to go through false.
    header->setProperty("showQuickOrder", false);
    header->setProperty("showQuickOrder", true);
    QVERIFY(waitUntilSettled(m_view.get()));
    QVERIFY(part("quickAddBox", header)->isVisible());
    QCOMPARE(textOf(part("quickAddTitle", header)), QString("[Start An Order]"));
    tap(part("quickAddMessage", header));
    QCOMPARE(quickAdds.count(), 1);

    QVERIFY(part("groupByDropDown", header)->isVisible());
    // The drop-down works the other way: false takes it away for good, and the following true does
    // not bring it back.
    header->setProperty("showGroupDropDown", false);
    header->setProperty("showGroupDropDown", true);
    QVERIFY(!part("groupByDropDown", header)->isVisible());
}

void tst_RepWishlistComponents::headerChoices()
{
    QVERIFY(show(PANELS));
    QQuickItem* header = part("header");
    // The choices go straight to the drop-down's rule object, so the list need not be opened and
    // clicked.
    QObject* rule = part("groupByDropDown", header)->property("rule").value<QObject*>();
    QSignalSpy choices(header, SIGNAL(itemSelected()));
    const auto pick = [&](int index) {
        QMetaObject::invokeMethod(rule, "pick", Q_ARG(int, index), Q_ARG(QVariant, QVariant()));
    };

    // Entry 0 is the starting choice, so picking it again reports nothing.
    pick(0);
    QCOMPARE(choices.count(), 0);
    pick(1);
    QCOMPARE(header->property("selectedIndex").toInt(), 1);
    // The repeated 1 is passed over; 0 and 3 are changes. Together with the first 1 that makes
    // three signals.
    pick(1);
    pick(0);
    pick(3);

    QCOMPARE(choices.count(), 3);
    QCOMPARE(header->property("selectedIndex").toInt(), 3);
    QObject* tracker = m_view->rootObject()->findChild<QObject*>("tracker");
    // One link per signal, in the order of picking. The names are fixed words and not the captions
    // on screen: the entry "[Campaign/Brochure]" is tracked as Campaign.
    QCOMPARE(tracker->property("links").toStringList(),
             (QStringList{"Orders/RepWishlistView/trackClick/ViewBy:Campaign",
                          "Orders/RepWishlistView/trackClick/ViewBy:RecentlyAdded",
                          "Orders/RepWishlistView/trackClick/ViewBy:Customer"}));
}

// The submit button follows the terms box in both directions, and each change of the box also
// sends one event, so the count goes to 1 and then to 2.
void tst_RepWishlistComponents::footerTermsRule()
{
    QVERIFY(show(PANELS));
    QQuickItem* footer = part("footer");
    QQuickItem* submit = part("submitButton", footer);
    QQuickItem* box = part("termsCheckBox", footer);
    QVERIFY(part("termsRow", footer)->isVisible());
    QVERIFY(!submit->isEnabled());

    press(box);
    QVERIFY(submit->isEnabled());
    QCOMPARE(f->h.recorder->count(WishlistModelEvent::ENABLE_SUBMIT), 1);

    press(box);
    QVERIFY(!submit->isEnabled());
    QCOMPARE(f->h.recorder->count(WishlistModelEvent::ENABLE_SUBMIT), 2);
}

void tst_RepWishlistComponents::footerFullOrderingHasNoTerms()
{
    // The last argument is footerFull, which the page binds to fullOrdering. Without a terms row
    // there is nothing to tick, so the button has to be enabled from the start.
    QVERIFY(show(PANELS, {}, {}, true, true));
    QQuickItem* footer = part("footer");

    QVERIFY(!part("termsRow", footer)->isVisible());
    QVERIFY(part("submitButton", footer)->isEnabled());
}

// A total that is not a number counts as 0 and still shows a formatted amount.
void tst_RepWishlistComponents::footerPriceBlock_data()
{
    QTest::addColumn<bool>("showPrice");
    QTest::addColumn<QVariant>("total");
    QTest::addColumn<QString>("shown");
    QTest::newRow("amount") << true << QVariant(12.5) << "£12.50*";
    QTest::newRow("not a number") << true << QVariant("abc") << "£0.00*";
    QTest::newRow("prices hidden") << false << QVariant(12.5) << "";
}

void tst_RepWishlistComponents::footerPriceBlock()
{
    QFETCH(bool, showPrice);
    QFETCH(QVariant, total);
    QFETCH(QString, shown);
    QVERIFY(show(PANELS));
    QQuickItem* footer = part("footer");
    // Measured before the change, to show below that the hidden block gives its height back.
    const qreal fullHeight = footer->height();

    footer->setProperty("showPrice", showPrice);
    footer->setProperty("totalPrice", total);
    // Hiding is final: in the row that began with false, this true must not bring the block back.
    // In the other rows it changes nothing.
    footer->setProperty("showPrice", true);
    QVERIFY(waitUntilSettled(m_view.get()));

    QCOMPARE(part("priceGroup", footer)->isVisible(), !shown.isEmpty());
    if (shown.isEmpty()) {
        QVERIFY(footer->height() < fullHeight);
        return;
    }
    QCOMPARE(textOf(part("totalLabel", footer)), shown);
}

// The captions are taken over when the footer is created, so texts must be there by then; later
// changes to the properties do not reach the labels.
void tst_RepWishlistComponents::footerReadsItsTextsOnce()
{
    QVERIFY(show(PANELS));
    QQuickItem* footer = part("footer");

    footer->setProperty("estimateText", "[Changed]");
    footer->setProperty("submitWishlistText", "[Changed]");

    QCOMPARE(textOf(part("estimateCaption", footer)), QString("[Estimated Total:]"));
    QCOMPARE(part("submitButton", footer)->property("label").toString(), QString("[Submit]"));
}

void tst_RepWishlistComponents::footerLinksAndPresses()
{
    QVERIFY(show(PANELS));
    QQuickItem* footer = part("footer");
    QSignalSpy submits(footer, SIGNAL(submit()));
    QSignalSpy continues(footer, SIGNAL(continueShopping()));

    // The terms are not ticked yet, so the disabled button swallows this click.
    tap(part("submitButton", footer));
    QCOMPARE(submits.count(), 0);
    press(part("termsCheckBox", footer));
    // Press and release are sent apart to show that the press alone submits and the release does
    // not submit a second time.
    QTest::mousePress(m_view.get(), Qt::LeftButton, {}, sceneCentre(part("submitButton", footer)));
    QCOMPARE(submits.count(), 1);
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {},
                        sceneCentre(part("submitButton", footer)));
    QCOMPARE(submits.count(), 1);
    press(part("continueButton", footer));
    QCOMPARE(continues.count(), 1);

    // The links report through the event bus, unlike the two buttons, which use the footer's
    // signals.
    tap(part("termsLink", footer));
    tap(part("privacyLink", footer));
    QCOMPARE(f->h.recorder->count(AppEvent::OPEN_TERMS_CONDITIONS), 1);
    QCOMPARE(f->h.recorder->count(AppEvent::OPEN_PRIVACY_STATEMENTS), 1);
}

// ---- Group rows -----------------------------------------------------------------------------

void tst_RepWishlistComponents::groupSubtotalAndRelays()
{
    // The valid line makes 2 * 10 = 20. The failed one, 1 * 5, is left out, so the subtotal reads
    // £20.00 and not £25.00.
    const WishlistItemPtr valid = bagLine(
        "111", {{"price", QVariant::fromValue(Money::fromNumber(10))}, {"productQuantity", 2}});
    const WishlistItemPtr failed =
        bagLine("222", {{"price", QVariant::fromValue(Money::fromNumber(5))},
                        {"productQuantity", 1},
                        {"validateSuccess", 0}});
    // A second group is present so that the group index in the events has more than one possible
    // value.
    QVERIFY(showGroups({{valid, failed}, {bagLine("333")}}));
    QQuickItem* first = row("groups", 0);
    QCOMPARE(textOf(part("groupTitle", first)), QString("Group 1"));
    QCOMPARE(textOf(part("subtotalLabel", first)), QString("[Subtotal]"));
    QCOMPARE(textOf(part("subtotalAmount", first)), QString("£20.00*"));

    // Removes the failed line, second in its group: the event carries group 0, index 1 and the
    // very line object.
    press(part("removeButton", row("groupList", 1, first)));
    QCOMPARE(f->h.recorder->count(WishlistEvent::DELETE_WISHLIST_ITEM), 1);
    const QVariantMap removal =
        f->h.recorder->last(WishlistEvent::DELETE_WISHLIST_ITEM).data().toMap();
    QCOMPARE(removal.value("groupIndex").toInt(), 0);
    QCOMPARE(removal.value("index").toInt(), 1);
    QCOMPARE(removal.value("VO").value<WishlistItemPtr>().get(), failed.get());
    QVERIFY2(textOf(part("subtotalAmount", first)) == "£20.00*",
             "a delete request alone leaves the subtotal");
    // The same for the line that does count. A press only asks for the removal; the list's
    // deleteItemInRepGroupRenderer() carries it out.
    press(part("removeButton", row("groupList", 0, first)));
    QCOMPARE(textOf(part("subtotalAmount", first)), QString("£20.00*"));

    press(part("editButton", row("groupList", 0, first)));
    QCOMPARE(f->h.recorder->count(WishlistEvent::EDIT_WISHLIST_ITEM), 1);
    const QVariantMap edit = f->h.recorder->last(WishlistEvent::EDIT_WISHLIST_ITEM).data().toMap();
    QCOMPARE(edit.value("groupIndex").toInt(), 0);
    QCOMPARE(edit.value("index").toInt(), 0);

    // A copy with the new quantity, so that the group's own line still holds 2 when the update
    // arrives.
    const WishlistItemPtr changed = std::make_shared<WishlistItemVO>(*valid);
    changed->productQuantity = 3;
    const QVariant update = QVariant::fromValue(WishlistEvent::UPDATE_WISHLIST_ITEM);
    const QVariant changedData =
        QVariantMap{{"VO", QVariant::fromValue(changed)}, {"index", 0}, {"oldPrice", 20}};
    // Sends the update the way a line row would. The old price of 20 gives way to 3 * 10, so the
    // subtotal becomes £30.00.
    QMetaObject::invokeMethod(first, "relay", Q_ARG(QVariant, update),
                              Q_ARG(QVariant, changedData));
    QCOMPARE(textOf(part("subtotalAmount", first)), QString("£30.00*"));
    // The group writes the new values into its existing line and does not swap the object, so
    // pointers held elsewhere see the change.
    QCOMPARE(valid->productQuantity, 3);
    // changedData has no groupIndex; the group row adds its own before passing the event on.
    QCOMPARE(
        f->h.recorder->last(WishlistEvent::UPDATE_WISHLIST_ITEM).data().toMap().value("groupIndex"),
        QVariant(0));
}

void tst_RepWishlistComponents::longNamesStayInsideTheRow_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

// A product name longer than the row wraps inside it, breaking a word too long for a line; a
// customer's name too long for the group's band ends in an ellipsis before the band's icon.
void tst_RepWishlistComponents::longNamesStayInsideTheRow()
{
    QFETCH(bool, rtl);
    AppConstants::setIS_RTL(rtl);
    const QString longWord = QStringLiteral("Wolfeschlegelsteinhausenbergerdorff");
    // The product name is one word of double length with no space, so it fits only if it is broken
    // inside the word. The entry is made here because showGroups() would title it "Group 1".
    m_groups << new RepWishlistGroupEntry(longWord + " " + longWord,
                                          {bagLine("111", {{"productName", longWord + longWord}})});
    QVERIFY(show(GROUPS));
    QQuickItem* group = row("groups", 0);
    const QQuickItem* name = part("nameLabel", row("groupList", 0, group));
    QVERIFY(name->property("lineCount").toInt() > 1);
    // Half a pixel of slack, here and below, for rounding in the text layout.
    QVERIFY(name->property("contentWidth").toReal() <= name->width() + 0.5);
    // Scene coordinates let the same bounds serve both directions, where the row is mirrored.
    const QRectF nameRect = name->mapRectToScene(name->boundingRect());
    QVERIFY(nameRect.left() >= -0.5 && nameRect.right() <= m_view->width() + 0.5);

    const QQuickItem* title = part("groupTitle", group);
    const QQuickItem* icon = part("expandedIcon", group);
    // The title is cut with an ellipsis rather than wrapped, and its box must end before the
    // icon's begins.
    QVERIFY(title->property("truncated").toBool());
    const QRectF titleRect = title->mapRectToScene(title->boundingRect());
    const QRectF iconRect = icon->mapRectToScene(icon->boundingRect());
    QVERIFY(!titleRect.intersects(iconRect));
    QVERIFY(titleRect.left() >= -0.5 && titleRect.right() <= m_view->width() + 0.5);
}

void tst_RepWishlistComponents::groupExpandAndCollapse()
{
    QVERIFY(showGroups({{bagLine("111")}, {bagLine("222")}, {bagLine("333")}}));
    QQuickItem* first = row("groups", 0);
    QQuickItem* second = row("groups", 1);
    QVERIFY2(first->property("expanded").toBool(), "only the first entry starts expanded");
    QVERIFY(part("groupList", first)->isVisible());
    QVERIFY(!second->property("expanded").toBool());
    QVERIFY(!row("groups", 2)->property("expanded").toBool());
    // A collapsed group is exactly as high as its header band, so its list and footer take no
    // space.
    const qreal band = part("groupHeader", second)->height();
    QCOMPARE(second->height(), band);

    tap(part("groupHeader", second));
    QVERIFY(part("groupList", second)->isVisible());
    QVERIFY(part("groupFooter", second)->isVisible());
    // Greater than band and list together, as the footer with the subtotal is added below them.
    QVERIFY(second->height() > band + part("groupList", second)->height());
    tap(part("groupHeader", second));

    QVERIFY(!part("groupList", second)->isVisible());
    QVERIFY(!part("groupFooter", second)->isVisible());
    QCOMPARE(second->height(), band);
    // The line row still exists after the collapse and can be looked up, so this presses the spot
    // where its button lies.
    press(part("removeButton", row("groupList", 0, second)));
    QVERIFY2(f->h.recorder->count(WishlistEvent::DELETE_WISHLIST_ITEM) == 0,
             "a collapsed group relays nothing");
}

void tst_RepWishlistComponents::groupOperationsOfTheList()
{
    // Kept in a variable because its quantity is changed further down, behind the list's back.
    const WishlistItemPtr only = bagLine("333");
    QVERIFY(showGroups({{bagLine("111")}, {bagLine("222"), bagLine("223")}, {only}}));
    QQuickItem* groups = part("groups");
    // Groups after the first start collapsed and have to be opened before their line rows are
    // used.
    tap(part("groupHeader", row("groups", 1)));
    tap(part("groupHeader", row("groups", 2)));
    QVERIFY(waitUntilSettled(m_view.get()));
    // Selects a line in each group, so that a cleared selection can be told from one that was
    // never made.
    for (int i = 0; i < 3; ++i)
        part("groupList", row("groups", i))->setProperty("currentIndex", 0);

    // The message comes from group 1, which keeps its selection while the other groups lose
    // theirs: one selected line in the whole bag.
    QMetaObject::invokeMethod(row("groups", 1), "relay", Q_ARG(QVariant, "updateGroupList"),
                              Q_ARG(QVariant, QVariantMap{}));
    QCOMPARE(part("groupList", row("groups", 0))->property("currentIndex").toInt(), -1);
    QCOMPARE(part("groupList", row("groups", 1))->property("currentIndex").toInt(), 0);
    QCOMPARE(part("groupList", row("groups", 2))->property("currentIndex").toInt(), -1);

    // Changing the line alone tells the view nothing. The call below names the line, its row 0 and
    // its group 2, and refreshes both label and subtotal: 4 * 3.50 = 14.00.
    only->productQuantity = 4;
    QMetaObject::invokeMethod(groups, "updateRepGroupRenderer",
                              Q_ARG(QVariant, QVariant::fromValue(only)), Q_ARG(QVariant, 0),
                              Q_ARG(QVariant, 2));
    QCOMPARE(textOf(part("quantityLabel", row("groupList", 0, row("groups", 2)))),
             QString("[Qty:] 4"));
    QCOMPARE(textOf(part("subtotalAmount", row("groups", 2))), QString("£14.00*"));

    // Only the display name is filled in, and the row at index 0 of group 1 takes it over.
    const QVariant customer =
        QVariantMap{{"customerDetailsVO", QVariantMap{{"displayName", "Bea"}}}};
    QMetaObject::invokeMethod(groups, "updateGroupRendererCustomer", Q_ARG(QVariant, customer),
                              Q_ARG(QVariant, 0), Q_ARG(QVariant, 1));
    QCOMPARE(row("groupList", 0, row("groups", 1))->property("selectedCustomerName").toString(),
             QString("Bea"));

    // Row 0 of group 1 goes out of the entry's own data. One line of 2 * 3.50 stays, so the group
    // is kept and its subtotal reads £7.00.
    QMetaObject::invokeMethod(groups, "deleteItemInRepGroupRenderer", Q_ARG(QVariant, 0),
                              Q_ARG(QVariant, 1));
    QCOMPARE(m_groups.at(1)->dataprovider()->count(), 1);
    QCOMPARE(groups->property("count").toInt(), 3);
    QCOMPARE(textOf(part("subtotalAmount", row("groups", 1))), QString("£7.00*"));
    // This was the only line of group 2, so the whole group leaves the list. The check polls
    // because the removal may need some turns of the event loop.
    QMetaObject::invokeMethod(groups, "deleteItemInRepGroupRenderer", Q_ARG(QVariant, 0),
                              Q_ARG(QVariant, 2));
    QTRY_COMPARE(groups->property("count").toInt(), 2);
}

void tst_RepWishlistComponents::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("UK") << false;
    QTest::newRow("AE") << true;
}

void tst_RepWishlistComponents::screenshots()
{
    QFETCH(bool, rtl);
    AppConstants::setIS_RTL(rtl);
    const QString market = rtl ? "AE" : "UK";
    const QString picture = storedFile("images/B1/small/s.jpg", true);
    // Four rows that look different: one with a stored picture, one in short supply with the
    // personal use note, one grey and disabled with the download placeholder, and one that failed
    // validation.
    QVERIFY(show(ROWS,
                 {bagLine("10001", {{"itemImagePath", picture}}),
                  bagLine("10002", {{"avlbltyCd", "YLW"}, {"prsnlInd", "Y"}}),
                  bagLine("10003", {{"avlbltyCd", "GRY"}, {"itemImageActualPath", "http://x/s"}}),
                  bagLine("10004", {{"validateSuccess", 0},
                                    {"avlbltyCd", "RED"},
                                    {"validationError", "This product is no longer available."}})},
                 {{"grey", true}, {"personal", true}}));
    QVERIFY(grabSettled(m_view.get()).save(screenshotPath("RepWishlistRows_" + market + ".png")));
    // Called with no lines, so this also empties the bag; the panels page does not read it.
    QVERIFY(show(PANELS));
    QVERIFY(grabSettled(m_view.get()).save(screenshotPath("RepWishlistPanels_" + market + ".png")));
}

QTEST_MAIN(tst_RepWishlistComponents)
#include "tst_RepWishlistComponents.moc"
