#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "core/storage/Assets.h"
#include "core/time/Clock.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Money.h"
#include "core/utils/Utils.h"
#include "order/model/model/RepPendingOrderModel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
#include "support/DemoAppRun.h"
#include "support/DemoMarket.h"
#include "support/DemoSignIn.h"
#include "support/DemoSteps.h"
#include "support/DoubleTap.h"
#include "support/JourneyEnd.h"
#include "support/MarketText.h"
#include "support/MirroredScreens.h"
#include "support/MixedNumbers.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "support/TextsInWindow.h"

#include <QColor>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {
// The local day by the app's clock, the day the packaged answers count their dates from.
QDate appDay()
{
    return Clock::current().now().toLocalTime().date();
}
} // namespace

// The end of the checkout in the running app on the packaged answers, from the app's start:
// the demonstration representative opens the summary of the saved orders, walks the add-on
// steps and the delivery step to the review, decides the lines out of stock and places the
// order from the review, or places it from the pricing details; the confirmation leads to the
// order history.
class tst_CheckoutEndDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void placeFromTheReview_data();
    void placeFromTheReview();
    void placeFromThePricingDetails();
    void placeOrderTappedTwice_data();
    void placeOrderTappedTwice();
    void certificationChoiceIsSubmitted_data();
    void certificationChoiceIsSubmitted();
    void pricingTermsKeptAcrossALayoutPass();
    void submissionError_data();
    void submissionError();
    void discountMeterInEgypt_data();
    void discountMeterInEgypt();

private:
    // The saved orders' summary, from the app's start; a market of several languages needs
    // language.
    void openSummary(const QString& market, bool firstLogin, const QString& language = {});
    // The discount meter's lines on the summary as the market writes them.
    void verifyMeter();
    void openReview(const QString& market, bool firstLogin, const QString& language = {});
    QQuickItem* part(const QString& name) const;
    QObject* pm() const;
    void tapInContent(const QString& name);
    void shoot(const QString& name);
    void placeOrder();
    void waitFor(const QString& viewClass) { demo_steps::waitFor(*m_run->running, viewClass); }
    void setQuantity(const QString& rowName, const QString& quantity)
    {
        demo_steps::setQuantity(*m_run->running, rowName, quantity);
    }
    void scrollToEnd();
    void skipStockCheck();
    void openPricingDetails();
    void decideOutOfStockLines();
    void verifyBagIcon(bool shown);
    // Each brochure pack shows its brochure's cover as the market's shelf shows it, loaded, and
    // its brochure's name as the market's shelf writes it.
    void verifyPackCovers();
    // Each tab of the offers step that lists the market's offers, chosen in turn, has offers
    // to see.
    void verifyEveryOffersTabLists();
    // The partially qualified tab lists every offer the order's pricing names, in its order.
    void verifyPartiallyQualifiedRows(const QVariantList& rows);
    void verifyTextsWhole(const QString& strip = QString());
    void verifySubstitutePicture();

    std::unique_ptr<DemoAppRun> m_run;
    QPointingDevice* m_touch = nullptr;
    QString m_market;
    // The market as the mirror check names it: Egypt's two languages apart.
    QString m_drawnIn;
    QHash<QString, int> m_drawn;
};

void tst_CheckoutEndDemoJourney::init()
{
    m_market.clear();
    m_drawnIn.clear();
    m_drawn.clear();
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    m_run = std::make_unique<DemoAppRun>();
    QVERIFY(m_run->started());
}

void tst_CheckoutEndDemoJourney::cleanup()
{
    m_run.reset();
}

QQuickItem* tst_CheckoutEndDemoJourney::part(const QString& name) const
{
    return demo_sign_in::part(*m_run->running, name);
}

QObject* tst_CheckoutEndDemoJourney::pm() const
{
    return demo_steps::activeModel(*m_run->running);
}

void tst_CheckoutEndDemoJourney::shoot(const QString& name)
{
    demo_steps::shoot(*m_run->running, name);
}

// Scrolls the screen's content until the part is in view, then taps it.
void tst_CheckoutEndDemoJourney::tapInContent(const QString& name)
{
    QQuickItem* item = nullptr;
    QTRY_VERIFY((item = part(name)) && item->isVisible() && item->width() > 0);
    QQuickItem* content = part("content");
    QVERIFY(content);
    QVERIFY(waitUntilSettled(m_run->running->window));
    const double top =
        item->mapToItem(content->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y();
    const double room = content->property("contentHeight").toDouble() - content->height();
    content->setProperty("contentY", std::max(0.0, std::min(top, room)));
    QVERIFY(waitUntilSettled(m_run->running->window));
    QTest::mouseClick(m_run->running->window, Qt::LeftButton, {}, sceneCentre(item));
}

void tst_CheckoutEndDemoJourney::scrollToEnd()
{
    QQuickItem* content = part("content");
    QVERIFY(content);
    QVERIFY(waitUntilSettled(m_run->running->window));
    content->setProperty("contentY", std::max(0.0, content->property("contentHeight").toDouble() -
                                                       content->height()));
    QVERIFY(waitUntilSettled(m_run->running->window));
}

// From the app's start through the chain a user walks: the saved orders, the summary and its
// Continue, every add-on step the market switches on, and the delivery step's Continue.
void tst_CheckoutEndDemoJourney::verifyEveryOffersTabLists()
{
    QObject* offers = pm();
    QVERIFY(offers);
    const QVariantList tabs = offers->property("tabs").toList();
    QVERIFY(!tabs.isEmpty());
    for (int i = 0; i < tabs.size(); ++i) {
        const QString key = tabs[i].toMap().value("key").toString();
        QMetaObject::invokeMethod(offers, "tabAnnounced", Q_ARG(int, i));
        QTRY_COMPARE(offers->property("selectedKey").toString(), key);
        QTRY_VERIFY(offers->property("listShown").toBool() && !LoadingManager::isOpen());
        QVERIFY2(!offers->property("rows").toList().isEmpty() &&
                     !offers->property("emptyShown").toBool(),
                 qPrintable(m_market + " " + key));
        if (key == QLatin1String("partially_qualified_offers"))
            verifyPartiallyQualifiedRows(offers->property("rows").toList());
    }
    QMetaObject::invokeMethod(offers, "tabAnnounced", Q_ARG(int, 0));
    QTRY_COMPARE(offers->property("selectedKey").toString(),
                 tabs.first().toMap().value("key").toString());
    QTRY_VERIFY(!LoadingManager::isOpen());
}

void tst_CheckoutEndDemoJourney::verifyPartiallyQualifiedRows(const QVariantList& rows)
{
    const std::optional<RepPendingOrderVO> order =
        m_run->running->context->get<RepPendingOrderModel>()->selectedRepPendingOrderVO();
    QVERIFY(order);
    QStringList named;
    for (const QVariant& entry : order->partiallyQualifiedOffers)
        named.append(entry.toMap().value("offerId").toString());
    QStringList listed;
    for (const QVariant& row : rows)
        listed.append(row.toMap().value("offrId").toString());
    QVERIFY2(!named.isEmpty(), qPrintable(m_market));
    QCOMPARE(listed, named);
}

void tst_CheckoutEndDemoJourney::openSummary(const QString& market, bool firstLogin,
                                             const QString& language)
{
    RunningApp& app = *m_run->running;
    m_market = market;
    m_drawnIn = language.isEmpty() ? market : market + u'-' + language;
    // This market starts on the self-appointment user type, its sign-in through the login choice.
    const bool landing = market == QLatin1String("UK");
    // Egypt's demonstration is for representatives only: its start opens the sign-in.
    chooseDemoMarket(app, market,
                     market == QLatin1String("EG") ? QStringLiteral("RepLoginView") : QString(),
                     language);
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(app, m_touch, firstLogin,
                             landing ? QStringLiteral("repLoginCircle")
                                     : QStringLiteral("footerButton"));
    if (QTest::currentTestFailed())
        return;
    demo_sign_in::tap(app, "repPendingOrdersInfo");
    QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(), QStringLiteral("MyOrdersView"),
                              10000);
    QTRY_VERIFY_WITH_TIMEOUT(part("orderList") && part("orderList")->isVisible(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    demo_sign_in::tap(app, "selectAllTicker");
    demo_sign_in::tap(app, "addToOrder");
    QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(),
                              QStringLiteral("OrderSummaryView"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(pm() && pm()->property("displayed").toBool(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    QTRY_VERIFY(part("continueButton") && part("continueButton")->isVisible());
}

void tst_CheckoutEndDemoJourney::verifyMeter()
{
    RunningApp& app = *m_run->running;
    // The discount meter ends on the market's own description, not the stand-in of the tables.
    const QQuickItem* description = part("marketConfigLabel");
    QVERIFY(description && description->isVisible());
    QCOMPARE(description->property("text").toString(), marketText(app, "dmc_description"));
    for (const char* standIn : {"will appear here", "apparaîtra ici", "سيظهر هنا"})
        QVERIFY2(!description->property("text").toString().contains(QString::fromUtf8(standIn)),
                 qPrintable(description->property("text").toString()));
    // The qualifying total the meter names is the order's total price beside it.
    const QString total = pm()->property("summary").toMap().value("price").toString();
    const QQuickItem* qualifying = part("currentLevelLabel");
    QVERIFY(qualifying && qualifying->isVisible());
    QVERIFY2(!total.isEmpty() && total != Utils::getLocaleCurrency(Money()), qPrintable(total));
    QCOMPARE(qualifying->property("text").toString(),
             marketText(app, "dmc_qualifying_disc_total").replace("{lvlCur}", total));
    // The amount still to sell reads with the market's decimal mark, in its digits.
    const QQuickItem* award = part("summaryLabel");
    QVERIFY(award && award->isVisible());
    static const QRegularExpression decimal(QStringLiteral("\\d+(\\D)\\d+"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    const QString awardText = award->property("text").toString();
    const QRegularExpressionMatch mark = decimal.match(awardText);
    QVERIFY2(mark.hasMatch() && mark.captured(1) == Utils::decPoint, qPrintable(awardText));
    // ... and as money: the amount the pricing names in the market's money format, its decimals
    // and its currency sign, which shows once.
    const QVariant toAchieve =
        pm()->property("meter").toMap().value("data").toMap().value("lvl1ToAchieve");
    QVERIFY(toAchieve.isValid());
    const QString money = Utils::getLocaleCurrency(toAchieve.toDouble());
    QVERIFY2(awardText.contains(money) && awardText.count(Utils::currencySymbol) == 1,
             qPrintable(awardText + " / " + money));
    // A percentage in Arabic-Indic digits takes the Arabic percent sign, on the meter's scale too.
    if (MarketDigits::arabicIndic()) {
        QVERIFY2(!awardText.contains(u'%') && awardText.contains(QChar(0x066A)),
                 qPrintable(awardText));
        QStringList shown;
        mixed_numbers::collectShown(app.navigator()->activeView(), shown);
        const QStringList latinSign = shown.filter(QStringLiteral("%"));
        QVERIFY2(latinSign.isEmpty(), qPrintable(latinSign.join(QStringLiteral(" | "))));
    }
}

void tst_CheckoutEndDemoJourney::openReview(const QString& market, bool firstLogin,
                                            const QString& language)
{
    RunningApp& app = *m_run->running;
    openSummary(market, firstLogin, language);
    if (QTest::currentTestFailed())
        return;
    verifyMeter();
    if (QTest::currentTestFailed())
        return;
    verifyTextsWhole();
    scrollToEnd();
    verifyTextsWhole();
    demo_sign_in::tap(app, "continueButton");

    // Two packs reach the market's minimum, so the step goes on by itself.
    waitFor("BrochurePacksView");
    verifyTextsWhole();
    verifyPackCovers();
    setQuantity("packRow0", "2");
    QTRY_COMPARE(part("actionButton")->property("label").toString(),
                 marketText(app, "chk_btn_add_and_continue"));
    demo_sign_in::tap(app, "actionButton");
    if (AlertManager::isOpen())
        AlertManager::alertPopup()->pressButton();
    waitFor("DemoBrochureListView");
    verifyTextsWhole();
    demo_sign_in::tap(app, "actionButton");
    waitFor("OffersView");
    QTRY_VERIFY_WITH_TIMEOUT(part("offersTabBar") && part("offersTabBar")->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    verifyTextsWhole("offersTabBar");
    verifyEveryOffersTabLists();
    demo_sign_in::tap(app, "continueButton");
    waitFor("RepOnlyMaterialsView");
    // The rows are compared too.
    QTRY_VERIFY_WITH_TIMEOUT(part("salesToolRow0"), 10000);
    verifyTextsWhole("salesToolsTabBar");
    setQuantity("salesToolRow0", "1");
    QTRY_COMPARE(part("actionButton")->property("label").toString(),
                 marketText(app, "chk_btn_add_and_continue"));
    demo_sign_in::tap(app, "actionButton");

    waitFor("ShippingView");
    // Continue waits for the step's choices to be filled.
    const auto filled = [&app] {
        const auto* rules = app.navigator()->activeView()->property("rules").value<QObject*>();
        return rules && rules->property("filled").toBool();
    };
    QTRY_VERIFY_WITH_TIMEOUT(filled(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    QVERIFY(part("addressText") && part("addressText")->isVisible());
    const QString deliveredTo = part("addressText")->property("text").toString();
    QVERIFY(!deliveredTo.isEmpty());
    verifyTextsWhole();
    scrollToEnd();
    verifyTextsWhole();
    demo_sign_in::tap(app, "continueButton");
    QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(), QStringLiteral("ReviewOrderView"),
                              10000);
    QTRY_VERIFY_WITH_TIMEOUT(pm() && pm()->property("displayed").toBool(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    // The review writes the order's address as the delivery step showed it.
    QCOMPARE(part("shipToAddress")->property("text").toString(), deliveredTo);
    verifyTextsWhole();
    scrollToEnd();
    verifyTextsWhole();
}

void tst_CheckoutEndDemoJourney::discountMeterInEgypt_data()
{
    QTest::addColumn<QString>("language");
    // Arabic-Indic digits and the Arabic decimal mark.
    QTest::newRow("Arabic") << "ar";
    // The English texts, with the market's own currency.
    QTest::newRow("English") << "en";
}

void tst_CheckoutEndDemoJourney::discountMeterInEgypt()
{
    QFETCH(QString, language);
    openSummary(QStringLiteral("EG"), false, language);
    if (QTest::currentTestFailed())
        return;
    verifyMeter();
}

// The packaged availability answer is fixed, so it lists the same lines to decide on every
// check; the placing that follows the step runs without the check.
void tst_CheckoutEndDemoJourney::skipStockCheck()
{
    m_run->running->context->get<AppConfigModel>()->setFullRepOrderingSetting(
        &FullRepOrderingVO::showReplacementProducts, 0);
}

// Place Order runs the availability check first; deleting both listed lines leaves nothing to
// decide and the checkout returns to a fresh review.
void tst_CheckoutEndDemoJourney::decideOutOfStockLines()
{
    RunningApp& app = *m_run->running;
    tapInContent("termsCheckBox");
    QTRY_VERIFY(part("placeOrderButton")->isEnabled());
    tapInContent("placeOrderButton");
    waitFor("OutOfStockItemsListView");
    verifyTextsWhole();
    for (int left = 2; left > 0; --left) {
        QQuickItem* list = nullptr;
        QTRY_VERIFY((list = part("outOfStockList")) && list->property("count").toInt() == left);
        QQuickItem* row = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                                       Q_ARG(int, 0)),
             row),
            10000);
        // The line not available shows its product's own picture.
        const QQuickItem* picture = findItemNamed(row, QStringLiteral("productImage"));
        QVERIFY(picture);
        QVERIFY2(picture->property("source").toUrl().toString().contains(
                     QStringLiteral("assets/images/products/")),
                 qPrintable(picture->property("source").toString()));
        QTRY_COMPARE_WITH_TIMEOUT(picture->property("status").toInt(), 1, 10000);
        QVERIFY(waitUntilSettled(app.window));
        QTest::mouseClick(app.window, Qt::LeftButton, {}, sceneCentre(row));
        waitFor("ProductOptionsView");
        verifyTextsWhole();
        verifySubstitutePicture();
        demo_sign_in::tap(app, "deleteOption");
        demo_sign_in::tap(app, "updateButton");
        waitFor(left > 1 ? QStringLiteral("OutOfStockItemsListView")
                         : QStringLiteral("ReviewOrderView"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(pm() && pm()->property("displayed").toBool(), 10000);
}

// A line's substitute offered in its place shows its own product picture beside its name.
void tst_CheckoutEndDemoJourney::verifySubstitutePicture()
{
    const QQuickItem* option = part("substituteOption");
    QVERIFY(option);
    if (!option->isVisible())
        return;
    const QQuickItem* picture = part("substituteImage");
    QVERIFY(picture);
    QVERIFY2(picture->property("source").toUrl().toString().contains(
                 QStringLiteral("assets/images/products/")),
             qPrintable(picture->property("source").toString()));
    QTRY_COMPARE_WITH_TIMEOUT(picture->property("status").toInt(), 1, 10000);
}

// Every text of the settled screen on top is drawn whole inside the window, and right to left
// as the mirror of its UK drawing; a horizontally scrolling strip, whose cells past the edge
// are reached by swiping, is left out of the text check.
void tst_CheckoutEndDemoJourney::verifyTextsWhole(const QString& strip)
{
    QVERIFY(waitUntilSettled(m_run->running->window));
    QQuickItem* screen = m_run->running->navigator()->activeView();
    QStringList cut;
    for (const QQuickItem* child : screen->childItems()) {
        if (strip.isEmpty() || child->objectName() != strip)
            cut += textsCutOrOutside(child);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    // Where amounts read in Arabic-Indic digits, every other number on the screen does too.
    if (MarketDigits::arabicIndic()) {
        const QStringList latin = shownWithDigitsOf(screen, false);
        const QStringList mixed = screenMixingNumberingSystems(screen);
        QVERIFY2(latin.isEmpty() && mixed.isEmpty(),
                 qPrintable(latin.join(u'\n') + u'\n' + mixed.join(u'\n')));
    }
    const QString name = m_run->running->navigator()->activeViewClass();
    verifyMirrored(m_drawnIn, name + u'#' + QString::number(m_drawn[name]++), screen);
}

// The wishlist's bag icon, loaded into the header by URL, or none at all.
void tst_CheckoutEndDemoJourney::verifyPackCovers()
{
    RunningApp& app = *m_run->running;
    QByteArray answer;
    QVERIFY(Assets::read(app.context->get<AppConfigModel>()->getServiceURL("getBrochureList"),
                         &answer));
    QHash<QString, QString> shelfNames;
    for (const QJsonValue& brochure :
         QJsonDocument::fromJson(answer)["getBrochureListResp"]["brochureList"].toArray())
        shelfNames.insert(brochure["coverPage"]["small"].toString(),
                          brochure["brochureName"].toString());
    QTRY_VERIFY(part("packRow0"));
    for (int i = 0; const QQuickItem* row = part("packRow" + QString::number(i)); ++i) {
        const QQuickItem* cover = findItemNamed(row, "coverImage");
        QVERIFY(cover && cover->isVisible());
        // CachedImage::Ready
        QTRY_COMPARE_WITH_TIMEOUT(cover->property("status").toInt(), 2, 10000);
        const QString source = cover->property("source").toUrl().toString();
        const QString packaged = source.mid(source.indexOf(u"assets/"));
        QVERIFY2(shelfNames.contains(packaged), qPrintable(m_market + " " + source));
        const QString description =
            findItemNamed(row, "descriptionLabel")->property("text").toString();
        QVERIFY2(
            description.contains(shelfNames[packaged]),
            qPrintable(m_market + ": " + description + " is no pack of " + shelfNames[packaged]));
    }
}

void tst_CheckoutEndDemoJourney::verifyBagIcon(bool shown)
{
    QQuickItem* holder = part("bagIconHolder");
    if (!shown) {
        QVERIFY(!holder);
        QVERIFY(!part("iconWithDetail"));
        return;
    }
    QVERIFY(holder);
    QTRY_COMPARE(holder->property("status").toInt(), 1); // Loader.Ready
    auto* icon = holder->property("item").value<QQuickItem*>();
    QVERIFY(icon);
    QCOMPARE(icon->objectName(), QStringLiteral("iconWithDetail"));
    QTRY_VERIFY(icon->isVisible() && icon->width() > 0);
    // In the header, above the content.
    QQuickItem* content = part("content");
    QVERIFY(content);
    QVERIFY(icon->mapToScene(QPointF(0, icon->height())).y() <=
            content->mapToScene(QPointF(0, 0)).y() + 1);
}

// Ticks the terms and taps Place Order; the confirmation follows.
void tst_CheckoutEndDemoJourney::placeOrder()
{
    QQuickItem* place = part("placeOrderButton");
    QVERIFY(place);
    QVERIFY(!place->isEnabled());
    tapInContent("termsCheckBox");
    QTRY_VERIFY(place->isEnabled());
    tapInContent("placeOrderButton");
    QTRY_COMPARE_WITH_TIMEOUT(m_run->running->navigator()->activeViewClass(),
                              QStringLiteral("OrderConfirmationView"), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
}

void tst_CheckoutEndDemoJourney::placeOrderTappedTwice_data()
{
    QTest::addColumn<bool>("stockCheck");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("end");
    QTest::newRow("availability check first") << true << "getSubstituteProducts"
                                              << "OutOfStockItemsListView";
    QTest::newRow("placed at once") << false << "submitRepOrder"
                                    << "OrderConfirmationView";
}

// Place Order tapped twice quickly sends once and ends where one tap ends; the second tap acts
// on nothing of the screen the first one opened.
void tst_CheckoutEndDemoJourney::placeOrderTappedTwice()
{
    QFETCH(bool, stockCheck);
    QFETCH(QString, service);
    QFETCH(QString, end);
    openReview("UK", false);
    if (QTest::currentTestFailed())
        return;
    if (!stockCheck)
        skipStockCheck();
    RunningApp& app = *m_run->running;
    tapInContent("termsCheckBox");
    QQuickItem* place = part("placeOrderButton");
    QTRY_VERIFY(place->isEnabled());
    BusRecorder sent(app.bus);
    // The second tap lands on the screen the first one opened, as a quick finger's worst case.
    doubleTapItem(app.window, place,
                  [&app, end] { return app.navigator()->activeViewClass() == end; });
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QVERIFY(waitUntilSettled(app.window));
    QCOMPARE(app.navigator()->activeViewClass(), end);
    QCOMPARE(requestsTo(sent, service), 1);
    QVERIFY(!AlertManager::isOpen());
}

void tst_CheckoutEndDemoJourney::placeFromTheReview_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::addColumn<QString>("language");
    QTest::newRow("left to right") << "FR" << false << "";
    QTest::newRow("UK") << "UK" << false << "";
    QTest::newRow("right to left") << "AE" << true << "";
    QTest::newRow("self-appointment start") << "UK" << false << "";
    // The screens Egypt in Arabic is compared with.
    QTest::newRow("EG in English") << "EG" << false << "en";
    // Right to left, every number in Arabic-Indic digits.
    QTest::newRow("EG in Arabic") << "EG" << false << "ar";
}

void tst_CheckoutEndDemoJourney::placeFromTheReview()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    QFETCH(QString, language);
    const QDate openedOn = appDay();
    openReview(market, firstLogin, language);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(part("stepList")->childItems().size() >= 2);
    QVERIFY(!part("shipToName")->property("text").toString().isEmpty() ||
            part("shipToHeading")->isVisible());
    verifyBagIcon(true);
    // Right to left, a name in Latin letters still starts at the reading edge of the block.
    QCOMPARE(part("shipToName")->property("effectiveHorizontalAlignment").toInt(),
             int(AppConstants::IS_RTL() ? Qt::AlignRight : Qt::AlignLeft));
    shoot("ReviewOrderView_" + market + ".png");

    decideOutOfStockLines();
    if (QTest::currentTestFailed())
        return;
    skipStockCheck();
    const QDateTime placing = Clock::current().now().addSecs(-1);
    placeOrder();
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(part("headerSentence") &&
                !part("headerSentence")->property("text").toString().isEmpty());
    // The confirmation number stands apart from its caption ("Order Confirmation #DEMO-1").
    const auto* orders = m_run->running->context->get<RepPendingOrderModel>();
    QVERIFY(orders && orders->repSubmitOrderResponseVO);
    const QString number = MarketDigits::of(orders->repSubmitOrderResponseVO->ordCnfrmtnNbr);
    const QString titleLine = part("titleLine")->property("text").toString();
    QVERIFY2(!number.isEmpty() && titleLine.endsWith(number) && titleLine.size() > number.size(),
             qPrintable(titleLine));
    QVERIFY2(QStringLiteral(" #\u2116\u00B0\u00BA")
                 .contains(titleLine.at(titleLine.size() - number.size() - 1)),
             qPrintable(titleLine));
    QVERIFY(!part("headerSentence")->property("text").toString().contains("{"));
    // The order is placed on the app's day the journey runs, whichever day that is (midnight
    // may pass while it runs).
    const std::optional<RepSubmitOrderResponseVO> placed =
        m_run->running->context->get<RepPendingOrderModel>()->submitOrderResponse();
    QVERIFY(placed);
    QVERIFY2(placed->orderDt.date() >= openedOn && placed->orderDt.date() <= appDay(),
             qPrintable(placed->orderDt.toString(Qt::ISODate)));
    // It says when it was placed, at the time it was placed.
    QVERIFY2(placed->orderDt >= placing && placed->orderDt <= Clock::current().now(),
             qPrintable(placed->orderDt.toString(Qt::ISODate)));
    const AppConfigVO* settings = m_run->running->context->get<AppConfigModel>()->settings();
    const QString header = part("headerSentence")->property("text").toString();
    QVERIFY2(header.contains(Utils::shownDateTime(placed->orderDt, settings->dateFormat,
                                                  settings->timePattern())),
             qPrintable(header));
    verifyBagIcon(true);
    // The continue link reads clearly on the light grey page.
    const QQuickItem* continueLabel = findItemNamed(part("continueLink"), "label");
    QVERIFY(continueLabel && continueLabel->isVisible());
    QVERIFY(continueLabel->property("color").value<QColor>().lightness() < 100);
    // The delivery and ship-to lines start at the reading edge, right to left as well.
    for (const char* name : {"deliveryHeading", "shipToHeading", "shipToName"}) {
        const QQuickItem* line = part(name);
        QVERIFY2(line, name);
        const QRectF box = line->mapRectToScene(QRectF(0, 0, line->width(), line->height()));
        const QRectF block = part("content")->mapRectToScene(
            QRectF(0, 0, part("content")->width(), part("content")->height()));
        const bool rightToLeft = AppConstants::IS_RTL();
        QVERIFY2(rightToLeft ? block.right() - box.right() < 20 : box.left() - block.left() < 20,
                 name);
        QCOMPARE(line->property("effectiveHorizontalAlignment").toInt(),
                 int(rightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    }
    verifyTextsWhole();
    shootJourneyEnd(m_run->running->window, "Checkout", market);

    demo_sign_in::tap(*m_run->running, "orderHistoryButton");
    QTRY_COMPARE(m_run->running->navigator()->activeViewClass(),
                 QStringLiteral("OrderHistoryView"));
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    // Its rows are compared too, chevrons and all.
    QTRY_VERIFY_WITH_TIMEOUT(part("orderRow0"), 10000);
    verifyTextsWhole();
}

// The review in FR without the stock check, then its pricing details, shown.
void tst_CheckoutEndDemoJourney::openPricingDetails()
{
    openReview("FR", false);
    if (QTest::currentTestFailed())
        return;
    skipStockCheck();
    tapInContent("pricingDetailsButton");
    QTRY_COMPARE(m_run->running->navigator()->activeViewClass(),
                 QStringLiteral("PricingDetailsView"));
    QTRY_VERIFY_WITH_TIMEOUT(pm() && pm()->property("shown").toBool(), 10000);
}

void tst_CheckoutEndDemoJourney::placeFromThePricingDetails()
{
    openPricingDetails();
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(part("lineList") && !part("lineList")->childItems().isEmpty());
    // Each priced line shows its product's own picture, named by the line's picture number.
    const QRegularExpression productPicture(
        QStringLiteral("assets/images/products/\\d+_240\\.png$"));
    for (const QQuickItem* row : part("lineList")->childItems()) {
        const QQuickItem* picture = findItemNamed(row, QStringLiteral("picture"));
        if (!picture)
            continue;
        const QString source = picture->property("source").toUrl().toString();
        QVERIFY2(productPicture.match(source).hasMatch(),
                 qPrintable(row->property("rowData").toMap().value("lineNumber").toString() + ": " +
                            source));
        QTRY_COMPARE_WITH_TIMEOUT(picture->property("status").toInt(), 1, 10000);
    }
    verifyBagIcon(false);
    shoot("PricingDetailsView_FR.png");
    verifyTextsWhole();

    placeOrder();
}

void tst_CheckoutEndDemoJourney::certificationChoiceIsSubmitted_data()
{
    QTest::addColumn<QStringList>("taps");
    QTest::addColumn<QString>("sent");
    QTest::newRow("agreed") << QStringList{"agreeButton"} << "Y";
    QTest::newRow("agreed, then refused") << QStringList{"agreeButton", "refuseButton"} << "N";
}

// The market asks for the personal-use certification: the block shows its texts, and the
// choice tapped on it is what the order is submitted with, whatever the lines said before.
void tst_CheckoutEndDemoJourney::certificationChoiceIsSubmitted()
{
    QFETCH(QStringList, taps);
    QFETCH(QString, sent);
    openReview("FR", false);
    if (QTest::currentTestFailed())
        return;
    skipStockCheck();
    RunningApp& app = *m_run->running;
    auto* model = app.context->get<RepPendingOrderModel>();
    model->defaulPrsnlInd = sent == u"Y" ? QStringLiteral("N") : QStringLiteral("Y");
    QTRY_VERIFY(part("prsnlIndCertComp") && part("prsnlIndCertComp")->isVisible());
    QCOMPARE(part("prsnlIndTitle")->property("text").toString(),
             marketText(app, "prsnl_Ind_Title"));
    QCOMPARE(findItemNamed(part("agreeButton"), "labelText")->property("text").toString(),
             marketText(app, "prsnl_Ind_Agree_Btn_Label"));
    QCOMPARE(findItemNamed(part("refuseButton"), "labelText")->property("text").toString(),
             marketText(app, "prsnl_Ind_Do_Not_Agree_Btn_Label"));
    for (const QString& button : taps)
        tapInContent(button);
    QTRY_COMPARE(part("prsnlIndCertComp")->property("selectedOptionState").toString(), sent);

    placeOrder();
    QCOMPARE(model->defaulPrsnlInd, sent);
}

// The ticked terms box, and with it Place Order, stay as they were when the pricing screen
// lays itself out again: another sort remakes the rows above them and the window grows wider.
void tst_CheckoutEndDemoJourney::pricingTermsKeptAcrossALayoutPass()
{
    openPricingDetails();
    if (QTest::currentTestFailed())
        return;
    tapInContent("termsCheckBox");
    QQuickItem* box = part("termsCheckBox");
    QQuickItem* place = part("placeOrderButton");
    QTRY_VERIFY(place->isEnabled());
    QVERIFY(box->property("selected").toBool());
    QQuickItem* area = part("termsArea");
    const double narrow = area->width();

    QVERIFY(QMetaObject::invokeMethod(pm(), "selectSort", Q_ARG(int, 2)));
    QQuickWindow* window = m_run->running->window;
    window->resize(window->width() + 120, window->height());
    QTRY_COMPARE(area->width(), narrow + 120);
    QVERIFY(waitUntilSettled(window));

    QVERIFY(findItemNamed(part("lineList"), "pricingDetailsItemRenderer"));
    QCOMPARE(part("termsCheckBox"), box);
    QVERIFY(box->property("selected").toBool());
    QVERIFY(pm()->property("termsAccepted").toBool());
    QVERIFY(place->isEnabled());
    tapInContent("placeOrderButton");
    QTRY_COMPARE_WITH_TIMEOUT(m_run->running->navigator()->activeViewClass(),
                              QStringLiteral("OrderConfirmationView"), 10000);
}

void tst_CheckoutEndDemoJourney::submissionError_data()
{
    QTest::addColumn<int>("orders");
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("pushData");
    QTest::newRow("one order") << 0 << true << true;
    QTest::newRow("three refused") << 3 << true << true;
    QTest::newRow("orders without names") << 2 << false << true;
    QTest::newRow("no push data") << 0 << true << false;
}

// The screen as the review pushes it after a refusal for lines out of stock.
void tst_CheckoutEndDemoJourney::submissionError()
{
    QFETCH(int, orders);
    QFETCH(bool, named);
    QFETCH(bool, pushData);
    openReview("FR", false);
    if (QTest::currentTestFailed())
        return;
    skipStockCheck();
    RunningApp& app = *m_run->running;
    auto* model = app.context->get<RepPendingOrderModel>();
    model->selectedSepOrderArray.clear();
    for (int i = 0; i < orders; ++i) {
        auto order = std::make_shared<RepPendingOrderVO>();
        order->cmpgnNr = 3 + i;
        order->frstNm = named ? QStringLiteral("Ann") : QString();
        order->lastNm = named ? QStringLiteral("Lee") : QString();
        model->selectedSepOrderArray.append(order);
    }
    const QVariant data =
        pushData ? QVariant(QVariantMap{{"code", "10133"}, {"message", "Out of stock lines"}})
                 : QVariant();
    app.navigator()->pushView(QStringLiteral("OrderSubmissionErrorView"), data);
    QTRY_COMPARE(app.navigator()->activeViewClass(), QStringLiteral("OrderSubmissionErrorView"));
    QTRY_VERIFY(part("backToMyOrdersButton") && part("backToMyOrdersButton")->isVisible());

    QCOMPARE(part("errorText")->property("text").toString(),
             pushData ? QString("Out of stock lines") : QString());
    QCOMPARE(part("instruction")->property("text").toString(),
             marketText(app, "msol_ord_out_of_stock_body"));
    QCOMPARE(part("title")->property("text").toString(),
             marketText(app, "msol_ord_out_of_stock_error_title"));
    QList<QQuickItem*> blocks;
    for (QQuickItem* child : part("body")->childItems())
        if (child->objectName() == "orderBlock")
            blocks << child;
    QCOMPARE(blocks.size(), orders);
    if (orders > 0) {
        QCOMPARE(findItemNamed(blocks.first(), "customerName")->property("text").toString(),
                 named ? QString("Ann Lee") : QString(" "));
        QCOMPARE(findItemNamed(blocks.last(), "campaignLine")->property("text").toString(),
                 marketText(app, "msol_cmpgn_ends").section(' ', 0, 0) + ' ' +
                     QString::number(2 + orders));
    }
    verifyBagIcon(true);
    verifyTextsWhole();
    if (orders == 3)
        shoot("OrderSubmissionErrorView_FR.png");

    QTest::keyClick(app.window, Qt::Key_Back);
    QVERIFY(waitUntilSettled(app.window));
    QCOMPARE(app.navigator()->activeViewClass(), QStringLiteral("OrderSubmissionErrorView"));
    demo_sign_in::tap(app, "backToMyOrdersButton");
    QTRY_COMPARE(app.navigator()->activeViewClass(), QStringLiteral("MyOrdersView"));
    QCOMPARE(app.navigator()->activeViewData().toMap().value("openFrom").toString(),
             QString("customer_pending_order_view"));
}

QTEST_MAIN(tst_CheckoutEndDemoJourney)
#include "tst_CheckoutEndDemoJourney.moc"
