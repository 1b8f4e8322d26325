/*
 * Builds the slider from a line of QML in a real window, with the properties a case passes in, and
 * checks the positions, colours and opacities its skin ends up with. Each case has to call
 * createSlider and check its result first: the view it makes owns the slider, and skinPart, thumb
 * and thumbCentre read m_slider without a null check. Expected pixels are for density class 160,
 * which cleanup puts back, except in the one case that sets 320.
 */
#include "shell/utils/StyleSheet.h"
#include "support/QuickSettle.h"
#include "support/TempAppStorage.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <cmath>

// The highlight track slider and its skins: the highlight reaches the thumb's centre, takes the
// accent colour, hides on request, and the disabled and scaled looks.
class tst_HighlightTrackSlider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void highlightEndsAtTheThumbsCentre_data();
    void highlightEndsAtTheThumbsCentre();
    void highlightFollowsADrag();
    void accentColourAndVisibility();
    void disabledLook();
    void measuredWidthIgnoresTheValue();
    void scaledGeometry();

private:
    QQuickItem* createSlider(const QVariantMap& properties);
    // The name is that of a property on the skin, not an objectName: the first lookup fetches the
    // slider's skin, the second the part that the skin exposes.
    QQuickItem* skinPart(const char* name) const
    {
        return m_slider->property("skin").value<QQuickItem*>()->property(name).value<QQuickItem*>();
    }
    QQuickItem* thumb() const { return m_slider->property("thumb").value<QQuickItem*>(); }
    double thumbCentre() const { return thumb()->x() + thumb()->width() / 2; }

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<QQuickView> m_view;
    QQuickItem* m_slider = nullptr;
};

void tst_HighlightTrackSlider::init()
{
    m_storage = std::make_unique<TempAppStorage>();
}

void tst_HighlightTrackSlider::cleanup()
{
    m_view.reset();
    m_slider = nullptr;
    // The style sheet is shared by the whole process: left at 320, it would double the sizes of
    // the cases that follow.
    StyleSheet::instance()->setDensityClass(160);
    m_storage.reset();
}

// Returns null when the QML fails to load or the window is not exposed, and m_slider is then still
// null, as cleanup left it.
QQuickItem* tst_HighlightTrackSlider::createSlider(const QVariantMap& properties)
{
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(m_view->engine());
    component.setData("import QtQuick\nimport Bexa.Controls\n"
                      "HighlightTrackSlider { x: 0; y: 20; width: 300 }",
                      QUrl(QStringLiteral("qrc:/tests/Slider.qml")));
    // Initial properties are set before the component completes, so a range and its value arrive
    // together instead of the value meeting the default range first.
    auto* slider = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
    if (!slider) {
        qWarning() << component.errorString();
        return nullptr;
    }
    m_view->setContent(QUrl(), nullptr, slider);
    m_view->resize(320, 120);
    m_view->show();
    if (!QTest::qWaitForWindowExposed(m_view.get()))
        return nullptr;
    m_slider = slider;
    return m_slider;
}

void tst_HighlightTrackSlider::highlightEndsAtTheThumbsCentre_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("thumbX");

    // Track 3 in from each side, 294 wide; the thumb travels 254.
    QTest::newRow("5 of 0..10") << 0.0 << 10.0 << 5.0 << 130.0;
    QTest::newRow("at the start") << 0.0 << 10.0 << 0.0 << 3.0;
    QTest::newRow("at the end") << 0.0 << 10.0 << 10.0 << 257.0;
    // A range of zero length would make the value's share 0 / 0; the thumb is expected at the
    // start, at 3.
    QTest::newRow("minimum equals maximum") << 4.0 << 4.0 << 4.0 << 3.0;
}

void tst_HighlightTrackSlider::highlightEndsAtTheThumbsCentre()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, value);
    QVERIFY(createSlider({{QStringLiteral("from"), from},
                          {QStringLiteral("to"), to},
                          {QStringLiteral("value"), value}}));
    QTEST(thumb()->x(), "thumbX");
    QQuickItem* highlight = skinPart("trackHighLight");
    QCOMPARE(highlight->width(), std::round(thumbCentre()));
    QCOMPARE(highlight->height(), 5.0);
    QCOMPARE(highlight->x(), 3.0);
    QCOMPARE(highlight->y(), 18.0);
}

void tst_HighlightTrackSlider::highlightFollowsADrag()
{
    // With live off the value holds at 0 until the release, which lets the case tell a highlight
    // that follows the thumb from one that follows the value.
    QVERIFY(createSlider({{QStringLiteral("to"), 10.0}, {QStringLiteral("live"), false}}));
    QVERIFY(waitUntilSettled(m_view.get()));
    const QPoint start = thumb()->mapToScene(QPointF(20, 20)).toPoint();
    QTest::mousePress(m_view.get(), Qt::LeftButton, {}, start);
    QTest::mouseMove(m_view.get(), start + QPoint(60, 0));
    QTest::mouseMove(m_view.get(), start + QPoint(120, 0));
    QCOMPARE(m_slider->property("value").toDouble(), 0.0);
    QVERIFY(thumb()->x() > 100);
    QCOMPARE(skinPart("trackHighLight")->width(), std::round(thumbCentre()));
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, start + QPoint(120, 0));
    // 120 of the 254 pixels of travel are worth about 4.7 on a range of 0 to 10.
    QVERIFY(m_slider->property("value").toDouble() > 4);
}

void tst_HighlightTrackSlider::accentColourAndVisibility()
{
    QVERIFY(createSlider({{QStringLiteral("accentColor"), QColor(0xED008C)}}));
    QQuickItem* highlight = skinPart("trackHighLight");
    auto* fill = highlight->findChild<QQuickItem*>(QStringLiteral("highlightFill"));
    QCOMPARE(fill->property("color").value<QColor>(), QColor(0xED008C));

    m_slider->setProperty("accentColor", QColor(0x00A0E0));
    // A new colour must reach the existing part; were the part rebuilt, the fill pointer taken
    // above would be stale.
    QCOMPARE(skinPart("trackHighLight"), highlight);
    QCOMPARE(fill->property("color").value<QColor>(), QColor(0x00A0E0));

    QVERIFY(highlight->isVisible());
    m_slider->setProperty("showTrackHighlight", false);
    QVERIFY(!highlight->isVisible());
    m_slider->setProperty("value", 0.7);
    QCOMPARE(m_slider->property("value").toDouble(), 0.7);
}

void tst_HighlightTrackSlider::disabledLook()
{
    QVERIFY(createSlider({{QStringLiteral("enabled"), false}}));
    auto* skin = m_slider->property("skin").value<QQuickItem*>();
    QCOMPARE(skin->opacity(), 0.5);
    // Opacity multiplies down the item tree, so the track's own 0.5 inside a skin at 0.5 shows as
    // 0.25, while the highlight's own 1.0 shows as 0.5.
    QCOMPARE(skinPart("track")->opacity() * skin->opacity(), 0.25);
    QCOMPARE(skinPart("trackHighLight")->opacity(), 1.0);
    QCOMPARE(thumb()->opacity(), 0.5);
}

void tst_HighlightTrackSlider::measuredWidthIgnoresTheValue()
{
    QVERIFY(createSlider({{QStringLiteral("to"), 10.0}}));
    const double atStart = m_slider->implicitWidth();
    m_slider->setProperty("value", 10.0);
    QCOMPARE(m_slider->implicitWidth(), atStart);
    QVERIFY(m_slider->implicitHeight() >= 11);
}

void tst_HighlightTrackSlider::scaledGeometry()
{
    // Twice the base density, set before the slider is built: the thumb goes from 40 to 80.
    StyleSheet::instance()->setDensityClass(320);
    QVERIFY(createSlider({}));
    QCOMPARE(thumb()->width(), 80.0);
    QCOMPARE(thumb()->height(), 80.0);
    auto* scrub = thumb()->property("scrub").value<QQuickItem*>();
    QCOMPARE(scrub->width(), 28.0);
    QCOMPARE(scrub->property("radius").toDouble(), 14.0);
    auto* base = skinPart("track")->property("base").value<QQuickItem*>();
    QCOMPARE(base->mapToItem(m_slider, QPointF(0, 0)).x(), 36.0);
    QCOMPARE(skinPart("track")->height(), 10.0);
}

QTEST_MAIN(tst_HighlightTrackSlider)
#include "tst_HighlightTrackSlider.moc"
