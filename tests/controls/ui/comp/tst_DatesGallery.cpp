/*
 * Takes two pictures per direction of a form with text areas, rich text and a date field: first
 * the form at rest, then the same form with the date menu open. Clock and direction are set before
 * the scene is built, and the form is grabbed before the tap, because the open menu dims what lies
 * behind it. One pixel is checked in each picture, the text area's fill in the first and the
 * dimmed background in the second.
 */
#include "core/constants/AppConstants.h"
#include "PickerStage.h"
#include "support/Screenshots.h"

#include <QDir>
#include <QImage>

namespace {
// The texts that depend on AppConstants.isRtl are Arabic or English to suit the direction.
// JavaScript months count from zero, so new Date(1980, 4, 21) is 21 May 1980.
const QByteArray gallery = R"(
Rectangle { anchors.fill: parent; color: "#F4F4F4" }
Column {
    x: 12; y: 24; width: 336; spacing: 12
    BexaLabel { styleName: "text15TimesItalic"; text: AppConstants.isRtl ? "نبذة عني" : "About me" }
    BexaTextArea {
        objectName: "area"; height: 100
        text: AppConstants.isRtl ? "أهلاً، أنا مستشارة تجميل منذ عشر سنوات." : "Ten years of beauty advice."
    }
    BexaTextArea { height: 100; prompt: AppConstants.isRtl ? "اكتب هنا" : "Tell your customers about yourself" }
    BexaRichText {
        width: parent.width; styleName: "text14HelveticaNormal"
        text: "Orders placed <b>today</b> ship on <i>Monday</i>."
    }
    Rectangle {
        width: parent.width; height: 40; radius: 4; color: "#FFFFFF"; border.color: "#CACACA"
        MobileDatePicker {
            objectName: "birthDate"; anchors.fill: parent
            dateFormat: "DD/MM/YYYY"; prompt: "Date of birth"
            minDateDifference: 18; maxDateDifference: 100
            selectedDate: new Date(1980, 4, 21)
        }
    }
}
)";
} // namespace

// The text area, rich text and date picker with its open menu in both directions, written as
// PNG for review.
class tst_DatesGallery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each row, also when a check has failed, so the direction never carries over.
    void cleanup() { AppConstants::setIS_RTL(false); }
    void galleryInBothDirections_data();
    void galleryInBothDirections();
};

void tst_DatesGallery::galleryInBothDirections_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("ltr") << false;
    QTest::newRow("rtl") << true;
}

void tst_DatesGallery::galleryInBothDirections()
{
    QFETCH(bool, rtl);
    PickerStage stage;
    // With today fixed, the age window does not move with the day on which the test runs.
    stage.time().setNow(QDateTime(QDate(2026, 1, 15), QTime(12, 0)));
    AppConstants::setIS_RTL(rtl);
    QVERIFY(stage.show("import Bexa.Controls", gallery));
    stage.finishAnimations();
    const QString direction = rtl ? QStringLiteral("rtl") : QStringLiteral("ltr");

    const QImage form = stage.grab();
    QVERIFY(form.save(
        screenshotPath(QStringLiteral("dates_text_area_") + direction + QStringLiteral(".png"))));
    // The field's box is white; the text area's box stays white in both directions.
    QQuickItem* area = stage.find("area");
    // A point inside the box, 4 pixels from its lower right corner, turned into scene coordinates
    // for the pixel check.
    const QPointF inArea = area->mapToScene(QPointF(area->width() - 4, area->height() - 4));
    QCOMPARE(form.pixelColor(inArea.toPoint()), QColor(Qt::white));

    stage.tap(stage.find("birthDate"));
    stage.finishAnimations();
    // The pixel checked at (4, 4) lies outside the column, which starts at (12, 24), so it shows
    // only the background: 0xF4 is 244, and 244 times 0.7 is 170.8, rounded to 171.
    const QImage menu = stage.grab();
    QVERIFY(menu.save(
        screenshotPath(QStringLiteral("dates_picker_menu_") + direction + QStringLiteral(".png"))));
    // The dimmed screen above the panel: the background darkened by the 0.3 black layer.
    QCOMPARE(menu.pixelColor(4, 4).red(), qRound(0xF4 * 0.7));
}

QTEST_MAIN(tst_DatesGallery)
#include "tst_DatesGallery.moc"
