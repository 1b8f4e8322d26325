/*
 * Creates a MobileView screen from inline QML, focuses its text field, clicks one point and checks
 * whether the field still has the focus. The table varies the screen's switch and the point that
 * is clicked.
 */
#include "core/constants/AppConstants.h"
#include "shell/ui/view/MobileView.h"
#include "support/QuickSettle.h"
#include "support/TempAppStorage.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

namespace {
// The field covers y 10 to 50 and the rectangle y 300 to 400, so the point (300, 600) hits the
// screen alone.
const QByteArray screenQml = R"(
import QtQuick
import Bexa.Shell
MobileView {
    width: 360; height: 640
    screenName: "keyboard_screen"
    TextInput { objectName: "field"; x: 10; y: 10; width: 200; height: 40; text: "abc" }
    Rectangle { objectName: "elsewhere"; x: 10; y: 300; width: 200; height: 100; color: "grey" }
}
)";
} // namespace

// A screen records its name when it enters the display, and a tap outside a text field takes
// the keyboard focus away only when the screen asks for it.
class tst_MobileView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tapClosesTheKeyboard_data();
    void tapClosesTheKeyboard();
};

void tst_MobileView::tapClosesTheKeyboard_data()
{
    QTest::addColumn<bool>("closeKeyboardOnTap");
    QTest::addColumn<QString>("tapOn");
    QTest::addColumn<bool>("fieldKeepsFocus");

    QTest::newRow("tap elsewhere closes") << true << QStringLiteral("elsewhere") << false;
    QTest::newRow("tap on the empty screen closes") << true << QString() << false;
    QTest::newRow("tap on the field keeps") << true << QStringLiteral("field") << true;
    QTest::newRow("off: tap elsewhere keeps") << false << QStringLiteral("elsewhere") << true;
}

void tst_MobileView::tapClosesTheKeyboard()
{
    QFETCH(bool, closeKeyboardOnTap);
    QFETCH(QString, tapOn);
    QFETCH(bool, fieldKeepsFocus);
    TempAppStorage storage;

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(view.engine());
    component.setData(screenQml, QUrl(QStringLiteral("qrc:/tests/KeyboardScreen.qml")));
    // Creation is split in two: the switch and the parent item are set before completeCreate(), so
    // the screen is already in the window's scene when it completes.
    QObject* created = component.beginCreate(view.engine()->rootContext());
    auto* screen = qobject_cast<MobileView*>(created);
    QVERIFY2(screen, qPrintable(component.errorString()));
    screen->setCloseKeyboardOnTap(closeKeyboardOnTap);
    screen->setParentItem(view.contentItem());
    component.completeCreate();
    view.resize(360, 640);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(AppConstants::CURRENT_SCREEN_NAME(), QStringLiteral("keyboard_screen"));

    auto* field = screen->findChild<QQuickItem*>(QStringLiteral("field"));
    field->forceActiveFocus();
    // Without this check, the cases that expect lost focus would pass for a field that never had
    // it.
    QVERIFY(field->hasActiveFocus());

    QVERIFY(waitUntilSettled(&view));
    // A named target is hit 20 units inside its corner: (30, 30) for the field, (30, 320) for the
    // rectangle.
    const QPoint point =
        tapOn.isEmpty()
            ? QPoint(300, 600)
            : screen->findChild<QQuickItem*>(tapOn)->mapToScene(QPointF(20, 20)).toPoint();
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, point);
    QCOMPARE(field->hasActiveFocus(), fieldKeepsFocus);
    // A parent item does not own its children, so the screen is deleted by hand while the view and
    // its engine still exist.
    delete screen;
}

QTEST_MAIN(tst_MobileView)
#include "tst_MobileView.moc"
