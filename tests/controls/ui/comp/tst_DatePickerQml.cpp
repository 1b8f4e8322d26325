/*
 * Drives a date field through its pop-up menu with taps, keys and direct calls, and reads the
 * outcome from the field's text, its date and its done signal. A test reaches the parts in a
 * chain: the field gives its menu, the menu holds the control with buttons and wheels, and the
 * control's rule gives the spinner. Animation speed, direction and the drop-down flag are static
 * state shared by all tests, so cleanup() resets them each time.
 */
#include "core/constants/AppConstants.h"
#include "PickerStage.h"
#include "shell/utils/AnimationSpeed.h"

#include <QSignalSpy>

namespace {
// The first field carries the age window of 18 to 100 years and the date format that the expected
// texts follow. The second differs by openFrom, and the right-to-left test relies on that: its
// arrow must not flip.
const QByteArray form = R"(
Column {
    x: 12; y: 60; width: 336; spacing: 12
    MobileDatePicker {
        objectName: "birthDate"
        width: parent.width; height: 40
        dateFormat: "DD/MM/YYYY"; prompt: "Date of birth"
        minDateDifference: 18; maxDateDifference: 100
    }
    MobileDatePicker {
        objectName: "launchDate"
        width: parent.width; height: 40; openFrom: "launch_view"
    }
}
)";

// Items by name in the visual tree, which also holds the delegates of wheels and repeaters.
QList<QQuickItem*> items(QQuickItem* root, const QString& name)
{
    // Matches come depth first, a parent before its own descendants, and the root itself is not
    // tested. QObject::findChild would not do here, as it follows object parents, not visual ones.
    QList<QQuickItem*> found;
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* item : children) {
        if (item->objectName() == name)
            found.append(item);
        // The search goes on below a match, so items of the same name nested in each other are all
        // found.
        found.append(items(item, name));
    }
    return found;
}

// Gives the first match in that order, or null if there is none. Most callers use the result
// unchecked, so a renamed item shows up as a crash rather than a failed comparison.
QQuickItem* child(QQuickItem* item, const QString& name)
{
    const QList<QQuickItem*> found = items(item, name);
    return found.isEmpty() ? nullptr : found.constFirst();
}

QQuickItem* child(QQuickItem* item, const char* name)
{
    return child(item, QString::fromLatin1(name));
}

// Follows two properties by name. The control must have a rule and the rule a spinner, since the
// first result is used without a null check.
QObject* spinnerOf(QQuickItem* control)
{
    return control->property("rule").value<QObject*>()->property("spinner").value<QObject*>();
}
} // namespace

// The date field and its menu on a phone-sized stage: opening, done, cancel and what the menu
// holds while it is open.
class tst_DatePickerQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void doneTakesTheWheelsDateIntoTheField();
    void cancelKeepsTheDateAndRaisesNothing();
    void openMenuHoldsTapsAndTheBackKey();
    void dateWrittenFromOutsideTurnsTheWheels();
    void rightToLeftFlipsTheArrowButNotTheSpinner();
    void middleWheelHasThePaintedEdges();

private:
    void open(PickerStage& stage, QQuickItem* field);
    // The menu exists before the field is first opened, and some tests read its wheels without a
    // tap. Its y shows its state: 0 when open, its own height when closed.
    QQuickItem* menuOf(QQuickItem* field) const
    {
        return field->property("mobileDatePickerMenu").value<QQuickItem*>();
    }
};

void tst_DatePickerQml::cleanup()
{
    // One test sets the factor to 1 for a slide at real speed; left that way, it would slow the
    // slides of the tests after it. A test that stops with the menu open would likewise leave the
    // drop-down flag set.
    AnimationSpeed::setFactor(0);
    AppConstants::setIS_RTL(false);
    AppConstants::setIsDropDownOpen(false);
}

// Returns only when the slide is over, so callers find the menu in its resting place.
void tst_DatePickerQml::open(PickerStage& stage, QQuickItem* field)
{
    stage.tap(field);
    stage.finishAnimations();
}

void tst_DatePickerQml::doneTakesTheWheelsDateIntoTheField()
{
    PickerStage stage;
    // Today is fixed before the scene exists, because the age window counts back from it: 2026
    // less 18 years puts the latest date in 2008.
    stage.time().setNow(QDateTime(QDate(2026, 1, 15), QTime(12, 0)));
    QVERIFY(stage.show("import Bexa.Controls", form));
    stage.settle();
    QQuickItem* field = stage.find("birthDate");
    QCOMPARE(child(field, "displayLabel")->property("text").toString(),
             QStringLiteral("Date of birth"));
    // The signal is declared in QML and has no C++ member to point to, so the spy takes it by its
    // text signature.
    QSignalSpy done(field, SIGNAL(done(QVariant)));

    open(stage, field);
    QQuickItem* menu = menuOf(field);
    QCOMPARE(menu->y(), 0.0);
    QVERIFY(AppConstants::isDropDownOpen());
    QQuickItem* control = child(menu, "mobileDateTimeControl");
    QCOMPARE(control->y() + control->height(), menu->height());
    QCOMPARE(child(control, "cancelPickerButton")->property("label").toString(),
             QStringLiteral("Cancel"));
    QCOMPARE(child(control, "donePickerButton")->property("label").toString(),
             QStringLiteral("[Done]"));

    stage.tap(child(control, "donePickerButton"));
    // Checked before the animations finish: the signal has to come with the tap, not at the end of
    // the closing slide.
    QCOMPARE(done.count(), 1);
    // No wheel turned: the latest date of the age window, today being 15 January 2026.
    QCOMPARE(done.first().first().toDateTime().date(), QDate(2008, 1, 15));
    stage.finishAnimations();
    QCOMPARE(menu->y(), menu->height());
    QVERIFY(!AppConstants::isDropDownOpen());
    QCOMPARE(child(field, "displayLabel")->property("text").toString(),
             QStringLiteral("15/01/2008"));
}

void tst_DatePickerQml::cancelKeepsTheDateAndRaisesNothing()
{
    PickerStage stage;
    QVERIFY(stage.show("import Bexa.Controls", form));
    QQuickItem* field = stage.find("birthDate");
    field->setProperty("selectedDate", QDate(1980, 5, 21).startOfDay());
    stage.settle();
    QSignalSpy done(field, SIGNAL(done(QVariant)));

    open(stage, field);
    QQuickItem* control = child(menuOf(field), "mobileDateTimeControl");
    // Turns the year wheel while the menu is open. Without this the wheels would still hold the
    // field's own date, and a cancel that took them over would look the same.
    QMetaObject::invokeMethod(spinnerOf(control), "turn", Q_ARG(QString, QStringLiteral("year")),
                              Q_ARG(int, 70));
    stage.tap(child(control, "cancelPickerButton"));
    stage.finishAnimations();
    QCOMPARE(done.count(), 0);
    QVERIFY(!AppConstants::isDropDownOpen());
    QCOMPARE(field->property("selectedDate").toDateTime().date(), QDate(1980, 5, 21));
    QCOMPARE(child(field, "displayLabel")->property("text").toString(),
             QStringLiteral("21/05/1980"));
}

void tst_DatePickerQml::openMenuHoldsTapsAndTheBackKey()
{
    PickerStage stage;
    QVERIFY(stage.show("import Bexa.Controls", form));
    stage.settle();
    QQuickItem* field = stage.find("birthDate");
    open(stage, field);
    QQuickItem* menu = menuOf(field);
    QVERIFY(child(menu, "dimLayer")->isVisible());

    // By the form's numbers this point lies on the birth date field, which spans y 60 to 100, so a
    // tap let through by the menu would land on it.
    stage.tap(stage.root(), QPointF(180, 80));
    QTest::keyClick(stage.view(), Qt::Key_Back);
    stage.finishAnimations();
    QCOMPARE(menu->y(), 0.0);
    QVERIFY(AppConstants::isDropDownOpen());

    // The 0.5 s slide at its real speed: a second close while it runs is ignored.
    AnimationSpeed::setFactor(1);
    QMetaObject::invokeMethod(menu, "closeMenu");
    // The dim layer goes as soon as closing starts, while the menu itself has yet to move.
    QVERIFY(!child(menu, "dimLayer")->isVisible());
    QMetaObject::invokeMethod(menu, "closeMenu");
    stage.settle();
    // Two steps of 250 ms make up the 0.5 s slide. The menu is expected still at 0 after the first
    // and at its full height after the second, and only then is the drop-down flag checked.
    stage.time().advance(250);
    QCOMPARE(menu->y(), 0.0);
    stage.time().advance(250);
    stage.settle();
    QCOMPARE(menu->y(), menu->height());
    QVERIFY(!AppConstants::isDropDownOpen());
}

void tst_DatePickerQml::dateWrittenFromOutsideTurnsTheWheels()
{
    PickerStage stage;
    QVERIFY(stage.show("import Bexa.Controls", form));
    QQuickItem* field = stage.find("birthDate");
    field->setProperty("selectedDate", QDate(1980, 5, 21).startOfDay());
    stage.settle();
    QQuickItem* control = child(menuOf(field), "mobileDateTimeControl");
    const int firstYear = spinnerOf(control)->property("firstYear").toInt();
    // The year wheel counts from the spinner's first year, so the index is the distance to 1980.
    // It is polled for because the wheel may not have turned yet.
    QTRY_COMPARE(child(control, "yearWheel")->property("currentIndex").toInt(), 1980 - firstYear);
    // Month and day wheels count from zero: May is index 4 and the 21st is index 20.
    QCOMPARE(child(control, "monthWheel")->property("currentIndex").toInt(), 4);
    QCOMPARE(child(control, "dayWheel")->property("currentIndex").toInt(), 20);
}

void tst_DatePickerQml::rightToLeftFlipsTheArrowButNotTheSpinner()
{
    PickerStage stage;
    AppConstants::setIS_RTL(true);
    QVERIFY(stage.show("import Bexa.Controls", form));
    stage.settle();
    QQuickItem* field = stage.find("birthDate");
    QVERIFY(child(field, "backgroundImage")->property("mirror").toBool());
    QVERIFY(!child(stage.find("launchDate"), "backgroundImage")->property("mirror").toBool());

    open(stage, field);
    QQuickItem* control = child(menuOf(field), "mobileDateTimeControl");
    QQuickItem* cancel = child(control, "cancelPickerButton");
    QQuickItem* done = child(control, "donePickerButton");
    // Rows place their parts at the next polish.
    QVERIFY(waitUntilSettled(stage.view()));
    // Scene coordinates are compared because an item's own x only counts within its parent. Cancel
    // stays left of done, and day left of year, although the direction is right to left.
    QVERIFY(cancel->mapToScene(QPointF()).x() < done->mapToScene(QPointF()).x());
    QQuickItem* day = child(control, "dayWheel");
    QQuickItem* year = child(control, "yearWheel");
    QVERIFY(day->mapToScene(QPointF()).x() < year->mapToScene(QPointF()).x());
}

void tst_DatePickerQml::middleWheelHasThePaintedEdges()
{
    PickerStage stage;
    QVERIFY(stage.show("import Bexa.Controls", form));
    stage.settle();
    QQuickItem* control = child(menuOf(stage.find("birthDate")), "mobileDateTimeControl");
    // The middle wheel is asked of the spinner, not assumed: "month" at index 1, for instance,
    // leads to the item "monthWheel".
    const QString middle = spinnerOf(control)->property("wheels").toStringList().at(1);
    QQuickItem* wheel = child(control, middle + QStringLiteral("Wheel"));
    const QList<QQuickItem*> rows = items(wheel, QStringLiteral("dateListRenderer"));
    QVERIFY(!rows.isEmpty());
    QCOMPARE(items(rows.first(), QStringLiteral("edgeLine")).size(), 5);
    for (const QString& other :
         {QStringLiteral("dayWheel"), QStringLiteral("monthWheel"), QStringLiteral("yearWheel")}) {
        // The other two wheels must hold no dateListRenderer at all, so that kind of row belongs
        // to the middle wheel alone.
        if (other != middle + QStringLiteral("Wheel"))
            QVERIFY(items(child(control, other), QStringLiteral("dateListRenderer")).isEmpty());
    }
}

QTEST_MAIN(tst_DatePickerQml)
#include "tst_DatePickerQml.moc"
