/*
 * Renders the library's controls in one QML scene of two 340-pixel columns, once left to right and
 * once right to left, and saves each rendering as a PNG. The direction is static state in
 * AppConstants, so it is set before the scene is built and put back after the last check. Between
 * building and grabbing, the ring and the pie get fixed progress values and the animations are run
 * to their end, so that the picture shows a state at rest. Two checks go with the pictures: the
 * value selected in the tab strip and the colour of one pixel in its band.
 */
#include "core/constants/AppConstants.h"
#include "PickerStage.h"
#include "support/Screenshots.h"

#include <QDir>
#include <QImage>

namespace {
// Every control of the library that screens place, in two columns of a phone's width.
const QByteArray gallery = R"(
Rectangle { anchors.fill: parent; color: "#D9D9D9" }
Column {
    x: 10; y: 10; width: 340; spacing: 12
    PopViewHeader { width: parent.width; headerText: "Edit order line" }
    BexaLabel { text: "Label in text16HelveticaBold"; styleName: "text16HelveticaBold" }
    BexaTextInput { width: parent.width; prompt: "Account number" }
    Item { width: parent.width; height: 30; SearchInputBox {} }
    LabelIcon { width: parent.width; height: 40; styleName: "quickAddCustomer"; displayText: "Ana Pop" }
    Row {
        spacing: 16
        LabelInput { width: 80; height: 30; promptText: "1"; displayText: "12" }
        NumberTextInput { displayText: "3" }
        IconNumberField { width: 160; height: 40 }
    }
    LabelledTextInput {
        width: 200; height: 40; displayLabel: "Qty"; styleName: "productListQuantityItem"
        maxQnty: 5; labelPrompt: "1"
    }
    MobileDropdown {
        width: parent.width; height: 40; labelField: "name"; prompt: "Choose a campaign"
        dataProvider: [{ name: "Campaign 01" }, { name: "Campaign 02" }]
        selectedIndex: 1
    }
    Row {
        spacing: 16
        MobileToggleButton { selected: true }
        MobileCheckBox { selected: true }
        MobileCheckBox {}
        CheckboxCircular { selected: true }
    }
    MobileButtonToggle { width: 200; height: 38; isYesSelected: true }
    CheckBoxWithTextSticker { Component.onCompleted: setStikerText("I agree") }
    Row {
        spacing: 12
        IconButton { styleName: "iconCloseButton" }
        IconButton { objectName: "menuButton"; styleName: "iconCloseButton"; isRep: true; allowInbox: true }
        LinkButton { themeColor: "black"; label: "Forgot your PIN?" }
    }
    StyleableButton { width: 220; iconType: "addIcon"; label: "Add to order" }
    Row {
        spacing: 20
        CircleButton { label: "Shop" }
        BottomArrowButton {}
    }
    LineSeparator { displayText: "[OR]" }
    DashedLine { xTo: 300; dashes: [4, 4]; color: "black" }
    GroupArea { width: parent.width; height: 30 }
}
Column {
    x: 370; y: 10; width: 340; spacing: 14
    TabBarSlider {
        objectName: "tabs"; width: parent.width
        dataProvider: [{ label: "Brochure Offers", key: "brochure_offers" },
                       { label: "Instant Offers", key: "instant_offers" },
                       { label: "Offer Store", key: "offer_store" },
                       { label: "Clearance Offers", key: "clearance_offers" }]
        selectedIndex: 1
    }
    TabBarSlider { width: parent.width; dataProvider: ["Deal of the day", "More Deals"]; selectedIndex: 0 }
    ContactsNavigator {
        width: parent.width; label: "Ana Pop"
        navigatorData: [{ type: "type_phone", data: "0721555123" }, { type: "type_msg", data: "0721555123" },
                        { type: "type_email", data: "ana@example.com" }, { type: "type_location", data: "Cluj" }]
    }
    ContactsNavigator {
        width: parent.width
        navigatorData: [{ type: "type_phone", data: "0721555123" }, { type: "type_email", data: "ana@example.com" }]
    }
    Row {
        spacing: 20
        Rectangle {
            width: 120; height: 120; color: "#6D6D6D"
            ProgressBar { objectName: "ring"; anchors.centerIn: parent; width: 100; height: 100; textOf: "of" }
        }
        Rectangle {
            width: 120; height: 120; color: "#6D6D6D"
            ProgressBar { anchors.centerIn: parent; width: 100; height: 100 }
        }
        ManualProgressPie { objectName: "pie"; width: 60; height: 50 }
    }
    HighlightTrackSlider { width: parent.width; to: 10; value: 6; accentColor: "#ED008C" }
    HighlightTrackSlider { width: parent.width; to: 10; value: 3; accentColor: "#ED008C"; enabled: false }
    BexaMobileActionBarSkin {
        width: parent.width; height: 50
        BexaLabel { anchors.centerIn: parent; text: "Action bar"; styleName: "text16HelveticaBold" }
    }
    Row {
        spacing: 20
        ListView {
            width: 150; height: 120; clip: true; model: 20
            delegate: BexaLabel { text: "Row " + index; styleName: "text14HelveticaNormal" }
            ScrollBar.vertical: BexaVerticalScrollBarSkin { policy: ScrollBar.AlwaysOn }
        }
        BexaSpinnerListContainerSkin {
            width: 150; height: 120
            Column {
                anchors.centerIn: parent
                Repeater {
                    model: ["4", "5", "6"]
                    BexaLabel { text: modelData + " July 2015"; styleName: "text14HelveticaNormal"; height: 40 }
                }
            }
        }
    }
    BexaLoader { width: 40; height: 40 }
}
)";
} // namespace

// Every control of the library in both directions, written as PNG for review.
class tst_ControlsGallery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void galleryInBothDirections_data();
    void galleryInBothDirections();
};

// Qt Test pairs this function with the test by the _data suffix and runs the test once per row.
// The row names select a single direction on the command line, as in galleryInBothDirections:rtl.
void tst_ControlsGallery::galleryInBothDirections_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("ltr") << false;
    QTest::newRow("rtl") << true;
}

void tst_ControlsGallery::galleryInBothDirections()
{
    QFETCH(bool, rtl);
    PickerStage stage;
    // Set ahead of show(), so the controls are created in this direction and not switched over
    // afterwards.
    AppConstants::setIS_RTL(rtl);
    // The stage has to be 720 wide for both columns: the second starts at x 370 and is 340 wide,
    // so it ends at 710.
    QVERIFY(stage.show("import QtQuick.Controls\nimport Bexa.Controls", gallery, {720, 1000}));
    // Q_ARG names QVariant because a QML function with untyped parameters is exposed with QVariant
    // ones; with int the call would find no matching method and only return false.
    QMetaObject::invokeMethod(stage.find("ring"), "setProgress", Q_ARG(QVariant, 2),
                              Q_ARG(QVariant, 3));
    // The percent text is written separately from the progress: 2 of 3 is 66.7 percent, given here
    // as 66 without the fraction.
    stage.find("ring")->setProperty("percentString", QStringLiteral("66"));
    QMetaObject::invokeMethod(stage.find("pie"), "setProgress", Q_ARG(QVariant, 70));
    // Time moves on only after all progress values are written, and both calls come before the
    // grab, so changes that those writes start are not caught halfway.
    stage.time().advance(200);
    stage.finishAnimations();

    QQuickItem* tabs = stage.find("tabs");
    // The index counts from zero, so selectedIndex 1 is the second entry, and the selected value
    // is its label, not its key "instant_offers".
    QCOMPARE(tabs->property("selectedValue").toString(), QStringLiteral("Instant Offers"));
    const QImage shot = stage.grab();
    // The direction is part of the file name; with one shared name the second row would overwrite
    // the first row's picture.
    QVERIFY(shot.save(screenshotPath(rtl ? QStringLiteral("controls_gallery_rtl.png")
                                         : QStringLiteral("controls_gallery_ltr.png"))));
    // The tab strip's band is brand pink in both directions.
    const QPointF band = tabs->mapToScene(QPointF(5, 5));
    // The scene point is used directly as an image pixel, which needs a grab with one pixel per
    // scene unit. QColor built from an RGB number ignores the alpha byte and is opaque, so
    // 0xED008C needs no alpha to compare equal.
    QCOMPARE(QColor(shot.pixel(band.toPoint())), QColor(0xED008C));
    AppConstants::setIS_RTL(false);
}

// The test class is declared in this .cpp file, so its moc output is included below, after the
// class; without it the meta-object that Q_OBJECT declares would be undefined when linking.
QTEST_MAIN(tst_ControlsGallery)
#include "tst_ControlsGallery.moc"
