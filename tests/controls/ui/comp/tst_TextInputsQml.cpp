/*
 * Builds a QML scene around a field given as source text, shows it in an active window, and then
 * types, pastes, clicks and moves the focus as a user would. init() makes a fresh storage, event
 * bus, context and recorder; show() attaches the context to the view's engine and creates the
 * scene. Events that the controls send are read back from the recorder by name. Direction and
 * market are process-wide values in AppConstants and must be set before show(), since the field
 * settles its look when it is created. Focus has to be on a field before typeText().
 */
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "shell/events/ViewEvent.h"
#include "support/BusRecorder.h"
#include "support/QuickSettle.h"
#include "support/TempAppStorage.h"

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

namespace {
const QString linuxText = QStringLiteral("Linux 6.1.0-18-amd64");

// The field under test goes first in the column. The item named other is there to take the focus
// away from it, and the search box is part of each scene. LayoutMirroring on the root reaches the
// children by childrenInherit, so the direction flag mirrors the whole scene.
QByteArray sceneWith(const QByteArray& field)
{
    return R"(
import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
Item {
    width: 360; height: 400
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true
    Column {
        width: parent.width; spacing: 10
        )" +
           field + R"(
        BexaTextInput { objectName: "other" }
        Item { width: 300; height: 30; SearchInputBox { objectName: "search" } }
    }
}
)";
}
} // namespace

// The text field and the search box as screens use them, typed into and left by the focus.
class tst_TextInputsQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void leavingTheFieldTestsThePattern_data();
    void leavingTheFieldTestsThePattern();
    void invalidPatternNeverBlocksTyping();
    void pastedCharactersOutsideTheRestrictionAreRemoved();
    void skinAndFontAreTakenWhenComplete_data();
    void skinAndFontAreTakenWhenComplete();
    void changeNoticesFollowTheRedispatchFlag();
    void searchBoxShowsOnlyItsRoundedBackground();

private:
    void show(const QByteArray& field);
    QQuickItem* item(const char* name) const;
    void leave(QQuickItem* field);
    void typeText(const QString& text);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<QQuickView> m_view;
};

// Order matters: the context and the recorder are both built on the bus, so it has to exist before
// them. The fixed osText keeps results from depending on the system that runs the tests.
void tst_TextInputsQml::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    Settings::setOverride(QStringLiteral("osText"), linuxText);
    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
}

// Tears down in the reverse order of init(): the view goes first because its engine is attached to
// the context, and the bus goes after the context and the recorder built on it.
void tst_TextInputsQml::cleanup()
{
    m_view.reset();
    m_recorder.reset();
    m_context.reset();
    m_bus.reset();
    m_storage.reset();
}

void tst_TextInputsQml::show(const QByteArray& field)
{
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_context->attach(m_view->engine());
    QQmlComponent component(m_view->engine());
    component.setData(sceneWith(field), QUrl(QStringLiteral("qrc:/tests/TextInputs.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    m_view->setContent(QUrl(), nullptr, root);
    m_view->resize(360, 400);
    m_view->show();
    m_view->requestActivate();
    // An item gets active focus only in an active window, so leave() and typeText() depend on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
}

QQuickItem* tst_TextInputsQml::item(const char* name) const
{
    return m_view->rootObject()->findChild<QQuickItem*>(name);
}

// Focuses the field first, so that there is a real loss of focus to react to even when the field
// did not have it before.
void tst_TextInputsQml::leave(QQuickItem* field)
{
    field->forceActiveFocus();
    QVERIFY(field->hasActiveFocus());
    item("other")->forceActiveFocus();
    QVERIFY(!field->hasActiveFocus());
}

// toLatin1() gives 0 for a character outside Latin-1, so this suits plain Latin text only. An
// empty string sends no key.
void tst_TextInputsQml::typeText(const QString& text)
{
    for (const QChar character : text)
        QTest::keyClick(m_view.get(), character.toLatin1());
}

void tst_TextInputsQml::leavingTheFieldTestsThePattern_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("events");

    const QByteArray digits = R"(BexaTextInput { objectName: "field"; regex: "[0-9]" })";
    QTest::newRow("empty fails") << digits << "" << QStringList{"ViewEvent.regex_invalid"};
    // "[" and "]" are allowed characters of the restriction, but match no digit.
    QTest::newRow("no match fails") << digits << "[]" << QStringList{"ViewEvent.regex_invalid"};
    // The pattern need not cover the whole text: the 5 inside the brackets is enough.
    QTest::newRow("one match passes") << digits << "[5]" << QStringList{"ViewEvent.regex_valid"};
    QTest::newRow("no pattern, no events")
        << QByteArray(R"(BexaTextInput { objectName: "field" })") << "abc" << QStringList{};
}

void tst_TextInputsQml::leavingTheFieldTestsThePattern()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, typed);
    show(field);
    QQuickItem* input = item("field");
    input->forceActiveFocus();
    typeText(typed);
    QCOMPARE(input->property("text").toString(), typed);
    leave(input);
    QTEST(m_recorder->names(), "events");
}

void tst_TextInputsQml::invalidPatternNeverBlocksTyping()
{
    // The bracket in the pattern below is not closed. This call has to come before show(), because
    // the warning is issued while the field is created, and the test fails if it does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("pattern .* is not valid"));
    show(R"(BexaTextInput { objectName: "field"; regex: "[0-9" })");
    QCOMPARE(m_recorder->count(AppErrorEvent::APP_WARN), 1);
    QQuickItem* input = item("field");
    QCOMPARE(input->property("restrict").toString(), QString());
    input->forceActiveFocus();
    typeText(QStringLiteral("ab 12"));
    QCOMPARE(input->property("text").toString(), QStringLiteral("ab 12"));
    leave(input);
    // Leaving adds no regex event: the one entry is still the warning from loading.
    QCOMPARE(m_recorder->names(), QStringList{"AppErrorEvent.appWarn"});
}

void tst_TextInputsQml::pastedCharactersOutsideTheRestrictionAreRemoved()
{
    // Without brackets the value serves as a plain list of allowed characters: digits and the
    // space.
    show(R"(BexaTextInput { objectName: "field"; regex: "0-9 " })");
    QQuickItem* input = item("field");
    QCOMPARE(input->property("restrict").toString(), QStringLiteral("0-9 "));
    input->forceActiveFocus();
    typeText(QStringLiteral("1a"));
    QCOMPARE(input->property("text").toString(), QStringLiteral("1"));
    // The paste lands behind the 1, giving 1x2 y3; x and y are removed and 12 3 is left, with the
    // cursor at its end, position 4.
    QGuiApplication::clipboard()->setText(QStringLiteral("x2 y3"));
    QMetaObject::invokeMethod(input, "paste");
    QCOMPARE(input->property("text").toString(), QStringLiteral("12 3"));
    QCOMPARE(input->property("cursorPosition").toInt(), 4);
}

void tst_TextInputsQml::skinAndFontAreTakenWhenComplete_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QString>("market");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("skin");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    const QByteArray plain = R"(BexaTextInput { objectName: "field" })";
    QTest::newRow("left to right") << false << "RO" << plain << "BexaTextInputSkin"
                                   << int(Qt::AlignLeft) << "Liberation Serif" << false << true;
    QTest::newRow("right to left") << true << "AE" << plain << "RTLStageTextInputSkin"
                                   << int(Qt::AlignRight) << "Liberation Serif" << false << false;
    QTest::newRow("Thai on Android") << false << "TH" << plain << "BexaTextInputSkin"
                                     << int(Qt::AlignLeft) << "Garuda" << false << true;
    // The style name sets family and weight, but not size: the 14 in it gives way to the field's
    // own 15.
    QTest::newRow("style name keeps its font")
        << false << "RO"
        << QByteArray(R"(BexaTextInput { objectName: "field"; styleName: "text14HelveticaBold" })")
        << "BexaTextInputSkin" << int(Qt::AlignLeft) << "Liberation Sans" << true << false;
}

void tst_TextInputsQml::skinAndFontAreTakenWhenComplete()
{
    QFETCH(bool, rtl);
    QFETCH(QString, market);
    QFETCH(QByteArray, field);
    AppConstants::setIS_RTL(rtl);
    // The AE row also gets en, so its right-to-left look comes from the flag and not from an
    // Arabic language code.
    AppConstants::setSelectedCodes(market, market == QLatin1String("TH") ? "th" : "en");
    show(field);
    QQuickItem* input = item("field");
    QTEST(input->property("skinName").toString(), "skin");
    QCOMPARE(input->property("forceLeftToRight").toBool(), rtl);
    QTEST(input->property("effectiveHorizontalAlignment").toInt(), "alignment");
    const QFont font = input->property("font").value<QFont>();
    QTEST(font.family(), "family");
    QTEST(font.bold(), "bold");
    QTEST(font.italic(), "italic");
    // Size and colour are the field's own whatever the style name.
    QCOMPARE(font.pixelSize(), 15);
    QCOMPARE(input->property("color").value<QColor>(), QColor(Qt::black));
    QCOMPARE(input->height(), 40.0);
    QCOMPARE(input->width(), 360.0);

    // Decided once: a later change of direction leaves the field as it was.
    AppConstants::setIS_RTL(!rtl);
    QTEST(input->property("skinName").toString(), "skin");
}

void tst_TextInputsQml::changeNoticesFollowTheRedispatchFlag()
{
    show(R"(BexaTextInput { objectName: "field"; prompt: "Name" })");
    QQuickItem* input = item("field");
    QQuickItem* prompt = input->findChild<QQuickItem*>("promptDisplay");
    QVERIFY(prompt);
    QVERIFY(prompt->isVisible());
    // The test knows the field only as a QQuickItem, which has no such signals as C++ members, so
    // they are looked up by string.
    QSignalSpy changes(input, SIGNAL(change()));
    QSignalSpy enters(input, SIGNAL(enter()));
    input->forceActiveFocus();
    typeText(QStringLiteral("ab"));
    QCOMPARE(changes.count(), 2);
    QVERIFY(!prompt->isVisible());
    QTest::keyClick(m_view.get(), Qt::Key_Return);
    QCOMPARE(enters.count(), 1);

    // Two Backspaces empty the field. The count stays at 2 because the flag is off, yet the prompt
    // returns, so the prompt follows the text and not the change signal.
    input->setProperty("isChangeEventRedispatch", false);
    QTest::keyClick(m_view.get(), Qt::Key_Backspace);
    QTest::keyClick(m_view.get(), Qt::Key_Backspace);
    QCOMPARE(changes.count(), 2);
    QVERIFY(prompt->isVisible());
}

void tst_TextInputsQml::searchBoxShowsOnlyItsRoundedBackground()
{
    show(R"(Item { width: 1; height: 1 })");
    QQuickItem* box = item("search");
    QQuickItem* formItem = box->property("formItem").value<QQuickItem*>();
    QVERIFY(formItem);
    QVERIFY(box->property("rect").value<QQuickItem*>());
    QVERIFY(box->property("searchGroup").value<QQuickItem*>());
    auto* txt = formItem->property("txt").value<QQuickItem*>();
    QVERIFY(txt);
    QCOMPARE(txt->property("contentBackgroundAlpha").toDouble(), 0.0);
    QCOMPARE(txt->property("focusAlpha").toDouble(), 0.0);
    QVERIFY(!txt->property("borderVisible").toBool());
    QVERIFY(formItem->property("isTransparentBackground").toBool());
    QVERIFY(!formItem->findChild<QQuickItem*>("itemBox")->isVisible());
    // The ring must stay hidden even with the focus; the same focus lets typeText() below reach
    // the field.
    txt->forceActiveFocus();
    QVERIFY(!txt->findChild<QQuickItem*>("focusRing")->isVisible());

    formItem->setProperty("prompt", QStringLiteral("Search Products"));
    QQuickItem* promptLabel = formItem->findChild<QQuickItem*>("promptLabel");
    QVERIFY(promptLabel->isVisible());
    typeText(QStringLiteral("lip"));
    QVERIFY(!promptLabel->isVisible());
    txt->setProperty("text", QString());
    QVERIFY(promptLabel->isVisible());

    // A tap on the icon with an empty field still reaches the screen.
    auto* icon = box->property("searchIconButton").value<QQuickItem*>();
    QSignalSpy taps(icon, SIGNAL(clicked()));
    // The click goes to window coordinates computed from the icon's place, so the layout must have
    // come to rest first.
    QVERIFY(waitUntilSettled(m_view.get()));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, sceneCentre(icon));
    QCOMPARE(taps.count(), 1);
    QVERIFY(icon->x() > formItem->x());
    // The icon starts 6 pixels inside the right edge of the form, so the two overlap.
    QCOMPARE(icon->x(), formItem->x() + formItem->width() - 6);
}

QTEST_MAIN(tst_TextInputsQml)
#include "tst_TextInputsQml.moc"
