/*
 * Renders one page of picker controls left to right and then right to left, and saves three
 * screenshots per direction: the whole page, the campaign field's menu and the date field's menu.
 * PickerStage loads the QML string, after which the test finds items by objectName, taps them and
 * grabs the result. Pictures need only show more than one flat colour, while the side and
 * mirroring of the field's arrow are checked exactly. The steps share one stage, so each starts
 * from the state the previous tap left.
 */
#include "core/constants/AppConstants.h"
#include "PickerStage.h"
#include "support/Screenshots.h"

#include <QDir>
#include <QImage>

namespace {
const QByteArray gallery = R"(
Rectangle { anchors.fill: parent; color: "#F4F4F4" }
PopViewHeader { objectName: "header"; headerText: "Edit order line" }
Column {
    x: 12; y: 60; width: 336; spacing: 12
    LabelIcon { width: parent.width; height: 40; styleName: "quickAddCustomer"; displayText: "Ana Pop" }
    MobileDropdown {
        objectName: "field"
        width: parent.width; height: 40; labelField: "name"; prompt: "Choose a campaign"
        dataProvider: [{ name: "Campaign 01" }, { name: "Campaign 02" }, { name: "Campaign 03" }]
        selectedIndex: 1
    }
    MobileDropdown {
        objectName: "dateField"
        width: parent.width; height: 40; showDateDropDown: true; labelField: "date"
        dataProvider: [{ date: "2015-07-04T00:00:00" }, { date: "2015-07-11T00:00:00" },
                       { date: "2015-12-25T00:00:00" }]
        selectedIndex: 0
    }
    MobileDropdown { width: parent.width; height: 40; prompt: "No choice yet"; dataProvider: ["One", "Two"] }
    Row {
        spacing: 16
        MobileToggleButton { selected: true }
        MobileToggleButton {}
        MobileCheckBox { selected: true }
        MobileCheckBox {}
        CheckboxCircular { selected: true }
        CheckboxCircular {}
    }
    MobileButtonToggle { width: 200; height: 38; isYesSelected: true }
    MobileButtonToggle { width: 200; height: 38; isNoSelected: true }
    MobileButtonToggle { width: 200; height: 38; yesButtonLabel: "Buy the set"; noButtonLabel: "Get the set" }
    Row {
        spacing: 24
        CheckBoxWithTextSticker {
            Component.onCompleted: { setStikerText("I agree"); setStikerTextStyle("text12HelveticaNormal")
                setStikerImage(StyleSheet.image("checkBoxWithTextSticker", "selectedIndicatorIcon")) }
        }
        CheckBoxWithTextSticker {
            Component.onCompleted: { setStikerText("I do not agree"); setStikerTextStyle("text12HelveticaNormal") }
        }
    }
    GroupArea { width: parent.width; height: 30 }
}
)";
} // namespace

// Every picker control in both directions, written as PNG for review, with the field's menu.
class tst_PickersGallery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void galleryInBothDirections_data();
    void galleryInBothDirections();

    // Compares every fourth pixel in both directions with the top left corner and stops at the
    // first difference. A flat image gives false, and so does an image of zero size, since neither
    // loop runs. QtTest does not take this slot for a test because it has a parameter.
    static bool hasContent(const QImage& image)
    {
        const QRgb first = image.pixel(0, 0);
        for (int y = 0; y < image.height(); y += 4) {
            for (int x = 0; x < image.width(); x += 4) {
                if (image.pixel(x, y) != first)
                    return true;
            }
        }
        return false;
    }
};

void tst_PickersGallery::galleryInBothDirections_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("ltr") << false;
    QTest::newRow("rtl") << true;
}

void tst_PickersGallery::galleryInBothDirections()
{
    QFETCH(bool, rtl);
    PickerStage stage;
    // The direction is static state, so each row sets its own value, and does so before the page
    // is created.
    AppConstants::setIS_RTL(rtl);
    QVERIFY(stage.show("import Bexa.Controls", gallery));
    stage.finishAnimations();
    const QString direction = rtl ? QStringLiteral("rtl") : QStringLiteral("ltr");

    const QImage controls = stage.grab();
    QVERIFY(hasContent(controls));
    // The direction in the name keeps the second row from overwriting the first row's picture.
    QVERIFY(controls.save(
        screenshotPath(QStringLiteral("pickers_gallery_") + direction + QStringLiteral(".png"))));

    QQuickItem* field = stage.find("field");
    // Scene coordinates put both items on one scale: with the field at x 12, an arrow starting
    // left of 32 counts as being at the left. Comparing with rtl checks both ways, so the arrow
    // must also be away from the left edge in ltr.
    auto* arrow = field->findChild<QQuickItem*>(QStringLiteral("arrow"));
    const bool arrowAtLeft =
        arrow->mapToScene(QPointF()).x() < field->mapToScene(QPointF()).x() + 20;
    QCOMPARE(arrowAtLeft, rtl);
    QCOMPARE(arrow->property("mirror").toBool(), rtl);

    stage.tap(field);
    stage.finishAnimations();
    const QImage menu = stage.grab();
    QVERIFY(hasContent(menu));
    QVERIFY(menu.save(
        screenshotPath(QStringLiteral("pickers_menu_") + direction + QStringLiteral(".png"))));

    // The point (180, 20) lies above the column, which starts at y 60, so this tap hits no field.
    // It is there to dismiss the first menu before the date field is tapped.
    stage.tap(stage.root(), QPointF(180, 20));
    stage.finishAnimations();
    stage.tap(stage.find("dateField"));
    stage.finishAnimations();
    const QImage dates = stage.grab();
    QVERIFY(hasContent(dates));
    QVERIFY(dates.save(
        screenshotPath(QStringLiteral("pickers_date_menu_") + direction + QStringLiteral(".png"))));
}

QTEST_MAIN(tst_PickersGallery)
#include "tst_PickersGallery.moc"
