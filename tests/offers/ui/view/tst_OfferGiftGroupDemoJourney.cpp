/*
 * Runs the demonstration app from market choice and sign-in to a buy-set offer's details, then
 * works the switch there and compares the item lines drawn with the expected line numbers. The one
 * test runs once per data row; each run builds a new DemoAppRun, which cleanup() destroys.
 * offerRow() and inWindow() find items in the live window, tap() clicks them once they stand
 * still, and listedLines() with listsLines() turn the drawn rows into a yes or no. The steps build
 * on each other, so loading has to be over before the next one starts.
 */
#include "core/managers/LoadingManager.h"
#include "core/utils/MarketDigits.h"
#include "shell/consts/ViewConstants.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoAppRun.h"
#include "support/DemoMarket.h"
#include "support/DemoMenu.h"
#include "support/DemoSignIn.h"
#include "support/QuickSettle.h"

#include <QJSValue>
#include <QPointingDevice>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <memory>

// A buy-set offer's details from the menu's offers, as the representative taps them: the bought
// group lists the items to buy and the gift group the items given with them, never the same
// ones, whichever way the market reads.
class tst_OfferGiftGroupDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { m_touch = QTest::createTouchDevice(); }
    void cleanup() { m_run.reset(); }
    void eachGroupListsItsOwnItems_data();
    void eachGroupListsItsOwnItems();

private:
    // Dereferences m_run unchecked, so it may be called only between the make_unique in the test
    // and the reset in cleanup().
    RunningApp& app() { return *m_run->running; }
    QQuickItem* inWindow(const QString& name)
    {
        return const_cast<QQuickItem*>(findItemNamed(app().window->contentItem(), name));
    }
    void tap(const QQuickItem* item)
    {
        QTRY_VERIFY_WITH_TIMEOUT(item && item->isVisible() && item->width() > 0, 10000);
        // The centre is worked out after this wait; taken while a list or pop-over still moves, it
        // would send the click to where the item used to be.
        QVERIFY(waitUntilSettled(app().window));
        QTest::mouseClick(app().window, Qt::LeftButton, {}, sceneCentre(item));
    }
    QQuickItem* offerRow(const QStringList& offerIds);
    QStringList listedLines(const QQuickItem* list);

    std::unique_ptr<DemoAppRun> m_run;
    QPointingDevice* m_touch = nullptr;
};

// The offers screen's row of the offer with one of those ids.
QQuickItem* tst_OfferGiftGroupDemoJourney::offerRow(const QStringList& offerIds)
{
    const QQuickItem* screen = app().navigator()->activeView();
    // The loop has no upper bound: the first index without a drawn row ends it with nullptr. Rows
    // are therefore found only while their numbers run on from 0 without a gap.
    for (int i = 0;; ++i) {
        auto* row = const_cast<QQuickItem*>(
            findItemNamed(screen, QStringLiteral("offerRow") + QString::number(i)));
        if (!row)
            return nullptr;
        const QJSValue record = row->property("modelData").value<QJSValue>();
        if (offerIds.contains(record.property(QStringLiteral("offrId")).toString()))
            return row;
    }
}

// The line and name each row of the list draws, top to bottom.
QStringList tst_OfferGiftGroupDemoJourney::listedLines(const QQuickItem* list)
{
    QList<const QQuickItem*> labels;
    const auto collect = [&labels](const auto& self, const QQuickItem* item) -> void {
        // A hidden item ends the descent for its whole subtree, so labels kept below an invisible
        // parent are not counted as listed.
        if (!item->isVisible())
            return;
        if (item->objectName() == QLatin1String("lineLabel"))
            labels.append(item);
        for (const QQuickItem* child : item->childItems())
            self(self, child);
    };
    collect(collect, list);
    // The order of child items need not be the order on screen, so the labels are sorted by their
    // scene height before their texts are read.
    std::sort(labels.begin(), labels.end(), [](const QQuickItem* a, const QQuickItem* b) {
        return a->mapToScene({}).y() < b->mapToScene({}).y();
    });
    QStringList lines;
    for (const QQuickItem* label : labels)
        lines.append(label->property("text").toString());
    return lines;
}

namespace {
// Whether the rows drawn are those of the line numbers given, in the market's digits.
bool listsLines(const QStringList& drawn, const QStringList& lineNumbers)
{
    // Checking the sizes first makes a surplus row fail like a missing one, and keeps at(i) below
    // in range for both lists.
    if (drawn.size() != lineNumbers.size())
        return false;
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        // The space after the number makes the match whole: "10201 Cream" starts with "10201 ",
        // while "102015 Cream" does not.
        if (!drawn.at(i).startsWith(MarketDigits::of(lineNumbers.at(i)) + u' '))
            return false;
    }
    return true;
}
} // namespace

void tst_OfferGiftGroupDemoJourney::eachGroupListsItsOwnItems_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::newRow("UK") << "UK"
                        << "";
    QTest::newRow("EG in Arabic, right to left") << "EG"
                                                 << "ar";
}

void tst_OfferGiftGroupDemoJourney::eachGroupListsItsOwnItems()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    m_run = std::make_unique<DemoAppRun>();
    QVERIFY(m_run->started());
    if (language.isEmpty())
        chooseDemoMarket(app(), market);
    else
        chooseDemoMarket(app(), market, QStringLiteral("RepLoginView"), language);
    // A failed check inside a helper leaves that helper only, so the test has to ask for the
    // failure and return by itself.
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(app(), m_touch, false);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 60000);
    MenuPanel* menu = app().app->menuPanel();
    if (menuRowOf(menu, ViewConstants::SPECIAL_OFFER_VIEW) >= 0) {
        demo_sign_in::tap(app(), QStringLiteral("menuButton"));
        QTRY_VERIFY_WITH_TIMEOUT(app().context->get<GlobalViewManager>()->isMenuOpen(), 10000);
        QVERIFY(waitUntilSettled(app().window));
        // The row's index is looked up again here rather than kept from the test above, so it is
        // the one that holds now that the menu is open.
        menu->releaseRow(menuRowOf(menu, ViewConstants::SPECIAL_OFFER_VIEW));
    } else { // markets with deals reach the offers from the dashboard
        app().navigator()->pushView(
            QStringLiteral("OffersView"),
            QVariantMap{{"navigationFromMenu", true}, {"showSteps", false}});
    }
    QTRY_COMPARE_WITH_TIMEOUT(app().navigator()->activeViewClass(), QStringLiteral("OffersView"),
                              10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    // "Buy a cream, get a mask", as a representative's or a coordinator's offer: the night cream
    // bought, the clay mask given.
    QQuickItem* row = nullptr;
    // The macro evaluates its expression again at each try, so the assignment inside it searches
    // anew until the row is drawn, and row then holds the item found.
    QTRY_VERIFY_WITH_TIMEOUT((row = offerRow({QStringLiteral("1002"), QStringLiteral("1102")})),
                             10000);
    tap(row);
    QQuickItem* list = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((list = inWindow("itemList")) && list->isVisible(), 10000);
    QTRY_VERIFY(!LoadingManager::isOpen());
    QTRY_VERIFY2(listsLines(listedLines(list), {QStringLiteral("10201")}),
                 qPrintable(listedLines(list).join(u'|')));
    const QQuickItem* toggle = inWindow("buySetSwitch");
    QVERIFY(toggle);
    tap(findItemNamed(toggle, QStringLiteral("noTapArea")));
    // The list has to hold 10202 and nothing else. Since listsLines() compares the counts too, a
    // bought item left standing beside the gift would fail here.
    QTRY_VERIFY2(listsLines(listedLines(list), {QStringLiteral("10202")}),
                 qPrintable(listedLines(list).join(u'|')));
    QVERIFY(toggle->property("isNoSelected").toBool());
    tap(findItemNamed(toggle, QStringLiteral("yesTapArea")));
    // Going back to the first group shows that the switch swaps the lists both ways, not just
    // once.
    QTRY_VERIFY2(listsLines(listedLines(list), {QStringLiteral("10201")}),
                 qPrintable(listedLines(list).join(u'|')));
}

QTEST_MAIN(tst_OfferGiftGroupDemoJourney)
#include "tst_OfferGiftGroupDemoJourney.moc"
