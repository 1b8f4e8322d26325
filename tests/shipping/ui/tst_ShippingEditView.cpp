/*
 * Feeds hand-built JSON answers to the delivery model, opens the pop-over with chosen tab flags
 * and compares what it shows with what it then sends to the gateway. Every test starts from the
 * entry loaded in init(); one that needs other starting data or block fields sets them before
 * openEdit(). The fixture f carries the models, gateway, recorder and clock, while m_edit is the
 * pop-over the helpers search. The clock is advanced by hand, so a test can look at the state
 * before and after a delayed update.
 */
#include "core/events/AppErrorEvent.h"
#include "core/managers/AlertManager.h"
#include "forms/events/ShippingAddressEvent.h"
#include "forms/model/vo/AddressFilterVO.h"
#include "shell/controllers/ControllerOverlays.h"
#include "shell/events/ViewEvent.h"
#include "shell/ui/view/PopOverView.h"
#include "shipping/model/presentation/ShippingAddressPresentationModel.h"
#include "shipping/ShippingEditFixture.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {
// One entry for "delivAddr". The id, order type and line vary because the tests tell addresses
// apart by them; the location type is the same throughout.
QJsonObject saved(double dlvryId, const QString& ordTyp, const QString& line)
{
    return {
        {"dlvryId", dlvryId}, {"addrLine1Txt", line}, {"addrLocTyp", "HOME"}, {"ordTyp", ordTyp}};
}

// A point that can be used unless a test says otherwise: both indicators are true, and tests
// overwrite them to get a refused one. The address line comes from the name, so "Kiosk A" has the
// line "Kiosk A 1".
QJsonObject point(double dlvryId, const QString& name, const QString& type = "KIOSK")
{
    return {{"dlvryId", dlvryId},
            {"addrCareOfNm", name},
            {"addrLine1Txt", name + " 1"},
            {"addrCityNm", "Lyon"},
            {"pupTyp", type},
            {"tempPUPLinkAvailable", true},
            {"stdPUPAddrSelectionInd", true}};
}

// The order matters to the tests that choose a type by position. Position 0 of the drop-down is
// "all", so KIOSK is 1 and SHOP is 2.
const QJsonArray TYPES{QJsonObject{{"pupCode", "KIOSK"}, {"pupName", "Kiosk"}},
                       QJsonObject{{"pupCode", "SHOP"}, {"pupName", "Shop"}}};

// The code is text here but is sent as a numeric delivery id, so it has to be digits. The address
// line comes from the name: "South" gives "South Road".
QJsonObject centre(const QString& code, const QString& name)
{
    return {{"code", code},
            {"value", name},
            {"address", QJsonObject{{"addrLine1Txt", name + " Road"}, {"addrCityNm", "Lyon"}}}};
}

// Two saved addresses, three pick-up points of two types, two beauty centres.
QJsonObject fullEntry()
{
    // Tests count on these numbers: Kiosk A and Kiosk C are of type KIOSK and Shop B is of type
    // SHOP, so filtering the three points leaves two rows or one.
    return {{"ordTyp", "REG"},
            {"delivAddr",
             QJsonArray{saved(5101, "REG", "12 High St"), saved(5102, "XPUP", "4 Mill Lane")}},
            {"pickUpAddr", QJsonArray{point(7101, "Kiosk A"), point(7102, "Shop B", "SHOP"),
                                      point(7103, "Kiosk C")}},
            {"pupTypeList", TYPES},
            {"beautyCenterCityNm",
             QJsonArray{QJsonObject{
                 {"dataList", QJsonArray{centre("9101", "North"), centre("9102", "South")}}}}}};
}

FieldItemVO field(const QString& name, const QString& required = "false")
{
    // The flags are texts, "true" or "false", and not booleans.
    FieldItemVO item;
    item.name = name;
    item.type = "addr";
    item.visible = "true";
    item.editable = "true";
    item.required = required;
    item.input_type = "text";
    // The length of the name serves as the display order: dlvryId gives 7, addrZipCd 9, timeSlotCd
    // 10 and addrLine1Txt 12. temporaryAddressForm() expects its fields in that order; two names
    // of equal length would share a position.
    item.native_display_order = QString::number(name.size());
    return item;
}
} // namespace

// The delivery-choice pop-over over the app's frame, on the real delivery model behind the
// loopback gateway: tabs, the saved-address tab and the temporary form, the pick-up tab's
// states, searches and filter, the beauty centre tab, the change results and cancel.
class tst_ShippingEditView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void tabs_data();
    void tabs();
    void groupIsBuiltOnceAndOnlyHidden();
    void savedAddresses_data();
    void savedAddresses();
    void selectAppliesTheSavedAddressAndCloses();
    void temporaryAddressForm_data();
    void temporaryAddressForm();
    void temporaryAddressRefusals_data();
    void temporaryAddressRefusals();
    void temporaryAddressCancelAppliesNothing();
    void onlyOneSavedPointThatCannotBeUsed();
    void directSearchFindingNothing_data();
    void directSearchFindingNothing();
    void dropDownModeBuildsOnePoint();
    void typeFilterCountsAndRows();
    void previousPointRow_data();
    void previousPointRow();
    void searchAgainOnlyWithoutTheCurrentLocationBlock_data();
    void searchAgainOnlyWithoutTheCurrentLocationBlock();
    void reloadWithoutPointsKeepsTheList();
    void currentLocationSearchShowsTheReloadedPoints();
    void noPickUpPointMessageInTheGroup();
    void rowMapLinkOpensTheFilteredMap();
    void beautyCentres_data();
    void beautyCentres();
    void cancelEmptiesThePickUpGroupsOnly_data();
    void cancelEmptiesThePickUpGroupsOnly();
    void screenshots_data();
    void screenshots();

private:
    bool openEdit(bool beauty, bool delivery, bool pickUp);
    ShippingAddressPresentationModel* pm() const;
    QQuickItem* part(const QString& name, QQuickItem* root = nullptr) const;
    QObject* group(const char* name) const;
    void showTab(const QString& text);
    bool tap(QQuickItem* item);
    QList<QQuickItem*> rowsOf(QObject* group) const;
    QPointer<PopOverView> openTemporaryForm();
    // As the pick-up group hands over a valid search form's values.
    void search(const QVariantMap& formData);

    ShippingEditFixture f;
    std::unique_ptr<QQuickView> m_view;
    QPointer<PopOverView> m_edit;
};

void tst_ShippingEditView::init()
{
    QVERIFY(f.start());
    // A fixed size, set before the frame is built, gives every test the same layout.
    AppConstants::setAppSize(360, 640);
    m_view = f.harness->showFrame();
    // The root object is null when the frame's QML could not be loaded, so this fails before
    // anything is shown.
    QVERIFY(m_view->rootObject());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    // Runs for each test, so a change one test makes to the entry does not reach the next.
    QVERIFY(f.load(fullEntry()));
}

void tst_ShippingEditView::cleanup()
{
    // screenshots() turns this on for one of its rows. It is reset here because cleanup() also
    // runs after a failed test, which would otherwise leave the next one mirrored.
    AppConstants::setIS_RTL(false);
    AlertManager::closeAlert();
    // The pop-over goes first, then the window, then the harness they were both created from.
    delete m_edit;
    m_view.reset();
    f.harness.reset();
    f.position = nullptr;
}

// False means that the pop-over could not be created or did not arrive at y 0. On true it has
// settled, so its items can be clicked at their final places.
bool tst_ShippingEditView::openEdit(bool beauty, bool delivery, bool pickUp)
{
    f.harness->config->displayBeautyCenterTab = beauty;
    f.harness->config->displayShippingTab = delivery;
    f.harness->config->displayPickUpTab = pickUp;
    m_edit = ControllerOverlays::create(f.harness->app, "ShippingEditView", nullptr);
    if (!m_edit)
        return false;
    m_edit->open();
    // The harness's clock is moved on by hand before y is polled; waiting in real time alone would
    // not advance it.
    f.harness->time.advance(1100);
    if (!QTest::qWaitFor([this] { return m_edit->y() == 0.0; }))
        return false;
    f.harness->time.advance(250);
    return waitUntilSettledBelow(m_edit);
}

ShippingAddressPresentationModel* tst_ShippingEditView::pm() const
{
    // Null without an open pop-over; callers use the result directly, so openEdit() must have
    // succeeded first.
    return m_edit ? m_edit->property("presentationModel").value<ShippingAddressPresentationModel*>()
                  : nullptr;
}

QQuickItem* tst_ShippingEditView::part(const QString& name, QQuickItem* root) const
{
    // A null root means the whole pop-over. A missing row would therefore find the first item of
    // that name anywhere in it, which is why tests compare the number of rows before they take
    // one.
    QQuickItem* from = root ? root : m_edit.data();
    return from ? const_cast<QQuickItem*>(findItemNamed(from, name)) : nullptr;
}

// Null for a tab that has not been shown yet, since a group is built when its tab is first opened;
// tabs() uses this to tell built groups from the others.
QObject* tst_ShippingEditView::group(const char* name) const
{
    return m_edit ? m_edit->property(name).value<QObject*>() : nullptr;
}

void tst_ShippingEditView::showTab(const QString& text)
{
    QObject* bar = m_edit->property("tabBar").value<QObject*>();
    const int index = bar->property("dataProvider").toStringList().indexOf(text);
    QVariant tab;
    QMetaObject::invokeMethod(bar, "renderer", Q_RETURN_ARG(QVariant, tab), Q_ARG(QVariant, index));
    QVERIFY(tap(tab.value<QQuickItem*>()));
    // The presentation model turns the tab's text into the key that shownTab takes, so the wait
    // ends on the tab that was asked for.
    const QString expected = pm()->tabFor(text);
    QVERIFY(QTest::qWaitFor([&] {
        // Each poll moves the clock on by 50, so that timed steps of the change can run while the
        // test waits.
        f.harness->time.advance(50);
        return m_edit->property("shownTab").toString() == expected;
    }));
    QVERIFY(waitUntilSettledBelow(m_edit));
}

bool tst_ShippingEditView::tap(QQuickItem* item)
{
    // False for a missing or hidden item, so that the caller's own check fails at its own line.
    // Being enabled is not tested: tapping a disabled button returns true and simply has no
    // effect.
    if (!item || !item->isVisible() || !waitUntilSettledBelow(m_edit))
        return false;
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(item));
    return true;
}

QList<QQuickItem*> tst_ShippingEditView::rowsOf(QObject* owner) const
{
    QList<QQuickItem*> rows;
    // A missing group or repeater gives an empty list, the same result as a group without rows.
    auto* repeater = owner ? owner->property("rows").value<QQuickItem*>() : nullptr;
    const int count = repeater ? repeater->property("count").toInt() : 0;
    for (int i = 0; i < count; ++i) {
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, row),
                                  Q_ARG(int, i));
        rows.append(row);
    }
    return rows;
}

void tst_ShippingEditView::search(const QVariantMap& formData)
{
    // The handler is called by name on the pop-over, so no form has to be filled. The address
    // fields lie one level down, under "addr".
    QMetaObject::invokeMethod(m_edit, "onSearchClicked", Q_ARG(QVariant, QVariant(formData)));
}

void tst_ShippingEditView::tabs_data()
{
    QTest::addColumn<bool>("beauty");
    QTest::addColumn<bool>("delivery");
    QTest::addColumn<bool>("pickUp");
    QTest::addColumn<QStringList>("tabKeys");
    QTest::addColumn<QString>("shownGroup");
    QTest::newRow("no flag: empty bar, no group") << false << false << false << QStringList{} << "";
    QTest::newRow("one flag: one tab")
        << false << false << true << QStringList{"chk_edit_ship_pickup"} << "pickUpGroup";
    // The bar's order is fixed and the first tab in it is the one shown, so with every flag set
    // the beauty group is built, not the shipping one.
    QTest::newRow("all: beauty first")
        << true << true << true
        << QStringList{"chk_edit_ship_beauty_center", "chk_edit_ship_shipping",
                       "chk_edit_ship_pickup"}
        << "beautyGroup";
}

void tst_ShippingEditView::tabs()
{
    QFETCH(bool, beauty);
    QFETCH(bool, delivery);
    QFETCH(bool, pickUp);
    QFETCH(QStringList, tabKeys);
    QFETCH(QString, shownGroup);
    QVERIFY(openEdit(beauty, delivery, pickUp));
    QCOMPARE(m_edit->screenName(), QString("order_edit_shipping"));
    QCOMPARE(part("header")->property("headerText").toString(), f.text("chk_edit_ship_page_title"));
    // Untranslated, the header reads the built-in title.
    QCOMPARE(part("headerLabel")->property("text").toString(), QString("[Edit Shipping]"));
    QStringList texts;
    for (const QString& key : tabKeys)
        texts << f.text(key);
    QObject* bar = m_edit->property("tabBar").value<QObject*>();
    QVERIFY(bar);
    QCOMPARE(bar->property("dataProvider").toStringList(), texts);
    // Just the first tab's group may exist after opening. With no flag set the expected name is
    // empty and matches none, so all three must be null.
    for (const char* name : {"shippingGroup", "pickUpGroup", "beautyGroup"}) {
        QObject* built = group(name);
        QCOMPARE(built != nullptr, shownGroup == name);
        if (built)
            QVERIFY(qobject_cast<QQuickItem*>(built)->isVisible());
    }
}

void tst_ShippingEditView::groupIsBuiltOnceAndOnlyHidden()
{
    QVERIFY(openEdit(true, true, true));
    QObject* beauty = group("beautyGroup");
    showTab(f.text("chk_edit_ship_shipping"));
    QObject* saved = group("shippingGroup");
    QVERIFY(saved);
    QVERIFY(!qobject_cast<QQuickItem*>(beauty)->isVisible());
    showTab(f.text("chk_edit_ship_beauty_center"));
    // The same pointer after leaving the tab and coming back shows that the group was kept and not
    // built again, so whatever was entered in it can survive a change of tab.
    QCOMPARE(group("beautyGroup"), beauty);
    QCOMPARE(group("shippingGroup"), saved);
    QVERIFY(qobject_cast<QQuickItem*>(beauty)->isVisible());
    QVERIFY(!qobject_cast<QQuickItem*>(saved)->isVisible());
}

void tst_ShippingEditView::savedAddresses_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("orderTyp");
    QTest::addColumn<QString>("chosenTyp");
    QTest::addColumn<bool>("sharedAddress");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("tempButton");
    // chosenTyp goes into the configuration and orderTyp into the selected order. In PL the chosen
    // type filters the list: "XPUP" leaves 4 Mill Lane alone, and "XPRCP" matches neither address.
    QTest::newRow("PL: the chosen type only")
        << "PL"
        << "REG"
        << "XPUP" << false << QStringList{"4 Mill Lane"} << true;
    QTest::newRow("PL: none of the type") << "PL"
                                          << "REG"
                                          << "XPRCP" << false << QStringList{} << true;
    // Neither address has the type XPRCP, yet both are listed: in this market the order type takes
    // away the temporary button but does not filter the addresses.
    QTest::newRow("RO XPRCP: no temporary button")
        << "RO"
        << "XPRCP"
        << "" << false << QStringList{"12 High St", "4 Mill Lane"} << false;
    QTest::newRow("other market: all, with the button")
        << "FR"
        << "REG"
        << "XPUP" << false << QStringList{"12 High St", "4 Mill Lane"} << true;
    // The answer lists one address under each order type it serves: it is one saved address.
    QTest::newRow("other market: an address of both types listed once")
        << "UK"
        << "REG"
        << "" << true << QStringList{"12 High St"} << true;
}

void tst_ShippingEditView::savedAddresses()
{
    QFETCH(QString, market);
    QFETCH(QString, orderTyp);
    QFETCH(QString, chosenTyp);
    QFETCH(bool, sharedAddress);
    QFETCH(QStringList, lines);
    QFETCH(bool, tempButton);
    f.harness->config->userVO().marketCode = market;
    f.harness->config->spainOrderTyp = chosenTyp;
    QJsonObject regular = fullEntry();
    // The addresses are split over two entries, one for each order type. With sharedAddress, id
    // 5101 stands in both entries; otherwise the second one brings 5102.
    regular.insert("delivAddr", QJsonArray{saved(5101, "REG", "12 High St")});
    const QJsonObject express{
        {"ordTyp", "XPUP"},
        {"delivAddr", QJsonArray{sharedAddress ? saved(5101, "XPUP", "12 High St")
                                               : saved(5102, "XPUP", "4 Mill Lane")}}};
    QVERIFY(f.load(QJsonArray{regular, express}));
    // The order is copied, changed and handed back through the setter before the pop-over opens,
    // so the new type is in place when the group is built.
    RepPendingOrderVO order = *f.orders->selectedRepPendingOrderVO();
    order.orderTyp = orderTyp;
    f.orders->setSelectedRepPendingOrderVO(order);
    QVERIFY(openEdit(false, true, false));
    QObject* saved = group("shippingGroup");
    QVERIFY(saved);
    QCOMPARE(part("tempAddressButton")->isVisible(), tempButton);
    QVERIFY(part("savedAddressCaption")->isVisible());
    QStringList shown;
    for (QQuickItem* row : rowsOf(saved))
        shown << part("addressLabel", row)->property("text").toString();
    // Compares the order of the rows as well as their texts.
    QCOMPARE(shown, lines);
    // Shown addresses are applied as standard ones; the others keep their type.
    const QVariantList stored = f.shipping->shipAddrVO()->delivAddr.toList();
    for (qsizetype index = 0; index < stored.size(); ++index) {
        const DeliveryAddressVO address = stored.at(index).value<DeliveryAddressVO>();
        // The stored list keeps a shared address twice, though it is shown once. In the UK row
        // both stored lines read "12 High St": index 0 is the shown one and must be "Std", while
        // index 1 must have kept its own type.
        const bool shownRow = lines.contains(address.addrLine1Txt) && !(sharedAddress && index > 0);
        QCOMPARE(address.dlvryAddrTyp == "Std", shownRow);
    }
}

void tst_ShippingEditView::selectAppliesTheSavedAddressAndCloses()
{
    QVERIFY(openEdit(false, true, false));
    f.serveAccepted();
    // The signal is looked up by its text at run time. The spy has to exist before the tap, or a
    // quick close would be missed.
    QSignalSpy closing(m_edit.data(), SIGNAL(viewEvent(QString)));
    const QList<QQuickItem*> rows = rowsOf(group("shippingGroup"));
    // Guards the access to row 1 below.
    QCOMPARE(rows.size(), 2);
    QVERIFY(tap(part("selectButton", rows.at(1))));
    QVERIFY(QTest::qWaitFor([&] { return closing.count() == 1; }));
    QCOMPARE(closing.first().first().toString(), ViewEvent::CLOSE_POPUP.type);
    const QJsonObject sent = f.lastFields("updateDeliveryInfo", "updatedeliveryInfo");
    // Address 5102 was saved under XPUP, yet the request carries REG, the order type of the loaded
    // entry, together with the standard address type.
    QCOMPARE(sent.value("ordTyp").toString(), QString("REG"));
    QCOMPARE(sent.value("deliveryId").toDouble(), 5102.0);
    QCOMPARE(sent.value("dlvryAddrTyp").toString(), QString("Std"));
    // The announcement carries the applied address itself, so a listener can read the id from the
    // event.
    const Event announced =
        f.harness->recorder->last(ShippingAddressEvent::UPDATE_TEMP_ADDRESS_SELECTED);
    QCOMPARE(announced.data().value<DeliveryAddressVO>().dlvryId, 5102.0);
}

// Needs the pop-over open with the shipping tab shown, since the button is in that group. Gives
// null when the button cannot be tapped or the form does not arrive, so callers check the result
// before using it.
QPointer<PopOverView> tst_ShippingEditView::openTemporaryForm()
{
    if (!tap(part("tempAddressButton")))
        return nullptr;
    QPointer<PopOverView> form = m_edit->property("tempPopUp").value<PopOverView*>();
    if (!form)
        return nullptr;
    f.harness->time.advance(1100);
    // Being in place is not enough: the form must also report itself activated before its fields
    // are used.
    if (!QTest::qWaitFor([&] { return form->y() == 0.0 && form->property("activated").toBool(); }))
        return nullptr;
    waitUntilSettledBelow(form);
    return form;
}

void tst_ShippingEditView::temporaryAddressForm_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("orderTyp");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("filterColumn");
    // The same four fields are offered in every row, and the list names those expected to remain.
    // In RO the order type decides: IEHD drops dlvryId, POSTA keeps nothing else, and other types
    // also lose the time slot.
    QTest::newRow("RO IEHD") << "RO"
                             << "IEHD" << QStringList{"addrZipCd", "timeSlotCd", "addrLine1Txt"}
                             << "ADDR_LINE2_TXT";
    QTest::newRow("RO POSTA") << "RO"
                              << "POSTA" << QStringList{"dlvryId"} << "NGHBRHD_TXT";
    QTest::newRow("RO other") << "RO"
                              << "REG" << QStringList{"addrZipCd", "addrLine1Txt"} << "";
    // POSTA again, but in FR: all four fields stay and no filter is set, so the reduction depends
    // on the market and not on the order type alone.
    QTest::newRow("other market unchanged")
        << "FR"
        << "POSTA" << QStringList{"dlvryId", "addrZipCd", "timeSlotCd", "addrLine1Txt"} << "";
}

void tst_ShippingEditView::temporaryAddressForm()
{
    QFETCH(QString, market);
    QFETCH(QString, orderTyp);
    QFETCH(QStringList, fields);
    QFETCH(QString, filterColumn);
    f.harness->config->userVO().marketCode = market;
    RepPendingOrderVO order = *f.orders->selectedRepPendingOrderVO();
    order.orderTyp = orderTyp;
    f.orders->setSelectedRepPendingOrderVO(order);
    // Set before opening, and deliberately with all four fields, so that a field missing later was
    // taken out by the form's own rules.
    f.setBlockField(&FullRepOrderingVO::tempAddress, {field("dlvryId"), field("addrZipCd"),
                                                      field("timeSlotCd"), field("addrLine1Txt")});
    QVERIFY(openEdit(false, true, false));
    QPointer<PopOverView> form = openTemporaryForm();
    QVERIFY(form);
    QVERIFY(pm()->property("isPopUp").toBool());
    QCOMPARE(form->screenName(), QString("temporary_address"));
    QObject* engine =
        form->property("mobileForm").value<QObject*>()->property("engine").value<QObject*>();
    QStringList names;
    for (QObject* item : engine->property("items").value<QList<QObject*>>())
        names << item->property("name").toString();
    QCOMPARE(names, fields);
    const QVariant filter = engine->property("addrFilterData");
    // The property may hold something other than a filter. That counts as an empty column name,
    // which is what the rows without a filter expect.
    const bool isFilter = filter.metaType() == QMetaType::fromType<AddressFilterVO>();
    QCOMPARE(isFilter ? filter.value<AddressFilterVO>().filterFieldName : QString(), filterColumn);
    // The spacer grows with the form's scale: at a factor of 2 it would be 50 high.
    QCOMPARE(part("keyboardSpacer", form)->height(),
             25.0 * form->property("scaleFactor").toDouble());
}

void tst_ShippingEditView::temporaryAddressRefusals_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::newRow("named field: marked on the form") << "AddrZipCd";
    QTest::newRow("no field: the gateway's message") << "";
}

// An invalid form raises nothing; a refused address leaves both windows open, marked on its
// field or told in an alert with the gateway's own message.
void tst_ShippingEditView::temporaryAddressRefusals()
{
    QFETCH(QString, fieldName);
    // The address line is required and starts empty, which makes the form invalid for the first
    // tap; the postcode is optional, so filling in the line alone is enough for the second.
    f.setBlockField(&FullRepOrderingVO::tempAddress,
                    {field("addrLine1Txt", "true"), field("addrZipCd")});
    QVERIFY(openEdit(false, true, false));
    QPointer<PopOverView> form = openTemporaryForm();
    QVERIFY(form);
    QObject* mobileForm = form->property("mobileForm").value<QObject*>();
    QObject* engine = mobileForm->property("engine").value<QObject*>();
    // Clears what opening may have sent, so the count of 0 below speaks for the tap alone.
    f.gateway().clearRequests();
    QVERIFY(tap(part("continueButton", form)));
    // Checked straight after the tap without waiting: a request that had been started would still
    // be under way here, before the gateway could count it.
    QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(f.gateway().requestCount("/updateDeliveryInfo"), 0);

    QObject* line = nullptr;
    // The engine's itemByName takes a QString and returns a QObject pointer, so the argument types
    // are named exactly; a call by name fails at run time when they do not match.
    QMetaObject::invokeMethod(engine, "itemByName", Q_RETURN_ARG(QObject*, line),
                              Q_ARG(QString, "addrLine1Txt"));
    line->setProperty("text", "3 Rue Neuve");
    // The answer must be ready at the gateway before the second tap sends the address.
    f.serveRefusal("updateDeliveryInfo", "updateDeliveryInfoResp", "4401", "Postal code refused",
                   fieldName);
    QVERIFY(tap(part("continueButton", form)));
    QVERIFY(QTest::qWaitFor(
        [&] { return f.harness->recorder->count(ViewEvent::UPDATE_SHIPPING_ADDRESS_ERROR) == 1; }));
    QCOMPARE(f.lastFields("updateDeliveryInfo", "updatedeliveryInfo")
                 .value("addr")
                 .toObject()
                 .value("addrLine1Txt")
                 .toString(),
             QString("3 Rue Neuve"));
    // The entered address stays selected in the model although it was refused.
    QCOMPARE(f.shipping->shipAddrVO()->selectedAddr.addrLine1Txt, QString("3 Rue Neuve"));
    QObject* zip = nullptr;
    QMetaObject::invokeMethod(engine, "itemByName", Q_RETURN_ARG(QObject*, zip),
                              Q_ARG(QString, "addrZipCd"));
    if (fieldName.isEmpty()) {
        QVERIFY(AlertManager::isOpen());
        // Both texts are trimmed, so just the wording is compared and not the white space around
        // it.
        QCOMPARE(AlertManager::alertPopup()->message().trimmed(), QString("Postal code refused"));
        QCOMPARE(AlertManager::alertPopup()->title().trimmed(), f.text("global_title_error"));
        // The refusal is told once: the alert takes the place of the general error event.
        QCOMPARE(f.harness->recorder->count(AppErrorEvent::ON_RESULT_ERROR), 0);
    } else {
        QVERIFY(zip->property("errorShown").toBool());
        QCOMPARE(zip->property("errorText").toString(), QString("Postal code refused"));
    }
    QVERIFY(form && form->isOpen());
    QVERIFY(m_edit && m_edit->isOpen());
    // The form still counts as the active pop-up, so the representative can correct the address
    // and continue again.
    QVERIFY(pm()->property("isPopUp").toBool());
}

void tst_ShippingEditView::temporaryAddressCancelAppliesNothing()
{
    // Required and left empty, so the test also shows that cancelling does not depend on a valid
    // form.
    f.setBlockField(&FullRepOrderingVO::tempAddress, {field("addrLine1Txt", "true")});
    QVERIFY(openEdit(false, true, false));
    QPointer<PopOverView> form = openTemporaryForm();
    QVERIFY(form);
    f.gateway().clearRequests();
    QVERIFY(tap(part("header", form)->property("cancelButton").value<QQuickItem*>()));
    // Read without waiting, so the closing has to be announced during the click itself.
    QCOMPARE(f.harness->recorder->count(ShippingAddressEvent::POP_UP_CLOSED), 1);
    QVERIFY(!pm()->property("isPopUp").toBool());
    QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(f.gateway().requestCount("/updateDeliveryInfo"), 0);
    QVERIFY(m_edit->isOpen());
}

void tst_ShippingEditView::onlyOneSavedPointThatCannotBeUsed()
{
    QJsonObject entry = fullEntry();
    QJsonObject only = point(7101, "Kiosk A");
    // Two changes make the point unusable: its link is switched off and it carries item errors.
    // The line numbers arrive as one text and replace the placeholder in the message as they are.
    only.insert("tempPUPLinkAvailable", false);
    only.insert("errors", QJsonArray{QJsonObject{{"errLineNr", "10101, 10102"}}});
    entry.insert("pickUpAddr", QJsonArray{only});
    QVERIFY(f.load(entry));
    QVERIFY(openEdit(false, false, true));
    QVERIFY(part("noPickupLabel")->isVisible());
    QCOMPARE(part("noPickupLabel")->property("text").toString(),
             f.text("chk_pup_item_error").replace("{lineNrs}", "10101, 10102"));
    // The message stands alone, with nothing left to search with and no list. The part's name is
    // the failure message, which tells the three checks apart.
    for (const char* name : {"searchBlock", "resultArea", "errorLabel"})
        QVERIFY2(!part(name)->isVisible(), name);
}

void tst_ShippingEditView::directSearchFindingNothing_data()
{
    QTest::addColumn<bool>("withDefault");
    QTest::newRow("no default point: count 0, no rows") << false;
    QTest::newRow("default point shown: the saved points only") << true;
}

void tst_ShippingEditView::directSearchFindingNothing()
{
    QFETCH(bool, withDefault);
    QJsonObject entry = fullEntry();
    // The default indicator makes this a previously used point, which is listed on opening without
    // a search.
    QJsonObject previous = point(7101, "Kiosk A");
    previous.insert("isDefaultPickupAdrs", true);
    entry.insert("pickUpAddr", withDefault ? QJsonArray{previous} : QJsonArray{});
    QVERIFY(f.load(entry));
    // With the geocoded and the device searches both off, the postcode goes straight to the point
    // service, whose successful but empty answer is served below.
    f.setBlockField(&FullRepOrderingVO::enablePUPByGeoCode, 0);
    f.setBlockField(&FullRepOrderingVO::enablePUPByCurrentLocation, 0);
    f.setBlockField(&FullRepOrderingVO::pickupAddress, {field("addrZipCd")});
    f.gateway().serve("/getPUPAddr",
                      FakeGateway::Response::json(
                          R"({"pupAddrResp":{"success":true,"errors":[],"pupAddrList":[]}})"));
    QVERIFY(openEdit(false, false, true));
    QObject* pickUp = group("pickUpGroup");
    search(QVariantMap{{"addr", QVariantMap{{"addrZipCd", "69001"}}}});
    QVERIFY(QTest::qWaitFor(
        [&] { return f.harness->recorder->count(ViewEvent::PUP_ADDRESS_DATA_ARRIVED) == 1; }));
    QCOMPARE(f.lastFields("getPUPAddr", "pupAddrReq").value("addrZipCd").toString(),
             QString("69001"));
    QVERIFY(part("resultArea")->isVisible());
    // An empty result reads "0" and the results text when no point is listed. With a previous
    // point still in the list the count is hidden, as a 0 above a visible row would contradict it.
    QCOMPARE(part("countLabel")->isVisible(), !withDefault);
    if (!withDefault)
        QCOMPARE(part("countLabel")->property("text").toString(),
                 "0 " + f.text("chk_pup_seach_results"));
    QCOMPARE(rowsOf(pickUp).size(), withDefault ? 1 : 0);
}

void tst_ShippingEditView::dropDownModeBuildsOnePoint()
{
    f.setBlockField(&FullRepOrderingVO::enablePUPByGeoCode, 0);
    // In this mode the form's values already describe the chosen point, so a search builds the row
    // from them and asks the gateway for nothing.
    f.setBlockField(&FullRepOrderingVO::enableDropDownForPUP, 1);
    QVERIFY(openEdit(false, false, true));
    f.gateway().clearRequests();
    search(
        QVariantMap{{"addr", QVariantMap{{"addrLine1Txt", "Kiosk@Gare@Lyon"}, {"dlvryId", 42}}}});
    QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(f.gateway().requestCount("/getPUPAddr"), 0);
    const QList<QQuickItem*> rows = rowsOf(group("pickUpGroup"));
    QCOMPARE(rows.size(), 1);
    // The parts of the point's text arrive joined by "@" and are shown with commas:
    // "Kiosk@Gare@Lyon" reads "Kiosk,Gare,Lyon".
    QCOMPARE(part("pointText", rows.first())->property("text").toString(),
             QString("Kiosk,Gare,Lyon"));
    // A single point built from a choice has nothing to count, and no map is offered for it.
    QVERIFY(!part("countLabel")->isVisible());
    QVERIFY(!part("mapLink", rows.first())->isVisible());
    QVERIFY(!part("allPointsMapLink")->isVisible());
}

void tst_ShippingEditView::typeFilterCountsAndRows()
{
    QVERIFY(openEdit(false, false, true));
    // Raised by hand in place of a search, so that the group lists the points already loaded.
    f.harness->bus->raise(ViewEvent::SHOW_SHIPPING_ADDRESS);
    QObject* pickUp = group("pickUpGroup");
    const QString results = " " + f.text("chk_pup_seach_results");
    QCOMPARE(part("countLabel")->property("text").toString(), "3" + results);
    QCOMPARE(rowsOf(pickUp).size(), 3);
    // The all-points map link is a grey secondary link, not a black one.
    QQuickItem* allPoints = part("allPointsMapLink");
    QVERIFY(allPoints->isVisible());
    QCOMPARE(part("label", allPoints)->property("color").value<QColor>(), QColor("#666666"));
    QQuickItem* types = part("typeDropDown");
    QVERIFY(types->isVisible());
    QCOMPARE(pickUp->property("selectedPUPCode").toString(), QString("all"));
    // Position 2 is SHOP, which matches Shop B alone. The count changes at once to 1, while the
    // three old rows stay until the clock has moved on.
    QMetaObject::invokeMethod(pickUp, "typeChosen", Q_ARG(QVariant, 2));
    QCOMPARE(part("countLabel")->property("text").toString(), "1" + results);
    QCOMPARE(rowsOf(pickUp).size(), 3);
    f.harness->time.advance(100);
    QCOMPARE(rowsOf(pickUp).size(), 1);
    // A new list counts all its points while the rows keep the chosen type.
    types->setProperty("selectedIndex", 2);
    f.harness->bus->raise(ViewEvent::SHOW_SHIPPING_ADDRESS);
    QCOMPARE(part("countLabel")->property("text").toString(), "3" + results);
    QCOMPARE(rowsOf(pickUp).size(), 1);
    QMetaObject::invokeMethod(pickUp, "typeChosen", Q_ARG(QVariant, 0));
    f.harness->time.advance(100);
    QCOMPARE(rowsOf(pickUp).size(), 3);
    // The last tracking record keeps its page data in its fourth value; the page named there is
    // the list and not the map.
    QCOMPARE(f.tracker->records.last().at(3).toMap().value("viewPageName").toString(),
             QString("Orders:MyOrders:Shipping Address:ListView"));
}

void tst_ShippingEditView::previousPointRow_data()
{
    QTest::addColumn<bool>("codRep");
    QTest::addColumn<QString>("cash");
    QTest::addColumn<bool>("stdSelection");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("messageKey");
    // For a representative who needs cash on delivery, the point's cash indicator decides: this
    // row is disabled although its selection indicator is true, and the next is enabled although
    // it is false.
    QTest::newRow("cash rep, point without cash: disabled")
        << true << "N" << true << false << "chk_pup_addrs_error_txt";
    QTest::newRow("cash rep, cash point: enabled") << true << "Y" << false << true << "";
    // Without the cash rule the selection indicator decides, and a point that cannot be selected
    // names the order lines in the way.
    QTest::newRow("items that cannot go there: disabled with the lines")
        << false << "N" << false << false << "chk_pup_item_error";
    QTest::newRow("selectable previous point") << false << "N" << true << true << "";
}

void tst_ShippingEditView::previousPointRow()
{
    QFETCH(bool, codRep);
    QFETCH(QString, cash);
    QFETCH(bool, stdSelection);
    QFETCH(bool, enabled);
    QFETCH(QString, messageKey);
    RepProfileVO profile = f.profile->repProfile();
    // Both indicators are set together, as codRep stands for a representative who has pick-up
    // points and cash on delivery.
    profile.pickUpPointInd = codRep ? "Y" : "N";
    profile.cashOnDlvryInd = codRep ? "Y" : "N";
    f.profile->setRepProfile(profile);
    QJsonObject previous = point(7101, "Kiosk A");
    previous.insert("isDefaultPickupAdrs", true);
    previous.insert("cashOnDlvryInd", cash);
    previous.insert("stdPUPAddrSelectionInd", stdSelection);
    // Every row of the data carries this error, so an enabled point also shows that an error alone
    // neither blocks it nor puts up a message.
    previous.insert("errors", QJsonArray{QJsonObject{{"errLineNr", "10101"}}});
    QJsonObject entry = fullEntry();
    entry.insert("pickUpAddr", QJsonArray{previous});
    QVERIFY(f.load(entry));
    QVERIFY(openEdit(false, false, true));
    // No list has been announced yet: the previous point is shown as soon as the tab opens.
    const QList<QQuickItem*> rows = rowsOf(group("pickUpGroup"));
    QCOMPARE(rows.size(), 1);
    QVERIFY(part("previousPointLabel", rows.first())->isVisible());
    QVERIFY(!part("mapLink", rows.first())->isVisible());
    QCOMPARE(part("selectButton", rows.first())->isEnabled(), enabled);
    // Replacing the placeholder leaves a text without one unchanged, so one expression serves both
    // messages; no key means that the message must be empty.
    const QString message =
        messageKey.isEmpty() ? QString() : f.text(messageKey).replace("{lineNrs}", "10101");
    QCOMPARE(part("rowMessage", rows.first())->property("text").toString(), message);
}

void tst_ShippingEditView::searchAgainOnlyWithoutTheCurrentLocationBlock_data()
{
    QTest::addColumn<int>("currentLocation");
    QTest::addColumn<QString>("buttonKey");
    QTest::newRow("current location on: the search text stays") << 1 << "chk_pup_search";
    QTest::newRow("current location off: search again") << 0 << "chk_pup_srch_again";
}

void tst_ShippingEditView::searchAgainOnlyWithoutTheCurrentLocationBlock()
{
    QFETCH(int, currentLocation);
    QFETCH(QString, buttonKey);
    f.setBlockField(&FullRepOrderingVO::enablePUPByCurrentLocation, currentLocation);
    f.setBlockField(&FullRepOrderingVO::pickupAddress, {field("addrZipCd")});
    QVERIFY(openEdit(false, false, true));
    QCOMPARE(part("currentLocationBlock")->isVisible(), currentLocation == 1);
    // The form can arrive after the pop-over has settled. The button's text is compared once the
    // form is there and a list has been announced, since the list is what may change it.
    QVERIFY(QTest::qWaitFor([&] { return group("pickUpGroup")->property("formBuilt").toBool(); }));
    f.harness->bus->raise(ViewEvent::SHOW_SHIPPING_ADDRESS);
    QCOMPARE(part("searchButton")->property("label").toString(), f.text(buttonKey));
}

void tst_ShippingEditView::reloadWithoutPointsKeepsTheList()
{
    QVERIFY(openEdit(false, false, true));
    f.harness->bus->raise(ViewEvent::SHOW_SHIPPING_ADDRESS);
    QCOMPARE(rowsOf(group("pickUpGroup")).size(), 3);
    QJsonObject entry = fullEntry();
    entry.insert("pickUpAddr", QJsonArray{});
    // This answer arrives while the list is on screen, unlike the loads made before opening.
    // Having no points, it must leave the three rows alone.
    QVERIFY(f.load(entry));
    QCOMPARE(rowsOf(group("pickUpGroup")).size(), 3);
}

// The device search on the fake position source: the reload around it, then its points.
void tst_ShippingEditView::currentLocationSearchShowsTheReloadedPoints()
{
    QVERIFY(openEdit(false, false, true));
    QJsonObject entry = fullEntry();
    // Two points instead of the three loaded at the start, so the wait below cannot be met by the
    // old list.
    entry.insert("pickUpAddr", QJsonArray{point(7201, "Near 1"), point(7202, "Near 2")});
    // Only places the answer at the gateway; the request for it comes from the search.
    f.serveDeliveryData(entry);
    QVERIFY(tap(part("currentLocationButton")));
    // The position is delivered after the tap, when the search is already waiting for it.
    f.position->deliver(45.76, 4.84);
    QVERIFY(QTest::qWaitFor([&] { return rowsOf(group("pickUpGroup")).size() == 2; }));
    const QJsonObject geoLoc =
        f.lastFields("getDlvryAddr", "getDlvryAddr").value("geoLoc").toObject();
    // The reload asks for points within a distance of 50 and passes the latitude on unrounded.
    QCOMPARE(geoLoc.value("distance").toDouble(), 50.0);
    QCOMPARE(geoLoc.value("latitude").toDouble(), 45.76);
}

void tst_ShippingEditView::noPickUpPointMessageInTheGroup()
{
    QVERIFY(openEdit(false, false, true));
    // Shows the list first, so that the message has a result area to hide. The search block stays,
    // as another search is the way on from here.
    f.harness->bus->raise(ViewEvent::SHOW_SHIPPING_ADDRESS);
    f.harness->bus->raise(ViewEvent::NO_PICKUP_ADDRESS_FOUND, QVariantMap{{"msg", "None near"}});
    QVERIFY(part("errorLabel")->isVisible());
    QCOMPARE(part("errorLabel")->property("text").toString(), QString("None near"));
    QVERIFY(!part("resultArea")->isVisible());
    QVERIFY(part("searchBlock")->isVisible());
}

void tst_ShippingEditView::rowMapLinkOpensTheFilteredMap()
{
    QVERIFY(openEdit(false, false, true));
    f.harness->bus->raise(ViewEvent::SHOW_SHIPPING_ADDRESS);
    QObject* pickUp = group("pickUpGroup");
    // Position 1 is KIOSK, which leaves Kiosk A and Kiosk C. Row 1 is then Kiosk C, third in the
    // full list, so the map must be given the row's own record and not the point at that index in
    // the unfiltered list.
    QMetaObject::invokeMethod(pickUp, "typeChosen", Q_ARG(QVariant, 1));
    f.harness->time.advance(100);
    const QList<QQuickItem*> rows = rowsOf(pickUp);
    QCOMPARE(rows.size(), 2);
    QVERIFY(tap(part("mapLink", rows.at(1))));
    auto* map = m_edit->property("mapPopUp").value<PopOverView*>();
    QVERIFY(map);
    QCOMPARE(map->property("pupTypFilter").toString(), QString("KIOSK"));
    QCOMPARE(map->property("selectedAddr").toMap().value("addrCareOfNm").toString(),
             QString("Kiosk C"));
    QVERIFY(pm()->property("isGMap").toBool());
    QCOMPARE(f.tracker->records.last().at(3).toMap().value("viewPageName").toString(),
             QString("Orders:MyOrders:Shipping Address:MapView"));
    // The map state is ended by this event, raised here by hand in place of closing the map.
    f.harness->bus->raise(ShippingAddressEvent::GMAP_POP_UP_CLOSED);
    QVERIFY(!pm()->property("isGMap").toBool());
}

void tst_ShippingEditView::beautyCentres_data()
{
    QTest::addColumn<QJsonArray>("centres");
    QTest::addColumn<int>("choose");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<double>("sentId");
    QTest::addColumn<QString>("sentComment");
    // A choice of -1 means that the drop-down is not used, and an empty instruction is sent as an
    // empty comment.
    QTest::newRow("one centre: position 0 at once")
        << QJsonArray{centre("9101", "North")} << -1 << "" << 9101.0 << "";
    // Position 1 is South, sent as 9102. The instruction loses its outer blanks and the inner run
    // shrinks to one: "  ring   twice " becomes "ring twice".
    QTest::newRow("several: the chosen one, instruction tidied")
        << QJsonArray{centre("9101", "North"), centre("9102", "South")} << 1 << "  ring   twice "
        << 9102.0 << "ring twice";
    QTest::newRow("blanks only: an empty instruction")
        << QJsonArray{centre("9101", "North")} << -1 << "   " << 9101.0 << "";
    // The id of -1 marks a row in which nothing can be sent; the test ends before its tap.
    QTest::newRow("empty list: nothing to select") << QJsonArray{} << -1 << "" << -1.0 << "";
}

void tst_ShippingEditView::beautyCentres()
{
    QFETCH(QJsonArray, centres);
    QFETCH(int, choose);
    QFETCH(QString, instruction);
    QFETCH(double, sentId);
    QFETCH(QString, sentComment);
    QJsonObject entry = fullEntry();
    entry.insert("beautyCenterCityNm", QJsonArray{QJsonObject{{"dataList", centres}}});
    QVERIFY(f.load(entry));
    f.setBlockField(&FullRepOrderingVO::enableCmntsForBeautyCntr, 1);
    QVERIFY(openEdit(true, false, false));
    // Exactly one centre needs no choice: the drop-down is hidden and the small button stands
    // ready. None and several share the other layout, where the select button is disabled until a
    // centre has been chosen.
    const bool single = centres.size() == 1;
    QCOMPARE(part("centreDropDown")->isVisible(), !single);
    QCOMPARE(part("smallSelectButton")->isVisible(), single);
    QQuickItem* select = part(single ? "smallSelectButton" : "selectButton");
    if (!single)
        QVERIFY(!select->isEnabled());
    if (choose >= 0) {
        const QVariant chosen = centres.at(choose).toVariant();
        QMetaObject::invokeMethod(part("centreDropDown"), "handleMenuItemClick",
                                  Q_ARG(QVariant, choose), Q_ARG(QVariant, chosen));
        QVERIFY(select->isEnabled());
        // The expected text is fixed because one data row alone makes a choice, and it takes
        // South.
        QCOMPARE(part("centreAddress")->property("text").toString(), QString("South Road\nLyon"));
    }
    // The instruction is typed in the forms' framed text area item, its caption as the prompt.
    auto* field = part("instructionField");
    auto* prompt = field->property("lblPrompt").value<QQuickItem*>();
    QVERIFY(prompt);
    QTRY_COMPARE(prompt->property("text").toString(),
                 part("beautyCenterGroup")->property("delvryInstrctnTxt").toString());
    // With an empty list the button stays disabled, as checked above, so there is nothing to send
    // or compare.
    if (sentId < 0)
        return;
    field->property("txt").value<QQuickItem*>()->setProperty("text", instruction);
    f.serveAccepted();
    QVERIFY(tap(select));
    QVERIFY(QTest::qWaitFor(
        [&] { return f.harness->recorder->count(ViewEvent::UPDATE_SHIPPING_ADDRESS) == 1; }));
    const QJsonObject sent = f.lastFields("updateDeliveryInfo", "updatedeliveryInfo");
    // The centre's code "9101" travels as the number 9101 in the delivery id.
    QCOMPARE(sent.value("deliveryId").toDouble(), sentId);
    QCOMPARE(sent.value("addr").toObject().value("ordCmntTxt").toString(), sentComment);
    // The tidied text is also what the model keeps, so the screen and the request agree.
    QCOMPARE(f.shipping->shipAddrVO()->selectedAddr.ordCmntTxt, sentComment);
}

void tst_ShippingEditView::cancelEmptiesThePickUpGroupsOnly_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("cancel empties them") << true;
    QTest::newRow("an applied change keeps them") << false;
}

void tst_ShippingEditView::cancelEmptiesThePickUpGroupsOnly()
{
    QFETCH(bool, cancel);
    f.gateway().serve("/getPUPAddr",
                      FakeGateway::Response::json(R"({"pupAddrResp":{"success":true,"errors":[],)"
                                                  R"("pupAddrList":[{"dlvryPointGrpTxt":"A"}]}})"));
    // Called on the model before the pop-over exists, so that there is a group for the cancel to
    // empty. Waiting for size 1 makes sure that an empty list later is the result of closing.
    f.shipping->getPUPAddr({{"loadlevel_1_2", 1}});
    QVERIFY(QTest::qWaitFor([&] { return f.shipping->shipAddrVO()->pupAddrArray.size() == 1; }));
    QVERIFY(openEdit(false, true, false));
    QSignalSpy closing(m_edit.data(), SIGNAL(viewEvent(QString)));
    // Served for both rows, though the cancelled one must not use it: its request count is
    // expected to stay 0.
    f.serveAccepted();
    if (cancel)
        QVERIFY(tap(part("header")->property("cancelButton").value<QQuickItem*>()));
    else
        QVERIFY(tap(part("selectButton", rowsOf(group("shippingGroup")).first())));
    QVERIFY(QTest::qWaitFor([&] { return closing.count() == 1; }));
    // Both ways close the pop-over, but they leave different data: after a cancel the groups are
    // gone, after an applied change the one group is still there.
    QCOMPARE(f.shipping->shipAddrVO()->pupAddrArray.isEmpty(), cancel);
    QCOMPARE(f.gateway().requestCount("/updateDeliveryInfo"), cancel ? 0 : 1);
}

void tst_ShippingEditView::screenshots_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("FR") << false;
    QTest::newRow("AE") << true;
}

void tst_ShippingEditView::screenshots()
{
    QFETCH(bool, rightToLeft);
    // Set before the pop-over is created, so that it is laid out in this direction from the start;
    // cleanup() turns it off again.
    AppConstants::setIS_RTL(rightToLeft);
    const QString market = rightToLeft ? "AE" : "FR";
    f.harness->config->userVO().marketCode = market;
    f.setBlockField(&FullRepOrderingVO::tempAddress,
                    {field("addrLine1Txt", "true"), field("addrZipCd")});
    f.setBlockField(&FullRepOrderingVO::pickupAddress, {field("addrZipCd")});
    f.setBlockField(&FullRepOrderingVO::enableCmntsForBeautyCntr, 1);
    QVERIFY(openEdit(true, true, true));
    const QStringList tabs{"chk_edit_ship_beauty_center", "chk_edit_ship_shipping",
                           "chk_edit_ship_pickup"};
    for (const QString& key : tabs) {
        showTab(f.text(key));
        // Without this announcement the picture would show the search alone and none of the loaded
        // points.
        if (key == "chk_edit_ship_pickup")
            f.harness->bus->raise(ViewEvent::SHOW_SHIPPING_ADDRESS);
        QVERIFY(waitUntilSettledBelow(m_edit));
        const QImage shot = m_view->grabWindow();
        // The file name takes the key from its fourth part on: "chk_edit_ship_beauty_center" in FR
        // gives "shipping-edit-beauty_center-FR.png".
        QVERIFY(shot.save(screenshotPath(
            QStringLiteral("shipping-edit-%1-%2.png").arg(key.section('_', 3), market))));
    }
    // The loop ends on the pick-up tab, while the button for the temporary form is in the shipping
    // group, and a hidden button cannot be tapped.
    showTab(f.text("chk_edit_ship_shipping"));
    QPointer<PopOverView> form = openTemporaryForm();
    QVERIFY(form);
    QVERIFY(waitUntilSettledBelow(form));
    QVERIFY(m_view->grabWindow().save(
        screenshotPath(QStringLiteral("shipping-edit-temporary-%1.png").arg(market))));
}

QTEST_MAIN(tst_ShippingEditView)
#include "tst_ShippingEditView.moc"
