#include "shell/ui/view/ScreenRegistry.h"

#include <QRegularExpression>
#include <QTest>

// Screens by class name: built screens from the modules, placeholders for the others, and one
// warning for a name the app does not know.
class tst_ScreenRegistry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void resolves();
};

void tst_ScreenRegistry::resolves()
{
    ScreenRegistry& registry = ScreenRegistry::instance();
    QVERIFY(registry.screenNames().contains(QStringLiteral("ResetView")));
    QVERIFY(registry.screenNames().contains(QStringLiteral("DefaultView")));

    const ScreenRegistry::Screen reset = registry.resolve(QStringLiteral("ResetView"));
    QVERIFY(!reset.placeholder);
    QCOMPARE(reset.url, QUrl(QStringLiteral("qrc:/qt/qml/Bexa/Shell/ui/view/ResetView.qml")));

    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // A name kept on the planned list never shadows the screen once it is built.
    const ScreenRegistry::Screen planned = registry.resolve(QStringLiteral("ShippingView"));
    QVERIFY(!planned.placeholder);
    QCOMPARE(planned.url,
             QUrl(QStringLiteral("qrc:/qt/qml/Bexa/Shipping/ui/view/ShippingView.qml")));

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("no screen named NoSuchView")));
    QVERIFY(registry.resolve(QStringLiteral("NoSuchView")).placeholder);
    QVERIFY(registry.resolve(QStringLiteral("NoSuchView")).placeholder);
}

QTEST_GUILESS_MAIN(tst_ScreenRegistry)
#include "tst_ScreenRegistry.moc"
