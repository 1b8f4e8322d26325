/*
 * Pins down the looks of two buttons as plain values, without drawing anything. LinkButtonLook
 * turns a theme name and the pressed state into a label colour, and its static arrow() returns the
 * icon names for both states at once. StyleableButtonLook works out its fill from the enabled and
 * pressed states and from a style class looked up in the shared StyleSheet instance, which
 * therefore has to be loaded before the fill is read.
 */
#include "controls/utils/LinkButtonLook.h"
#include "controls/utils/StyleableButtonLook.h"
#include "shell/utils/StyleSheet.h"

#include <QJsonDocument>
#include <QTest>

// The colour and arrow tables of the link button, and the fill of the filled button.
class tst_ButtonLooks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linkColours_data();
    void linkColours();
    void linkArrow_data();
    void linkArrow();
    void styleableFill_data();
    void styleableFill();
    void styleClassReplacesColours();
    void labelWidth();
};

void tst_ButtonLooks::linkColours_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QColor>("released");
    QTest::addColumn<QColor>("pressed");
    QTest::newRow("white") << "white" << QColor("#ffffff") << QColor("#cfcfcf");
    QTest::newRow("black turns white when pressed")
        << "black" << QColor("#000000") << QColor("#ffffff");
    QTest::newRow("pink") << "bexaPink" << QColor("#ed008c") << QColor("#999999");
}

void tst_ButtonLooks::linkColours()
{
    QFETCH(QString, theme);
    QFETCH(QColor, released);
    QFETCH(QColor, pressed);
    LinkButtonLook look;
    look.setThemeColor(theme);
    QCOMPARE(look.labelColor(), released);
    look.setPressed(true);
    QCOMPARE(look.labelColor(), pressed);
    // Releasing must bring back the first colour, so the pressed colour may not overwrite the
    // theme's own.
    look.setPressed(false);
    QCOMPARE(look.labelColor(), released);
}

void tst_ButtonLooks::linkArrow_data()
{
    QTest::addColumn<QString>("iconType");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("released");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<bool>("first");
    // The third flag is false for the next arrow and for no arrow, and true for the prev rows.
    QTest::newRow("next, white") << "arrow_icon_next"
                                 << "white"
                                 << "iconNext"
                                 << "iconNextGrey" << false;
    QTest::newRow("next, black") << "arrow_icon_next"
                                 << "black"
                                 << "iconNextBlack"
                                 << "iconNext" << false;
    // The prev arrow doesn't mirror the next one: in the white theme next turns grey when pressed,
    // while prev turns black.
    QTest::newRow("prev, white") << "arrow_icon_prev"
                                 << "white"
                                 << "iconPrev"
                                 << "iconPrevBlack" << true;
    QTest::newRow("prev, pink") << "arrow_icon_prev"
                                << "bexaPink"
                                << "iconPrevBlack"
                                << "iconPrev" << true;
    // An unknown type that isn't empty is handled as prev; the empty type in the next row gives no
    // icon at all.
    QTest::newRow("other type is prev") << "arrow"
                                        << "white"
                                        << "iconPrev"
                                        << "iconPrevBlack" << true;
    QTest::newRow("none") << ""
                          << "white"
                          << ""
                          << "" << false;
}

void tst_ButtonLooks::linkArrow()
{
    QFETCH(QString, iconType);
    QFETCH(QString, theme);
    QFETCH(QString, released);
    QFETCH(QString, pressed);
    QFETCH(bool, first);
    const LinkButtonLook::Arrow arrow = LinkButtonLook::arrow(iconType, theme);
    QCOMPARE(arrow.released, released);
    QCOMPARE(arrow.pressed, pressed);
    QCOMPARE(arrow.first, first);
}

void tst_ButtonLooks::styleableFill_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QColor>("fill");
    QTest::newRow("normal") << true << false << QColor("#ED008C");
    QTest::newRow("pressed") << true << true << QColor("#A90064");
    QTest::newRow("disabled") << false << false << QColor("#CDCCCB");
    // Disabled is tested ahead of pressed: with both in play the fill stays #CDCCCB instead of
    // going to #A90064.
    QTest::newRow("disabled stays while touched") << false << true << QColor("#CDCCCB");
}

void tst_ButtonLooks::styleableFill()
{
    QFETCH(bool, enabled);
    QFETCH(bool, pressed);
    QFETCH(QColor, fill);
    StyleableButtonLook look;
    look.setEnabled(enabled);
    look.setPressed(pressed);
    QCOMPARE(look.fillColor(), fill);
}

void tst_ButtonLooks::styleClassReplacesColours()
{
    // The class sets normalColor only, so that colour is replaced while the pressed fill keeps its
    // built-in #A90064. The sheet is a single shared instance, so the class stays loaded after
    // this test.
    StyleSheet::instance()->load(QJsonDocument::fromJson(R"({"classes": {
        "greenButton": {"normalColor": "#00AA00"}}})")
                                     .object());
    StyleableButtonLook look;
    look.setStyleName("greenButton");
    QCOMPARE(look.fillColor(), QColor("#00AA00"));
    look.setPressed(true);
    QCOMPARE(look.fillColor(), QColor("#A90064"));
}

void tst_ButtonLooks::labelWidth()
{
    // Both calls use a width of 360 and a factor of 1.5, and only the flag differs. With it 240 is
    // left for the label, without it 285, so the flag costs 45.
    QCOMPARE(StyleableButtonLook::labelMaxWidth(360, 1.5, true), 240.0);
    QCOMPARE(StyleableButtonLook::labelMaxWidth(360, 1.5, false), 285.0);
}

QTEST_GUILESS_MAIN(tst_ButtonLooks)
#include "tst_ButtonLooks.moc"
