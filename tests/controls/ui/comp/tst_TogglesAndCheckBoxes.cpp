/*
 * Checks the Yes/No choice, the on/off switch and the check boxes on two levels. Some tests drive
 * a MobileButtonToggleRule object directly and let the event loop run between a setter and the
 * check, because the rule settles and reports its state there. The others load one shared QML
 * scene into a PickerStage, find controls by object name, tap them or set their properties, and
 * read the result back through QML properties. Signal spies separate the two sources of change:
 * taps are counted on the switch and check boxes, while values set from code are not. Style
 * density and animation speed are shared by the whole process, so tests that change them set them
 * again before they end.
 */
#include "controls/utils/MobileButtonToggleRule.h"
#include "PickerStage.h"
#include "shell/utils/AnimationSpeed.h"
#include "shell/utils/StyleSheet.h"

#include <QScopeGuard>
#include <QSignalSpy>

namespace {
// The scene most stage tests load. The controls have their own positions so that a tap lands on
// one of them. The text beside the circular box carries both an id, which hitArea refers to, and
// an object name, by which the test finds it. The labelled toggle counts its changes in QML
// because it starts with Yes selected, and that first report comes before a C++ spy could be
// attached.
const QByteArray controls = R"(
MobileToggleButton { objectName: "switch"; x: 10; y: 10 }
MobileToggleButton { objectName: "fixedSwitch"; x: 100; y: 10; editable: false }
MobileButtonToggle { objectName: "yesNo"; x: 10; y: 60; width: 160; height: 38 }
MobileButtonToggle {
    objectName: "labelled"; x: 10; y: 110; width: 200; height: 38
    yesButtonLabel: "Buy the set"; noButtonLabel: "Get the set"; isYesSelected: true
    property int changes: 0
    onChange: changes++
}
MobileCheckBox { objectName: "box"; x: 10; y: 160 }
BexaLabel { id: rowText; objectName: "rowText"; x: 60; y: 200; width: 200; height: 30; text: "Message" }
CheckboxCircular { objectName: "circle"; x: 10; y: 200; hitArea: rowText }
CheckBoxWithTextSticker { objectName: "plainSticker"; x: 10; y: 250 }
CheckBoxWithTextSticker {
    objectName: "givenSticker"; x: 10; y: 290
    Component.onCompleted: setStikerImage("qrc:/assets/images/controls/indicator_selected.svg")
}
)";

const QString whiteCircle =
    QStringLiteral("qrc:/assets/images/controls/indicator_white_circle.svg");
const QString selectedIndicator =
    QStringLiteral("qrc:/assets/images/controls/indicator_selected.svg");

// Lets the event loop handle what is pending once. The rule holds back its reports until then, so
// a check placed before this call sees a change count that has not moved yet.
void pass()
{
    QCoreApplication::processEvents();
}
} // namespace

// The Yes/No choice, the on/off switch and the check boxes: what a tap and what code changes.
class tst_TogglesAndCheckBoxes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void yesNoChoice_data();
    void yesNoChoice();
    void choiceSetInCodeIsReportedAtThePass();
    void labelsDefaultToYesAndNo();
    void skinStateFollowsYes();
    void skinScalesItsCornersOnce();
    void tapsOnTheSkinChoose();
    void switchSlidesWithoutReportingCodeChanges();
    void switchTapFlipsAndReports();
    void checkBoxTickFollowsSelection();
    void circularBoxTakesTapsOnItsRowText();
    void stickerShowsItsImage();
    void stickerStandsAtTheReadingEdge_data();
    void stickerStandsAtTheReadingEdge();

private:
    bool showControls(PickerStage& stage) { return stage.show("import Bexa.Controls", controls); }
};

// Each row gives the selection before the tap, whether a selection is required, the button tapped,
// then the expected selection, label and number of change signals. Tapping the chosen button again
// clears it and empties the label, unless a selection is required.
void tst_TogglesAndCheckBoxes::yesNoChoice_data()
{
    QTest::addColumn<bool>("yesBefore");
    QTest::addColumn<bool>("noBefore");
    QTest::addColumn<bool>("required");
    QTest::addColumn<QString>("tap");
    QTest::addColumn<bool>("yesAfter");
    QTest::addColumn<bool>("noAfter");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("changes");

    QTest::newRow("neither, tap Yes")
        << false << false << false << "yes" << true << false << "Yes" << 1;
    QTest::newRow("Yes, tap No") << true << false << false << "no" << false << true << "No" << 1;
    QTest::newRow("Yes, tap Yes clears")
        << true << false << false << "yes" << false << false << "" << 1;
    QTest::newRow("No, tap No clears")
        << false << true << false << "no" << false << false << "" << 1;
    // With a selection required, a second tap on Yes leaves everything as it was, so no change may
    // be reported: the count is 0, where the same tap without the requirement gives 1.
    QTest::newRow("required: Yes, tap Yes keeps it")
        << true << false << true << "yes" << true << false << "Yes" << 0;
    QTest::newRow("required: Yes, tap No")
        << true << false << true << "no" << false << true << "No" << 1;
}

void tst_TogglesAndCheckBoxes::yesNoChoice()
{
    QFETCH(bool, yesBefore);
    QFETCH(bool, noBefore);
    QFETCH(bool, required);
    QFETCH(QString, tap);
    MobileButtonToggleRule toggle;
    toggle.setIsYesSelected(yesBefore);
    toggle.setIsNoSelected(noBefore);
    toggle.setIsSelectionRequired(required);
    // Uses up the report that setting the starting selection causes. The spy is made only
    // afterwards, so the counts in the rows cover the tap alone.
    pass();
    QSignalSpy changes(&toggle, &MobileButtonToggleRule::change);
    if (tap == QLatin1String("yes"))
        toggle.tapYes();
    else
        toggle.tapNo();
    // Two rounds rather than one: a report that is repeated a round later would raise the count
    // above the expected 1.
    pass();
    pass();
    // QTEST compares with the named column of the current row, so these names must match those
    // given to addColumn.
    QTEST(toggle.isYesSelected(), "yesAfter");
    QTEST(toggle.isNoSelected(), "noAfter");
    QTEST(toggle.selectedLabel(), "label");
    QTEST(int(changes.count()), "changes");
}

// Shows that setters only mark the rule as changed. The signal follows at the next round of the
// event loop, and several setters called before it are merged into one report.
void tst_TogglesAndCheckBoxes::choiceSetInCodeIsReportedAtThePass()
{
    MobileButtonToggleRule made;
    QSignalSpy madeChanges(&made, &MobileButtonToggleRule::change);
    made.setIsYesSelected(true);
    // Still 0 straight after the setter, which proves that the report is deferred and not sent
    // from within the call.
    QCOMPARE(madeChanges.count(), 0);
    pass();
    QCOMPARE(madeChanges.count(), 1);
    QCOMPARE(made.selectedLabel(), QStringLiteral("Yes"));

    MobileButtonToggleRule both;
    QSignalSpy bothChanges(&both, &MobileButtonToggleRule::change);
    // Both flags are set before the rule has run, yet the two can't stay selected together. No,
    // set second, is kept and Yes is dropped, and the listener hears of one change rather than
    // two.
    both.setIsYesSelected(true);
    both.setIsNoSelected(true);
    pass();
    QVERIFY(!both.isYesSelected());
    QVERIFY(both.isNoSelected());
    QCOMPARE(both.selectedLabel(), QStringLiteral("No"));
    QCOMPARE(bothChanges.count(), 1);
}

void tst_TogglesAndCheckBoxes::labelsDefaultToYesAndNo()
{
    MobileButtonToggleRule toggle;
    toggle.setYesButtonLabel(QStringLiteral("Buy the set"));
    toggle.setNoButtonLabel(QStringLiteral("Get the set"));
    pass();
    QCOMPARE(toggle.yesText(), QStringLiteral("Buy the set"));
    QCOMPARE(toggle.noText(), QStringLiteral("Get the set"));
    // A null label brings the default text back, even after another label was in use.
    toggle.setYesButtonLabel(QString());
    toggle.setNoButtonLabel(QString());
    pass();
    QCOMPARE(toggle.yesText(), QStringLiteral("Yes"));
    QCOMPARE(toggle.noText(), QStringLiteral("No"));
}

// The skin has two states for three possible selections: it shows yesSelected only while Yes is
// chosen, and noSelected both for No and for no choice at all.
void tst_TogglesAndCheckBoxes::skinStateFollowsYes()
{
    PickerStage stage;
    QVERIFY(showControls(stage));
    QQuickItem* toggle = stage.find("yesNo");
    // The skin is reached through a QML property. The value is null if the property doesn't hold
    // an item, so a renamed property shows up as a crash at the next use.
    auto* skin = toggle->property("skin").value<QQuickItem*>();
    PickerStage::settle();
    QCOMPARE(skin->state(), QStringLiteral("noSelected"));
    toggle->setProperty("isYesSelected", true);
    PickerStage::settle();
    QCOMPARE(skin->state(), QStringLiteral("yesSelected"));
    toggle->setProperty("isNoSelected", true);
    PickerStage::settle();
    QCOMPARE(skin->state(), QStringLiteral("noSelected"));
    // Now neither button is chosen, and the state stays noSelected just as it was before the first
    // choice.
    toggle->setProperty("isNoSelected", false);
    PickerStage::settle();
    QCOMPARE(skin->state(), QStringLiteral("noSelected"));

    QQuickItem* labelled = stage.find("labelled");
    auto* labelledSkin = labelled->property("skin").value<QQuickItem*>();
    QCOMPARE(labelledSkin->state(), QStringLiteral("yesSelected"));
    // The selection written in the QML is itself reported, once, after the control is made.
    QCOMPARE(labelled->property("changes").toInt(), 1);
    QCOMPARE(labelled->property("selectedLabel").toString(), QStringLiteral("Buy the set"));
    auto* yesLabel = labelledSkin->property("yesLabel").value<QQuickItem*>();
    QCOMPARE(yesLabel->property("text").toString(), QStringLiteral("Buy the set"));
}

void tst_TogglesAndCheckBoxes::skinScalesItsCornersOnce()
{
    // Set before the scene is built so that the skin is created at this density. The sizes
    // expected below, 8 for the corner and 2 for the line, belong to class 320.
    StyleSheet::instance()->setDensityClass(320);
    PickerStage stage;
    QVERIFY(showControls(stage));
    auto* skin = stage.find("yesNo")->property("skin").value<QQuickItem*>();
    QCOMPARE(skin->property("cornerRadius").toDouble(), 8.0);
    QCOMPARE(skin->property("lineWieght").toDouble(), 2.0);
    // The style sheet is a shared instance, so the class is set to 160 for the tests that run
    // after this one.
    StyleSheet::instance()->setDensityClass(160);
}

// Goes the whole way from a mouse click on a label in the skin to the control's properties, its
// signal and back to the skin's state.
void tst_TogglesAndCheckBoxes::tapsOnTheSkinChoose()
{
    PickerStage stage;
    QVERIFY(showControls(stage));
    QQuickItem* toggle = stage.find("yesNo");
    QSignalSpy changes(toggle, SIGNAL(change()));
    auto* skin = toggle->property("skin").value<QQuickItem*>();
    stage.tap(skin->property("noLabel").value<QQuickItem*>());
    PickerStage::settle();
    QVERIFY(toggle->property("isNoSelected").toBool());
    QCOMPARE(toggle->property("selectedLabel").toString(), QStringLiteral("No"));
    QCOMPARE(skin->state(), QStringLiteral("noSelected"));
    // This tap sets Yes and clears No in one go, and it still counts as a single change: the two
    // taps give 2 in total.
    stage.tap(skin->property("yesLabel").value<QQuickItem*>());
    PickerStage::settle();
    QVERIFY(toggle->property("isYesSelected").toBool());
    QCOMPARE(skin->state(), QStringLiteral("yesSelected"));
    QCOMPARE(changes.count(), 2);
}

void tst_TogglesAndCheckBoxes::switchSlidesWithoutReportingCodeChanges()
{
    const double speed = AnimationSpeed::factor();
    // A factor of 1 gives the slide a known length for the time steps below. The guard puts the
    // earlier factor back however the function is left, including the early return of a failed
    // check.
    AnimationSpeed::setFactor(1);
    const auto restore = qScopeGuard([speed] { AnimationSpeed::setFactor(speed); });
    PickerStage stage;
    QVERIFY(showControls(stage));
    QQuickItem* toggle = stage.find("switch");
    QSignalSpy changes(toggle, SIGNAL(selectionChange()));
    toggle->setProperty("selected", true);
    PickerStage::settle();
    // The stage's clock is moved by hand, so the middle of the slide can be observed without real
    // waiting. The position runs from 0 to 1; the wide range of 0.2 to 0.8 leaves room for easing,
    // and after a second step of 150 the slide must have ended at exactly 1.
    stage.time().advance(150);
    const double halfWay = toggle->property("position").toDouble();
    QVERIFY2(halfWay > 0.2 && halfWay < 0.8, qPrintable(QString::number(halfWay)));
    stage.time().advance(150);
    QCOMPARE(toggle->property("position").toDouble(), 1.0);
    // On, the handle stands at the right.
    auto* handle = toggle->property("handle").value<QQuickItem*>();
    // The gap between the handle's right edge and the switch's right edge. It equals the 3 that
    // the handle keeps from the left edge when the switch is off.
    QCOMPARE(toggle->width() - (handle->x() + handle->width()), 3.0);
    QCOMPARE(toggle->property("onLabel").value<QQuickItem*>()->opacity(), 1.0);
    QCOMPARE(toggle->property("offLabel").value<QQuickItem*>()->opacity(), 0.0);
    // The selection came from code, so selectionChange stays silent although the switch has moved.
    QCOMPARE(changes.count(), 0);

    QQuickItem* fixed = stage.find("fixedSwitch");
    QSignalSpy fixedChanges(fixed, SIGNAL(selectionChange()));
    // A switch that is not editable ignores the tap altogether: it isn't selected, doesn't slide
    // and reports nothing.
    stage.tap(fixed);
    stage.finishAnimations();
    QVERIFY(!fixed->property("selected").toBool());
    QCOMPARE(fixed->property("position").toDouble(), 0.0);
    QCOMPARE(fixedChanges.count(), 0);
}

// The counterpart of the change made from code: each tap flips the selection and is reported once,
// so the count goes to 1 and then to 2.
void tst_TogglesAndCheckBoxes::switchTapFlipsAndReports()
{
    PickerStage stage;
    QVERIFY(showControls(stage));
    QQuickItem* toggle = stage.find("switch");
    QSignalSpy changes(toggle, SIGNAL(selectionChange()));
    stage.tap(toggle);
    // The position is compared with its end value, so the slide has to be over first.
    stage.finishAnimations();
    QVERIFY(toggle->property("selected").toBool());
    QCOMPARE(toggle->property("position").toDouble(), 1.0);
    QCOMPARE(changes.count(), 1);
    stage.tap(toggle);
    stage.finishAnimations();
    QVERIFY(!toggle->property("selected").toBool());
    // Off, at the left.
    auto* handle = toggle->property("handle").value<QQuickItem*>();
    QCOMPARE(handle->x(), 3.0);
    QCOMPARE(changes.count(), 2);
}

void tst_TogglesAndCheckBoxes::checkBoxTickFollowsSelection()
{
    PickerStage stage;
    QVERIFY(showControls(stage));
    QQuickItem* box = stage.find("box");
    QSignalSpy changes(box, SIGNAL(selectionChange()));
    auto* tick = box->property("checkBoxTick").value<QQuickItem*>();
    auto* base = box->property("checkBoxBase").value<QQuickItem*>();
    // isVisible() tells whether the item is really shown, parents included, so this needs the
    // stage's window on screen to be meaningful.
    QVERIFY(!tick->isVisible());
    box->setProperty("selected", true);
    // No settling is needed: the tick follows the property within the assignment itself.
    QVERIFY(tick->isVisible());
    QCOMPARE(changes.count(), 0);
    stage.tap(box);
    QVERIFY(!tick->isVisible());
    // Only the tick comes and goes; the base picture stays in both states.
    QVERIFY(base->isVisible());
    QCOMPARE(changes.count(), 1);
    QCOMPARE(base->property("source").toUrl().toString(),
             QStringLiteral("qrc:/assets/images/controls/checkbox_base.svg"));

    // A disabled box takes no taps, so the count stays at the 1 reached by the earlier tap.
    box->setEnabled(false);
    stage.tap(box);
    QCOMPARE(changes.count(), 1);
}

// The tap goes to the label that starts at x 60, not to the circle at x 10. It selects the circle
// all the same, because the label was handed over as its hitArea.
void tst_TogglesAndCheckBoxes::circularBoxTakesTapsOnItsRowText()
{
    PickerStage stage;
    QVERIFY(showControls(stage));
    QQuickItem* circle = stage.find("circle");
    QSignalSpy changes(circle, SIGNAL(selectionChange()));
    stage.tap(stage.find("rowText"));
    QVERIFY(circle->property("selected").toBool());
    QCOMPARE(changes.count(), 1);
    auto* tick = circle->property("checkBoxTick").value<QQuickItem*>();
    QCOMPARE(tick->property("source").toUrl().toString(),
             QStringLiteral("qrc:/assets/images/controls/checkbox_circular_tick.svg"));
}

void tst_TogglesAndCheckBoxes::stickerShowsItsImage()
{
    PickerStage stage;
    QVERIFY(showControls(stage));
    // Follows the chain from the control to its sticker, then to the image in it, and returns the
    // address that image shows. Comparing this with selectedStickerSource proves that the
    // control's property and the drawn picture agree.
    auto imageOf = [](QQuickItem* control) {
        auto* sticker = control->property("sticker").value<QQuickItem*>();
        return sticker->property("image")
            .value<QQuickItem*>()
            ->property("source")
            .toUrl()
            .toString();
    };
    QQuickItem* plain = stage.find("plainSticker");
    QCOMPARE(imageOf(plain), whiteCircle);
    QCOMPARE(plain->property("selectedStickerSource").toUrl().toString(), whiteCircle);

    // This one was given its picture in Component.onCompleted, so that call replaces the default
    // white circle.
    QQuickItem* given = stage.find("givenSticker");
    QCOMPARE(imageOf(given), selectedIndicator);
    QCOMPARE(given->property("selectedStickerSource").toUrl().toString(), selectedIndicator);

    // Methods are called by name, so the spelling has to match the QML exactly. Untyped QML
    // parameters are passed as QVariant; with another argument type invokeMethod would find no
    // match and the call wouldn't happen.
    QMetaObject::invokeMethod(given, "setStikerImage", Q_ARG(QVariant, whiteCircle));
    QCOMPARE(imageOf(given), whiteCircle);
    QMetaObject::invokeMethod(given, "setStikerText", Q_ARG(QVariant, QStringLiteral("I agree")));
    QMetaObject::invokeMethod(given, "setStikerTextStyle",
                              Q_ARG(QVariant, QStringLiteral("text12HelveticaNormal")));
    auto* label = given->property("labelText").value<QQuickItem*>();
    QCOMPARE(label->property("text").toString(), QStringLiteral("I agree"));
    QCOMPARE(label->property("styleName").toString(), QStringLiteral("text12HelveticaNormal"));
}

void tst_TogglesAndCheckBoxes::stickerStandsAtTheReadingEdge_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

// The indicator comes before its text in reading order: at its left left to right, at its
// right right to left, before and after the picture changes.
void tst_TogglesAndCheckBoxes::stickerStandsAtTheReadingEdge()
{
    QFETCH(bool, rightToLeft);
    PickerStage stage;
    const QByteArray mirroring = rightToLeft ? "true" : "false";
    // childrenInherit hands the mirroring on to the control and the items inside it; without it
    // only the outer item would be mirrored.
    QVERIFY(stage.show("import Bexa.Controls", "Item { width: 300; height: 60; "
                                               "LayoutMirroring.enabled: " +
                                                   mirroring +
                                                   "; LayoutMirroring.childrenInherit: true\n"
                                                   "CheckBoxWithTextSticker { objectName: "
                                                   "\"sticker\"; x: 10; y: 10 } }"));
    QQuickItem* control = stage.find("sticker");
    QMetaObject::invokeMethod(control, "setStikerText", Q_ARG(QVariant, QStringLiteral("I agree")));
    auto* sticker = control->property("sticker").value<QQuickItem*>();
    auto* label = control->property("labelText").value<QQuickItem*>();
    // Called twice, so that the same order is required with the default picture and with the one
    // set later. It waits for the layout first, since positions read earlier might be those from
    // before mirroring or the picture change.
    const auto verifyOrder = [&] {
        QVERIFY(waitUntilSettled(stage.view()));
        // Compares the horizontal centres in scene coordinates. The two items may have different
        // parents, and a centre stays the same point whichever edge the item is laid out from.
        const qreal stickerX = sticker->mapToScene(QPointF(sticker->width() / 2, 0)).x();
        const qreal labelX = label->mapToScene(QPointF(label->width() / 2, 0)).x();
        QVERIFY2(
            rightToLeft ? stickerX > labelX : stickerX < labelX,
            qPrintable(QStringLiteral("indicator at %1, text at %2").arg(stickerX).arg(labelX)));
    };
    verifyOrder();
    QMetaObject::invokeMethod(control, "setStikerImage", Q_ARG(QVariant, selectedIndicator));
    verifyOrder();
}

QTEST_MAIN(tst_TogglesAndCheckBoxes)
#include "tst_TogglesAndCheckBoxes.moc"
