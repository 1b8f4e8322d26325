/*
 * Checks the product options screen in the running application, with an OutOfStockStage doing the
 * navigation and giving access to the model, the views and the event bus. Each test enters the
 * step, opens a line by its row and then acts on named parts of the active view. Most tests reach
 * their outcome through taps, while the merge failures are dispatched on the bus. The stage is
 * rebuilt for each data row, so decisions do not carry over between runs.
 */
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "core/utils/Utils.h"
#include "order/model/model/IPricingDetailModel.h"
#include "OutOfStockStage.h"
#include "search/events/ItemAvailabilityDetailsEvent.h"
#include "search/model/presentation/SubstituteChoice.h"

#include <QTest>

#include <memory>

namespace {
using E = ItemAvailabilityDetailsEvent;
} // namespace

// The product options screen in the running app: the options a line offers, the substitute's
// quantity rule, and where each merge outcome leads.
class tst_ProductOptionsViewQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // The touch device is created once and handed to each new stage, so it has to exist before
        // the stage is built.
        if (!m_touch)
            m_touch = QTest::createTouchDevice();
        s = std::make_unique<OutOfStockStage>(m_touch);
        QVERIFY(s->started());
    }
    void cleanup() { s.reset(); }

    void lineWithoutChoicesOffersDeleteOnly();
    void substituteQuantity_data();
    void substituteQuantity();
    void decisionsRunTheStep_data();
    void decisionsRunTheStep();
    void refusedAndEmptiedMerges();

private:
    // Valid only between init() and cleanup(). Its helpers can fail without ending the test, hence
    // the QTest::currentTestFailed() check that follows each enterStep().
    std::unique_ptr<OutOfStockStage> s;
    QPointingDevice* m_touch = nullptr;
};

void tst_ProductOptionsViewQml::lineWithoutChoicesOffersDeleteOnly()
{
    s->enterStep("FR");
    if (QTest::currentTestFailed())
        return;
    // Row 1 is the line without a substitute or a keep choice. Deleting still has to be chosen
    // explicitly before the update button is enabled.
    s->openLine(1);
    QVERIFY(s->part("deleteOption")->isVisible());
    for (const char* name : {"substituteOption", "keepOption", "keepSeparator", "deleteSeparator"})
        QVERIFY2(!s->part(name)->isVisible(), name);
    QVERIFY(!s->part("updateButton")->isEnabled());
    s->tap("deleteOption");
    QTRY_VERIFY(s->part("updateButton")->isEnabled());
}

void tst_ProductOptionsViewQml::substituteQuantity_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("total");
    QTest::addColumn<bool>("limitShown");

    const auto money = [](const char* amount) {
        return Utils::getLocaleCurrency(Money::fromDecimalText(QString::fromLatin1(amount)));
    };
    // Totals are multiples of 5.25, for example 3 x 5.25 = 15.75. A rejected quantity shows 0
    // instead of its product: 4 gives 0 and not 21. The error mark belongs to 4 alone, since 0 is
    // merely not a choice yet.
    QTest::newRow("1") << "1" << true << money("5.25") << false;
    QTest::newRow("2") << "2" << true << money("10.5") << false;
    QTest::newRow("3") << "3" << true << money("15.75") << false;
    QTest::newRow("0") << "0" << false << money("0") << false;
    QTest::newRow("4") << "4" << false << money("0") << true;
}

// The body lotion was ordered 3 times: the substitute may be taken 1 to 3 times.
void tst_ProductOptionsViewQml::substituteQuantity()
{
    QFETCH(QString, quantity);
    QFETCH(bool, enabled);
    QFETCH(QString, total);
    QFETCH(bool, limitShown);
    s->enterStep("FR");
    if (QTest::currentTestFailed())
        return;
    s->openLine(0);
    s->tap("substituteTap");
    // The field is disabled until the substitute is chosen, so the quantity is written only once
    // it is enabled.
    QTRY_VERIFY(s->part("quantityField")->isEnabled());
    s->part("quantityField")->setProperty("displayText", quantity);
    QTRY_COMPARE(s->part("updateButton")->isEnabled(), enabled);
    QCOMPARE(s->part("substituteTotal")->property("text").toString(), total);
    QCOMPARE(s->part("quantityField")->property("errorShown").toBool(), limitShown);

    // Keep and the substitute again: back to "0", nothing to send.
    s->tap("keepOption");
    QTRY_VERIFY(s->part("updateButton")->isEnabled());
    s->tap("substituteTap");
    // Switching to keep discards the quantity: after "2", choosing the substitute again starts
    // from "0" with the button disabled.
    QTRY_COMPARE(s->part("quantityField")->property("displayText").toString(), QString("0"));
    QVERIFY(!s->part("updateButton")->isEnabled());
}

void tst_ProductOptionsViewQml::decisionsRunTheStep_data()
{
    QTest::addColumn<QString>("openFrom");
    QTest::addColumn<QString>("next");
    // The origin given to enterStep() decides which checkout view follows the last decision; the
    // steps before it are the same for both rows.
    QTest::newRow("from the review") << "ReviewOrder"
                                     << "ReviewOrderView";
    QTest::newRow("from the pricing") << "PricingDetails"
                                      << "PricingDetailsView";
}

// Keep the lotion, then delete it: the eye shadow is still undecided though the keep list
// holds as many ids as lines are listed, so the list comes back; deleting the eye shadow
// leaves nothing to decide and the checkout moves on without the list.
void tst_ProductOptionsViewQml::decisionsRunTheStep()
{
    QFETCH(QString, openFrom);
    QFETCH(QString, next);
    s->enterStep("FR", openFrom);
    if (QTest::currentTestFailed())
        return;
    s->openLine(0);
    s->tap("keepOption");
    s->tap("updateButton");
    QTRY_COMPARE_WITH_TIMEOUT(s->active(), QStringLiteral("OutOfStockItemsListView"), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    QCOMPARE(s->model()->keepItmOrdDelIdArray(), QStringList{"D4"});

    // Shown again, the kept line opens with keep chosen.
    s->openLine(0);
    QVERIFY(s->part("updateButton")->isEnabled());
    // The selection is read from the SubstituteChoice that lives under the active view. It shows
    // that the earlier decision was restored when the line was opened again.
    const auto* choice = s->navigator()->activeView()->findChild<SubstituteChoice*>();
    QVERIFY(choice);
    QCOMPARE(choice->selectionMethod(), QString("keepProduct"));
    s->tap("deleteOption");
    s->tap("updateButton");
    QTRY_COMPARE_WITH_TIMEOUT(s->active(), QStringLiteral("OutOfStockItemsListView"), 10000);
    QTRY_COMPARE(s->rows(), 1);
    // The id of the deleted lotion stays on the keep list. With one id and one remaining line the
    // counts agree although the eye shadow is undecided, so completion cannot be judged by
    // counting.
    QCOMPARE(s->model()->keepItmOrdDelIdArray().size(), 1);

    s->app().context->get<IPricingDetailModel>()->setDirty(false);
    s->openLine(0);
    s->tap("deleteOption");
    s->tap("updateButton");
    QTRY_COMPARE_WITH_TIMEOUT(s->active(), next, 10000);
    // The checkout view is told that it was opened from the options screen, whichever origin the
    // step was entered with.
    QCOMPARE(s->navigator()->activeViewData().toMap().value("openFrom").toString(),
             QString("ProductOptionView"));
    QVERIFY(s->app().context->get<IPricingDetailModel>()->isDirty());
    QCOMPARE(s->model()->removedItmAvlOrdDelIdArray(), (QStringList{"D4", "D5"}));
}

// A refused merge and one that emptied the order show the server's message over the screen;
// only the emptied order's button leaves it, for the saved orders.
void tst_ProductOptionsViewQml::refusedAndEmptiedMerges()
{
    s->enterStep("FR");
    if (QTest::currentTestFailed())
        return;
    s->openLine(0);
    EventBus& bus = s->app().bus;
    bus.dispatch(E(E::MERGE_ORDER_SUBSTITUTION_FAILED,
                   QVariantMap{{"errorCode", "9"}, {"errorMsg", "Not merged"}}));
    QTRY_VERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->message().trimmed(), QString("Not merged"));
    AlertManager::alertPopup()->pressButton();
    QTRY_VERIFY(!AlertManager::isOpen());
    QCOMPARE(s->active(), QStringLiteral("ProductOptionsView"));

    auto* orders = s->app().context->get<IPendingOrderMergeState>();
    // Reset so that the flag shows which button was used: it must still be false after closing the
    // alert and true after confirming it.
    orders->setDirty(false);
    const QVariantMap emptied{{"errorCode", "10145"}, {"errorMsg", "Your order is empty"}};
    bus.dispatch(E(E::ORDER_DELETED_ON_MERGE_ORDER_SUCCESS, emptied));
    QTRY_VERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->message().trimmed(), QString("Your order is empty"));
    AlertManager::alertPopup()->pressCloseButton();
    QTRY_VERIFY(!AlertManager::isOpen());
    // Closing the alert only dismisses it, so the options screen stays active and the same event
    // can be sent again for the other button.
    QCOMPARE(s->active(), QStringLiteral("ProductOptionsView"));
    QVERIFY(!orders->isDirty());

    bus.dispatch(E(E::ORDER_DELETED_ON_MERGE_ORDER_SUCCESS, emptied));
    QTRY_VERIFY(AlertManager::isOpen());
    AlertManager::alertPopup()->pressButton();
    QTRY_COMPARE_WITH_TIMEOUT(s->active(), QStringLiteral("MyOrdersView"), 10000);
    QCOMPARE(s->navigator()->activeViewData().toMap().value("openFrom").toString(),
             QString("customer_pending_order_view"));
    QVERIFY(orders->isDirty());
}

QTEST_MAIN(tst_ProductOptionsViewQml)
#include "tst_ProductOptionsViewQml.moc"
