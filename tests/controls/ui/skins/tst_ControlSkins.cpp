/*
 * Pins down the sizes, places and colours of the action bar and scroll bar skins for the density
 * classes. The numbers come from SkinMetrics, which is tested directly with a table; the other
 * tests set the class on the shared StyleSheet, build a skin from a line of QML and measure the
 * items inside it. The class must be set before the skin is created, and it goes back to 160 after
 * each test.
 */
#include "controls/utils/SkinMetrics.h"
#include "shell/utils/StyleSheet.h"
#include "support/TempAppStorage.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

// The skins of the action bar and the scroll bar by density class.
class tst_ControlSkins : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void sizesByDensityClass_data();
    void sizesByDensityClass();
    void thumbBodyIsInsetAndRounded();
    void actionBarLineSitsOnTheBottomEdge_data();
    void actionBarLineSitsOnTheBottomEdge();
    void screenHeaderWearsTheActionBarSkin();

private:
    std::unique_ptr<QQuickItem> create(const QByteArray& qml);

    QQmlEngine m_engine;
};

// Qt Test calls this after every test function and every data row, also after a failed one, so no
// density class leaks into the next.
void tst_ControlSkins::cleanup()
{
    StyleSheet::instance()->setDensityClass(160);
}

// Builds one item from QML and gives it to the caller, or returns null after printing the errors.
// The item needs no window or parent, but it must go before the engine, which as a member outlives
// the tests' local pointers.
std::unique_ptr<QQuickItem> tst_ControlSkins::create(const QByteArray& qml)
{
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick\nimport Bexa.Controls\n" + qml,
                      QUrl(QStringLiteral("qrc:/tests/Skin.qml")));
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
    if (!item)
        qWarning() << component.errorString();
    return item;
}

void tst_ControlSkins::sizesByDensityClass_data()
{
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<double>("lineWeight");
    QTest::addColumn<double>("titlePadding");
    QTest::addColumn<double>("scrollWidth");
    QTest::addColumn<double>("thumbMinHeight");
    QTest::addColumn<double>("rightPadding");
    QTest::addColumn<double>("verticalPadding");

    // Class 480 has its own action bar values, while its four scroll bar values equal those of the
    // 160 row.
    QTest::newRow("480: scroll bar as 160") << 480 << 2.0 << 39.0 << 6.0 << 7.0 << 3.0 << 2.0;
    QTest::newRow("320") << 320 << 1.0 << 26.0 << 12.0 << 15.0 << 5.0 << 4.0;
    // Not a plain scaling of the 160 row: 1.5 times 13 is 19.5 but the title padding is 20, and
    // 1.5 times 3 is 4.5 but the right padding is 4.
    QTest::newRow("240") << 240 << 0.75 << 20.0 << 9.0 << 11.0 << 4.0 << 3.0;
    QTest::newRow("160") << 160 << 0.5 << 13.0 << 6.0 << 7.0 << 3.0 << 2.0;
    // A class without values of its own gets those of 160.
    QTest::newRow("unknown class") << 120 << 0.5 << 13.0 << 6.0 << 7.0 << 3.0 << 2.0;
}

void tst_ControlSkins::sizesByDensityClass()
{
    QFETCH(int, densityClass);
    QTEST(SkinMetrics::actionBarLineWeight(densityClass), "lineWeight");
    QTEST(SkinMetrics::actionBarTitlePadding(densityClass), "titlePadding");
    QTEST(SkinMetrics::scrollBarMinWidth(densityClass), "scrollWidth");
    QTEST(SkinMetrics::scrollThumbMinHeight(densityClass), "thumbMinHeight");
    QTEST(SkinMetrics::scrollThumbRightPadding(densityClass), "rightPadding");
    QTEST(SkinMetrics::scrollThumbVerticalPadding(densityClass), "verticalPadding");
}

void tst_ControlSkins::thumbBodyIsInsetAndRounded()
{
    TempAppStorage storage;
    StyleSheet::instance()->setDensityClass(240);
    const auto thumb = create("BexaVerticalScrollBarThumbSkin { width: 9; height: 40 }");
    QVERIFY(thumb);
    auto* body = thumb->property("body").value<QQuickItem*>();
    // At class 240 the right padding is 4 and the vertical padding 3. The body is therefore 9 - 4
    // = 5 wide and 40 - 2 * 3 = 34 high, and it is shifted by a further half unit to (0.5, 3.5).
    // The radius of 2.5 is half the width, which makes the ends fully round.
    QCOMPARE(QRectF(body->position(), body->size()), QRectF(0.5, 3.5, 5, 34));
    QCOMPARE(body->property("radius").toDouble(), 2.5);
    QCOMPARE(body->property("color").value<QColor>(), QColor(0x8B8B8B));

    const auto bar = create("BexaVerticalScrollBarSkin {}");
    QVERIFY(bar);
    QCOMPARE(bar->implicitWidth(), 9.0);
    QCOMPARE(bar->property("thumbMinimumHeight").toDouble(), 11.0);
}

void tst_ControlSkins::actionBarLineSitsOnTheBottomEdge_data()
{
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("height");

    // The bar is 50 high. At 480 the line covers 48 to 50, with its centre one unit above the
    // edge; at 160 it covers 49.75 to 50.25, half of it beyond the edge.
    QTest::newRow("480: 2 high, one above the edge") << 480 << 48.0 << 2.0;
    QTest::newRow("160: centred on the edge") << 160 << 49.75 << 0.5;
}

void tst_ControlSkins::actionBarLineSitsOnTheBottomEdge()
{
    QFETCH(int, densityClass);
    TempAppStorage storage;
    StyleSheet::instance()->setDensityClass(densityClass);
    const auto bar = create("BexaMobileActionBarSkin { width: 320; height: 50 }");
    QVERIFY(bar);
    auto* line = bar->property("line").value<QQuickItem*>();
    QTEST(line->y(), "top");
    QTEST(line->height(), "height");
    QCOMPARE(line->width(), 320.0);
    const QColor colour = line->property("color").value<QColor>();
    // The mask removes the alpha byte that rgb() includes, so that colour and opacity are checked
    // apart. An alpha of 128 is about half opaque.
    QCOMPARE(colour.rgb() & 0xFFFFFF, QRgb(0xB3B3B3));
    QCOMPARE(colour.alpha(), 128);
}

// Makes sure that the header really uses this skin: its background must have the line property,
// and at class 160 the line must be centred on the header's bottom edge, whatever the header's
// height.
void tst_ControlSkins::screenHeaderWearsTheActionBarSkin()
{
    TempAppStorage storage;
    StyleSheet::instance()->setDensityClass(160);
    const auto header = create("import Bexa.Shell\nHeaderNavigation { width: 320 }");
    QVERIFY(header);
    auto* background = header->findChild<QQuickItem*>(QStringLiteral("background"));
    QVERIFY(background);
    auto* line = background->property("line").value<QQuickItem*>();
    QVERIFY2(line, "the header's background is the action bar skin");
    QCOMPARE(line->width(), 320.0);
    QCOMPARE(line->y() + line->height() / 2, header->height());
}

QTEST_MAIN(tst_ControlSkins)
#include "tst_ControlSkins.moc"
