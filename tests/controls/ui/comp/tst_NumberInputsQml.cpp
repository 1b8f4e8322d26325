/*
 * Puts four number inputs and an overlay host in a window and works them with mouse and key
 * events, checking the text, signals and bus events that follow. A case sets density, app size or
 * direction first and then calls show, since the scene is built there. From then on tap opens the
 * pad, pad finds it in the overlay host, and press reaches a key through key, which finds nothing
 * once the pad is closed. Each case gets its own storage, bus, context, recorder and view; cleanup
 * also puts the shared density and app size back.
 */
#include "controls/events/NumberKeyPadEvents.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "shell/utils/StyleSheet.h"
#include "support/BusRecorder.h"
#include "support/QuickSettle.h"
#include "support/TempAppStorage.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QtQuickTest/quicktest.h>

namespace {
// Repeater-made items are no QObject children of their row, so they are looked up item by item.
QQuickItem* findItem(QQuickItem* root, const QString& name)
{
    // pad() hands over null when no pad is up; the null passes through here and ends as press()
    // failing with the key's name.
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// The cases lean on these values: the label starts with text and prompt 1, the quantity box has a
// maximum of 5 and a fall-back of 1, and the framed box starts at 0. The host fills the window and
// comes last, so the pad lies above the inputs.
const QByteArray scene = R"(
import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
Item {
    width: 360; height: 640
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true
    Column {
        y: 20; width: parent.width; spacing: 30
        LabelInput { objectName: "labelInput"; width: 120; height: 30; promptText: "1"; displayText: "1" }
        LabelledTextInput {
            objectName: "quantity"; width: 160; height: 40; displayLabel: "Qty"
            styleName: "productListQuantityItem"; maxQnty: 5; labelPrompt: "1"
            maxQntyErrorText: "Maximum Qty"; prodLimitText: "5"
        }
        IconNumberField { objectName: "iconField"; width: 220; height: 40 }
        NumberTextInput { objectName: "framed"; displayText: "0" }
    }
    OverlayHost { objectName: "overlayHost"; anchors.fill: parent }
}
)";
} // namespace

// The number fields as screens use them: real taps on the label and on the pad's keys.
class tst_NumberInputsQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void typingOnThePadReportsEachKey();
    void doneWithNothingTypedRestoresThePrompt();
    void backKeyOrTapBesideTheKeysCloses_data();
    void backKeyOrTapBesideTheKeysCloses();
    void turningKeepsTheEntry();
    void keysRunLeftToRightInEveryDirection_data();
    void keysRunLeftToRightInEveryDirection();
    void quantityAboveMaximumShowsTheErrorLine();
    void errorLineIsDrawnWhole_data();
    void errorLineIsDrawnWhole();
    void quantityFromThePad();
    void quantityFallBackOnClose();
    void iconFieldKeepsEmptyAndReportsIconTaps();
    void iconFieldPlacesItsParts_data();
    void iconFieldPlacesItsParts();
    void framedInputTakesThreeDigits();

private:
    // Portrait unless told otherwise, which gives the pad three keys to a row.
    void show(QSize size = {360, 640});
    QQuickItem* item(const char* name) const;
    QQuickItem* pad() const;
    QQuickItem* key(const QString& name) const;
    void tap(QQuickItem* target);
    void press(const QString& keyName);
    QPoint centreOf(QQuickItem* target) const;

    // In order of need: the context and the recorder are built on the bus, and the view's engine
    // has the context attached. Destruction runs the other way, here as in cleanup.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<QQuickView> m_view;
};

void tst_NumberInputsQml::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
}

void tst_NumberInputsQml::cleanup()
{
    m_view.reset();
    StyleSheet::instance()->setDensityClass(160);
    // A width of 0 leaves the icon field's number uncapped, which the placement rows that name no
    // app width rely on.
    AppConstants::setAppSize(0, 0);
    m_recorder.reset();
    m_context.reset();
    m_bus.reset();
    m_storage.reset();
}

// QVERIFY leaves with a bare return, so helpers that use it have to return void, as this one, tap
// and press do.
void tst_NumberInputsQml::show(QSize size)
{
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_context->attach(m_view->engine());
    QQmlComponent component(m_view->engine());
    component.setData(scene, QUrl(QStringLiteral("qrc:/tests/NumberInputs.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    // From here the view owns the root; the component made on the stack may go.
    m_view->setContent(QUrl(), nullptr, root);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(size);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

QQuickItem* tst_NumberInputsQml::item(const char* name) const
{
    return m_view->rootObject()->findChild<QQuickItem*>(name);
}

// Null stands for a closed pad, and the cases test it that way. A pad that is still a child of the
// host but hidden counts as closed too.
QQuickItem* tst_NumberInputsQml::pad() const
{
    QQuickItem* host = item("overlayHost");
    const QList<QQuickItem*> children = host->childItems();
    for (QQuickItem* child : children) {
        if (child->objectName() == QLatin1String("numberKeyPad") && child->isVisible())
            return child;
    }
    return nullptr;
}

// Takes names such as "1", "delete" or "done" and looks the key up anew each time, so a pad opened
// or laid out again in between is no matter. Without the wait for the polish the key's place, and
// with it the point tapped, could be out of date.
QQuickItem* tst_NumberInputsQml::key(const QString& name) const
{
    QQuickItem* found = findItem(pad(), QStringLiteral("key_") + name);
    // The pad's grid places its keys when the window next polishes.
    if (found && found->parentItem())
        QQuickTest::qWaitForItemPolished(found->parentItem());
    return found;
}

void tst_NumberInputsQml::tap(QQuickItem* target)
{
    QVERIFY(target);
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centreOf(target));
}

QPoint tst_NumberInputsQml::centreOf(QQuickItem* target) const
{
    // The root fills the window, so scene coordinates serve as the window coordinates the mouse
    // functions take.
    return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
}

void tst_NumberInputsQml::press(const QString& keyName)
{
    QQuickItem* target = key(keyName);
    QVERIFY2(target, qPrintable(keyName));
    // The done key takes the pad away at touch-down, so the release lands where the key was.
    const QPoint centre = centreOf(target);
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, centre);
}

void tst_NumberInputsQml::typingOnThePadReportsEachKey()
{
    show();
    QQuickItem* label = item("labelInput");
    // The signals are found by name at run time, as the test holds a plain QQuickItem pointer.
    QSignalSpy updates(label, SIGNAL(updateInput()));
    QSignalSpy commits(label, SIGNAL(commitInput()));
    tap(label);
    QVERIFY(pad());
    QCOMPARE(pad()->parentItem(), item("overlayHost"));
    // Opening the pad blanks the text; the prompt still has the 1.
    QCOMPARE(label->property("text").toString(), QString());
    QVERIFY(AppConstants::isNumKeyPadOpen());
    // Keys act at touch-down, before the finger lifts.
    const QPoint one = centreOf(key("1"));
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, one);
    QCOMPARE(label->property("text").toString(), QStringLiteral("1"));
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, one);
    // The three keys give 1, then 12, then 1 again after the delete, each with one updateInput.
    QStringList texts{label->property("text").toString()};
    for (const char* name : {"2", "delete"}) {
        press(QString::fromLatin1(name));
        texts << label->property("text").toString();
    }
    QCOMPARE(updates.count(), 3);
    QCOMPARE(texts, (QStringList{"1", "12", "1"}));
    press(QStringLiteral("done"));
    QCOMPARE(commits.count(), 1);
    // Done raises commitInput but no further updateInput; closing by the back key does raise one
    // more.
    QCOMPARE(updates.count(), 3);
    QVERIFY(!pad());
    QVERIFY(!AppConstants::isNumKeyPadOpen());
    // The whole recording is compared, so any other bus event during the case would fail it too.
    QCOMPARE(m_recorder->names(), (QStringList{"NumberKeyPadEvents.keyboardActivate",
                                               "NumberKeyPadEvents.keyboardDeactivate"}));
    QCOMPARE(NumberKeyPadEvents::target(m_recorder->events().constFirst()), label);
    QCOMPARE(label->property("promptText").toString(), QStringLiteral("1"));
}

void tst_NumberInputsQml::doneWithNothingTypedRestoresThePrompt()
{
    show();
    QQuickItem* label = item("labelInput");
    QSignalSpy updates(label, SIGNAL(updateInput()));
    QSignalSpy commits(label, SIGNAL(commitInput()));
    QSignalSpy deactivates(label, SIGNAL(keyboardDeactivate()));
    tap(label);
    press(QStringLiteral("done"));
    // With no digit typed the blanked text is filled from the prompt; commitInput and
    // keyboardDeactivate are raised all the same.
    QCOMPARE(label->property("text").toString(), QStringLiteral("1"));
    QCOMPARE(commits.count(), 1);
    QCOMPARE(deactivates.count(), 1);
    QCOMPARE(updates.count(), 0);
}

void tst_NumberInputsQml::backKeyOrTapBesideTheKeysCloses_data()
{
    QTest::addColumn<bool>("byBackKey");
    QTest::newRow("back key") << true;
    QTest::newRow("tap beside the keys") << false;
}

void tst_NumberInputsQml::backKeyOrTapBesideTheKeysCloses()
{
    QFETCH(bool, byBackKey);
    show();
    QQuickItem* label = item("labelInput");
    QSignalSpy updates(label, SIGNAL(updateInput()));
    tap(label);
    press(QStringLiteral("7"));
    // Either way out has to leave the same state. The point (180, 10) is above the first input,
    // which starts at y 20, and clear of the keys at the bottom.
    if (byBackKey)
        QTest::keyClick(m_view.get(), Qt::Key_Back);
    else
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(180, 10));
    QVERIFY(!pad());
    QVERIFY(!AppConstants::isNumKeyPadOpen());
    // One update for the 7 and one for the close.
    QCOMPARE(updates.count(), 2);
    QCOMPARE(label->property("text").toString(), QStringLiteral("7"));
    // What was typed becomes the new prompt: the scene starts it at 1.
    QCOMPARE(label->property("promptText").toString(), QStringLiteral("7"));
    QCOMPARE(m_recorder->count(NumberKeyPadEvents::KEYBOARD_DEACTIVATE), 1);
}

void tst_NumberInputsQml::turningKeepsTheEntry()
{
    show();
    QQuickItem* label = item("labelInput");
    tap(label);
    press(QStringLiteral("4"));
    QCOMPARE(pad()->findChild<QQuickItem*>("keyGrid")->property("columns").toInt(), 3);
    m_view->resize(640, 360);
    // The resize and the new layout come through the event loop, hence the retry.
    QTRY_COMPARE(pad()->findChild<QQuickItem*>("keyGrid")->property("columns").toInt(), 6);
    QCOMPARE(label->property("text").toString(), QStringLiteral("4"));
    press(QStringLiteral("5"));
    QCOMPARE(label->property("text").toString(), QStringLiteral("45"));
    // Six keys to a row, each a sixth of the width.
    QCOMPARE(key(QStringLiteral("6"))->mapToScene(QPointF()).y(),
             key(QStringLiteral("1"))->mapToScene(QPointF()).y());
    QCOMPARE(key(QStringLiteral("1"))->width(), 640.0 / 6);
}

void tst_NumberInputsQml::keysRunLeftToRightInEveryDirection_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QSize>("stage");
    QTest::addColumn<QStringList>("firstRow");
    QTest::addColumn<QStringList>("lastRow");

    // Twelve keys in all: four rows of three or two rows of six, with delete and done at the ends
    // of the last row in both.
    const QStringList portraitLast{"delete", "0", "done"};
    const QStringList landscapeFirst{"1", "2", "3", "4", "5", "6"};
    const QStringList landscapeLast{"delete", "7", "8", "9", "0", "done"};
    QTest::newRow("ltr portrait") << false << QSize(360, 640) << QStringList{"1", "2", "3"}
                                  << portraitLast;
    QTest::newRow("rtl portrait") << true << QSize(360, 640) << QStringList{"1", "2", "3"}
                                  << portraitLast;
    QTest::newRow("rtl landscape") << true << QSize(640, 360) << landscapeFirst << landscapeLast;
}

void tst_NumberInputsQml::keysRunLeftToRightInEveryDirection()
{
    QFETCH(bool, rtl);
    QFETCH(QSize, stage);
    QFETCH(QStringList, firstRow);
    QFETCH(QStringList, lastRow);
    // Goes before show, so that the scene is built with mirroring on. The scene mirrors all its
    // descendants, and the key grid has to stay out of that.
    AppConstants::setIS_RTL(rtl);
    show(stage);
    tap(item("labelInput"));
    for (const QStringList& row : {firstRow, lastRow}) {
        for (int column = 0; column < row.size(); ++column) {
            QQuickItem* target = key(row.at(column));
            QVERIFY2(target, qPrintable(row.at(column)));
            // The third key of three at width 360 starts at 2 x 360 / 3 = 240; the second of six
            // at width 640 at about 106.7.
            QCOMPARE(target->mapToScene(QPointF()).x(),
                     column * stage.width() / double(row.size()));
        }
    }
    QCOMPARE(key(lastRow.first())->mapToScene(QPointF(0, key(lastRow.first())->height())).y(),
             double(stage.height()));
}

void tst_NumberInputsQml::quantityAboveMaximumShowsTheErrorLine()
{
    show();
    QQuickItem* box = item("quantity");
    QQuickItem* frame = box->findChild<QQuickItem*>("frame");
    QQuickItem* errorLine = box->findChild<QQuickItem*>("errorLine");
    QSignalSpy changes(box, SIGNAL(textChange()));
    const QColor normalBorder = frame->property("color").value<QColor>();

    box->setProperty("displayText", QStringLiteral("6"));
    QVERIFY(box->property("errorShown").toBool());
    QVERIFY(errorLine->isVisible());
    QCOMPARE(frame->property("color").value<QColor>(), QColor(0xF3, 0x01, 0x29));
    // The error line pushes the frame down; without an error it is back at 0.
    QVERIFY(frame->y() > 0);
    QCOMPARE(box->findChild<QQuickItem*>("errorText")->property("text").toString(),
             QStringLiteral("Maximum Qty"));
    QCOMPARE(box->findChild<QQuickItem*>("errorLimit")->property("text").toString(),
             QStringLiteral("5"));

    // The limit itself is allowed: 6 is above 5, 5 is not.
    box->setProperty("displayText", QStringLiteral("5"));
    QVERIFY(!errorLine->isVisible());
    QCOMPARE(frame->property("color").value<QColor>(), normalBorder);
    QCOMPARE(frame->y(), 0.0);

    box->setProperty("displayText", QString());
    QCOMPARE(box->property("displayText").toString(), QStringLiteral("0"));
    QCOMPARE(box->findChild<QQuickItem*>("numberField")->property("text").toString(),
             QStringLiteral("0"));

    // Not a number counts as 0; "05" is 5.
    box->setProperty("displayText", QStringLiteral("abc"));
    QVERIFY(!box->property("errorShown").toBool());
    box->setProperty("displayText", QStringLiteral("05"));
    QVERIFY(!box->property("errorShown").toBool());
    // One signal for each of 6, 5, the empty string, abc and 05; turning the empty string into 0
    // does not add another.
    QCOMPARE(changes.count(), 5);

    // A maximum of -1 means no limit, so 999 passes.
    box->setProperty("maxQnty", -1);
    box->setProperty("displayText", QStringLiteral("999"));
    QVERIFY(!box->property("errorShown").toBool());
}

void tst_NumberInputsQml::errorLineIsDrawnWhole_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<QString>("error");
    QTest::newRow("viewer row, UK") << 108.0 << "Maximum Qty";
    QTest::newRow("viewer row, FR") << 108.0 << QString::fromUtf8("Qté maximale");
    QTest::newRow("add-on row, AE") << 110.0 << QString::fromUtf8("الحد الأقصى للكمية");
    QTest::newRow("narrow box") << 60.0 << "Maximum Qty";
}

// The whole message shows, however narrow the box: the text, the colon and the limit inside the
// box's width, the box's frame below them.
void tst_NumberInputsQml::errorLineIsDrawnWhole()
{
    QFETCH(qreal, width);
    QFETCH(QString, error);
    show();
    QQuickItem* box = item("quantity");
    box->setWidth(width);
    box->setProperty("maxQntyErrorText", error);
    // Just the text shown as the limit. The error itself comes from the scene's maxQnty of 5,
    // which 11 exceeds.
    box->setProperty("prodLimitText", QStringLiteral("10"));
    box->setProperty("displayText", QStringLiteral("11"));
    QVERIFY(box->property("errorShown").toBool());
    QQuickItem* text = box->findChild<QQuickItem*>("errorText");
    QQuickItem* limit = box->findChild<QQuickItem*>("errorLimit");
    QQuickItem* frame = box->findChild<QQuickItem*>("frame");
    // The parts are placed in a polish, so their geometry counts after it.
    QVERIFY(QQuickTest::qWaitForItemPolished(box));
    QCOMPARE(text->property("text").toString(), error);
    QVERIFY(!text->property("truncated").toBool());
    // Half a pixel of slack for fractional text widths.
    QVERIFY(text->property("contentWidth").toReal() <= text->width() + 0.5);
    // Mapped to the box, since x and y alone are relative to the item's own parent.
    const QRectF limitRect =
        limit->mapRectToItem(box, QRectF(0, 0, limit->width(), limit->height()));
    QVERIFY2(limitRect.right() <= box->width() + 0.5,
             qPrintable(QString::number(limitRect.right())));
    const QRectF textRect = text->mapRectToItem(box, QRectF(0, 0, text->width(), text->height()));
    QVERIFY(frame->y() >= textRect.bottom());
}

void tst_NumberInputsQml::quantityFromThePad()
{
    show();
    QQuickItem* box = item("quantity");
    QQuickItem* field = box->findChild<QQuickItem*>("numberField");
    QSignalSpy activates(box, SIGNAL(keyboardActivate()));
    // A tap on the caption opens the pad as a tap on the number does.
    tap(box->findChild<QQuickItem*>("caption"));
    QVERIFY(pad());
    QCOMPARE(activates.count(), 1);
    // 6 is above the maximum of 5; the delete then empties the entry, which counts as 0 and clears
    // the error.
    press(QStringLiteral("6"));
    QVERIFY(box->property("errorShown").toBool());
    press(QStringLiteral("delete"));
    QVERIFY(!box->property("errorShown").toBool());
    // An emptied entry shows "0", and the next digit is appended to it.
    QCOMPARE(field->property("text").toString(), QStringLiteral("0"));
    press(QStringLiteral("5"));
    QCOMPARE(box->property("displayText").toString(), QStringLiteral("05"));
    press(QStringLiteral("1"));
    // The default limit is three digits.
    press(QStringLiteral("1"));
    // The leading 0 counts as one of the three digits, so the second 1 is refused; 051 reads as
    // 51, above 5.
    QCOMPARE(box->property("displayText").toString(), QStringLiteral("051"));
    QVERIFY(box->property("errorShown").toBool());
}

void tst_NumberInputsQml::quantityFallBackOnClose()
{
    show();
    QQuickItem* box = item("quantity");
    QQuickItem* field = box->findChild<QQuickItem*>("numberField");
    box->setProperty("displayText", QStringLiteral("3"));
    QSignalSpy changes(box, SIGNAL(textChange()));

    // Closed with nothing typed: the fall-back, labelPrompt at first, becomes the value.
    tap(box);
    // The 3 set from code did not become the fall-back: the box returns to 1, not to 3.
    QTest::keyClick(m_view.get(), Qt::Key_Back);
    QCOMPARE(box->property("displayText").toString(), QStringLiteral("1"));
    QCOMPARE(changes.count(), 1);

    // Done with nothing typed shows the fall-back but leaves the value and raises nothing.
    box->setProperty("displayText", QStringLiteral("4"));
    changes.clear();
    tap(box);
    press(QStringLiteral("done"));
    // The number shown and the value part ways here: the field reads 1 while displayText stays 4.
    QCOMPARE(field->property("text").toString(), QStringLiteral("1"));
    QCOMPARE(box->property("displayText").toString(), QStringLiteral("4"));
    QCOMPARE(changes.count(), 0);

    // A value typed and closed with becomes the next fall-back.
    tap(box);
    press(QStringLiteral("2"));
    press(QStringLiteral("done"));
    tap(box);
    QTest::keyClick(m_view.get(), Qt::Key_Back);
    QCOMPARE(box->property("displayText").toString(), QStringLiteral("2"));
}

void tst_NumberInputsQml::iconFieldKeepsEmptyAndReportsIconTaps()
{
    show();
    QQuickItem* box = item("iconField");
    QQuickItem* field = box->findChild<QQuickItem*>("numberField");
    QSignalSpy changes(box, SIGNAL(textChange()));
    QSignalSpy iconClicks(box, SIGNAL(iconClick()));

    box->setProperty("displayText", QStringLiteral("1234"));
    // Unlike the quantity box, this one keeps an empty string and does not turn it into 0.
    box->setProperty("displayText", QString());
    QCOMPARE(changes.count(), 2);
    QCOMPARE(field->property("text").toString(), QString());
    // An invalid QVariant, unlike the empty string, is passed over: the count stays at 2.
    box->setProperty("displayText", QVariant());
    QCOMPARE(changes.count(), 2);

    tap(box->findChild<QQuickItem*>("icon"));
    QCOMPARE(iconClicks.count(), 1);
    // The icon is a button of its own and does not open the pad.
    QVERIFY(!pad());

    box->setProperty("displayText", QStringLiteral("77"));
    tap(field);
    QVERIFY(pad());
    QCOMPARE(field->property("maxChars").toInt(), 100);
    press(QStringLiteral("8"));
    press(QStringLiteral("delete"));
    // The 8 took the place of 77, so deleting it leaves the box empty.
    QCOMPARE(box->property("displayText").toString(), QString());
    QCOMPARE(field->property("text").toString(), QString());
    QTest::keyClick(m_view.get(), Qt::Key_Back);

    // Closing with nothing typed brings back the last value given.
    box->setProperty("displayText", QStringLiteral("55"));
    tap(field);
    QTest::keyClick(m_view.get(), Qt::Key_Back);
    // Here a value set from code does serve as the fall-back, unlike in the quantity box.
    QCOMPARE(box->property("displayText").toString(), QStringLiteral("55"));
    QCOMPARE(field->property("text").toString(), QStringLiteral("55"));
}

// The box is 220 x 40. With g = gap x scale cut to whole pixels: the icon g / 1.5 from its
// edge, the number field g from the other edge and g beyond the icon (right), or 40 x scale + g
// from the left edge (left), g / 2 above and below; an empty placement and a gap of 0 keep the
// values before them; the field is never wider than the app less 196 x scale.
void tst_NumberInputsQml::iconFieldPlacesItsParts_data()
{
    // placements and gaps are applied one after the other, so a row can check what a later empty
    // or zero entry does. An iconX of -1 goes with a hidden icon, whose place is not checked.
    QTest::addColumn<QStringList>("placements");
    QTest::addColumn<QList<int>>("gaps");
    QTest::addColumn<bool>("iconShown");
    QTest::addColumn<int>("density");
    QTest::addColumn<double>("appWidth");
    QTest::addColumn<double>("iconX");
    QTest::addColumn<double>("fieldLeft");
    QTest::addColumn<double>("fieldRight");
    QTest::addColumn<double>("fieldTop");

    // The icon's distance from its edge at g = 10, about 6.67; a gap of 7 at scale 1.5 also comes
    // to 10, so the rows that cut the gap use it too.
    const double third = 10.0 / 1.5;
    // The icon lands at 220 - 6.67 - 24 = 189.33 and the field ends 10 before it, at 179.33.
    QTest::newRow("icon at the right") << QStringList() << QList<int>() << true << 160 << 0.0
                                       << 220 - third - 24 << 10.0 << 220 - third - 24 - 10 << 5.0;
    QTest::newRow("icon at the left") << QStringList{"left"} << QList<int>() << true << 160 << 0.0
                                      << third << 50.0 << 210.0 << 5.0;
    QTest::newRow("icon hidden") << QStringList() << QList<int>() << false << 160 << 0.0 << -1.0
                                 << 10.0 << 210.0 << 5.0;
    // A hidden icon takes no room on either side, so the field starts at 10 and not at 50.
    QTest::newRow("icon hidden, placed left") << QStringList{"left"} << QList<int>() << false << 160
                                              << 0.0 << -1.0 << 10.0 << 210.0 << 5.0;
    // 7 x 1.5 = 10.5 is cut to 10; the icon is 36 wide, the left room 60.
    QTest::newRow("scaled right, gap cut")
        << QStringList() << QList<int>{7} << true << 240 << 0.0 << 220 - third - 36 << 10.0
        << 220 - third - 36 - 10 << 5.0;
    QTest::newRow("scaled left, gap cut") << QStringList{"left"} << QList<int>{7} << true << 240
                                          << 0.0 << third << 70.0 << 210.0 << 5.0;
    QTest::newRow("larger gap") << QStringList() << QList<int>{20} << true << 160 << 0.0
                                << 220 - 20 / 1.5 - 24 << 20.0 << 220 - 20 / 1.5 - 24 - 20 << 10.0;
    // The 0 after 20 must give the numbers of the row above.
    QTest::newRow("gap 0 keeps the last")
        << QStringList() << QList<int>{20, 0} << true << 160 << 0.0 << 220 - 20 / 1.5 - 24 << 20.0
        << 220 - 20 / 1.5 - 24 - 20 << 10.0;
    QTest::newRow("empty placement keeps the last")
        << QStringList{"left", ""} << QList<int>() << true << 160 << 0.0 << third << 50.0 << 210.0
        << 5.0;
    QTest::newRow("back to the right")
        << QStringList{"left", "right"} << QList<int>() << true << 160 << 0.0 << 220 - third - 24
        << 10.0 << 220 - third - 24 - 10 << 5.0;
    // 300 - 196 leaves the field 104 wide.
    QTest::newRow("within the app's width") << QStringList() << QList<int>() << true << 160 << 300.0
                                            << 220 - third - 24 << 10.0 << 114.0 << 5.0;
    // 104 wide from x 10, the field ends at 114 although 210 would fit the box.
    QTest::newRow("hidden icon within the app's width")
        << QStringList() << QList<int>() << false << 160 << 300.0 << -1.0 << 10.0 << 114.0 << 5.0;
    // 400 - 196 x 1.5 leaves 106.
    QTest::newRow("scaled within the app's width") << QStringList{"left"} << QList<int>() << true
                                                   << 240 << 400.0 << 10.0 << 75.0 << 181.0 << 7.5;
}

// Take the last row: the scale is 240 / 160 = 1.5 and g = 10 x 1.5 = 15, so the icon stands at 15
// / 1.5 = 10 and the field starts at 60 + 15 = 75. The app leaves 400 - 294 = 106, so the field
// ends at 181, with 7.5 above it.
void tst_NumberInputsQml::iconFieldPlacesItsParts()
{
    QFETCH(QStringList, placements);
    QFETCH(QList<int>, gaps);
    QFETCH(bool, iconShown);
    QFETCH(int, density);
    QFETCH(double, appWidth);
    QFETCH(double, iconX);
    QFETCH(double, fieldLeft);
    QFETCH(double, fieldRight);
    QFETCH(double, fieldTop);
    StyleSheet::instance()->setDensityClass(density);
    AppConstants::setAppSize(appWidth, appWidth > 0 ? 640 : 0);
    show();
    QQuickItem* box = item("iconField");
    QQuickItem* field = box->findChild<QQuickItem*>("numberField");
    QQuickItem* icon = box->findChild<QQuickItem*>("icon");
    for (const QString& placement : placements)
        box->setProperty("iconPlacement", placement);
    for (int gap : gaps)
        box->setProperty("gap", gap);
    box->setProperty("isIconVisible", iconShown);
    QVERIFY(waitUntilSettled(m_view.get()));

    // Distances such as 6.67 are not exact in binary, so the parts may be off by less than 0.01.
    const auto near = [](double a, double b) { return qAbs(a - b) < 0.01; };
    QVERIFY2(near(field->x(), fieldLeft), qPrintable(QString::number(field->x())));
    QVERIFY2(near(field->x() + field->width(), fieldRight),
             qPrintable(QString::number(field->x() + field->width())));
    QVERIFY2(near(field->y(), fieldTop), qPrintable(QString::number(field->y())));
    QVERIFY(near(field->y() + field->height(), 40 - fieldTop));
    QCOMPARE(icon->isVisible(), iconShown);
    if (!iconShown)
        return;
    QVERIFY2(near(icon->x(), iconX), qPrintable(QString::number(icon->x())));
    QVERIFY(near(icon->y() + icon->height() / 2, 20));
}

void tst_NumberInputsQml::framedInputTakesThreeDigits()
{
    show();
    QQuickItem* box = item("framed");
    QSignalSpy changes(box, SIGNAL(textChange()));
    box->setProperty("displayText", QStringLiteral("0"));
    box->setProperty("displayText", QStringLiteral("0"));
    // The scene starts the box at 0 as well, so neither assignment changes the text, yet each
    // raises textChange.
    QCOMPARE(changes.count(), 2);

    box->setWidth(200);
    // The box goes back to its own 54 when given another width; the retry allows for that
    // happening later.
    QTRY_COMPARE(box->width(), 54.0);
    QCOMPARE(box->height(), 40.0);

    tap(box);
    QVERIFY(pad());
    for (const char* name : {"1", "2", "3", "4"})
        press(QString::fromLatin1(name));
    // Three digits are the limit here too, so the 4 is dropped.
    QCOMPARE(box->property("displayText").toString(), QStringLiteral("123"));
    press(QStringLiteral("done"));

    // Done with nothing typed keeps the value from before the pad opened.
    changes.clear();
    tap(box);
    press(QStringLiteral("done"));
    QCOMPARE(box->property("displayText").toString(), QStringLiteral("123"));
    QCOMPARE(changes.count(), 0);

    // The device's keyboard going away hands the focus to the box.
    QQmlComponent panelComponent(m_view->engine());
    // A plain object with a visible property is enough to play the panel.
    panelComponent.setData("import QtQml\nQtObject { property bool visible: true }", QUrl());
    std::unique_ptr<QObject> panel(panelComponent.create());
    QVERIFY(panel);
    box->setProperty("inputPanel", QVariant::fromValue(panel.get()));
    // Focus goes elsewhere first; otherwise the hand-over at the end would prove nothing.
    item("labelInput")->forceActiveFocus();
    QVERIFY(!box->hasActiveFocus());
    panel->setProperty("visible", false);
    QVERIFY(box->hasActiveFocus());
}

QTEST_MAIN(tst_NumberInputsQml)
#include "tst_NumberInputsQml.moc"
