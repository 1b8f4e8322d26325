#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/model/PersistenceModel.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"
#include "order/dashboard/model/presentation/MyOrdersViewPM.h"
#include "order/model/model/vo/RepPendingOrderVO.h"
#include "support/DemoMarket.h"
#include "support/DemoSignIn.h"
#include "support/JourneyEnd.h"
#include "support/MarketText.h"
#include "support/MirroredScreens.h"
#include "support/MixedNumbers.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <memory>

// Demonstration mode without a network: from the app's start the demo representative signs in
// and lands on the order dashboard, which counts the app as started and shows the packaged
// account; its saved orders tile opens the saved orders, where an order that cannot be ticked
// or deleted says why, and the back icon returns.
class tst_OrderDashboardDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { m_touch = QTest::createTouchDevice(); }
    void dashboardAndSavedOrders_data();
    void dashboardAndSavedOrders();
    void amountsReadInOneNumberingSystem_data();
    void amountsReadInOneNumberingSystem();

private:
    QQuickItem* find(const QString& name) const { return demo_sign_in::part(*m_running, name); }
    void tap(const QString& name) { demo_sign_in::tap(*m_running, name); }

    void verifyLayout(const QQuickItem* panel, bool rtl) const;
    QQuickItem* rowOf(int ordId) const;
    void verifyAlertDrawn(const QString& message) const;
    void tapAlertButton();
    void lockedOrdersSayWhy();
    void rowsTellTheirDeadline() const;

    std::unique_ptr<RunningApp> m_running;
    QPointingDevice* m_touch = nullptr;
};

namespace {
// The visible texts below root with a digit of the one system or the other.
void collectTexts(const QQuickItem* item, QList<const QQuickItem*>& texts)
{
    if (!item->isVisible())
        return;
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
        texts.append(item);
    for (const QQuickItem* child : item->childItems())
        collectTexts(child, texts);
}
} // namespace

// Every text of the panel fits the window whole, the overdue arrow stays clear of the band's
// text, and right to left the headings start on the right.
void tst_OrderDashboardDemoJourney::verifyLayout(const QQuickItem* panel, bool rtl) const
{
    QVERIFY(panel);
    const qreal windowWidth = m_running->window->width();
    QList<const QQuickItem*> texts;
    collectTexts(panel, texts);
    QVERIFY(texts.size() > 10);
    for (const QQuickItem* text : texts) {
        const QRectF rect = sceneRect(text);
        const QString what = text->property("text").toString();
        QVERIFY2(rect.left() >= -0.5 && rect.right() <= windowWidth + 0.5, qPrintable(what));
        QVERIFY2(text->property("contentWidth").toReal() <= text->width() + 0.5, qPrintable(what));
    }
    const QQuickItem* band = findItemNamed(panel, "overdueBand");
    QVERIFY(band && band->isVisible());
    QVERIFY(!sceneRect(findItemNamed(band, "overdueText"))
                 .intersects(sceneRect(findItemNamed(band, "overdueArrow"))));
    for (const QQuickItem* text : texts) {
        if (text->objectName() == "caret")
            QCOMPARE(text->property("text").toString(), QString(rtl ? "\u2039" : "\u203A"));
    }
    const int leading = rtl ? Qt::AlignRight : Qt::AlignLeft;
    for (const QQuickItem* text : texts) {
        if (text->objectName() != "tileHeader" && text->objectName() != "summaryHeader")
            continue;
        QCOMPARE(text->property("effectiveHorizontalAlignment").toInt(), leading);
        QCOMPARE(text->width(), text->parentItem()->width() -
                                    2 * text->parentItem()->property("padding").toReal());
    }
}

QQuickItem* tst_OrderDashboardDemoJourney::rowOf(int ordId) const
{
    QQuickItem* list = find("orderList");
    const QQuickItem* content = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!content)
        return nullptr;
    for (QQuickItem* row : content->childItems()) {
        if (row->objectName() == "myOrdersListItemRenderer" &&
            row->property("order").value<RepPendingOrderVO>().ordId == ordId)
            return row;
    }
    return nullptr;
}

// An order of an open or coming campaign shows the date its campaign ends; an expired one says
// that it expired instead.
void tst_OrderDashboardDemoJourney::rowsTellTheirDeadline() const
{
    for (const int ordId : {880001, 880002, 880003, 880004}) {
        const QQuickItem* row = nullptr;
        QTRY_VERIFY((row = rowOf(ordId)));
        const RepPendingOrderVO order = row->property("order").value<RepPendingOrderVO>();
        const QQuickItem* deadline = findItemNamed(row, "deadline");
        QVERIFY(deadline && deadline->isVisible());
        const QString shown = deadline->property("text").toString();
        const QString what = QString::number(ordId) + ": " + shown;
        if (order.ordCmpgnStatus == 2) {
            QVERIFY2(shown == marketText(*m_running, "msol_exp_ord_body"), qPrintable(what));
            continue;
        }
        QVERIFY2(order.onlnOrdSbmsnDt.isValid() &&
                     std::any_of(shown.cbegin(), shown.cend(), [](QChar c) { return c.isDigit(); }),
                 qPrintable(what));
    }
}

// The open alert draws the message on top of the window.
void tst_OrderDashboardDemoJourney::verifyAlertDrawn(const QString& message) const
{
    QTRY_VERIFY(AlertManager::isOpen());
    QVERIFY(!message.isEmpty());
    const QQuickItem* drawn = nullptr;
    QTRY_VERIFY((drawn = topmostShownItemNamed(m_running->window->contentItem(), "message")) &&
                drawn->property("text").toString().trimmed() == message);
}

void tst_OrderDashboardDemoJourney::tapAlertButton()
{
    const QQuickItem* button = nullptr;
    QTRY_VERIFY((button = topmostShownItemNamed(m_running->window->contentItem(), "mainButton")));
    QVERIFY(waitUntilSettled(m_running->window));
    QTest::mouseClick(m_running->window, Qt::LeftButton, {}, sceneCentre(button));
}

// The order of the campaign not yet open and the expired one have no tick: a tap on their
// mark tells why; the expired one cannot be deleted in the demonstration, and says so.
void tst_OrderDashboardDemoJourney::lockedOrdersSayWhy()
{
    const QList<QPair<int, QString>> locked{
        {880004, marketText(*m_running, "msol_future_ord_body")
                     .replace("{cmpgnNr}", MarketDigits::count(3))},
        {880003, marketText(*m_running, "msol_exp_ord_body")}};
    for (const auto& [ordId, message] : locked) {
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = rowOf(ordId)));
        const QQuickItem* ticker = findItemNamed(row, "ticker");
        QVERIFY(ticker && ticker->isVisible());
        QVERIFY(waitUntilSettled(m_running->window));
        QTest::mouseClick(m_running->window, Qt::LeftButton, {}, sceneCentre(ticker));
        verifyAlertDrawn(message);
        QVERIFY(!row->property("order").value<RepPendingOrderVO>().isSelected);
        tapAlertButton();
        QTRY_VERIFY(!AlertManager::isOpen());
    }
    auto* pm = m_running->navigator()->activeView()->findChild<MyOrdersViewPM*>();
    QVERIFY(pm);
    QVERIFY(QMetaObject::invokeMethod(pm, "confirmDelete",
                                      Q_ARG(int, rowOf(880003)->property("rowIndex").toInt())));
    verifyAlertDrawn(marketText(*m_running, "msol_del_ord_conf_body"));
    tapAlertButton();
    QTRY_VERIFY_WITH_TIMEOUT(AlertManager::isOpen() &&
                                 AlertManager::alertPopup()->message().trimmed() !=
                                     marketText(*m_running, "msol_del_ord_conf_body"),
                             10000);
    const QString refused = AlertManager::alertPopup()->message().trimmed();
    QVERIFY2(refused.contains(QStringLiteral("demo")) || refused.contains(QStringLiteral("démo")) ||
                 texts_in_window::hasArabic(refused),
             qPrintable(refused));
    verifyAlertDrawn(refused);
    tapAlertButton();
    QTRY_VERIFY(!AlertManager::isOpen());
    QTRY_COMPARE(find("orderList")->property("count").toInt(), 4);
}

void tst_OrderDashboardDemoJourney::dashboardAndSavedOrders_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::addColumn<QString>("userTypeScreen");
    QTest::addColumn<QString>("signInEntry");
    QTest::addColumn<QString>("language");
    QTest::newRow("left to right") << "FR" << false << "UserTypeView"
                                   << "footerButton"
                                   << "";
    // This market starts on the self-appointment user type, its sign-in through the login choice;
    // it draws the screens the right-to-left row is compared with.
    QTest::newRow("self-appointment start") << "UK" << false << "UserTypeSelfApptView"
                                            << "repLoginCircle"
                                            << "";
    QTest::newRow("right to left") << "AE" << true << "UserTypeView"
                                   << "footerButton"
                                   << "";
    // Egypt in English draws the screens Egypt in Arabic is compared with.
    QTest::newRow("EG en") << "EG" << false << "RepLoginView"
                           << "footerButton"
                           << "en";
    // Arabic texts the style sheet's face must draw too, with Arabic-Indic digits.
    QTest::newRow("EG ar") << "EG" << false << "RepLoginView"
                           << "footerButton"
                           << "ar";
}

void tst_OrderDashboardDemoJourney::dashboardAndSavedOrders()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    QFETCH(QString, userTypeScreen);
    QFETCH(QString, signInEntry);
    QFETCH(QString, language);
    TempAppStorage storage;
    PersistenceModel::unload();
    m_running = std::make_unique<RunningApp>();
    QVERIFY(m_running->window);
    chooseDemoMarket(*m_running, market, userTypeScreen, language);
    if (QTest::currentTestFailed())
        return;
    // The screens before sign-in set the app's one typeface; the representative's keep it. Left
    // to right the sign-in's empty fields show their prompts in the serif prompt face, so there
    // the dashboard sets it.
    const bool serifPrompts =
        userTypeScreen == QLatin1String("RepLoginView") && !AppConstants::IS_RTL();
    QStringList faces = textFaces(m_running->navigator()->activeView());
    QVERIFY2(serifPrompts || faces.size() == 1, qPrintable(faces.join(u'\n')));
    signInDemoRepresentative(*m_running, m_touch, firstLogin, signInEntry);
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = m_running->navigator();
    QCOMPARE(navigator->activeView()->objectName(), QStringLiteral("orderDashboardView"));
    QTRY_VERIFY(find("ordersDashboard"));
    QVERIFY(AppConstants::isAppStarted);
    QTRY_VERIFY_WITH_TIMEOUT(!find("campaignLine")->property("text").toString().isEmpty(), 10000);
    // The packaged saved orders: four, among them a current one with a submission deadline.
    QQuickItem* saved = find("repPendingOrdersInfo");
    QTRY_COMPARE_WITH_TIMEOUT(saved->property("totalOrders").toInt(), 4, 10000);
    QVERIFY(saved->property("campaignEndShown").toBool());
    QVERIFY(!saved->property("campaignEndDate").toString().isEmpty());
    QVERIFY(!saved->property("campaignEndTime").toString().isEmpty());
    // The packaged customer orders: four, a new and a renewed one counted as new.
    QQuickItem* customers = find("customerPendingOrdersInfo");
    QVERIFY(customers && customers->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(customers->property("totalOrders").toInt(), 4, 10000);
    QCOMPARE(customers->property("newCustomers").toInt(), 2);
    QVERIFY(waitUntilSettled(m_running->window));
    QVERIFY(m_running->window->grabWindow().save(
        screenshotPath("demo_OrderDashboardView_" + market + ".png")));
    {
        const QStringList cut = textsCutOrOutside(navigator->activeView());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
    verifyLayout(find("ordersDashboard"), AppConstants::IS_RTL());
    // Egypt's two languages are told apart as the mirror check names them.
    const QString drawnIn = language.isEmpty() ? market : market + u'-' + language;
    verifyMirrored(drawnIn, QStringLiteral("orderDashboardView"), navigator->activeView());
    if (serifPrompts) {
        faces = textFaces(navigator->activeView());
        QVERIFY2(faces.size() == 1, qPrintable(faces.join(u'\n')));
    }
    QCOMPARE(textFaces(navigator->activeView()), faces);

    tap("repPendingOrdersInfo");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("MyOrdersView"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(find("orderList") && find("orderList")->isVisible(), 10000);
    QTRY_COMPARE(find("orderList")->property("count").toInt(), 4);
    QVERIFY(waitUntilSettled(m_running->window));
    QVERIFY(m_running->window->grabWindow().save(
        screenshotPath("demo_MyOrdersView_" + market + ".png")));
    {
        const QStringList cut = textsCutOrOutside(navigator->activeView());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
    QCOMPARE(textFaces(navigator->activeView()), faces);
    verifyMirrored(drawnIn, QStringLiteral("myOrdersView"), navigator->activeView());
    rowsTellTheirDeadline();
    lockedOrdersSayWhy();
    if (QTest::currentTestFailed())
        return;

    tap("backButton");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("OrderDashboardView"),
                              10000);
    shootJourneyEnd(m_running->window, "OrderDashboard", market);
    m_running.reset();
}

QTEST_MAIN(tst_OrderDashboardDemoJourney)
void tst_OrderDashboardDemoJourney::amountsReadInOneNumberingSystem_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("userTypeScreen");
    QTest::addColumn<bool>("arabicIndic");
    QTest::addColumn<bool>("firstLogin");
    // Egypt in Arabic marks its amounts with the Arabic signs, so its digits are Arabic-Indic.
    QTest::newRow("EG ar") << "EG"
                           << "ar"
                           << "RepLoginView" << true << false;
    QTest::newRow("EG en") << "EG"
                           << "en"
                           << "RepLoginView" << false << false;
    QTest::newRow("AE ar") << "AE"
                           << ""
                           << "UserTypeView" << false << true;
    QTest::newRow("UK") << "UK"
                        << ""
                        << "UserTypeSelfApptView" << false << false;
}

// The dashboard's amounts (credit limit, balance, order total) in the market's own numbering
// system, and no number of the screen mixing two systems.
void tst_OrderDashboardDemoJourney::amountsReadInOneNumberingSystem()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    QFETCH(QString, userTypeScreen);
    QFETCH(bool, arabicIndic);
    QFETCH(bool, firstLogin);
    TempAppStorage storage;
    PersistenceModel::unload();
    m_running = std::make_unique<RunningApp>();
    QVERIFY(m_running->window);
    chooseDemoMarket(*m_running, market, userTypeScreen, language);
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(*m_running, m_touch, firstLogin,
                             market == QLatin1String("UK") ? QStringLiteral("repLoginCircle")
                                                           : QStringLiteral("footerButton"));
    if (QTest::currentTestFailed())
        return;
    QQuickItem* saved = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((saved = find("repPendingOrdersInfo")) &&
                                 saved->property("totalOrders").toInt() == 4,
                             10000);
    QVERIFY(waitUntilSettled(m_running->window));
    QList<const QQuickItem*> texts;
    texts_in_window::collect(m_running->navigator()->activeView(), texts);
    QStringList amounts;
    for (const QQuickItem* text : texts) {
        const QString shown = text->property("text").toString();
        if (shown.contains(Utils::currencySymbol.trimmed()) &&
            std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.isDigit(); }))
            amounts.append(shown);
    }
    QVERIFY2(amounts.size() >= 3, qPrintable(amounts.join(u'\n')));
    for (const QString& amount : std::as_const(amounts)) {
        const bool latin = std::any_of(amount.begin(), amount.end(), mixed_numbers::isLatinDigit);
        const bool arabic = std::any_of(amount.begin(), amount.end(), mixed_numbers::isArabicDigit);
        QVERIFY2(arabicIndic ? arabic && !latin : latin && !arabic, qPrintable(amount));
    }
    const QStringList mixed = textsMixingNumberingSystems(m_running->navigator()->activeView());
    QVERIFY2(mixed.isEmpty(), qPrintable(mixed.join(u'\n')));
    // Dates, times and counts read in the amounts' system too, on the dashboard and on the
    // saved orders' list.
    QStringList other = textsWithDigitsOf(m_running->navigator()->activeView(), !arabicIndic);
    QVERIFY2(other.isEmpty(), qPrintable(other.join(u'\n')));
    // The campaign's end in Arabic names the half of the day in the market's words.
    if (language == QLatin1String("ar")) {
        QQuickItem* line = nullptr;
        QTRY_VERIFY((line = find("campaignLine")) && !line->property("text").toString().isEmpty());
        const QString end = line->property("text").toString();
        QVERIFY2(!end.contains(QLatin1String("AM")) && !end.contains(QLatin1String("PM")) &&
                     (end.endsWith(marketText(*m_running, "mi_time_ind_am")) ||
                      end.endsWith(marketText(*m_running, "mi_time_ind_pm"))),
                 qPrintable(end));
    }
    tap("repPendingOrdersInfo");
    QTRY_COMPARE_WITH_TIMEOUT(m_running->navigator()->activeViewClass(),
                              QStringLiteral("MyOrdersView"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(find("orderList") && find("orderList")->property("count").toInt() == 4,
                             10000);
    QVERIFY(waitUntilSettled(m_running->window));
    other = textsWithDigitsOf(m_running->navigator()->activeView(), !arabicIndic);
    QVERIFY2(other.isEmpty(), qPrintable(other.join(u'\n')));
    const QStringList mixedRows = textsMixingNumberingSystems(m_running->navigator()->activeView());
    QVERIFY2(mixedRows.isEmpty(), qPrintable(mixedRows.join(u'\n')));
    m_running.reset();
}

#include "tst_OrderDashboardDemoJourney.moc"
