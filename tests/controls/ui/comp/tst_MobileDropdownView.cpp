/*
 * Taps a dropdown field and its menu on a stage and follows the menu's rule from Parked to Open,
 * then through Closing back to Parked. init shows the page and gives the first field its rows;
 * open taps a field and runs the animations out, whereas a bare tap can leave the menu midway.
 * What the user picks comes back through the field's picks list, and whether a menu is up through
 * a process-wide flag in AppConstants.
 */
#include "controls/utils/MobileMenuRule.h"
#include "core/constants/AppConstants.h"
#include "PickerStage.h"

#include <QKeyEvent>
#include <QSignalSpy>

namespace {
// picks gathers each itemSelected as a pair such as [1, "C02"], so a case can count the reports
// and read their order. Parameters and locals called field hide this constant inside menuOf, open
// and the date case.
const QByteArray field = R"(
MobileDropdown {
    objectName: "field"
    x: 20; y: 40; width: 320; height: 40
    prompt: "Choose a campaign"
    labelField: "name"
    property var picks: []
    onItemSelected: (index, item) => picks = picks.concat([[index, item.name]])
}
MobileDropdown {
    objectName: "dateField"
    x: 20; y: 120; width: 320; height: 40
    showDateDropDown: true
    labelField: "date"
}
)";

const QVariantList campaigns{QVariantMap{{QStringLiteral("name"), QStringLiteral("C01")}},
                             QVariantMap{{QStringLiteral("name"), QStringLiteral("C02")}},
                             QVariantMap{{QStringLiteral("name"), QStringLiteral("C03")}}};
} // namespace

// The field and its menu on screen: opening, picking, closing and the back key.
class tst_MobileDropdownView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void tapOpensTheMenuOverADimmedScreen();
    void backKeyIsConsumedWhileOpen();
    void tapOnTheDimmedAreaClosesWithoutEvent();
    void pickingARowShowsAndReportsIt();
    void pickingTheChosenRowReportsItAgain();
    void tapWhileClosingIsIgnored();
    void dateRowsShowMonthDayAndYear();
    void removedFieldTakesItsMenuAlong();

private:
    QQuickItem* dropDown(const char* name = "field") const { return m_stage->find(name); }
    QQuickItem* menuOf(QQuickItem* field) const
    {
        return field->property("dropDownMenu").value<QQuickItem*>();
    }
    MobileMenuRule* ruleOf(QQuickItem* menu) const
    {
        return menu->property("rule").value<MobileMenuRule*>();
    }
    QQuickItem* row(QQuickItem* menu, int index) const;
    bool sendBack() const;
    void open(QQuickItem* field);

    std::unique_ptr<PickerStage> m_stage;
};

void tst_MobileDropdownView::init()
{
    m_stage = std::make_unique<PickerStage>();
    QVERIFY(m_stage->show("import Bexa.Controls", field));
    dropDown()->setProperty("dataProvider", campaigns);
    PickerStage::settle();
}

void tst_MobileDropdownView::cleanup()
{
    m_stage.reset();
}

// A list view makes delegates just for the rows in or near its viewport. The forced layout has
// them made now, and a row with no delegate comes back null.
QQuickItem* tst_MobileDropdownView::row(QQuickItem* menu, int index) const
{
    auto* list = menu->findChild<QQuickItem*>(QStringLiteral("menuList"));
    QMetaObject::invokeMethod(list, "forceLayout");
    QQuickItem* delegate = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegate),
                              Q_ARG(int, index));
    return delegate;
}

// sendEvent delivers before it returns, so the accepted flag tells at once whether the scene took
// the key.
bool tst_MobileDropdownView::sendBack() const
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    QCoreApplication::sendEvent(m_stage->view(), &press);
    return press.isAccepted();
}

void tst_MobileDropdownView::open(QQuickItem* field)
{
    m_stage->tap(field);
    m_stage->finishAnimations();
}

void tst_MobileDropdownView::tapOpensTheMenuOverADimmedScreen()
{
    QQuickItem* menu = menuOf(dropDown());
    QVERIFY(menu);
    QVERIFY(!menu->isVisible());
    // The menu hangs in the overlay, not under its field, so it is drawn above the page.
    QCOMPARE(menu->parentItem()->metaObject()->className(), "OverlayHost");

    open(dropDown());
    QCOMPARE(ruleOf(menu)->state(), MobileMenuRule::Open);
    QVERIFY(menu->isVisible());
    QVERIFY(AppConstants::isDropDownOpen());
    QVERIFY(menu->findChild<QQuickItem*>(QStringLiteral("dimmingLayer"))->isVisible());
    auto* list = menu->findChild<QQuickItem*>(QStringLiteral("menuList"));
    // The list sits on the menu's bottom edge; the least height is three rows of 50.
    QCOMPARE(list->y() + list->height(), menu->height());
    QVERIFY(list->height() >= 3 * 50);
}

void tst_MobileDropdownView::backKeyIsConsumedWhileOpen()
{
    QVERIFY(!sendBack());
    open(dropDown());
    QVERIFY(sendBack());
    // Back is swallowed but does not close the menu.
    QCOMPARE(ruleOf(menuOf(dropDown()))->state(), MobileMenuRule::Open);
}

void tst_MobileDropdownView::tapOnTheDimmedAreaClosesWithoutEvent()
{
    open(dropDown());
    QQuickItem* menu = menuOf(dropDown());
    // Near the top of the menu, above the list, which sits at the bottom.
    m_stage->tap(menu, QPointF(180, 20));
    // The dimming goes at once, while the state stays Closing until the animation has run.
    QVERIFY(!menu->findChild<QQuickItem*>(QStringLiteral("dimmingLayer"))->isVisible());
    QCOMPARE(ruleOf(menu)->state(), MobileMenuRule::Closing);
    m_stage->finishAnimations();
    QCOMPARE(ruleOf(menu)->state(), MobileMenuRule::Parked);
    QVERIFY(!AppConstants::isDropDownOpen());
    QVERIFY(!menu->isVisible());
    QCOMPARE(dropDown()->property("picks").toList().size(), 0);
    QVERIFY(!sendBack());
}

void tst_MobileDropdownView::pickingARowShowsAndReportsIt()
{
    open(dropDown());
    QQuickItem* menu = menuOf(dropDown());
    QQuickItem* second = row(menu, 1);
    QVERIFY(second);
    m_stage->tap(second);
    m_stage->finishAnimations();
    const QVariantList picks = dropDown()->property("picks").toList();
    QCOMPARE(picks.size(), 1);
    QCOMPARE(picks.at(0).toList(), (QVariantList{1, QStringLiteral("C02")}));
    QCOMPARE(dropDown()->property("selectedIndex").toInt(), 1);
    auto* label = dropDown()->findChild<QQuickItem*>(QStringLiteral("displayLabel"));
    QCOMPARE(label->property("text").toString(), QStringLiteral("C02"));
    QCOMPARE(ruleOf(menu)->state(), MobileMenuRule::Parked);
}

void tst_MobileDropdownView::pickingTheChosenRowReportsItAgain()
{
    // Setting the index from code raises no itemSelected; the settle gives a late one time to show
    // up.
    dropDown()->setProperty("selectedIndex", 2);
    PickerStage::settle();
    QCOMPARE(dropDown()->property("picks").toList().size(), 0);
    for (int pick = 0; pick < 2; ++pick) {
        open(dropDown());
        m_stage->tap(row(menuOf(dropDown()), 2));
        m_stage->finishAnimations();
    }
    const QVariantList picks = dropDown()->property("picks").toList();
    QCOMPARE(picks.size(), 2);
    QCOMPARE(picks.at(1).toList(), (QVariantList{2, QStringLiteral("C03")}));
}

void tst_MobileDropdownView::tapWhileClosingIsIgnored()
{
    open(dropDown());
    QQuickItem* menu = menuOf(dropDown());
    m_stage->tap(menu, QPointF(180, 20));
    PickerStage::settle();
    // Neither tap may reopen the menu or be kept for later: it still ends Parked, and the next tap
    // opens it as usual.
    m_stage->tap(menu, QPointF(180, 20));
    m_stage->tap(dropDown());
    QCOMPARE(ruleOf(menu)->state(), MobileMenuRule::Closing);
    m_stage->finishAnimations();
    QCOMPARE(ruleOf(menu)->state(), MobileMenuRule::Parked);
    open(dropDown());
    QCOMPARE(ruleOf(menu)->state(), MobileMenuRule::Open);
}

void tst_MobileDropdownView::dateRowsShowMonthDayAndYear()
{
    QQuickItem* field = dropDown("dateField");
    field->setProperty(
        "dataProvider",
        QVariantList{QVariantMap{{QStringLiteral("date"), QStringLiteral("2015-07-04T00:00:00")}},
                     QVariantMap{{QStringLiteral("date"), QStringLiteral("2015-03-07T00:00:00")}}});
    // Set after the rows, so that index 0 has a row to show.
    field->setProperty("selectedIndex", 0);
    PickerStage::settle();
    auto* label = field->findChild<QQuickItem*>(QStringLiteral("displayLabel"));
    QCOMPARE(label->property("text").toString(), QStringLiteral("July 4, 2015"));

    open(field);
    QQuickItem* second = row(menuOf(field), 1);
    QVERIFY(second);
    auto text = [second](const char* name) {
        return second->findChild<QQuickItem*>(QString::fromLatin1(name))
            ->property("text")
            .toString();
    };
    QCOMPARE(text("monthLabel"), QStringLiteral("March"));
    QCOMPARE(text("dayLabel"), QStringLiteral("7"));
    QCOMPARE(text("yearLabel"), QStringLiteral("2015"));
    // A type written in QML gets a generated suffix, as in MobileDropdownItemRenderer_QMLTYPE_7;
    // the part before the first underscore is the stable name.
    QCOMPARE(
        QString::fromLatin1(second->property("item").value<QObject*>()->metaObject()->className())
            .section(QLatin1Char('_'), 0, 0),
        QStringLiteral("MobileDropdownItemRenderer"));
}

void tst_MobileDropdownView::removedFieldTakesItsMenuAlong()
{
    // QPointer turns null when the menu is destroyed, which tells deletion apart from mere hiding.
    QPointer<QQuickItem> menu = menuOf(dropDown());
    open(dropDown());
    dropDown()->setParentItem(nullptr);
    // Objects given to deleteLater wait for control to return to the event loop; sending the
    // events by hand destroys them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PickerStage::settle();
    QVERIFY(menu.isNull());
    // The flag outlives the field, so removing an open field has to clear it too.
    QVERIFY(!AppConstants::isDropDownOpen());
}

QTEST_MAIN(tst_MobileDropdownView)
#include "tst_MobileDropdownView.moc"
