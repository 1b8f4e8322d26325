/*
 * Creates the quick add screen alone in a QQuickView over a fixture, and checks what it shows and
 * which events it raises. A test puts items, user data and full ordering in place, calls open, and
 * then works the screen's items by object name. Results are read from those items, the
 * presentation model, the navigator, the alert or the event recorder. AppConstants and
 * AlertManager hold static state that outlives a fixture, so cleanup resets it before the next
 * row.
 */
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "customers/model/vo/CustomerDetailsVO.h"
#include "order/QuickAddFixture.h"
#include "shell/events/CustomerViewEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/WishlistEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/MirroredFrame.h"
#include "support/MirroredScreens.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "wishlist/model/vo/WishlistItemVO.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

// The quick add screen offscreen: its header by the way in, the customer shown, the order type
// question, the quantity limit and the form after Add, and screenshots left to right and right
// to left.
class tst_QuickAddView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void header_data();
    void header();
    void orderCustomerShown();
    void orderTypeQuestion_data();
    void orderTypeQuestion();
    void quantityLimit_data();
    void quantityLimit();
    void formAfterAdd();
    void controlOrder_data();
    void controlOrder();
    void lineGoesToTheShownCustomer_data();
    void lineGoesToTheShownCustomer();
    void screenshots_data();
    void screenshots();

private:
    bool open(const QVariant& navData);
    // The default limit of 10 stays above the quantities used by the tests that are not about the
    // limit.
    void fullOrdering(double regLimit = 10);
    // Read from the screen's property on each call. It is null while the property holds no model
    // of this type, which open relies on while waiting; m_screen itself must be set.
    QuickAddViewPM* pm() const
    {
        return qobject_cast<QuickAddViewPM*>(
            m_screen->property("presentationModel").value<QObject*>());
    }
    // Gives null when no screen is open. The cast is there because findItemNamed returns a const
    // item, while the tests set properties on it.
    QQuickItem* part(const QString& name) const
    {
        return m_screen ? const_cast<QQuickItem*>(findItemNamed(m_screen, name)) : nullptr;
    }
    // False for a missing item as well as for a hidden one, so a check for not shown accepts both.
    bool shown(const QString& name) const
    {
        QQuickItem* item = part(name);
        return item && item->isVisible();
    }
    QString textOf(const QString& name) const
    {
        return part(name)->property("displayText").toString();
    }
    // Writes the property directly instead of sending keys, so the field needs no focus. The named
    // item must exist.
    void setText(const QString& name, const QString& text)
    {
        part(name)->setProperty("displayText", text);
    }
    // Calls the dropdown's rule object without opening its list. The index counts from 0, and the
    // empty second argument is needed because invokeMethod matches the full parameter list.
    void pick(const QString& dropdown, int index)
    {
        QObject* rule = part(dropdown)->property("rule").value<QObject*>();
        QMetaObject::invokeMethod(rule, "pick", Q_ARG(int, index), Q_ARG(QVariant, QVariant()));
    }
    int selectedIndex(const QString& dropdown) const
    {
        return part(dropdown)->property("selectedIndex").toInt();
    }
    // The click goes to a fixed point in the scene, so the layout must have settled first or a
    // moving item could be missed.
    void tap(const QString& name)
    {
        QVERIFY(waitUntilSettled(m_view.get()));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(part(name)));
    }

    // Declared before the view, so it is destroyed after it: the view's engine is attached to this
    // fixture's context.
    std::unique_ptr<QuickAddFixture> f;
    std::unique_ptr<QQuickView> m_view;
    // Set only when the row runs right to left; it is then the screen's parent item.
    std::unique_ptr<QQuickItem> m_frame;
    // Lives as long as the test object and is not rebuilt for each row, so init sets its first
    // view again.
    ViewNavigator m_navigator;
    // Turns null when the screen is deleted, so a test may delete the screen and open another, and
    // cleanup can tell whether one is left.
    QPointer<MobileView> m_screen;
};

void tst_QuickAddView::init()
{
    AppConstants::supportFullRepOrd = false;
    AppConstants::setAppSize(360, 640);
    f = std::make_unique<QuickAddFixture>();
    // The view manager is registered through the start callback, so it can be fetched from the
    // context afterwards and given the navigator.
    QVERIFY(
        f->start([](Context& context) { context.add<GlobalViewManager>("globalViewManager"); }));
    f->h->context->get<GlobalViewManager>()->setViewNavigator(&m_navigator);
    m_navigator.setFirstView("OrderDashboardView");
    // A default block for a start; controlOrder replaces it with one that turns the personal-use
    // box on.
    f->h->config->setSetting(&AppConfigVO::fullRepOrdering,
                             QVariant::fromValue(FullRepOrderingVO()));
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The import path and the context have to be on the engine before open creates the screen,
    // since its QML resolves against them.
    f->h->context->attach(m_view->engine());
    m_view->resize(360, 640);
    m_view->show();
    // Clicks and window grabs need a window that is really exposed, so no test starts before that.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_QuickAddView::cleanup()
{
    // Teardown runs from the inside out: the screen goes while its parent, engine and fixture
    // still exist, then the frame, then the view, and the fixture last.
    if (m_screen) {
        m_screen->tearDownView();
        delete m_screen;
    }
    m_frame.reset();
    m_view.reset();
    // Objects queued with deleteLater would otherwise wait for an event loop; they are destroyed
    // here while the fixture they may use is still alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AlertManager::closeAlert();
    AppConstants::supportFullRepOrd = false;
    // init does not touch the direction, so without this line the rows after a right-to-left one
    // would run mirrored.
    AppConstants::setIS_RTL(false);
    f.reset();
}

// Creates the screen in two phases, so that its data, parent and size are set before it completes.
// Returns false when the registry has only a placeholder, when the component does not give a
// MobileView, or when the model or the window does not get ready in time. Direction and ordering
// mode must be set before the call.
bool tst_QuickAddView::open(const QVariant& navData)
{
    const ScreenRegistry::Screen screen = ScreenRegistry::instance().resolve("QuickAddView");
    if (screen.placeholder)
        return false;
    // The navigator is told as well, so that the back button has a view to leave and
    // OrderDashboardView to return to.
    m_navigator.pushView("QuickAddView", navData);
    QQmlComponent component(m_view->engine(), screen.url);
    // beginCreate holds back completion, so the navigation data and geometry set below are there
    // when completeCreate runs the completion handlers.
    QObject* made = component.beginCreate(m_view->engine()->rootContext());
    m_screen = qobject_cast<MobileView*>(made);
    if (!m_screen) {
        qWarning().noquote() << component.errorString();
        return false;
    }
    m_screen->setNavData(navData);
    QQuickItem* host = m_view->contentItem();
    // The direction is read just once, here, to choose between the window's content item and a
    // mirrored frame as the parent.
    if (AppConstants::IS_RTL()) {
        m_frame = mirroredFrame(m_view->engine(), host, QSizeF(360, 640));
        host = m_frame.get();
    }
    m_screen->setParentItem(host);
    m_screen->setSize(QSizeF(360, 640));
    component.completeCreate();
    // A quantity of 1 is taken as the sign that the presentation model has set the form up.
    return QTest::qWaitFor([this] { return pm() && pm()->quantity() == 1; }) &&
           waitUntilSettled(m_view.get());
}

// Sets up two order types: REG with two campaigns and SPL with one. Moving the brochure dropdown
// from position 0 to 1 therefore cuts the campaign list from 2 entries to 1, which
// orderTypeQuestion counts.
void tst_QuickAddView::fullOrdering(double regLimit)
{
    AppConstants::supportFullRepOrd = true;
    f->h->neighbours->regLimit = regLimit;
    f->h->config->setSetting(
        &AppConfigVO::orderTypeList,
        QList<OrderTypeVO>{QuickAddFixture::orderType("REG", 3, {"2016_03", "2016_04"}),
                           QuickAddFixture::orderType("SPL", 4, {"2016_04"})});
}

void tst_QuickAddView::header_data()
{
    QTest::addColumn<QVariant>("navData");
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<int>("menuIndex");

    // The expected menu index depends on the ordering mode and not on the way in: 3 without full
    // ordering and 4 with it. The menu button is expected only where the navigation data is 1.
    QTest::newRow("menu") << QVariant(1) << false << true << 3;
    QTest::newRow("menu, full ordering") << QVariant(1) << true << true << 4;
    QTest::newRow("customer details") << QVariant() << false << false << 3;
    QTest::newRow("wishlist") << QVariant(QVariantMap{{"openFrom", "wish_list_view"}}) << true
                              << false << 4;
}

void tst_QuickAddView::header()
{
    QFETCH(QVariant, navData);
    QFETCH(bool, full);
    QFETCH(bool, menu);
    if (full)
        fullOrdering();
    QVERIFY(open(navData));

    QCOMPARE(m_screen->isMenuShow(), menu);
    // The menu button and the back button exclude each other, so exactly one of them may be
    // visible.
    QCOMPARE(shown("menuButton"), menu);
    QCOMPARE(shown("btnContainer"), !menu);
    QCOMPARE(shown("campaignInput"), full);
    QTEST(f->h->recorder->last(GlobalEvents::UPDATE_MENU_INDEX).data().toInt(), "menuIndex");
    // Rows opened from the menu have no back button to tap, so they end here.
    if (menu)
        return;
    tap("btnContainer");
    QCOMPARE(m_navigator.activeViewClass(), QStringLiteral("OrderDashboardView"));
}

// A name passed in the navigation data wins over the user's default name; without one, the default
// is shown.
void tst_QuickAddView::orderCustomerShown()
{
    f->h->config->userVO().defaultCustomerName = QStringLiteral("Dana Default");
    QVERIFY(open(QVariantMap{{"selectedOrderCustName", "Maya Okafor"}}));
    QCOMPARE(textOf("customerInput"), QStringLiteral("Maya Okafor"));
    // The first screen is torn down and deleted by hand, because open overwrites m_screen and
    // cleanup deals with one screen only.
    m_screen->tearDownView();
    delete m_screen;
    QVERIFY(open(QVariant()));
    QCOMPARE(textOf("customerInput"), QStringLiteral("Dana Default"));
}

void tst_QuickAddView::orderTypeQuestion_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("campaigns");

    // Position and campaigns are the state after the answer: 0 and 2 when the change is refused
    // and REG stays, 1 and 1 when SPL is taken. An empty answer means that no question is
    // expected.
    QTest::newRow("cancel") << "UK"
                            << "aux" << 0 << 2;
    QTest::newRow("close icon") << "UK"
                                << "close" << 0 << 2;
    QTest::newRow("yes") << "UK"
                         << "main" << 1 << 1;
    QTest::newRow("es asks nothing") << "ES"
                                     << "" << 1 << 1;
}

void tst_QuickAddView::orderTypeQuestion()
{
    QFETCH(QString, market);
    QFETCH(QString, answer);
    fullOrdering();
    f->h->config->userVO().marketCode = market;
    QVERIFY(open(1));
    QCOMPARE(selectedIndex("brochureInput"), 0);

    pick("brochureInput", 1);
    QCOMPARE(AlertManager::isOpen(), !answer.isEmpty());
    if (!answer.isEmpty()) {
        QCOMPARE(AlertManager::alertPopup()->message().trimmed(), pm()->text("mdno_body"));
        // A tap beside the question must not count as an answer, so the alert has to be open
        // still.
        AlertManager::alertPopup()->tapOutside();
        QVERIFY(AlertManager::isOpen());
        if (answer == "main")
            AlertManager::alertPopup()->pressButton();
        else if (answer == "aux")
            AlertManager::alertPopup()->pressAuxButton();
        else
            AlertManager::alertPopup()->pressCloseButton();
    }
    QVERIFY(!AlertManager::isOpen());
    // The dropdown, the presentation model and the quick add object each hold the position, and a
    // refused change must be undone in all three. The campaign list shows that the choices follow
    // the position.
    QTEST(selectedIndex("brochureInput"), "position");
    QTEST(pm()->brochureIndex(), "position");
    QTEST(f->quickAdd->quickAddBrochureIndex(), "position");
    QTEST(int(part("campaignInput")->property("dataProvider").toList().size()), "campaigns");
}

void tst_QuickAddView::quantityLimit_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<bool>("limitLine");
    QTest::addColumn<bool>("added");
    // The limit is inclusive: with 10 allowed, 11 shows the error line and is refused, while 10
    // goes through.
    QTest::newRow("above the limit") << "11" << true << false;
    QTest::newRow("at the limit") << "10" << false << true;
}

void tst_QuickAddView::quantityLimit()
{
    QFETCH(QString, quantity);
    QFETCH(bool, added);
    QVERIFY(f->addItems({QuickAddFixture::item("123", "Velvet")}));
    fullOrdering(10);
    f->h->neighbours->salesCampaign = QStringLiteral("3");
    QVERIFY(open(1));
    f->neighbours->chosen = QVariant::fromValue(CustomerDetailsVO());
    setText("customerInput", QStringLiteral("Ann Lee"));
    setText("searchProductInput", QStringLiteral("123"));
    setText("quantityInput", quantity);
    // Too high a quantity marks the field at once but leaves Add enabled; the refusal comes only
    // with the tap.
    QTEST(part("quantityInput")->property("errorShown").toBool(), "limitLine");
    QVERIFY(part("addButton")->isEnabled());

    tap("addButton");
    // Add must end in just one of two ways: the event is raised and no alert opens, or the alert
    // opens and no event is raised.
    QCOMPARE(f->h->recorder->contains(WishlistEvent::ADD_WISHLIST_ITEM), added);
    QCOMPARE(AlertManager::isOpen(), !added);
    if (!added)
        QCOMPARE(AlertManager::alertPopup()->message().trimmed(),
                 pm()->text("error_bexa_ITEM000115"));
}

// Add clears what belongs to the line, that is the number, quantity and description, and keeps the
// customer, brochure and campaign for the next one.
void tst_QuickAddView::formAfterAdd()
{
    QVERIFY(f->addItems({QuickAddFixture::item("123", "Velvet")}));
    fullOrdering();
    QVERIFY(open(1));
    pick("campaignInput", 0);
    setText("customerInput", QStringLiteral("Ann Lee"));
    setText("searchProductInput", QStringLiteral("123"));
    QVERIFY(shown("productDescription"));
    QCOMPARE(part("productDescription")->property("text").toString(), QStringLiteral("Velvet"));
    setText("quantityInput", QStringLiteral("3"));

    tap("addButton");
    QVERIFY(!AlertManager::isOpen());
    // Read from the recorded event, since by now the form is back at a quantity of 1.
    QCOMPARE(f->h->recorder->last(WishlistEvent::ADD_WISHLIST_ITEM)
                 .data()
                 .value<WishlistItemVO>()
                 .productQuantity,
             3);
    // The emptied field's display text is the prompt itself, so the reset is checked against that
    // text and not against an empty string.
    QCOMPARE(textOf("searchProductInput"), pm()->text("quick_add_search"));
    QCOMPARE(textOf("quantityInput"), QStringLiteral("1"));
    QVERIFY(!shown("productDescription"));
    QVERIFY(!shown("errorText"));
    QVERIFY(!part("addButton")->isEnabled());
    QCOMPARE(textOf("customerInput"), QStringLiteral("Ann Lee"));
    QCOMPARE(selectedIndex("brochureInput"), 0);
    QCOMPARE(selectedIndex("campaignInput"), 0);
    QCOMPARE(m_screen->viewData().toMap().value("productID").toString(), QStringLiteral("123"));

    // A failed check shows its line only while the error stands.
    setText("searchProductInput", QStringLiteral("999"));
    // Only item 123 was added to the fixture, so the lookup of 999 fails on the tap; changing the
    // quantity afterwards is enough to take the error away.
    tap("addButton");
    QVERIFY(shown("errorText"));
    QCOMPARE(part("errorText")->property("text").toString(), pm()->text("quick_add_error_id"));
    setText("quantityInput", QStringLiteral("2"));
    QVERIFY(!shown("errorText"));
}

void tst_QuickAddView::controlOrder_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("order");
    // Each list gives object names from top to bottom. The personal-use box is enabled for both
    // rows, yet is expected only where a product is found.
    QTest::newRow("brochure, nothing found")
        << false << "" << QStringList{"brochureInput", "searchProductInput", "quantityInput",
                                      "customerInput", "addButton",          "browseBrochures"};
    QTest::newRow("full ordering, product found")
        << true << "123" << QStringList{"brochureInput", "campaignInput",      "searchProductInput",
                                        "quantityInput", "productDescription", "prsnlIndCheckBox",
                                        "customerInput", "addButton",          "browseBrochures"};
}

// The quantity stands right under the line number; the found product, its personal-use box
// and the customer come after it.
void tst_QuickAddView::controlOrder()
{
    QFETCH(bool, full);
    QFETCH(QString, number);
    QVERIFY(f->addItems({QuickAddFixture::item("123", "Velvet")}));
    // fullOrdering changes the order type list and not this block, so the setting made here holds
    // in both rows.
    FullRepOrderingVO block;
    block.enableAgrmntIndOnSubmit = 1;
    f->h->config->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(block));
    if (full)
        fullOrdering();
    QVERIFY(open(1));
    if (!number.isEmpty())
        setText("searchProductInput", number);
    QVERIFY(waitUntilSettled(m_view.get()));

    QList<const QQuickItem*> shownControls;
    // Only direct children of the form count, and those without an object name are left out.
    for (const QQuickItem* child : part("form")->childItems()) {
        if (child->isVisible() && !child->objectName().isEmpty())
            shownControls.append(child);
    }
    // Sorted by position, because the order of the children need not be the order on the screen.
    // The stable sort keeps child order where two share the same y.
    std::stable_sort(shownControls.begin(), shownControls.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->y() < b->y(); });
    QStringList order;
    for (const QQuickItem* control : shownControls)
        order.append(control->objectName());
    QTEST(order, "order");
}

void tst_QuickAddView::lineGoesToTheShownCustomer_data()
{
    QTest::addColumn<bool>("picked");
    QTest::addColumn<QString>("firstName");
    // The customer looked at last on the customer screens is still the selected one.
    QTest::newRow("default shown") << false << "Dana";
    QTest::newRow("picked here") << true << "Viv";
}

// Two customers are known at once, the default with id 7 and the chosen one with id 9. The line
// must carry the one whose name is in the field: Dana as long as nothing is picked, although Viv
// is already chosen, and Viv after the pick.
void tst_QuickAddView::lineGoesToTheShownCustomer()
{
    QFETCH(bool, picked);
    QFETCH(QString, firstName);
    QVERIFY(f->addItems({QuickAddFixture::item("123", "Velvet")}));
    fullOrdering();
    CustomerDetailsVO fallback;
    fallback.firstName = QStringLiteral("Dana");
    fallback.lastName = QStringLiteral("Default");
    fallback.customerId = QStringLiteral("7");
    f->h->config->userVO().defaultCustomerName = QStringLiteral("Dana Default");
    f->h->config->userVO().defaultCustomerDetailVo = QVariant::fromValue(fallback);
    CustomerDetailsVO viewed;
    viewed.firstName = QStringLiteral("Viv");
    viewed.lastName = QStringLiteral("Viewed");
    viewed.customerId = QStringLiteral("9");
    f->neighbours->chosen = QVariant::fromValue(viewed);
    QVERIFY(open(1));
    QCOMPARE(textOf("customerInput"), QStringLiteral("Dana Default"));
    if (picked) {
        // The event is raised without data, so the name shown next has to come from the chosen
        // customer set above.
        f->h->bus->raise(CustomerViewEvent::SELECTED_ITEM_FOR_QUICK_ADD);
        QCOMPARE(textOf("customerInput"), QStringLiteral("Viv Viewed"));
    }
    pick("campaignInput", 0);
    setText("searchProductInput", QStringLiteral("123"));
    tap("addButton");
    QVERIFY(!AlertManager::isOpen());
    // The customer is checked in the event's own item, which is what leaves the screen, and not
    // just in the field.
    QCOMPARE(f->h->recorder->last(WishlistEvent::ADD_WISHLIST_ITEM)
                 .data()
                 .value<WishlistItemVO>()
                 .customerDetailsVO.firstName,
             firstName);
}

void tst_QuickAddView::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("UK") << false;
    QTest::newRow("AE") << true;
}

void tst_QuickAddView::screenshots()
{
    QFETCH(bool, rtl);
    QVERIFY(f->addItems({QuickAddFixture::item("123", "Velvet Rose", "Velvet Rose 50ml")}));
    fullOrdering();
    // Must come before open, which reads the direction when it picks the screen's parent.
    AppConstants::setIS_RTL(rtl);
    f->h->config->userVO().marketCode = rtl ? QStringLiteral("AE") : QStringLiteral("UK");
    f->h->config->userVO().defaultCustomerName = QStringLiteral("Dana Default");
    QVERIFY(open(1));
    setText("searchProductInput", QStringLiteral("123"));
    // Finding the product adds its description to the form, so the layout has to settle again
    // before the grab.
    QVERIFY(waitUntilSettled(m_view.get()));
    const QImage image = m_view->grabWindow();
    QVERIFY(!image.isNull());
    QVERIFY(image.save(screenshotPath(rtl ? "quick-add-AE.png" : "quick-add-UK.png")));
    // Right to left, the mirror of the left-to-right drawing.
    verifyMirrored(rtl ? QStringLiteral("AE") : QStringLiteral("UK"),
                   QStringLiteral("quickAddView"), m_screen);
}

QTEST_MAIN(tst_QuickAddView)
#include "tst_QuickAddView.moc"
