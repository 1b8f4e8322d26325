/*
 * Sets a theme, an icon type and the pressed flag on a RepLoginLinkLook and compares the label
 * colour, icon style and iconFirst flag it derives. Each data row uses an object of its own, so no
 * row depends on the one before.
 */
#include "shell/utils/RepLoginLinkLook.h"

#include <QTest>

// The login link's colours and arrows by theme and icon type, idle and pressed.
class tst_RepLoginLinkLook : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void look_data();
    void look();
};

void tst_RepLoginLinkLook::look_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("iconType");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("iconFirst");

    // QColor::fromRgb() ignores the alpha bits, so six hex digits give an opaque colour.
    QTest::newRow("white next") << "white"
                                << "arrow_icon_next" << false << QColor::fromRgb(0xFFFFFF)
                                << "iconNext" << false;
    // Pressing swaps white and black: the white theme turns to 0x000000 with the black arrow, and
    // the black theme to 0xFFFFFF with the plain one.
    QTest::newRow("white next pressed")
        << "white"
        << "arrow_icon_next" << true << QColor::fromRgb(0x000000) << "iconNextBlack" << false;
    QTest::newRow("black next") << "black"
                                << "arrow_icon_next" << false << QColor::fromRgb(0x000000)
                                << "iconNextBlack" << false;
    QTest::newRow("black next pressed")
        << "black"
        << "arrow_icon_next" << true << QColor::fromRgb(0xFFFFFF) << "iconNext" << false;
    // Pink has no counterpart to swap with; pressed, it turns to 0x999999 and keeps the plain
    // arrow.
    QTest::newRow("pink pressed") << "bexaPink"
                                  << "arrow_icon_next" << true << QColor::fromRgb(0x999999)
                                  << "iconNext" << false;
    // An empty icon type means no arrow at all.
    QTest::newRow("pink") << "bexaPink"
                          << "" << false << QColor::fromRgb(0xED008C) << "" << false;
    QTest::newRow("white back") << "white"
                                << "arrow_icon_prev" << false << QColor::fromRgb(0xFFFFFF)
                                << "iconPrev" << true;
    // An unknown, non-empty type is treated like the back arrow, so "anything" gives iconPrev with
    // iconFirst set.
    QTest::newRow("black back pressed")
        << "black"
        << "anything" << true << QColor::fromRgb(0xFFFFFF) << "iconPrev" << true;
}

void tst_RepLoginLinkLook::look()
{
    QFETCH(QString, theme);
    QFETCH(QString, iconType);
    QFETCH(bool, pressed);
    QFETCH(QColor, color);
    QFETCH(QString, icon);
    QFETCH(bool, iconFirst);
    RepLoginLinkLook look;
    look.setThemeColor(theme);
    look.setIconType(iconType);
    look.setPressed(pressed);
    QCOMPARE(look.labelColor(), color);
    QCOMPARE(look.iconStyle(), icon);
    QCOMPARE(look.iconFirst(), iconFirst);
}

// QColor is a plain value and works without a GUI application.
QTEST_GUILESS_MAIN(tst_RepLoginLinkLook)
#include "tst_RepLoginLinkLook.moc"
