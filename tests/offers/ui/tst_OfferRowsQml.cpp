/*
 * Puts the offer rows, a variations group and two overlays on a small QML page and checks what
 * they display and which events they raise. Each test gets a new fixture from init(), calls show()
 * to build the view on the fixture's context, finds items by object name with part() and clicks
 * them with tap(). The fixture's recorder collects bus events, so tests clear it and then count.
 * The clock is fixed, which keeps countdown texts exact. cleanup() drops the view before the
 * fixture and resets the static settings, which would otherwise leak into the next test.
 */
#include "addons/events/DemoItemsViewEvents.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/utils/Utils.h"
#include "offers/events/OfferEvents.h"
#include "offers/OffersFixture.h"
#include "shell/events/OffersModelEvent.h"
#include "support/BusRecorder.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// The three offer rows, a variations group and both overlays on one page, mirrored in
// right-to-left markets like the app's root.
const QByteArray PAGE = R"(
import QtQuick
import Bexa.Core
import Bexa.Offers
Rectangle {
    color: "#EEEEEE"
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true
    Column {
        width: parent.width
        OffersItemRenderer {
            objectName: "plainRow"; width: parent.width; record: plain
            seeDetails: "[See Offer Details]"; txtCampaign: "[C]"
        }
        OffersItemRenderer {
            objectName: "imageRow"; width: parent.width; record: withImage
            seeDetails: "[See Offer Details]"; txtCampaign: "[C]"
        }
        PartQualOffrItemRenderer {
            objectName: "forcedRow"; width: parent.width; record: forced
            seeDetails: "[See Offer Details]"; txtCampaign: "[C]"; mustBuyText: "[Free Offer]"
        }
        InstantOffersItemRenderer {
            objectName: "instantRow"; width: parent.width; record: instant
            seeDetails: "[See Offer Details]"; txtCampaign: "[C]"; offerEnds: "[Offer Ends In]"
            days: "[days]"; hours: "[Hrs]"; minutes: "[Mins]"; limitedItems: "[Items Remaining]"
            itemsRemaining: "[{itemCount} Items Remaining]"; soldOut: "[Sold Out]"
        }
        InstantOffersItemRenderer {
            objectName: "soldOutRow"; width: parent.width; record: soldOutOffer
            seeDetails: "[See Offer Details]"; txtCampaign: "[C]"; soldOut: "[Sold Out]"
        }
        VariationsGroup {
            objectName: "group"; width: parent.width; dataProvider: variations; prodLimit: "10"
        }
    }
    ConfirmOfferOverlay {
        objectName: "confirmOverlay"; y: parent.height - height; width: parent.width
        confirm.label: "[Confirm Add to Order]"; cancel.label: "Cancel"
    }
    AddCustomerOverlay {
        objectName: "customerOverlay"; y: parent.height + 10; width: parent.width
        confirm.label: "[Confirm Add to Order]"; cancel.label: "Cancel"
    }
}
)";

// The packaged offers in the rows the offers screen gives each tab.
const QByteArray PACKAGED = R"(
import QtQuick
import Bexa.Offers
Column {
    width: 360
    Repeater {
        model: instantOffers
        InstantOffersItemRenderer {
            objectName: "instant" + index; width: 360; record: modelData
            seeDetails: "[See Offer Details]"; txtCampaign: "[C]"; offerEnds: "[Offer Ends In]"
            days: "[days]"; hours: "[Hrs]"; minutes: "[Mins]"; limitedItems: "[Items Remaining]"
            itemsRemaining: "[{itemCount} Items Remaining]"; soldOut: "[Sold Out]"
        }
    }
    Repeater {
        model: brochureOffers
        PartQualOffrItemRenderer {
            objectName: "brochure" + index; width: 360; record: modelData
            seeDetails: "[See Offer Details]"; txtCampaign: "[C]"; mustBuyText: "[Free Offer]"
        }
    }
}
)";

// Starts from a complete default record so that a test names only the fields it cares about. For
// example, offerRow("3", {{"frcOffrInd", 1}}) keeps the default price "0" and quantity -1, and
// changes just the forced flag.
QVariantMap offerRow(const QString& id, const QVariantMap& fields)
{
    QVariantMap record{{"offrId", id},
                       {"strtCmpgnNr", 5},
                       {"offrTitlTxt", "Title " + id},
                       {"offrSdescTxt", "Short " + id},
                       {"offrSmImgPathTxt", ""},
                       {"isAvailable", 1},
                       {"avlblQty", -1},
                       {"dsplaySoldOutInd", 0},
                       {"offrPrcAmt", "0"},
                       {"frcOffrInd", 0}};
    // Inserting under a key the map already holds replaces its value, so the caller's fields win
    // over the defaults, and unknown keys are simply added.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        record.insert(it.key(), it.value());
    return record;
}
} // namespace

class tst_OfferRowsQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void plainRowsStartAtTheMarginWithoutImage();
    void forcedLineOnlyForForcedOffers();
    void instantRowsTapOnlyWhileEnabled();
    void groupReportsEachKey();
    void cancelInTheConfirmationOverlay();
    void screenshots_data();
    void screenshots();
    void packagedOffersShowEveryRowKind();

private:
    // Returns false when the page does not compile or the window does not come up, so callers wrap
    // it in QVERIFY. The lists become extra context properties for pages such as PACKAGED.
    bool show(const QByteArray& page = PAGE, const QVariantMap& lists = {});
    // With one name this finds a row or overlay; with two it searches inside that owner. The
    // second form is needed because the rows share inner names such as headingLabel.
    QQuickItem* part(const QString& owner, const QString& name = {}) const;
    void tap(QQuickItem* item);

    // Declared before the view, so it is destroyed after it: the view's engine is attached to this
    // fixture's context.
    std::unique_ptr<OffersFixture> f;
    std::unique_ptr<QQuickView> m_view;
};

void tst_OfferRowsQml::init()
{
    // Static, so it outlives the fixture; cleanup() clears it again. The price "12.5" comes out as
    // £12.50 through this format.
    Utils::currencyFormat = QStringLiteral("£%.2f");
    f = std::make_unique<OffersFixture>(
        false, [](OffersFixture& fixture) { fixture.context.add<LanguageModel>("languageModel"); });
    // The instant offer in show() expires at midnight after this moment, which leaves 8 hours 20
    // minutes.
    f->time.setNow(QDateTime(QDate(2026, 3, 6), QTime(15, 40)));
    // The confirmation overlay is expected to preselect this customer, so the id and name here
    // must match the ones its test compares.
    UserVO& user = f->config->userVO();
    user.defaultCustomerId = "C7";
    user.defaultCustomerName = "Ann Default";
    // Works on a copy of the settings, which takes effect only when it is handed back through
    // setSettings().
    AppConfigVO settings = *f->config->settings();
    OrderTypeVO regular;
    regular.ordTyp = "REG";
    regular.ordTypLbl = "Regular";
    settings.orderTypeList = {regular};
    f->config->setSettings(settings);
}

void tst_OfferRowsQml::cleanup()
{
    // The view goes first, because its QML objects and engine still use the fixture's context.
    m_view.reset();
    f.reset();
    Utils::currencyFormat.clear();
    // The right-to-left screenshot row switches this static flag on; without the reset later tests
    // would be laid out mirrored.
    AppConstants::setIS_RTL(false);
}

// Sets every context property before the component is created, so the bindings in the page find
// their records on first evaluation.
bool tst_OfferRowsQml::show(const QByteArray& page, const QVariantMap& lists)
{
    m_view = std::make_unique<QQuickView>();
    // Lets the engine resolve the Bexa imports from the modules compiled into the resources.
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    f->context.attach(m_view->engine());
    QQmlContext* root = m_view->rootContext();
    root->setContextProperty("plain", offerRow("1", {}));
    root->setContextProperty("withImage",
                             offerRow("2", {{"offrSmImgPathTxt", "https://127.0.0.1:9/o.png"}}));
    root->setContextProperty("forced", offerRow("3", {{"frcOffrInd", 1}}));
    root->setContextProperty(
        "instant", offerRow("4", {{"offrExpDt", QDateTime(QDate(2026, 3, 7), QTime(0, 0))},
                                  {"offrPrcAmt", "12.5"}}));
    // Sold out takes both fields here: a quantity of 0 and the display flag at 1.
    root->setContextProperty(
        "soldOutOffer",
        offerRow("5", {{"avlblQty", 0}, {"dsplaySoldOutInd", 1}, {"offrPrcAmt", "9.99"}}));
    root->setContextProperty("variations",
                             QVariantList{QVariantMap{{"lineNr", "111"}, {"lineDescTxt", "Red"}},
                                          QVariantMap{{"lineNr", "222"}, {"lineDescTxt", "Blue"}}});
    // Runs after the standard records, so an entry in lists with the same name would replace one
    // of them.
    for (auto it = lists.begin(); it != lists.end(); ++it)
        root->setContextProperty(it.key(), it.value());
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(360, 720);
    QQmlComponent component(m_view->engine());
    component.setData(page, QUrl("qrc:/test/OfferPage.qml"));
    // Syntax errors and unresolved imports end up here; the message is printed because the
    // caller's QVERIFY only reports a false result.
    if (!component.isReady()) {
        qWarning() << component.errorString();
        return false;
    }
    m_view->setContent(QUrl(), &component, component.create());
    m_view->show();
    // Clicks and grabs need an exposed window and a finished layout, so both waits must succeed,
    // the exposure first.
    return QTest::qWaitForWindowExposed(m_view.get()) && waitUntilSettled(m_view.get());
}

// Gives null when the owner is not found, and also when the owner has no such child. The cast
// removes the const that the lookup adds, since callers set properties on the result.
QQuickItem* tst_OfferRowsQml::part(const QString& owner, const QString& name) const
{
    const QQuickItem* item = findItemNamed(m_view->rootObject(), owner);
    if (name.isEmpty() || !item)
        return const_cast<QQuickItem*>(item);
    return const_cast<QQuickItem*>(findItemNamed(item, name));
}

void tst_OfferRowsQml::tap(QQuickItem* item)
{
    // A real click at window coordinates, so it lands on whatever lies on top at the item's
    // centre. The item must be inside the 360 by 720 window.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(item));
}

void tst_OfferRowsQml::plainRowsStartAtTheMarginWithoutImage()
{
    QVERIFY(show());
    QQuickItem* plainTexts = part("plainRow", "texts");
    QQuickItem* imageTexts = part("imageRow", "texts");

    QVERIFY(!part("plainRow", "offerImage")->isVisible());
    // Without a picture the texts begin one gap from the edge; with one they must start further
    // along, which the comparison below checks without fixing a pixel value.
    QCOMPARE(plainTexts->x(), part("plainRow")->property("gap").toReal());
    QVERIFY(part("imageRow", "offerImage")->isVisible());
    QVERIFY(imageTexts->x() > plainTexts->x());
    // Built from the campaign label "[C]", the record's strtCmpgnNr of 5 and the title that
    // offerRow() derives from the id.
    QCOMPARE(part("plainRow", "headingLabel")->property("text").toString(),
             QString("([C]5) - Title 1"));

    // Forgets whatever was raised while the page was built, so the count covers this tap alone.
    f->recorder.clear();
    tap(part("plainRow", "headingLabel"));
    QCOMPARE(f->recorder.count(OfferEvents::SEE_DETAILS), 1);
    QCOMPARE(f->recorder.events(OfferEvents::SEE_DETAILS).first().dataMap().value("offrId"),
             QVariant("1"));
}

void tst_OfferRowsQml::forcedLineOnlyForForcedOffers()
{
    QVERIFY(show());
    QVERIFY(part("forcedRow", "mustBuyLabel")->isVisible());
    QVERIFY(!part("plainRow", "mustBuyLabel")->isVisible());

    QQuickItem* forced = part("forcedRow");
    // Same offer id, but the forced flag falls back to the default 0. The line must vanish on the
    // live row, which shows that the row follows its record after creation.
    forced->setProperty("record", offerRow("3", {}));
    QTRY_VERIFY(!part("forcedRow", "mustBuyLabel")->isVisible());
}

void tst_OfferRowsQml::instantRowsTapOnlyWhileEnabled()
{
    QVERIFY(show());
    // From 15:40 to 00:00 is 500 minutes, or 8 hours and 20 minutes. The days part is left out
    // because less than one day remains.
    QCOMPARE(part("instantRow", "noticeDetailLabel")->property("text").toString(),
             QString("8 [Hrs] 20 [Mins]"));
    QCOMPARE(part("instantRow", "priceLabel")->property("text").toString(), QString("£12.50"));
    QVERIFY(part("soldOutRow", "strikeLine")->isVisible());
    QVERIFY(part("soldOutRow", "soldOutLabel")->isVisible());
    QVERIFY(!part("soldOutRow", "seeDetailsLabel")->isVisible());

    f->recorder.clear();
    // The counts from here on are cumulative: 0 after the sold-out row, 1 after the available one
    // and 2 once the sold-out row has been given a new record.
    tap(part("soldOutRow", "headingLabel"));
    QCOMPARE(f->recorder.count(OfferEvents::SEE_DETAILS), 0);
    tap(part("instantRow", "headingLabel"));
    QCOMPARE(f->recorder.count(OfferEvents::SEE_DETAILS), 1);

    // Recycled: the sold-out row given an available offer is normal and tappable again.
    part("soldOutRow")->setProperty("record", offerRow("6", {{"avlblQty", 2}}));
    QTRY_VERIFY(!part("soldOutRow", "strikeLine")->isVisible());
    QVERIFY(part("soldOutRow", "seeDetailsLabel")->isVisible());
    // The new record carries the default price "0", which shows as an empty label and not as
    // £0.00.
    QCOMPARE(part("soldOutRow", "priceLabel")->property("text").toString(), QString());
    // The record change moves and resizes items, so the layout has to come to rest before the
    // click position is computed.
    QVERIFY(waitUntilSettled(m_view.get()));
    tap(part("soldOutRow", "headingLabel"));
    QCOMPARE(f->recorder.count(OfferEvents::SEE_DETAILS), 2);
}

void tst_OfferRowsQml::groupReportsEachKey()
{
    QVERIFY(show());
    QQuickItem* group = part("group");
    QQuickItem* box = part("group", "quantityBox");
    // The first variation is selected from the start, and that initial selection must not raise a
    // quantity event.
    QCOMPARE(group->property("selectedItem").toMap().value("lineNr"), QVariant("111"));
    QVERIFY(f->recorder.events(DemoItemsViewEvents::QUANTITY_CHANGE).isEmpty());

    // Imitates typing 11 digit by digit. The first text is within the limit of 10, the second
    // exceeds it.
    box->setProperty("displayText", "1");
    box->setProperty("displayText", "11");

    QTRY_VERIFY(part("group", "errorLine")->isVisible());
    QCOMPARE(part("group", "errorLine")->property("text").toString(), QString("[Maximum Qty]:10"));
    QVERIFY(part("group", "errorFrame")->isVisible());
    // Exceeding the limit shows the error but does not cut the quantity back: it stays 11, and the
    // event for it is still raised.
    QCOMPARE(group->property("quantity").toInt(), 11);
    QStringList texts;
    for (const Event& event : f->recorder.events(DemoItemsViewEvents::QUANTITY_CHANGE))
        texts << event.data().toString();
    // One event for each change, in order and with the text as typed, not just the final value.
    QCOMPARE(texts, (QStringList{"1", "11"}));
    QVERIFY(!part("group", "removeIcon")->isVisible());
}

void tst_OfferRowsQml::cancelInTheConfirmationOverlay()
{
    QVERIFY(show());
    QQuickItem* overlay = part("confirmOverlay");
    QSignalSpy closing(overlay, SIGNAL(closeModal()));
    // Comes from the default customer that init() puts into the user record.
    QCOMPARE(overlay->property("customerID").toString(), QString("C7"));
    QCOMPARE(part("confirmOverlay", "customerName")->property("text").toString(),
             QString("Ann Default"));
    // The arrow beside the customer draws its picture.
    const QQuickItem* arrow = part("confirmOverlay", "customerIcon");
    QVERIFY(arrow);
    const QObject* picture = arrow->property("image").value<QObject*>();
    // Stops the test here if the arrow exposes no picture, because the next line reads through the
    // pointer.
    QVERIFY(picture);
    QTRY_COMPARE(picture->property("status").toInt(), 1); // Image.Ready

    tap(part("confirmOverlay", "cancelButton"));

    // One tap on cancel is expected to emit closeModal twice, so a count of 1 would fail.
    QTRY_COMPARE(closing.count(), 2);
}

void tst_OfferRowsQml::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("UK") << false;
    QTest::newRow("AE") << true;
}

void tst_OfferRowsQml::screenshots()
{
    QFETCH(bool, rtl);
    // Set before the page is built, so that it is laid out in the right direction from the start.
    AppConstants::setIS_RTL(rtl);
    QVERIFY(show());
    const QImage shot = grabSettled(m_view.get());
    QVERIFY(!shot.isNull());
    // The row's market is part of the file name, which keeps the second picture from overwriting
    // the first.
    QVERIFY(shot.save(screenshotPath(QString("OfferRows_%1.png").arg(rtl ? "AE" : "UK"))));
}

void tst_OfferRowsQml::packagedOffersShowEveryRowKind()
{
    // Destroys the fixture from init() before the next one is constructed, so the two never exist
    // side by side. No view is attached to it yet at this point.
    f.reset();
    f = std::make_unique<OffersFixture>(true);
    // The clock belongs to the fixture, so the time set in init() went with the old one.
    f->time.setNow(QDateTime(QDate(2026, 3, 6), QTime(15, 40)));
    f->model->getPromotions();
    // getOfferData() is read only after both requests have been answered.
    QTRY_VERIFY(f->answered(OffersModelEvent::GET_PROMOTIONS_SUCCESS));
    f->model->getInstantOffers();
    QTRY_VERIFY(f->answered(OffersModelEvent::GET_INSTANT_OFFERS_SUCCESS));
    QVariantList instant = f->model->getOfferData({"1", "2"}, {}, true, {}, true);
    // The code below indexes entry 2 and expects three kinds of row, so the number is checked
    // first.
    QCOMPARE(instant.size(), 3);
    // Every packaged offer names its picture; one that names none shows the placeholder.
    for (const QVariant& offer : instant)
        QVERIFY(!offer.toMap().value("offrSmImgPathTxt").toString().isEmpty());
    // toMap() returns a copy, so the emptied path has to be written back into the list.
    QVariantMap unpictured = instant[2].toMap();
    unpictured["offrSmImgPathTxt"] = QString();
    instant[2] = unpictured;
    QVariantList brochure;
    for (const QVariant& offer : f->model->getOfferData({"0"}, {})) {
        QVariantMap row = offer.toMap();
        // Overrides the flag on a copy of each record, so the model's own data is not touched.
        row["isAvailable"] = 1;
        brochure << row;
    }
    QVERIFY(show(PACKAGED, {{"instantOffers", instant}, {"brochureOffers", brochure}}));

    QStringList kinds;
    // Reduces each row to a single word or notice. The strike line is asked first, so a sold-out
    // row is recorded as such whatever its notice label says.
    for (int row = 0; row < instant.size(); ++row) {
        const QString name = "instant" + QString::number(row);
        if (part(name, "strikeLine")->isVisible())
            kinds << "sold out";
        else
            kinds << part(name, "noticeLabel")->property("text").toString();
    }
    QCOMPARE(kinds, (QStringList{"sold out", "[Offer Ends In]", "[Items Remaining]"}));
    // Row 1 still has its path and shows the picture; row 2 had its path emptied above and falls
    // back to the placeholder.
    QVERIFY(part("instant1", "offerImage")->isVisible());
    QVERIFY(!part("instant1", "placeholderImage")->isVisible());
    QVERIFY(part("instant2", "placeholderImage")->isVisible());
    int forced = 0;
    int withImage = 0;
    for (int row = 0; row < brochure.size(); ++row) {
        const QString name = "brochure" + QString::number(row);
        forced += part(name, "mustBuyLabel")->isVisible() ? 1 : 0;
        withImage += part(name, "offerImage")->isVisible() ? 1 : 0;
    }
    // Exactly one brochure offer is forced, while each of them has a picture.
    QCOMPARE(forced, 1);
    QCOMPARE(withImage, brochure.size());
    const QImage shot = grabSettled(m_view.get());
    QVERIFY(shot.save(screenshotPath("OfferRows_packaged.png")));
}

// The class with Q_OBJECT sits in a source file, so its generated moc code is included right after
// the generated main().
QTEST_MAIN(tst_OfferRowsQml)
#include "tst_OfferRowsQml.moc"
