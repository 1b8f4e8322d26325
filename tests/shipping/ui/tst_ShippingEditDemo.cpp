/*
 * Runs the whole app for each test, signs a representative in and then changes the order's
 * delivery by clicking the pop-over's own buttons. openEdit() sets the tab flags, creates the
 * pop-over in m_edit and waits for its first group; the tests then work through part(), enter()
 * and tap(), and expectApplied() waits for the announced change and for the pop-over to go. The
 * recorder on the app's bus is the shared evidence, counting from init(). The void helpers report
 * by failing the test, so a caller that depends on one checks currentTestFailed() before going on.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/model/PersistenceModel.h"
#include "core/records/Records.h"
#include "findrep/events/FindRepModelEvent.h"
#include "forms/events/ShippingAddressEvent.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/controllers/ControllerOverlays.h"
#include "shell/events/ViewEvent.h"
#include "shell/ui/view/PopOverView.h"
#include "shipping/model/ShippingAddressModel.h"
#include "shipping/model/vo/BeautyCenterAddressVO.h"
#include "support/BusRecorder.h"
#include "support/DemoMarket.h"
#include "support/DemoSignIn.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"

#include <QPointer>
#include <QPointingDevice>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The demonstration representative, signed in on the packaged answers only, changes the
// delivery of the order on each tab of the delivery-choice pop-over: a saved address, a
// pick-up point found near the replayed device position or around a geocoded postcode, a
// temporary address, a beauty centre. The shipping step that opens the pop-over is not built
// yet: the test opens it by name as that step will.
class tst_ShippingEditDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void everyTabChangesTheDeliveryOnPackagedAnswers();
    void postcodeSearchAndTemporaryAddressOnPackagedAnswers();

private:
    void signIn();
    bool openEdit(const QString& tabKey);
    bool openEdit(bool beauty, bool delivery, bool pickUp, const char* shownGroup);
    void showTab(const QString& text, const char* groupName);
    void enter(QObject* form, const QString& name, const QString& text);
    QQuickItem* part(const QString& name, QQuickItem* root = nullptr) const;
    void tap(QQuickItem* item);
    QQuickItem* firstRow(const char* groupName) const;
    void expectApplied(int changes);

    // Storage, app and recorder are built in this order and released in reverse by cleanup(),
    // because the recorder is made on the app's bus.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<RunningApp> m_app;
    std::unique_ptr<BusRecorder> m_recorder;
    // Created once and kept for the later tests, unlike the other members, which are renewed or
    // cleared around each one.
    QPointingDevice* m_touch = nullptr;
    // Becomes null by itself when the pop-over is destroyed, so the waits can tell a pop-over that
    // is gone from one still on screen.
    QPointer<PopOverView> m_edit;
};

void tst_ShippingEditDemo::init()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_app = std::make_unique<RunningApp>();
    QVERIFY(m_app->window);
    // A new recorder for each test starts the event counts afresh, and expectApplied() relies on
    // that for its totals.
    m_recorder = std::make_unique<BusRecorder>(m_app->bus);
}

void tst_ShippingEditDemo::cleanup()
{
    AlertManager::closeAlert();
    // Done while the app still exists. If the pop-over has already been destroyed the pointer is
    // null, and deleting null does nothing.
    delete m_edit;
    m_recorder.reset();
    m_app.reset();
    m_storage.reset();
    AppConstants::resetState();
    PersistenceModel::unload();
}

QQuickItem* tst_ShippingEditDemo::part(const QString& name, QQuickItem* root) const
{
    // Without a root the search covers the whole window, not just the pop-over. A null row passed
    // as root would therefore widen the search instead of failing, so rows are awaited before they
    // are passed in.
    QQuickItem* from = root ? root : m_app->window->contentItem();
    return const_cast<QQuickItem*>(findItemNamed(from, name));
}

// The click goes to a point in the window, not to the item itself, so the scene has to be at rest
// before the centre is worked out. A null item fails the test here, but the caller still runs on
// to its next statement.
void tst_ShippingEditDemo::tap(QQuickItem* item)
{
    QVERIFY(item);
    QVERIFY(waitUntilSettled(m_app->window));
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(item));
}

// The pop-over with the one tab, as the shipping step opens it.
bool tst_ShippingEditDemo::openEdit(const QString& tabKey)
{
    // The groups stand in the same order as the keys below, since the position of the key picks
    // the group: "pickUp" is at 1 and gives "pickUpGroup". tabKey must be one of the three.
    const char* groups[] = {"shippingGroup", "pickUpGroup", "beautyGroup"};
    const int index = QStringList{"delivery", "pickUp", "beauty"}.indexOf(tabKey);
    return openEdit(tabKey == "beauty", tabKey == "delivery", tabKey == "pickUp", groups[index]);
}

// The tab flags as the shipping step sets them, then the pop-over once its first tab's group
// is shown.
bool tst_ShippingEditDemo::openEdit(bool beauty, bool delivery, bool pickUp, const char* shownGroup)
{
    auto* config = m_app->context->get<AppConfigModel>();
    // The flags are in place before the pop-over is created, so it can build its tab bar from
    // them.
    config->displayShippingTab = delivery;
    config->displayPickUpTab = pickUp;
    config->displayBeautyCenterTab = beauty;
    m_edit = ControllerOverlays::create(m_app->app, "ShippingEditView", nullptr);
    if (!m_edit)
        return false;
    m_edit->open();
    // Ready means that the pop-over rests at y 0 and that the group property holds an object.
    // m_edit is tested on each poll because events run during the wait and could destroy it.
    return QTest::qWaitFor(
        [&] {
            return m_edit && m_edit->y() == 0.0 && m_edit->property(shownGroup).isValid() &&
                   m_edit->property(shownGroup).value<QObject*>();
        },
        10000);
}

void tst_ShippingEditDemo::showTab(const QString& text, const char* groupName)
{
    QObject* bar = m_edit->property("tabBar").value<QObject*>();
    QVERIFY(bar);
    // indexOf() gives -1 for a text that is not among the tabs, which fails here before a tab is
    // asked for.
    const int index = bar->property("dataProvider").toStringList().indexOf(text);
    QVERIFY(index >= 0);
    QVariant tab;
    QMetaObject::invokeMethod(bar, "renderer", Q_RETURN_ARG(QVariant, tab), Q_ARG(QVariant, index));
    tap(tab.value<QQuickItem*>());
    // Existence is awaited before visibility, because the second wait uses the group without a
    // null check.
    QTRY_VERIFY_WITH_TIMEOUT(m_edit->property(groupName).value<QObject*>(), 10000);
    QTRY_VERIFY(m_edit->property(groupName).value<QQuickItem*>()->isVisible());
}

void tst_ShippingEditDemo::enter(QObject* form, const QString& name, const QString& text)
{
    QVERIFY(form);
    // A function rather than a single lookup, so that each poll below asks the form again.
    const auto itemNamed = [&]() -> QObject* {
        QVariant found;
        QMetaObject::invokeMethod(form, "itemByName", Q_RETURN_ARG(QVariant, found),
                                  Q_ARG(QVariant, name));
        return found.value<QObject*>();
    };
    // A form makes its items once its fields have arrived, which can be after its pop-over
    // has settled on a busy machine.
    QObject* item = nullptr;
    // The assignment inside the polled condition leaves the found item in the variable for the
    // next line; on a timeout the failure message is the field's name.
    QTRY_VERIFY2_WITH_TIMEOUT((item = itemNamed()), qPrintable(name), 10000);
    item->setProperty("text", text);
}

// Gives null while the group, its repeater or row 0 is missing, so callers can poll it until the
// first row appears.
QQuickItem* tst_ShippingEditDemo::firstRow(const char* groupName) const
{
    auto* group = m_edit->property(groupName).value<QObject*>();
    auto* repeater = group ? group->property("rows").value<QQuickItem*>() : nullptr;
    QQuickItem* row = nullptr;
    if (repeater)
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, row),
                                  Q_ARG(int, 0));
    return row;
}

// The argument is the total of changes since init(), not the number made by the last step: three
// tabs used in one test expect 1, then 2, then 3. A pop-over that is closed and one already
// destroyed both count as gone.
void tst_ShippingEditDemo::expectApplied(int changes)
{
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->count(ShippingAddressEvent::UPDATE_TEMP_ADDRESS_SELECTED),
                              changes, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_edit || !m_edit->isOpen(), 10000);
}

// From the app's start: the market, the representative's sign-in, the delivery data the
// shipping step loads.
void tst_ShippingEditDemo::signIn()
{
    chooseDemoMarket(*m_app, "FR");
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(*m_app, m_touch, false);
    if (QTest::currentTestFailed())
        return;
    auto* shipping = m_app->context->get<ShippingAddressModel>();
    shipping->loadShippingData({"REG"});
    // Both tests read shipAddrVO() without a null check, so sign-in is not finished until the
    // delivery data is there.
    QTRY_VERIFY_WITH_TIMEOUT(shipping->shipAddrVO(), 10000);
}

void tst_ShippingEditDemo::everyTabChangesTheDeliveryOnPackagedAnswers()
{
    signIn();
    if (QTest::currentTestFailed())
        return;
    auto* shipping = m_app->context->get<ShippingAddressModel>();

    QVERIFY(openEdit("delivery"));
    QQuickItem* saved = firstRow("shippingGroup");
    QVERIFY(saved);
    tap(part("selectButton", saved));
    expectApplied(1);
    QCOMPARE(shipping->shipAddrVO()->selectedAddr.dlvryAddrTyp, QString("Std"));

    // An applied change closes the pop-over, so each tab is tried in a newly opened one.
    QVERIFY(openEdit("pickUp"));
    QQuickItem* nearMe = part("currentLocationButton", m_edit);
    QVERIFY(nearMe && nearMe->isVisible());
    tap(nearMe);
    QTRY_VERIFY_WITH_TIMEOUT(m_recorder->contains(ViewEvent::SHOW_SHIPPING_ADDRESS), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(firstRow("pickUpGroup"), 10000);
    QVERIFY(waitUntilSettled(m_app->window));
    QVERIFY(m_app->window->grabWindow().save(screenshotPath("demo_ShippingEditPickUp_FR.png")));
    {
        // Texts that are cut off or lie outside are gathered into one failure message, one to a
        // line.
        const QStringList cut = textsCutOrOutside(m_edit);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
    tap(part("selectButton", firstRow("pickUpGroup")));
    expectApplied(2);

    QVERIFY(openEdit("beauty"));
    QObject* beauty = m_edit->property("beautyGroup").value<QObject*>();
    QQuickItem* centres = part("centreDropDown", m_edit);
    const QVariantList list = shipping->shipAddrVO()->beautyCntrList.toList();
    QVERIFY(!list.isEmpty());
    const BeautyCenterAddressVO first = list.first().value<BeautyCenterAddressVO>();
    // Calls the drop-down's click handler with position 0 and the centre's record as a map, so no
    // menu has to be opened and clicked.
    QMetaObject::invokeMethod(centres, "handleMenuItemClick", Q_ARG(QVariant, 0),
                              Q_ARG(QVariant, QVariant(Records::toMap(first))));
    tap(part("selectButton", qobject_cast<QQuickItem*>(beauty)));
    expectApplied(3);
    // The centre's code is text while the delivery id is a number, hence the conversion before
    // comparing.
    QCOMPARE(shipping->shipAddrVO()->selectedAddr.dlvryId, first.code.toDouble());
}

// Both tabs the packaged market offers, reached through the tab bar: a postcode search on the
// packaged geocoding answer lists points to choose from; then a temporary address is applied.
void tst_ShippingEditDemo::postcodeSearchAndTemporaryAddressOnPackagedAnswers()
{
    signIn();
    if (QTest::currentTestFailed())
        return;
    auto* shipping = m_app->context->get<ShippingAddressModel>();
    auto* language = m_app->context->get<LanguageModel>();

    QVERIFY(openEdit(false, true, true, "shippingGroup"));
    showTab(language->languageResourceVO().text("chk_edit_ship_pickup"), "pickUpGroup");
    if (QTest::currentTestFailed())
        return;
    QObject* pickUp = m_edit->property("pickUpGroup").value<QObject*>();
    // The form is read on the next line, so it must have been built by then.
    QTRY_VERIFY(pickUp->property("formBuilt").toBool());
    enter(pickUp->property("mobileForm").value<QObject*>(), "addrZipCd", "SW1A 1AA");
    if (QTest::currentTestFailed())
        return;
    // Taken before the tap, so that announcements made earlier cannot satisfy the wait for a
    // higher count.
    const int reloads = m_recorder->count(ViewEvent::SHOW_SHIPPING_ADDRESS);
    tap(part("searchButton", m_edit));
    // Reloaded around the geocoded postcode: one announcement per order type of the answer.
    QTRY_VERIFY_WITH_TIMEOUT(m_recorder->count(ViewEvent::SHOW_SHIPPING_ADDRESS) > reloads, 20000);
    QVERIFY(m_recorder->contains(FindRepModelEvent::GEO_LOCATION_SUCCESS_UPDATED));
    QTRY_VERIFY_WITH_TIMEOUT(firstRow("pickUpGroup"), 10000);
    // Read before the tap, because the row goes with the pop-over once the change is applied. A
    // record without an id converts to 0, which the check above zero catches.
    const double chosen =
        firstRow("pickUpGroup")->property("record").toMap().value("dlvryId").toDouble();
    QVERIFY(chosen > 0);
    tap(part("selectButton", firstRow("pickUpGroup")));
    expectApplied(1);
    QCOMPARE(shipping->shipAddrVO()->selectedAddr.dlvryId, chosen);

    QVERIFY(openEdit(false, true, true, "shippingGroup"));
    tap(part("tempAddressButton", m_edit));
    // The temporary form is a second pop-over over the first. The guarded pointer lets the last
    // wait of this test accept a form that was destroyed as well as one that was closed.
    QPointer<PopOverView> form = m_edit->property("tempPopUp").value<PopOverView*>();
    QVERIFY(form);
    QTRY_VERIFY_WITH_TIMEOUT(form->y() == 0.0 && form->property("activated").toBool(), 10000);
    QObject* fields = form->property("mobileForm").value<QObject*>();
    enter(fields, "addrLine1Txt", "3 Rue Neuve");
    enter(fields, "addrCityNm", "Lyon");
    enter(fields, "addrZipCd", "69001");
    if (QTest::currentTestFailed())
        return;
    tap(part("continueButton", form));
    expectApplied(2);
    QCOMPARE(shipping->shipAddrVO()->selectedAddr.addrLine1Txt, QString("3 Rue Neuve"));
    QTRY_VERIFY_WITH_TIMEOUT(!form || !form->isOpen(), 10000);
}

// Supplies main(). The moc file is included because the class with Q_OBJECT is declared in this
// source file and not in a header.
QTEST_MAIN(tst_ShippingEditDemo)
#include "tst_ShippingEditDemo.moc"
