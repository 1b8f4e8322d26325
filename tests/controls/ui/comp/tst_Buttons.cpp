/*
 * Loads a QML scene of buttons into an OverlayStage, sends it mouse and bus events, and reads back
 * what the buttons expose: picture names, colours, visibility and sizes. init() makes a stage for
 * each test and sets the app size and two counters in AppConstants; the test then calls show(),
 * and only after that can item() find a button by its objectName. AppConstants is static and
 * outlives the stage, so a value that init() does not set carries over to the next test unless it
 * is put back. One test needs no scene and checks the tinting on a small image.
 */
#include "configuration/model/AppConfigModel.h"
#include "controls/ui/comp/TintedBitmapImage.h"
#include "controls/ui/skins/OverlayStage.h"
#include "shell/events/GlobalEvents.h"
#include "shell/utils/StyleSheet.h"

#include <QColor>
#include <QTest>

namespace {
// The tests find these by objectName, so renaming one breaks its lookups. For "menuButton" the
// name also matters to the control: "other" has the same style and flags and differs only in name
// and position, which is how the badge test shows that the name decides.
const QByteArray controls = R"(
IconButton { objectName: "close"; x: 20; y: 20; styleName: "iconCloseButton" }
IconButton { objectName: "menuButton"; x: 100; y: 20; styleName: "iconCloseButton"; isRep: true; allowInbox: true }
IconButton { objectName: "other"; x: 180; y: 20; styleName: "iconCloseButton"; isRep: true; allowInbox: true }
IconButtonWithLabel { objectName: "wideBadge"; x: 260; y: 20; label: "128 new" }
LinkButton { objectName: "blackLink"; x: 20; y: 100; themeColor: "black"; label: "Forgot your PIN?" }
LinkButton { objectName: "stillLink"; x: 20; y: 140; themeColor: "black"; isRollOver: false; label: "Skip" }
LinkButton { objectName: "prevLink"; x: 20; y: 180; iconType: "arrow_icon_prev"; label: "Previous" }
LinkButton { objectName: "plainLink"; x: 20; y: 220; label: "Privacy" }
StyleableButton { objectName: "iconButton"; x: 20; y: 260; width: 200; iconType: "addIcon"; label: "Add to order" }
StyleableButton { objectName: "disabledButton"; x: 20; y: 310; width: 200; enabled: false; label: "Submit" }
CircleButton { objectName: "circle"; x: 20; y: 360; maxLines: 2; label: "Shop the brochures" }
BottomArrowButton { objectName: "arrow"; x: 200; y: 400 }
FooterButton { objectName: "footer"; y: 590; label: "I am a representative" }
)";

// Only the file name is compared, so the pictures can move to another folder without touching the
// tests.
QString source(const QQuickItem* image)
{
    return image->property("source").toUrl().fileName();
}
} // namespace

// The buttons' pressed looks, arrows, mirroring and the menu button's badge, offscreen.
class tst_Buttons : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void iconButtonPressedLook();
    void iconButtonMirror_data();
    void iconButtonMirror();
    void menuButtonBadge();
    void menuButtonBadgeReadsTheUserAndTheMarket_data();
    void menuButtonBadgeReadsTheUserAndTheMarket();
    void linkButtonLooks();
    void styleableButtons();
    void circleButton();
    void bottomArrowButton();
    void tintMultipliesOpaquePixels();
    void gallery();

private:
    std::unique_ptr<OverlayStage> m_stage;
    QQuickItem* item(const char* name) const { return m_stage->find(QString::fromLatin1(name)); }
    // Mouse events take window coordinates, while an item's x and y are relative to its parent, so
    // the middle is mapped to the scene before it is rounded to whole pixels.
    QPoint centre(const QQuickItem* item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    // The scene has to be at rest before the centre is worked out, or the press could land where
    // the button used to be. A failing QVERIFY returns from this helper only: the test is marked
    // as failed, but its remaining lines still run.
    void press(const QQuickItem* item)
    {
        OverlayStage::settle();
        QVERIFY(waitUntilSettled(m_stage->view()));
        QTest::mousePress(m_stage->view(), Qt::LeftButton, {}, centre(item));
    }
    void release(const QQuickItem* item)
    {
        QTest::mouseRelease(m_stage->view(), Qt::LeftButton, {}, centre(item));
    }
};

// The numbers here reappear in the expectations: 2 messages and 3 orders make the badge's "5", 360
// is the width the label limits are taken from, and 640 is the height the bottom arrow is placed
// against.
void tst_Buttons::init()
{
    m_stage = std::make_unique<OverlayStage>();
    AppConstants::setAppSize(360, 640);
    AppConstants::setMESSAGE_COUNTER(2);
    AppConstants::setORDER_COUNTER(3);
}

void tst_Buttons::cleanup()
{
    m_stage.reset();
}

void tst_Buttons::iconButtonPressedLook()
{
    QVERIFY(m_stage->show("import Bexa.Controls", controls));
    QQuickItem* button = item("close");
    QQuickItem* icon = m_stage->find("icon", button);
    QCOMPARE(button->height(), 48 * StyleSheet::instance()->scaleFactor());
    QCOMPARE(source(icon), QStringLiteral("close_up.svg"));

    press(button);
    QCOMPARE(source(icon), QStringLiteral("close_down.svg"));
    // The pointer leaves the button with the mouse still held down, which alone must bring back
    // the normal picture. The release out there must not change it again.
    QTest::mouseMove(m_stage->view(), QPoint(300, 500));
    QCOMPARE(source(icon), QStringLiteral("close_up.svg"));
    QTest::mouseRelease(m_stage->view(), Qt::LeftButton, {}, QPoint(300, 500));
    QCOMPARE(source(icon), QStringLiteral("close_up.svg"));
}

// The picture is flipped only when the layout is right-to-left and the button also asks for it:
// true and true give true, and the other rows give false.
void tst_Buttons::iconButtonMirror_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("mirrored");
    QTest::newRow("ltr, true keeps the source") << false << true << false;
    QTest::newRow("rtl, true flips") << true << true << true;
    QTest::newRow("rtl, false keeps the source") << true << false << false;
}

void tst_Buttons::iconButtonMirror()
{
    QFETCH(bool, rtl);
    QFETCH(bool, flag);
    QFETCH(bool, mirrored);
    AppConstants::setIS_RTL(rtl);
    QVERIFY(m_stage->show("import Bexa.Controls", controls));
    QQuickItem* button = item("close");
    // A function written in QML without parameter types takes each argument as a QVariant, so the
    // flag is wrapped before the call by name.
    QMetaObject::invokeMethod(button, "isRTL", Q_ARG(QVariant, flag));
    QCOMPARE(m_stage->find("icon", button)->property("mirror").toBool(), mirrored);
}

void tst_Buttons::menuButtonBadge()
{
    QVERIFY(m_stage->show("import Bexa.Controls", controls));
    QQuickItem* badge = m_stage->find("badge", item("menuButton"));
    QVERIFY(badge->isVisible());
    // The badge adds the counters up: 2 messages and 3 orders show as 5.
    QCOMPARE(m_stage->find("text", badge)->property("text").toString(), QStringLiteral("5"));
    QVERIFY2(!m_stage->find("badge", item("other"))->isVisible(), "only the menu button has one");

    AppConstants::setMESSAGE_COUNTER(0);
    AppConstants::setORDER_COUNTER(0);
    // After a counter is changed, this event makes the badge read it again. With both at 0 the sum
    // is 0 and the badge hides.
    m_stage->bus().raise(GlobalEvents::UPDATE_MENU_ICON);
    QVERIFY(!badge->isVisible());

    AppConstants::setORDER_COUNTER(1000);
    m_stage->bus().raise(GlobalEvents::UPDATE_MENU_ICON);
    QVERIFY(badge->isVisible());
    // 0 messages and 1000 orders come to 1000, which is cut to "999.." instead of being written
    // out.
    QCOMPARE(m_stage->find("text", badge)->property("text").toString(), QStringLiteral("999.."));
    QVERIFY(!m_stage->find("badge", item("other"))->isVisible());

    // The picture keeps its minimum width until the text is wider; then it is the text's
    // width plus 7.5 units.
    const double scale = StyleSheet::instance()->scaleFactor();
    QCOMPARE(m_stage->find("background", badge)->width(), 26 * scale);
    QQuickItem* wide = item("wideBadge");
    QQuickItem* text = m_stage->find("text", wide);
    // Makes sure that "128 new" really is wider than the minimum; otherwise the next comparison
    // would not reach the case where the width follows the text.
    QVERIFY(text->implicitWidth() > 26 * scale);
    QCOMPARE(m_stage->find("background", wide)->width(), text->implicitWidth() + 7.5 * scale);
}

void tst_Buttons::menuButtonBadgeReadsTheUserAndTheMarket_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<bool>("fullOrdering");
    QTest::addColumn<int>("allowInbox");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");
    // Counters throughout: orders 3, messages 2, offers 4, deals 1.
    QTest::newRow("rep, full ordering") << 1 << true << 0 << "10" << true;
    // A rep without full ordering gets orders and messages, 3 + 2 = 5; the row above adds offers
    // and deals, 3 + 2 + 4 + 1 = 10. A customer gets the 2 messages alone, and without the in-box
    // the text still says 2 but the badge is hidden.
    QTest::newRow("rep, in-box only") << 1 << false << 1 << "5" << true;
    QTest::newRow("customer, in-box") << 0 << false << 1 << "2" << true;
    QTest::newRow("customer, neither") << 0 << false << 0 << "2" << false;
}

// The screens name the menu button and nothing more: the badge finds the user and the market
// in the app's configuration.
void tst_Buttons::menuButtonBadgeReadsTheUserAndTheMarket()
{
    QFETCH(int, isRep);
    QFETCH(bool, fullOrdering);
    QFETCH(int, allowInbox);
    // With both counters at 0 while the scene is built, the expected numbers can only come from
    // the event raised further down.
    AppConstants::setMESSAGE_COUNTER(0);
    AppConstants::setORDER_COUNTER(0);
    QVERIFY(
        m_stage->show("import Bexa.Controls",
                      R"(IconButton { objectName: "menuButton"; styleName: "iconCloseButton" })"));
    // The model is added after the button exists, because the context is reached through the
    // view's engine. The badge therefore has to look it up when the event arrives, not when it is
    // created.
    auto* config = Context::of(m_stage->view()->engine())->add<AppConfigModel>("appConfigModel");
    config->userVO().isRep = isRep;
    FullRepOrderingVO block;
    block.allowInbox = allowInbox;
    AppConfigVO settings;
    settings.fullRepOrdering = QVariant::fromValue(block);
    config->setSettings(settings);
    AppConstants::supportFullRepOrd = fullOrdering;
    AppConstants::setORDER_COUNTER(3);
    AppConstants::setMESSAGE_COUNTER(2);
    AppConstants::setOFFERS_COUNTER(4);
    AppConstants::setDEALS_COUNTER(1);

    m_stage->bus().raise(GlobalEvents::UPDATE_MENU_ICON);
    QQuickItem* badge = m_stage->find("badge", item("menuButton"));
    // These statics go back before the checks because a failing QTEST returns at once and would
    // leave them set for the next test. The badge keeps what the event gave it, so it can still be
    // read afterwards.
    AppConstants::supportFullRepOrd = false;
    AppConstants::setOFFERS_COUNTER(0);
    AppConstants::setDEALS_COUNTER(0);
    QTEST(badge->isVisible(), "shown");
    QTEST(m_stage->find("text", badge)->property("text").toString(), "text");
}

void tst_Buttons::linkButtonLooks()
{
    QVERIFY(m_stage->show("import Bexa.Controls", controls));
    QQuickItem* black = m_stage->find("label", item("blackLink"));
    press(item("blackLink"));
    QCOMPARE(black->property("color").value<QColor>(), QColor(Qt::white));
    release(item("blackLink"));
    QCOMPARE(black->property("color").value<QColor>(), QColor(Qt::black));

    // With isRollOver set to false the same black label must stay black while pressed.
    press(item("stillLink"));
    QCOMPARE(m_stage->find("label", item("stillLink"))->property("color").value<QColor>(),
             QColor(Qt::black));
    release(item("stillLink"));

    QQuickItem* prev = item("prevLink");
    QQuickItem* before = m_stage->find("arrowBefore", prev);
    QVERIFY(before->isVisible());
    QVERIFY(!m_stage->find("arrowAfter", prev)->isVisible());
    // The "prev" icon type puts its arrow in front of the label, so its x must be the smaller one;
    // the arrow on the other side stays hidden.
    QVERIFY(before->x() < m_stage->find("label", prev)->x());
    QCOMPARE(source(before), QStringLiteral("arrow_prev_white.svg"));
    press(prev);
    QCOMPARE(source(before), QStringLiteral("arrow_prev_black.svg"));
    release(prev);

    QQuickItem* plain = item("plainLink");
    QVERIFY(!m_stage->find("arrowBefore", plain)->isVisible());
    QVERIFY(!m_stage->find("arrowAfter", plain)->isVisible());
    // Without an iconType the property holds a null item, so code that uses it has to check for
    // that first.
    QVERIFY(!plain->property("icon").value<QQuickItem*>());
}

void tst_Buttons::styleableButtons()
{
    QVERIFY(m_stage->show("import Bexa.Controls", controls));
    const double scale = StyleSheet::instance()->scaleFactor();
    QQuickItem* withIcon = item("iconButton");
    QVERIFY(m_stage->find("icon", withIcon)->isVisible());
    // The limit comes from the app's width of 360, not from the button's own 200. An icon takes
    // more of it: at a scale of 1 the label may be 280 wide beside an icon and 310 without one.
    QCOMPARE(m_stage->find("label", withIcon)->property("maxWidth").toDouble(), 360 - 80 * scale);
    QCOMPARE(m_stage->find("label", item("disabledButton"))->property("maxWidth").toDouble(),
             360 - 50 * scale);

    QQuickItem* disabled = item("disabledButton");
    QQuickItem* fill = m_stage->find("fill", disabled);
    QCOMPARE(fill->property("color").value<QColor>(), QColor(0xCDCCCB));
    // A disabled button has to ignore the press, so its grey fill is compared again while the
    // mouse is down.
    press(disabled);
    QCOMPARE(fill->property("color").value<QColor>(), QColor(0xCDCCCB));
    release(disabled);

    QQuickItem* pink = m_stage->find("fill", withIcon);
    press(withIcon);
    QCOMPARE(pink->property("color").value<QColor>(), QColor(0xA90064));
    release(withIcon);
    QCOMPARE(pink->property("color").value<QColor>(), QColor(0xED008C));
}

void tst_Buttons::circleButton()
{
    QVERIFY(m_stage->show("import Bexa.Controls", controls));
    QQuickItem* button = item("circle");
    QQuickItem* circle = m_stage->find("circle", button);
    QCOMPARE(source(circle), QStringLiteral("circle_small.svg"));
    // An invalid colour means no tint at all. After the first touch the tint becomes white instead
    // of invalid again, which looks the same, since multiplying by white changes nothing.
    QVERIFY2(!circle->property("tint").value<QColor>().isValid(), "own colours until touched");
    press(button);
    QCOMPARE(circle->property("tint").value<QColor>(), QColor(0xCCCCCC));
    release(button);
    QCOMPARE(circle->property("tint").value<QColor>(), QColor(Qt::white));

    // Icon and label exclude each other: showing one hides the other, in both directions.
    button->setProperty("showIcon", true);
    QVERIFY(m_stage->find("icon", button)->isVisible());
    QVERIFY(!m_stage->find("label", button)->isVisible());
    button->setProperty("showIcon", false);
    QVERIFY(!m_stage->find("icon", button)->isVisible());
    QVERIFY(m_stage->find("label", button)->isVisible());

    button->setProperty("type", "big");
    QCOMPARE(source(circle), QStringLiteral("circle_big.svg"));
}

void tst_Buttons::bottomArrowButton()
{
    QVERIFY(m_stage->show("import Bexa.Controls", controls));
    QQuickItem* button = item("arrow");
    QMetaObject::invokeMethod(button, "onAppResize", Q_ARG(QVariant, 600), Q_ARG(QVariant, 400));
    // Before toggleSkin(true) a resize leaves the button at the y of 400 given in the scene.
    QCOMPARE(button->y(), 400.0);

    QMetaObject::invokeMethod(button, "toggleSkin", Q_ARG(QVariant, true));
    QMetaObject::invokeMethod(button, "onAppResize", Q_ARG(QVariant, 600), Q_ARG(QVariant, 400));
    const double scale = StyleSheet::instance()->scaleFactor();
    // A wide size, 600 by 400, gives 250 units less one pixel and a tall one, 400 by 600, gives
    // 200 units less one. The y is counted from the 640 set in init(), not from the 400 passed in:
    // at a scale of 1 it is 640 - 249 = 391 less the button's height.
    QCOMPARE(button->property("bottomDistance").toDouble(), 250 * scale - 1);
    QCOMPARE(button->y(), 640 - button->height() - (250 * scale - 1));
    QMetaObject::invokeMethod(button, "onAppResize", Q_ARG(QVariant, 400), Q_ARG(QVariant, 600));
    QCOMPARE(button->property("bottomDistance").toDouble(), 200 * scale - 1);
    // The rotation may need some frames to reach its end, so it is polled instead of read once.
    QTRY_COMPARE(m_stage->find("arrow", button)->rotation(), 180.0);
}

void tst_Buttons::tintMultipliesOpaquePixels()
{
    // One opaque white pixel and one fully transparent pixel are enough: white times 0xCC is 0xCC
    // in each channel, and the transparent one must keep its alpha of 0.
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(255, 255, 255, 255));
    picture.setPixel(1, 0, qRgba(0, 0, 0, 0));
    const QImage grey = TintedBitmapImage::tinted(picture, QColor(0xCCCCCC));
    QCOMPARE(QColor(grey.pixel(0, 0)), QColor(0xCCCCCC));
    QCOMPARE(qAlpha(grey.pixel(1, 0)), 0);
    const QImage white = TintedBitmapImage::tinted(picture, Qt::white);
    QCOMPARE(QColor(white.pixel(0, 0)), QColor(Qt::white));
}

void tst_Buttons::gallery()
{
    for (const bool rtl : {false, true}) {
        // The new stage is built before the assignment destroys the one from init(), so two exist
        // for a moment. The constants are set after that and before show(), so the scene is built
        // with them.
        m_stage = std::make_unique<OverlayStage>();
        AppConstants::setIS_RTL(rtl);
        AppConstants::setMESSAGE_COUNTER(2);
        AppConstants::setORDER_COUNTER(3);
        QVERIFY(m_stage->show("import Bexa.Controls", controls));
        QVERIFY(!m_stage->screenshot(rtl ? "buttons_rtl.png" : "buttons.png").isNull());
    }
}

QTEST_MAIN(tst_Buttons)
#include "tst_Buttons.moc"
