/*
 * Checks a label, two kinds of image, a separator and two kinds of line in one 360 by 300 QML
 * scene, through their properties and through the pixels of a grab. init() gives each run its own
 * storage, and the test then calls show(), which builds the scene and waits for its window.
 * Market, language and direction are written before show(), so the items are created under them.
 * Items are then looked up by object name, and cleanup() takes everything down again.
 */
#include "core/constants/AppConstants.h"
#include "support/QuickSettle.h"
#include "support/TempAppStorage.h"

#include <QFont>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

namespace {
// The positions are repeated as pixel coordinates in linesPaintTheirStrokes(): the dashed line at
// x 10, y 200 and the solid one at y 250, so change both places together. The "brand" rectangle
// has no size and paints nothing; it only carries the constant's colour for reading.
const QByteArray gallery = R"(
import QtQuick
import Bexa.Controls
Rectangle {
    width: 360; height: 300; color: "white"
    BexaLabel { objectName: "label"; text: "<b>Hello</b>"; styleName: "text16TimesItalicBold" }
    StyleableBitmapImage { objectName: "styled"; styleName: "shadowImage" }
    GraphicBitmapImage { objectName: "graphic"; x: 100; y: 100; width: 40; height: 40; style: "shadowImage" }
    LineSeparator { objectName: "separator"; y: 150 }
    DashedLine { objectName: "dashed"; x: 10; y: 200; xTo: 100; dashes: [2, 2]; color: "black" }
    LineComp { objectName: "line"; x: 10; y: 250; xTo: 100; color: "#D5D5D5"; colorWeight: 1 }
    Rectangle { objectName: "brand"; color: RectUtilConstants.COLOR_PINK_RESET }
}
)";
} // namespace

// The label, images and lines as screens use them, on an offscreen window.
class tst_ControlsQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void labelTakesTheMarketsFont_data();
    void labelTakesTheMarketsFont();
    void slantedLabelIsUprightRightToLeft_data();
    void slantedLabelIsUprightRightToLeft();
    void styledImagesReadTheirClass();
    void graphicImageTouchAreaAndFlip();
    void separatorTextChangesAtOnce();
    void linesPaintTheirStrokes();

private:
    // Searches the whole object tree below the root and gives null for an unknown name. It needs
    // show() first, because there is no view before that.
    QQuickItem* item(const char* name) const
    {
        return m_view->rootObject()->findChild<QQuickItem*>(name);
    }
    void show();

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<QQuickView> m_view;
};

// Qt Test runs init() and cleanup() around every data row, not just around every test function, so
// each row gets a new storage object.
void tst_ControlsQml::init()
{
    m_storage = std::make_unique<TempAppStorage>();
}

void tst_ControlsQml::show()
{
    m_view = std::make_unique<QQuickView>();
    // Has to come before setData(), which resolves the scene's imports, Bexa.Controls among them.
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(m_view->engine());
    // Nothing is loaded from this URL. It is the base for relative paths in the inline source and
    // the name shown in its error messages.
    component.setData(gallery, QUrl(QStringLiteral("qrc:/tests/Gallery.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.create());
    // create() gives null when the QML has errors, so the message carries the component's own
    // error text.
    QVERIFY2(root, qPrintable(component.errorString()));
    // The root was created above, so URL and component stay empty and the view only receives the
    // finished item. The item outlives the local component that made it.
    m_view->setContent(QUrl(), nullptr, root);
    m_view->resize(360, 300);
    m_view->show();
    // Until the window is exposed nothing is rendered, and the pixel checks would have no frame to
    // read.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_ControlsQml::cleanup()
{
    // Resets the static direction even when a test stopped at a failed check. The view goes before
    // the storage, so no QML item is still alive when the storage is removed.
    AppConstants::setIS_RTL(false);
    m_view.reset();
    m_storage.reset();
}

// The scene asks for text16TimesItalicBold in every row. Only the Thai row expects another style
// name, text16TimesNormal, and its font still has to be bold and italic; the other two keep the
// name and differ in the face.
void tst_ControlsQml::labelTakesTheMarketsFont_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("appliedStyle");
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    QTest::newRow("Thai") << "TH"
                          << "th"
                          << "text16TimesNormal"
                          << "Garuda" << true << true;
    QTest::newRow("plain") << "RO"
                           << "ro"
                           << "text16TimesItalicBold"
                           << "Liberation Serif" << true << true;
    QTest::newRow("Chinese") << "TW"
                             << "zh"
                             << "text16TimesItalicBold"
                             << "WenQuanYi Micro Hei" << true << true;
}

void tst_ControlsQml::labelTakesTheMarketsFont()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    AppConstants::setSelectedCodes(market, language);
    show();
    QQuickItem* label = item("label");
    // QTEST compares with the current row's value in the named column, so these columns need no
    // QFETCH.
    QTEST(label->property("styleName").toString(), "appliedStyle");
    const QFont font = label->property("font").value<QFont>();
    QTEST(font.family(), "face");
    QTEST(font.bold(), "bold");
    QTEST(font.italic(), "italic");
    QCOMPARE(font.pixelSize(), 16);
    // Text format 0 is plain text, so the label's "<b>Hello</b>" shows its tags as characters
    // instead of turning bold.
    QCOMPARE(label->property("textFormat").toInt(), 0);
}

void tst_ControlsQml::slantedLabelIsUprightRightToLeft_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("italic");
    QTest::newRow("left to right") << false << true;
    QTest::newRow("right to left") << true << false;
}

// Arabic has no slanted letters: a slanted label stands upright right to left.
void tst_ControlsQml::slantedLabelIsUprightRightToLeft()
{
    QFETCH(bool, rightToLeft);
    AppConstants::setIS_RTL(rightToLeft);
    show();
    QQuickItem* label = item("label");
    // Replaces the scene's italic style with an upright one. The check that follows proves it, so
    // an italic font further down can only come from "slanted".
    label->setProperty("styleName", QStringLiteral("text12HelveticaNormal"));
    QVERIFY(!label->property("font").value<QFont>().italic());
    label->setProperty("slanted", true);
    QTEST(label->property("font").value<QFont>().italic(), "italic");
    QCOMPARE(label->property("font").value<QFont>().pixelSize(), 12);
}

void tst_ControlsQml::styledImagesReadTheirClass()
{
    AppConstants::setIS_RTL(true);
    show();
    QQuickItem* styled = item("styled");
    const QUrl shadow(QStringLiteral("qrc:/assets/images/common/shadow.svg"));
    // The scene sets the name without a dot, and it reads back with one in front.
    QCOMPARE(styled->property("styleName").toString(), QStringLiteral(".shadowImage"));
    QCOMPARE(styled->property("source").toUrl(), shadow);
    QVERIFY(styled->property("mirror").toBool());

    // A class that does not exist still changes the name, but the image keeps the source it had.
    styled->setProperty("styleName", QStringLiteral("noSuchClass"));
    QCOMPARE(styled->property("styleName").toString(), QStringLiteral(".noSuchClass"));
    QCOMPARE(styled->property("source").toUrl(), shadow);

    const QUrl logo(QStringLiteral("qrc:/assets/images/splash/bexa_logo.svg"));
    QMetaObject::invokeMethod(styled, "setStyle", Q_ARG(QVariant, QStringLiteral("source")),
                              Q_ARG(QVariant, logo));
    QCOMPARE(styled->property("source").toUrl(), logo);
    AppConstants::setIS_RTL(false);
}

void tst_ControlsQml::graphicImageTouchAreaAndFlip()
{
    show();
    QQuickItem* graphic = item("graphic");
    auto* image = graphic->property("image").value<QQuickItem*>();
    QCOMPARE(graphic->property("style").toString(), QStringLiteral(".shadowImage"));
    // The source is polled for because it need not be set yet when show() returns.
    QTRY_COMPARE(image->property("source").toUrl(),
                 QUrl(QStringLiteral("qrc:/assets/images/common/shadow.svg")));

    const QQuickItem* touch = graphic->findChild<QQuickItem*>(QStringLiteral("touchArea"));
    // The touch area is larger than the 40 by 40 image and not centred on it: it starts 16 pixels
    // before the left and top edges and ends at -16 + 64 = 48, which is 8 pixels past the right
    // and bottom ones.
    QCOMPARE(QRectF(touch->position(), touch->size()), QRectF(-16, -16, 64, 64));

    QVERIFY(!image->property("mirror").toBool());
    // The flip is deferred: directly after the call the image must still be unmirrored, and only
    // once the event loop runs may it turn.
    QMetaObject::invokeMethod(graphic, "isRTL", Q_ARG(QVariant, true));
    QVERIFY(!image->property("mirror").toBool());
    QTRY_VERIFY(image->property("mirror").toBool());
}

void tst_ControlsQml::separatorTextChangesAtOnce()
{
    show();
    QQuickItem* separator = item("separator");
    separator->setProperty("displayText", QStringLiteral("[OR]"));
    const auto* label = separator->property("txtOr").value<QQuickItem*>();
    // No events are processed between the write and this read, so the text has to arrive
    // synchronously.
    QCOMPARE(label->property("text").toString(), QStringLiteral("[OR]"));
    // The scene gives the separator no width; 360 is the width of the root.
    QCOMPARE(separator->width(), 360.0);
}

void tst_ControlsQml::linesPaintTheirStrokes()
{
    show();
    QCOMPARE(item("brand")->property("color").value<QColor>(), QColor(0xED008C));
    const QImage shot = grabSettled(m_view.get());

    // The dashed line's row: dark runs of 2 pixels, 25 of them from its left end.
    int dashes = 0;
    // Counts the changes from light to dark, so a run of 2 dark pixels counts once: x 10 adds one,
    // 11 adds none, 12 and 13 are light, 14 adds the next.
    bool inDash = false;
    for (int x = 10; x < 112; ++x) {
        const bool dark = qGray(shot.pixel(x, 200)) < 128;
        dashes += dark && !inDash ? 1 : 0;
        inDash = dark;
    }
    // A length of 100 divided by 2 dark and 2 light pixels gives 25 dashes, the last starting at
    // 106. The scan goes on to 111, so a surplus dash at 110 would be counted too.
    QCOMPARE(dashes, 25);
    QVERIFY(qGray(shot.pixel(10, 200)) < 128);

    // The light grey line is one pixel high.
    QCOMPARE(QColor(shot.pixel(50, 250)), QColor(0xD5D5D5));
    // The rows directly above and below must be untouched; a stroke lying across two pixel rows
    // would tint one of them.
    QCOMPARE(QColor(shot.pixel(50, 249)), QColor(Qt::white));
    QCOMPARE(QColor(shot.pixel(50, 251)), QColor(Qt::white));
}

QTEST_MAIN(tst_ControlsQml)
#include "tst_ControlsQml.moc"
