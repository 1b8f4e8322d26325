/*
 * Drives the running application through both appointment flows; init builds storage, gateway and
 * app afresh for a test row and cleanup takes them down again. A test picks a market, reaches the
 * intro page in its own way and hands over to throughTheSteps, which needs that page on top and
 * returns once the last step's view has been replaced. The helpers look items up by name in
 * whatever view is active at that moment, so waiting for a screen has to come before reading from
 * it. A failed check in a helper returns only from that helper, which is why the tests ask
 * QTest::currentTestFailed after the larger ones.
 */
#include "appointments/model/AppointmentModel.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/model/PersistenceModel.h"
#include "forms/model/MobileFormCheckItemRule.h"
#include "forms/model/MobileFormDatePickerItemRule.h"
#include "forms/model/MobileFormEngine.h"
#include "forms/model/MobileFormItemBase.h"
#include "forms/model/MobileFormItemRule.h"
#include "shell/consts/ViewConstants.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/events/GlobalEvents.h"
#include "shell/model/vo/MenuEntry.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoMarket.h"
#include "support/DemoMenu.h"
#include "support/DemoSignIn.h"
#include "support/FakeGateway.h"
#include "support/JourneyEnd.h"
#include "support/MarketText.h"
#include "support/MirroredScreens.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"

#include <QPointer>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

#include <memory>

namespace {
// The packaged step fields of both flows, by step, with what the journey enters.
const QList<QVariantMap> STEP_VALUES{
    {{"frstNm", "Ada"}, {"lastNm", "Lee"}, {"brthdyDt", "1990-04-12"}},
    {{"addrLine1Txt", "1 High Street"}, {"addrZipCd", "AB1 2CD"}, {"phoneNr", "07700900123"}},
    {{"emailAddrTxt", "ada@example.com"},
     {"emailAddrTxt1", "ada@example.com"},
     {"agreeTerms", true}},
};

} // namespace

// Both appointment flows in demonstration mode from the app's first start, on the packaged
// answers only: the become-a-representative link of the start screen, and a signed-in
// coordinator's menu entry, each through the intro page and three steps to the confirmation,
// whose Home leads back where the flow began. Each step is first continued empty, so its field
// errors show on the screenshots.
class tst_AppointmentDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void selfAppointmentFromTheStartScreen_data();
    void selfAppointmentFromTheStartScreen();
    void fieldAppointmentFromTheMenu_data();
    void fieldAppointmentFromTheMenu();

private:
    QQuickItem* part(const QString& name) const;
    void tap(const QString& name);
    void waitForScreen(const QString& viewClass);
    void verifyTextsWhole();
    void verifyEmptyRequiredMarked(const MobileFormEngine& engine);
    void throughTheSteps(const QString& flow, const QString& stepScreen, const QString& market);

    // Declared in the order init fills them and released in the reverse order by cleanup, so the
    // app goes before the gateway and the storage it ran on.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<RunningApp> m_app;
    // Created by the first init and reused by later rows, so it is left alone in cleanup.
    QPointingDevice* m_touch = nullptr;
};

void tst_AppointmentDemoJourney::init()
{
    // BEXA_APP_VERSION has to reach the compiler as a string literal, because QStringLiteral
    // accepts nothing else. It is set before the app is built further down.
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    // The temporary storage is in place before PersistenceModel is unloaded, and both steps come
    // before the app starts, so the app does not begin with what an earlier row left in memory.
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_app = std::make_unique<RunningApp>();
    QVERIFY(m_app->window);
}

void tst_AppointmentDemoJourney::cleanup()
{
    // The alert is closed while the app still exists. State that outlives the objects, in
    // AppConstants and PersistenceModel, is reset last, after nothing from this row is left to
    // write to it.
    AlertManager::closeAlert();
    m_app.reset();
    m_gateway.reset();
    m_storage.reset();
    AppConstants::resetState();
    PersistenceModel::unload();
}

QQuickItem* tst_AppointmentDemoJourney::part(const QString& name) const
{
    // Searches the active view only, so a name used on several screens gives the item of the one
    // on top. The cast drops const because callers click the item or read it through non-const
    // pointers.
    return const_cast<QQuickItem*>(findItemNamed(m_app->navigator()->activeView(), name));
}

void tst_AppointmentDemoJourney::tap(const QString& name)
{
    QQuickItem* item = nullptr;
    // The macro evaluates the whole condition again on each poll, assignment included, so item
    // ends up as the latest match and not one from a view that has since been replaced. A width of
    // zero means the item is not laid out yet.
    QTRY_VERIFY((item = part(name)) && item->isVisible() && item->width() > 0);
    // Waits before the centre is computed; a click aimed at an item that is still sliding in would
    // land beside it.
    QVERIFY(waitUntilSettled(m_app->window));
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(item));
}

void tst_AppointmentDemoJourney::waitForScreen(const QString& viewClass)
{
    ViewNavigator* navigator = m_app->navigator();
    // Compares the class name first, with 20 seconds allowed for slow changes, and then waits for
    // the view object itself, because callers use activeView straight afterwards.
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), viewClass, 20000);
    QTRY_VERIFY(navigator->activeView());
}

// Every text of the settled screen on top is drawn whole inside the window.
void tst_AppointmentDemoJourney::verifyTextsWhole()
{
    QVERIFY(waitUntilSettled(m_app->window));
    const QStringList cut = textsCutOrOutside(m_app->navigator()->activeView());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

// From the intro page through the three steps to the confirmation: each step continued empty
// first (its errors photographed), then filled and continued.
// Nothing typed in a step of one group: every required text field left empty says so, as the
// global line does.
void tst_AppointmentDemoJourney::verifyEmptyRequiredMarked(const MobileFormEngine& engine)
{
    QSet<int> groups;
    for (const MobileFormItemBase* item : engine.items()) {
        if (item->getItem())
            groups.insert(item->getItem()->field_group);
    }
    // The check applies only when the items with field data share one group. With groups 1 and 2
    // the set has size 2 and nothing is checked; a form without such items gives size 0 and is
    // passed over too.
    if (groups.size() != 1)
        return;
    for (MobileFormItemBase* item : engine.items()) {
        // The cast gives null for items that are not text fields, such as check boxes of another
        // type, and those are skipped. The field's name is the failure message.
        auto* text = qobject_cast<MobileFormItemRule*>(item);
        if (text && text->required() && text->getText().isEmpty())
            QVERIFY2(text->errorShown(), qPrintable(text->getName()));
    }
}

void tst_AppointmentDemoJourney::throughTheSteps(const QString& flow, const QString& stepScreen,
                                                 const QString& market)
{
    verifyTextsWhole();
    tap("continueButton");
    for (int step = 1; step <= 3; ++step) {
        waitForScreen(stepScreen);
        // The three steps share one view class, so waitForScreen cannot tell them apart; the
        // counter text can. In step 2 the market's text has {stepNum} replaced by 2 and
        // {totalSteps} by 3. The flow name, "self" or anything else, picks the text key.
        QTRY_COMPARE(
            part("stepCounter")->property("text").toString(),
            marketText(*m_app, flow == "self" ? "sa_steps_num_header" : "fa_steps_num_header")
                .replace("{stepNum}", QString::number(step))
                .replace("{totalSteps}", "3"));
        auto* engine = part("stepForm")->property("engine").value<MobileFormEngine*>();
        QVERIFY(engine);
        // The engine is read from this step's own form, and its items may arrive after the view
        // does, so nothing is tapped until there are some.
        QTRY_VERIFY(!engine->items().isEmpty());
        verifyTextsWhole();
        // The last step has a different button. The same name serves for the empty attempt and for
        // the filled one.
        const QString button = step == 3 ? "submitButton" : "continueButton";
        tap(button);
        // The visible global error shows that the empty attempt was refused, so the view is still
        // this step's and engine can be used below.
        QTRY_VERIFY2(part("globalError")->isVisible(), qPrintable(QString::number(step)));
        verifyEmptyRequiredMarked(*engine);
        QVERIFY(waitUntilSettled(m_app->window));
        // For flow self, step 2 and market UK the file is selfAppointment_step2_error_UK.png.
        QVERIFY(m_app->window->grabWindow().save(screenshotPath(
            QStringLiteral("%1Appointment_step%2_error_%3.png").arg(flow).arg(step).arg(market))));
        // Checked a second time because the error texts now on the screen were not there at the
        // first check.
        verifyTextsWhole();
        verifyMirrored(market, QStringLiteral("%1AppointmentStep%2").arg(flow).arg(step),
                       m_app->navigator()->activeView());
        // Steps count from 1 and the list from 0, so step 3 takes the entry at index 2 with the
        // e-mail fields and the agreement.
        const QVariantMap values = STEP_VALUES.at(step - 1);
        for (auto entry = values.cbegin(); entry != values.cend(); ++entry) {
            // A form that lacks one of the listed fields is accepted: the key is skipped, so one
            // list serves both flows and the markets tested.
            MobileFormItemBase* item = engine->item(entry.key());
            if (!item)
                continue;
            // Dates and check boxes have their own entry calls and are tried first; what remains
            // is entered as text. The date is given at noon, which keeps it clear of the day's
            // edges. The slot "typed" is called by name, so the compiler will not notice if it is
            // renamed.
            if (auto* date = qobject_cast<MobileFormDatePickerItemRule*>(item))
                date->dateTaken(QDateTime(QDate::fromString(entry.value().toString(), Qt::ISODate),
                                          QTime(12, 0)));
            else if (auto* check = qobject_cast<MobileFormCheckItemRule*>(item))
                check->boxTapped(true);
            else
                QMetaObject::invokeMethod(item, "typed", Q_ARG(QString, entry.value().toString()));
        }
        // The next step has the same class name, so progress is seen by the view object changing.
        // QPointer turns null if the old view is destroyed, which avoids mistaking a new view at
        // the same address for the old one.
        const QPointer<QQuickItem> filled = m_app->navigator()->activeView();
        tap(button);
        QTRY_VERIFY_WITH_TIMEOUT(m_app->navigator()->activeView() != filled, 20000);
    }
}

void tst_AppointmentDemoJourney::selfAppointmentFromTheStartScreen_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("startScreen");

    // UK begins on the screen with the link and taps it. AE begins on a screen where the test
    // pushes the intro page itself.
    QTest::newRow("start screen's link") << "UK"
                                         << "UserTypeSelfApptView";
    QTest::newRow("right to left, intro opened") << "AE"
                                                 << "UserTypeView";
}

void tst_AppointmentDemoJourney::selfAppointmentFromTheStartScreen()
{
    QFETCH(QString, market);
    QFETCH(QString, startScreen);
    chooseDemoMarket(*m_app, market, startScreen);
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = m_app->navigator();
    if (startScreen == "UserTypeSelfApptView")
        tap("selfApptLink");
    else
        navigator->pushView("SelfApptContentView");
    waitForScreen("SelfApptContentView");
    throughTheSteps("self", "SelfAppointmentView", market);
    if (QTest::currentTestFailed())
        return;

    // The self-appointment flow ends on ErrorInfoView, which serves as its confirmation here; the
    // field flow ends on a view of its own.
    waitForScreen("ErrorInfoView");
    verifyTextsWhole();
    QVERIFY(waitUntilSettled(m_app->window));
    verifyMirrored(market, QStringLiteral("selfAppointmentErrorInfoView"),
                   m_app->navigator()->activeView());
    // The flow got this far with no request to this path on the gateway, so the answer did not
    // come from there.
    const QList<FakeGateway::Request> sent = m_gateway->requestsTo("/selfAppointment");
    QVERIFY2(sent.isEmpty(), "demonstration mode answers from the packaged file");
    auto* model = qobject_cast<AppointmentModel*>(m_app->context->byId("selfAppointmentModel"));
    QVERIFY(model);
    tap("homeButton");
    waitForScreen(market == "UK" ? QStringLiteral("UserTypeSelfApptView")
                                 : QStringLiteral("UserTypeView"));
    // Read after the return Home, when the entered steps must be gone from the model.
    QVERIFY(model->modelStepData().isEmpty());
    shootJourneyEnd(m_app->window, "SelfAppointment", market);
}

void tst_AppointmentDemoJourney::fieldAppointmentFromTheMenu_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    // The number expected as the prompt of the sales leader's field on the first step.
    QTest::addColumn<QString>("account");

    QTest::newRow("left to right") << "FR" << false << "40512345";
    // Draws the screens the right-to-left row is compared with.
    QTest::newRow("UK") << "UK" << false << "40512345";
    QTest::newRow("right to left, first login") << "AE" << true << "41054321";
}

// The demonstration representative is a coordinator: the menu keeps the field appointment and
// the first step shows the sales leader's field, prompted with the own account number.
void tst_AppointmentDemoJourney::fieldAppointmentFromTheMenu()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    QFETCH(QString, account);
    chooseDemoMarket(*m_app, market);
    if (QTest::currentTestFailed())
        return;
    // A market that starts on the self-appointment user type signs in through the login choice.
    const bool selfAppointmentStart =
        demoUserTypeScreen(market) == QLatin1String("UserTypeSelfApptView");
    signInDemoRepresentative(*m_app, m_touch, firstLogin,
                             selfAppointmentStart ? QStringLiteral("repLoginCircle")
                                                  : QStringLiteral("footerButton"));
    if (QTest::currentTestFailed())
        return;
    // Asks for the menu's entries to be rebuilt, then polls until the field appointment has a row;
    // a negative row number means it is absent.
    m_app->bus.raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    MenuPanel* menu = m_app->app->menuPanel();
    QVERIFY(menu);
    QTRY_VERIFY(menuRowOf(menu, ViewConstants::FIELD_APPOINTMENT) >= 0);
    menu->pick(menuRowOf(menu, ViewConstants::FIELD_APPOINTMENT));
    waitForScreen("FieldApptContentView");
    tap("continueButton");
    waitForScreen("FieldAppointmentView");
    auto* engine = part("stepForm")->property("engine").value<MobileFormEngine*>();
    QTRY_VERIFY(engine && engine->item("slsLdrAcctNr"));
    QCOMPARE(engine->item("slsLdrAcctNr")->prompt(), account);
    tap("backButton");
    waitForScreen("FieldApptContentView");

    // The menu entry starts the flow again with its saved steps emptied.
    auto* model = qobject_cast<AppointmentModel*>(m_app->context->byId("fieldAppointmentModel"));
    QVERIFY(model);
    // Puts one saved step into the model so that the emptiness check below proves something; an
    // already empty list would pass without any clearing.
    model->setModelStepData({QVariantMap{{"frstNm", "Ada"}}});
    // The same class is on top before and after the pick, so waitForScreen alone would pass at
    // once. The changed view object shows that the flow really started again.
    const QPointer<QQuickItem> intro = m_app->navigator()->activeView();
    menu->pick(menuRowOf(menu, ViewConstants::FIELD_APPOINTMENT));
    QTRY_VERIFY(m_app->navigator()->activeView() != intro);
    waitForScreen("FieldApptContentView");
    QVERIFY(model->modelStepData().isEmpty());
    throughTheSteps("field", "FieldAppointmentView", market);
    if (QTest::currentTestFailed())
        return;

    waitForScreen("FieldAppointmentInfoView");
    verifyTextsWhole();
    QVERIFY(waitUntilSettled(m_app->window));
    verifyMirrored(market, QStringLiteral("fieldAppointmentInfoView"),
                   m_app->navigator()->activeView());
    tap("homeButton");
    waitForScreen("OrderDashboardView");
    QVERIFY(model->modelStepData().isEmpty());
    shootJourneyEnd(m_app->window, "FieldAppointment", market);
}

QTEST_MAIN(tst_AppointmentDemoJourney)
#include "tst_AppointmentDemoJourney.moc"
