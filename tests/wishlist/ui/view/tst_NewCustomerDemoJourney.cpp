#include "brochure/DemoViewer.h"
#include "configuration/model/AppConfigModel.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "forms/model/MobileFormEngine.h"
#include "forms/model/MobileFormItemBase.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/events/ViewEvent.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
#include "support/DemoAppRun.h"
#include "support/DemoMarket.h"
#include "support/DemoRepMap.h"
#include "support/DemoSignIn.h"
#include "support/FakeWebViewFactory.h"
#include "support/JourneyEnd.h"
#include "support/MarketText.h"
#include "support/MirroredScreens.h"
#include "support/TextsInWindow.h"
#include "wishlist/events/WishlistModelEvent.h"
#include "wishlist/model/IWishlistModel.h"

#include <QFileInfo>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <functional>
#include <memory>

// A new customer on the app as it ships in demonstration mode, with no network: a
// representative found on the map (in the UK from the bag, in a market that needs one to browse
// before the brochures), a product of a spread into the bag, the customer's profile made with its
// required county picked from the list, and the bag sent to that representative and confirmed.
class tst_NewCustomerDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void findsARepresentativeAndSubmitsTheBag_data();
    void findsARepresentativeAndSubmitsTheBag();

private:
    QQuickItem* part(const QString& name) const;
    QQuickItem* onTop(const QString& name) const;
    void tap(QQuickItem* item);
    void tap(const QString& name) { tap(waitForPart(name)); }
    QQuickItem* waitForPart(const QString& name);
    void addAProductOfASpread();
    void makeTheProfile();
    void verifyTextsWhole();
    void verifyLinePictureDrawn();
    void verifyRepIconDrawn();
    void verifyRowsDrawn(QQuickItem* pickList);

    RunningApp* m_app = nullptr;
    QString m_market;
};

namespace {
// The text box a user types into, inside a styled input.
QQuickItem* textInputOf(QQuickItem* field)
{
    if (!field || field->inherits("QQuickTextInput"))
        return field;
    const QList<QQuickItem*> inside = field->childItems();
    for (QQuickItem* item : inside) {
        if (QQuickItem* found = textInputOf(item))
            return found;
    }
    return nullptr;
}
} // namespace

QQuickItem* tst_NewCustomerDemoJourney::part(const QString& name) const
{
    return demo_sign_in::part(*m_app, name);
}

// An item anywhere in the window: the overlays lie over the screens, outside the view stack.
QQuickItem* tst_NewCustomerDemoJourney::onTop(const QString& name) const
{
    return const_cast<QQuickItem*>(findItemNamed(m_app->window->contentItem(), name));
}

QQuickItem* tst_NewCustomerDemoJourney::waitForPart(const QString& name)
{
    QQuickItem* item = nullptr;
    [&] {
        QTRY_VERIFY_WITH_TIMEOUT((item = part(name)) && item->isVisible() && item->isEnabled(),
                                 10000);
    }();
    return item;
}

// Every text of the settled screen on top is drawn whole inside the window.
void tst_NewCustomerDemoJourney::verifyTextsWhole()
{
    QVERIFY(waitUntilSettled(m_app->window));
    const QStringList cut = textsCutOrOutside(m_app->navigator()->activeView());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

// The bag line draws its spread picture from the stored file, not a broken one.
void tst_NewCustomerDemoJourney::verifyLinePictureDrawn()
{
    const QQuickItem* picture =
        findItemNamed(waitForPart("customerWishlistItemRenderer"), "picture");
    QVERIFY(picture);
    QTRY_VERIFY_WITH_TIMEOUT(picture->isVisible() && !picture->property("source").toUrl().isEmpty(),
                             10000);
    // QQuickImageBase::Ready
    QTRY_COMPARE_WITH_TIMEOUT(picture->property("status").toInt(), 1, 10000);
    // Drawn from its file, which is still there to draw it again, not from a cached copy.
    const QUrl source = picture->property("source").toUrl();
    QVERIFY2(source.isLocalFile() && QFileInfo::exists(source.toLocalFile()),
             qPrintable(source.toString()));
}

// The band over the bag names the chosen representative beside the representative's icon.
void tst_NewCustomerDemoJourney::verifyRepIconDrawn()
{
    const QQuickItem* icon = findItemNamed(waitForPart("customerWishlistHeader"), "repIcon");
    QVERIFY(icon && icon->isVisible());
    QVERIFY2(!icon->property("source").toUrl().isEmpty(), "the icon has no picture");
    // QQuickImageBase::Ready
    QTRY_COMPARE_WITH_TIMEOUT(icon->property("status").toInt(), 1, 10000);
}

void tst_NewCustomerDemoJourney::tap(QQuickItem* item)
{
    QVERIFY(item && item->isVisible());
    QVERIFY(waitUntilSettled(m_app->window));
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(item));
}

// A hot-spot of the brochure's first inner spread opens the products panel, whose first row
// opens and is added.
void tst_NewCustomerDemoJourney::addAProductOfASpread()
{
    QQuickItem* screen = DemoViewer::open(*m_app);
    QVERIFY(screen);
    auto* bag = m_app->context->get<IWishlistModel>();
    QCOMPARE(bag->totalItemsLength(), 0);
    // The cover holds no product: the first inner spread, from the carousel.
    tap(DemoViewer::named(screen, "bottomArrowButton"));
    QQuickItem* carousel = DemoViewer::named(screen, "spreadsCarousel");
    QTRY_VERIFY_WITH_TIMEOUT(carousel->property("isOpen").toBool(), 5000);
    QVariant cell;
    QTRY_VERIFY(
        (QMetaObject::invokeMethod(DemoViewer::named(carousel, "spreadsCarouselList"), "cellAt",
                                   Q_RETURN_ARG(QVariant, cell), Q_ARG(QVariant, 1)),
         cell.value<QQuickItem*>()));
    tap(cell.value<QQuickItem*>());
    QQuickItem* strip = DemoViewer::named(screen, "spreadsViewerList");
    QTRY_COMPARE(strip->property("indexInView").toInt(), 1);
    QTRY_VERIFY(!carousel->property("isOpen").toBool());
    bool tapped = false;
    QTRY_VERIFY_WITH_TIMEOUT(tapped || (tapped = DemoViewer::tapHotSpot(*m_app, screen)), 20000);
    QQuickItem* panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((panel = screen->property("panel").value<QQuickItem*>()), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(panel->property("filled").toBool(), 5000);
    QQuickItem* list = DemoViewer::named(panel, "spreadProductList");
    QQuickItem* row = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                                   Q_ARG(int, 0)),
         row != nullptr),
        5000);
    QTRY_VERIFY(!list->property("moving").toBool());
    tap(DemoViewer::named(row, "itemLabel"));
    QTRY_VERIFY(row->property("expanded").toBool());
    QTRY_COMPARE(row->height(), row->property("targetHeight").toDouble());
    tap(DemoViewer::named(row, "addButton"));
    QTRY_COMPARE(bag->totalItemsLength(), 1);
    QTRY_VERIFY(!row->property("expanded").toBool());
}

namespace {
// The labels the pick list's rows draw inside its list, top to bottom.
QStringList drawnRowLabels(const QQuickItem* list)
{
    QList<const QQuickItem*> labels;
    const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    std::function<void(const QQuickItem*)> walk = [&](const QQuickItem* item) {
        if (!item->isVisible())
            return;
        if (item->objectName() == QLatin1String("rowLabel") &&
            shown.contains(item->mapToScene(QPointF(item->width() / 2, item->height() / 2))))
            labels.append(item);
        for (const QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(list);
    std::sort(labels.begin(), labels.end(), [](const QQuickItem* a, const QQuickItem* b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    QStringList texts;
    for (const QQuickItem* label : labels)
        texts.append(label->property("text").toString());
    return texts;
}
} // namespace

// The pick list shows a label on every row; a search typed in its box and sent with Enter that
// matches no row shows the no-result message in place of the rows, and one that does leaves
// the rows that begin with it.
void tst_NewCustomerDemoJourney::verifyRowsDrawn(QQuickItem* pickList)
{
    QQuickItem* list = const_cast<QQuickItem*>(findItemNamed(pickList, "list"));
    QVERIFY(waitUntilSettled(m_app->window));
    verifyMirrored(m_market, QStringLiteral("dropDownListView"), pickList);
    const QStringList before = drawnRowLabels(list);
    QVERIFY(before.size() > 1);
    for (const QString& label : before)
        QVERIFY2(!label.trimmed().isEmpty(), qPrintable(before.join(u'|')));

    const QString prefix = before.last().left(2);
    QStringList wanted;
    for (const QString& label : before) {
        if (label.startsWith(prefix, Qt::CaseInsensitive))
            wanted.append(label);
    }
    QQuickItem* input = textInputOf(const_cast<QQuickItem*>(findItemNamed(pickList, "searchBox")));
    QVERIFY(input);
    const auto search = [this, input](const QString& text) {
        input->setProperty("text", QString());
        input->forceActiveFocus();
        for (const QChar letter : text)
            QTest::sendKeyEvent(QTest::Click, m_app->window, Qt::Key_unknown, QString(letter),
                                Qt::NoModifier);
        QTRY_COMPARE(input->property("text").toString(), text);
        QTest::keyClick(m_app->window, Qt::Key_Return);
    };
    const QQuickItem* message = findItemNamed(pickList, "noResultMessage");
    QVERIFY(message);
    search(QStringLiteral("qxz"));
    QTRY_VERIFY(message->isVisible());
    QVERIFY(!list->isVisible());
    QCOMPARE(message->property("text").toString(),
             marketText(*m_app, QStringLiteral("brochure_search_no_results")));
    const QStringList cut = textsCutOrOutside(pickList);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));

    search(prefix);
    QTRY_COMPARE(drawnRowLabels(list), wanted);
    QVERIFY(!message->isVisible());
}

// The profile form the first submission opens, filled as a customer does: the names and the
// address typed, the county picked from its list.
void tst_NewCustomerDemoJourney::makeTheProfile()
{
    QPointer<QQuickItem> form;
    QTRY_VERIFY_WITH_TIMEOUT((form = onTop("addCustomerPopOverView")) && form->isVisible() &&
                                 form->property("isOpen").toBool(),
                             10000);
    auto* engine = findItemNamed(form, "mobileForm")->property("engine").value<MobileFormEngine*>();
    QVERIFY(engine);
    QTRY_VERIFY_WITH_TIMEOUT(engine->item("cntyCd"), 10000);
    QCOMPARE(engine->item("emailAddrTxt")->text(), QStringLiteral("nora.blake@example.com"));
    const QList<std::pair<QString, QString>> typed{{"frstNm", "Nora"},
                                                   {"lastNm", "Blake"},
                                                   {"custAddrTxt", "12 Elm Row"},
                                                   {"cityNm", "Leeds"},
                                                   {"pstlCd", "LS1 4AP"}};
    for (const auto& [name, text] : typed) {
        auto* rule = const_cast<QQuickItem*>(findItemNamed(form, "formItem_" + name))
                         ->property("item")
                         .value<QObject*>()
                         ->property("rule")
                         .value<QObject*>();
        QVERIFY2(QMetaObject::invokeMethod(rule, "typed", Q_ARG(QString, text)), qPrintable(name));
    }
    tap(const_cast<QQuickItem*>(findItemNamed(findItemNamed(form, "formItem_cntyCd"), "rowTouch")));
    QPointer<QQuickItem> pickList;
    QTRY_VERIFY_WITH_TIMEOUT((pickList = onTop("dropDownListView")) && pickList->isVisible() &&
                                 pickList->property("isOpen").toBool(),
                             10000);
    QQuickItem* rows = const_cast<QQuickItem*>(findItemNamed(pickList, "list"));
    QTRY_VERIFY(rows->property("count").toInt() > 0);
    verifyRowsDrawn(pickList);
    if (QTest::currentTestFailed())
        return;
    QQuickItem* first = nullptr;
    QTRY_VERIFY((QMetaObject::invokeMethod(rows, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, first),
                                           Q_ARG(int, 0)),
                 first != nullptr));
    tap(first);
    // The list is let go once it has closed.
    QTRY_VERIFY_WITH_TIMEOUT(!pickList || !pickList->property("isOpen").toBool(), 10000);
    QTRY_VERIFY(!engine->item("cntyCd")->text().isEmpty());
    // The form is longer than the screen: scrolled to its end, where its buttons are.
    QQuickItem* flick = const_cast<QQuickItem*>(findItemNamed(form, "flick"));
    flick->setProperty("contentY",
                       qMax(0.0, flick->property("contentHeight").toReal() - flick->height()));
    QVERIFY(waitUntilSettled(m_app->window));
    verifyAtTheReadingEdge(findItemNamed(form, "privacyLink"), findItemNamed(form, "addButton"));
    if (QQuickItem* consent = const_cast<QQuickItem*>(findItemNamed(form, "termsCheck"));
        consent && consent->isVisible())
        tap(consent);
    QQuickItem* save = const_cast<QQuickItem*>(findItemNamed(form, "addButton"));
    QTRY_VERIFY(save->isEnabled());
    tap(save);
    QTRY_VERIFY_WITH_TIMEOUT(!form || !form->property("isOpen").toBool(), 15000);
    QCOMPARE(m_app->context->get<AppConfigModel>()->userVO().isLocalAssociatedOnly, 2);
}

void tst_NewCustomerDemoJourney::findsARepresentativeAndSubmitsTheBag_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("representativeFirst");
    // The UK customer browses first and asks for a representative from the bag.
    QTest::newRow("UK") << "UK" << false;
    // A right-to-left market whose customers need a representative before they browse.
    QTest::newRow("AE, right to left") << "AE" << true;
}

void tst_NewCustomerDemoJourney::findsARepresentativeAndSubmitsTheBag()
{
    QFETCH(QString, market);
    QFETCH(bool, representativeFirst);
    m_market = market;
    FakeWebViewFactory webViews;
    DemoAppRun run;
    QVERIFY(run.started());
    m_app = run.running.get();
    chooseDemoMarket(*m_app, market);
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = m_app->navigator();
    if (navigator->activeViewClass() == QLatin1String("UserTypeSelfApptView"))
        tap("shopBrochureCircle");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("UserTypeView"), 10000);
    if (representativeFirst) {
        tap("firstCircle");
        findDemoRepOnTheMap(*m_app, webViews, "BrochureListView");
    } else {
        tap("continueLink");
    }
    QTRY_VERIFY_WITH_TIMEOUT(AppConstants::isAppStarted, 60000);
    if (QTest::currentTestFailed())
        return;
    addAProductOfASpread();
    if (QTest::currentTestFailed())
        return;

    tap("bagIconHolder");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QString("WishlistView"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(part("customerWishlistItemRenderer"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    verifyTextsWhole();
    verifyLinePictureDrawn();
    verifyAtTheReadingEdge(waitForPart("privacyLink"), waitForPart("continueButton"));
    if (!representativeFirst) {
        tap("findRepBand");
        findDemoRepOnTheMap(*m_app, webViews, "WishlistView");
    }
    if (QTest::currentTestFailed())
        return;

    QTRY_VERIFY_WITH_TIMEOUT(part("customerWishlistItemRenderer"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    // The representative's own brochures replace the shelf; the line keeps its picture.
    verifyLinePictureDrawn();
    verifyRepIconDrawn();
    demo_sign_in::type(*m_app, textInputOf(waitForPart("emailField")), "nora.blake@example.com");
    verifyTextsWhole();
    tap("termsCheckBox");
    tap("submitButton");
    makeTheProfile();
    if (QTest::currentTestFailed())
        return;

    BusRecorder recorder(m_app->bus);
    tap("submitButton");
    QTRY_VERIFY_WITH_TIMEOUT(AlertManager::isOpen(), 10000);
    AlertManager::alertPopup()->pressButton();
    QTRY_VERIFY_WITH_TIMEOUT(part("orderSubmissionConfirmation"), 15000);
    QCOMPARE(recorder.count(WishlistModelEvent::SHOW_CONFIRMATION_SCREEN), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QCOMPARE(part("titleLabel")->property("text").toString(),
             marketText(*m_app, "wishlist_submit_confirm_header"));
    QCOMPARE(part("successMessage")->property("text").toString(),
             marketText(*m_app, "wishlist_submit_confirm_text"));
    QCOMPARE(m_app->context->get<IWishlistModel>()->totalItemsLength(), 0);
    shootJourneyEnd(m_app->window, "NewCustomer", market);
    verifyTextsWhole();
}

QTEST_MAIN(tst_NewCustomerDemoJourney)
#include "tst_NewCustomerDemoJourney.moc"
