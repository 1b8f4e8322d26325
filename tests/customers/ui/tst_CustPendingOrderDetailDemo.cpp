#include "configuration/model/AppConfigModel.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "customers/model/CustPendingOrderModel.h"
#include "profile/model/RepProfileModel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoMarket.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"

#include <QTest>

#include <memory>

namespace {
QQuickItem* partOf(QQuickItem* screen, const QString& name)
{
    return const_cast<QQuickItem*>(findItemNamed(screen, name));
}

// A control of the detail page, scrolled into sight, tapped (pressed and released).
void tapOnPage(QQuickWindow* window, QQuickItem* screen, QQuickItem* item)
{
    QQuickItem* page = partOf(screen, "detailPage");
    const qreal y =
        item->mapToItem(page->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y();
    const qreal most = qMax(0.0, page->property("contentHeight").toReal() - page->height());
    page->setProperty("contentY", qBound(0.0, y - 100, most));
    QVERIFY(waitUntilSettled(window));
    QTest::mouseClick(window, Qt::LeftButton, {}, sceneCentre(item));
}
} // namespace

// The whole app in demonstration mode, without a network: the demo representative of the UK
// market opens a customer's order from the packaged customers' pending orders (the list screen
// is not built yet, so the list is loaded through the model and the order pushed with its
// record as the list pushes it), the packaged validation marks the lines, the lines that block
// the acceptance are removed and the order is accepted.
class tst_CustPendingOrderDetailDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openValidateAndAcceptAnOrder();
};

void tst_CustPendingOrderDetailDemo::openValidateAndAcceptAnOrder()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    TempAppStorage storage;
    PersistenceModel::unload();
    auto running = std::make_unique<RunningApp>();
    QVERIFY(running->window);
    chooseDemoMarket(*running, QStringLiteral("UK"), QStringLiteral("UserTypeSelfApptView"));
    QTRY_VERIFY_WITH_TIMEOUT(running->navigator()->activeView(), 20000);

    auto* config = running->context->get<AppConfigModel>();
    UserVO& user = config->userVO();
    user.isRep = 1;
    user.userId = "40512345";
    user.acctNr = "40512345";
    user.token = "demo-session-token";
    AppConstants::supportFullRepOrd = true;
    // The representative's profile brings the order types that can take the order.
    running->context->get<RepProfileModel>()->loadRepProfile();
    QTRY_VERIFY_WITH_TIMEOUT(!config->settings()->orderTypeList.isEmpty(), 20000);
    auto* orders = running->context->get<CustPendingOrderModel>();
    orders->loadCustPendingOrdList();
    QTRY_VERIFY_WITH_TIMEOUT(!orders->custPendingOrderList().isEmpty(), 20000);

    ViewNavigator* navigator = running->navigator();
    navigator->pushView("CustomersPendingOrderView");
    navigator->pushView("CustomersPendingOrderDetailView",
                        QVariant::fromValue(*orders->custPendingOrderList().first()));
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(),
                              QStringLiteral("CustomersPendingOrderDetailView"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(navigator->activeView(), 20000);
    QQuickItem* screen = navigator->activeView();
    QObject* pm = screen->property("presentationModel").value<QObject*>();
    QVERIFY(pm);
    QTRY_VERIFY_WITH_TIMEOUT(pm->property("detailShown").toBool(), 20000);
    // The packaged validation has been applied: its failed line still blocks the acceptance.
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 20000);
    QVERIFY(!pm->property("orderTypes").toList().isEmpty());
    QVERIFY(!partOf(screen, "acceptBtn")->isEnabled());
    QVERIFY(waitUntilSettled(running->window));
    QVERIFY(grabSettled(running->window).save(screenshotPath("CustPendingOrderDetailDemo.png")));
    {
        const QStringList cut = textsCutOrOutside(screen);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    for (int attempt = 0; attempt < 4 && !partOf(screen, "acceptBtn")->isEnabled(); ++attempt) {
        QQuickItem* blocking = nullptr;
        for (int row = 0; !blocking && partOf(screen, "lineRow" + QString::number(row)); ++row) {
            QQuickItem* control =
                partOf(partOf(screen, "lineRow" + QString::number(row)), "removeControl");
            if (control->isVisible())
                blocking = partOf(control, "removeArea");
        }
        QVERIFY(blocking);
        const int rows = pm->property("lines").toList().size();
        tapOnPage(running->window, screen, blocking);
        QTRY_VERIFY(AlertManager::isOpen());
        AlertManager::alertPopup()->pressButton();
        QTRY_COMPARE_WITH_TIMEOUT(pm->property("lines").toList().size(), rows - 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 20000);
        QVERIFY(waitUntilSettled(running->window));
    }
    QVERIFY(partOf(screen, "acceptBtn")->isEnabled());

    tapOnPage(running->window, screen, partOf(screen, "acceptBtn"));

    // The customer is not in the demo customer book: the book is reloaded, then the screen
    // closes and hands the list what it needs to reload.
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(),
                              QStringLiteral("CustomersPendingOrderView"), 20000);
    QCOMPARE(navigator->returnObject().toMap(),
             (QVariantMap{{"bckFrmDetailView", false}, {"callRepPendingOrder", true}}));
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 20000);
    AlertManager::closeAlert();
}

QTEST_MAIN(tst_CustPendingOrderDetailDemo)
#include "tst_CustPendingOrderDetailDemo.moc"
