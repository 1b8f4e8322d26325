/*
 * Drives the header bar and the icon label inside a PickerStage and checks them through
 * properties, simulated taps and pixel colours. Tests that depend on the connection go through
 * showWithNetwork, which builds a real NetworkManager, aims its probe at a local FakeGateway or at
 * a dead port, and only then creates the QML. The other tests show their content directly, without
 * a network manager. A fresh gateway is made for each test function, while the manager and
 * notifier are handed to the stage's context and merely borrowed here.
 */
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/managers/NetworkManager.h"
#include "PickerStage.h"
#include "shell/utils/StyleSheet.h"
#include "support/FakeGateway.h"
#include "support/FakeNetworkChangeNotifier.h"

#include <QImage>
#include <QSignalSpy>

namespace {
// The handlers count their calls in properties, so a test can read from C++ how many taps got
// through.
const QByteArray header = R"(
PopViewHeader {
    objectName: "header"
    headerText: "Edit customer"
    property int cancels: 0
    property int saves: 0
    onCancelButtonHandler: cancels++
    onSaveButtonHandler: saves++
}
)";

// Three labels for three cases: the first keeps the default style, the second has no displayText
// so that its prompt shows, and the third has a text too long for its width of 200. Their y
// positions keep them from overlapping.
const QByteArray labelIcons = R"(
LabelIcon { objectName: "plain"; x: 10; y: 10; width: 300; height: 40; displayText: "Ana Pop" }
LabelIcon {
    objectName: "customer"; x: 10; y: 60; width: 300; height: 40
    styleName: "quickAddCustomer"; gap: 16; labelPrompt: "Select a customer"
}
LabelIcon {
    objectName: "longName"; x: 10; y: 110; width: 200; height: 40; styleName: "quickAddCustomer"
    displayText: "Maria Magdalena Constantinescu-Popescu of the Northern Region"
}
)";
} // namespace

// The overlays' header bar and the label with an icon.
class tst_PopViewHeaderAndLabelIcon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void saveStartsDisabledWhenOffline();
    void buttonsReportTheirTaps();
    void laterNetworkLossLeavesTheSaveButton();
    void headerWithoutActionButton();
    void headerTextTakesTheLastValue();
    void labelIconDefaultLook();
    void labelIconGapAndPrompt();
    void labelIconKeepsOneLine();
    void labelIconRunsFromTheRightInRtl();

private:
    // Starts the stage with a network manager whose probe gets an answer (online) or not.
    bool showWithNetwork(PickerStage& stage, bool online, const QByteArray& content);
    // The point is given in the item's own coordinates and mapped to the scene, which reads the
    // picture as one pixel per scene unit. Each call grabs a new picture.
    QColor pixel(PickerStage& stage, QQuickItem* item, QPointF at) const
    {
        // The picture first: it waits for the scene to settle, the item's place with it.
        const QImage shot = stage.grab();
        return shot.pixelColor(item->mapToScene(at).toPoint());
    }

    // Owned here and renewed for each test, unlike the two pointers below, which are borrowed and
    // must not be used once the test that filled them has ended.
    std::unique_ptr<FakeGateway> m_gateway;
    NetworkManager* m_network = nullptr;
    FakeNetworkChangeNotifier* m_notifier = nullptr;
};

void tst_PopViewHeaderAndLabelIcon::init()
{
    m_gateway = std::make_unique<FakeGateway>();
    // If the gateway does not start, the failed check in init() makes QtTest skip the test
    // function.
    QVERIFY(m_gateway->start());
    m_gateway->serve(QStringLiteral("/probe"), FakeGateway::Response::text("ok"));
}

void tst_PopViewHeaderAndLabelIcon::cleanup()
{
    m_gateway.reset();
    m_network = nullptr;
    m_notifier = nullptr;
}

bool tst_PopViewHeaderAndLabelIcon::showWithNetwork(PickerStage& stage, bool online,
                                                    const QByteArray& content)
{
    // The probe address is set before the manager is built and started, so that its first probe
    // already uses it. Offline uses port 1 of the local host, where no answer is expected.
    Settings::setOverride(QStringLiteral("networkProbeUrl"),
                          online ? m_gateway->url(QStringLiteral("/probe")).toString()
                                 : QStringLiteral("http://127.0.0.1:1/probe"));
    auto notifier = std::make_unique<FakeNetworkChangeNotifier>();
    // The raw pointer has to be taken before the move below empties the unique_ptr.
    m_notifier = notifier.get();
    m_network = stage.context().add<NetworkManager>(
        QStringLiteral("networkManager"), std::make_unique<NetworkManager>(std::move(notifier)));
    stage.context().start();
    // The gateway's answer can arrive only while wait() runs the event loop, so a spy made after
    // start() still catches it. Waiting before the content is shown lets the header find the
    // connection already up. The offline case goes on at once.
    QSignalSpy status(m_network, &NetworkManager::hasNetworkConnectionChanged);
    if (online && !status.wait(5000))
        return false;
    return stage.show("import Bexa.Controls", content);
}

void tst_PopViewHeaderAndLabelIcon::saveStartsDisabledWhenOffline()
{
    PickerStage stage;
    QVERIFY(showWithNetwork(stage, false, header));
    QQuickItem* bar = stage.find("header");
    auto* save = bar->property("saveButton").value<QQuickItem*>();
    QVERIFY(!save->isEnabled());
    QVERIFY(save->isVisible());
    stage.tap(save);
    // The tap on the disabled button must not count. The later total of 1 confirms that it did not
    // arrive late either.
    QCOMPARE(bar->property("saves").toInt(), 0);

    // The overlay may enable it again; then it takes taps.
    save->setEnabled(true);
    stage.tap(save);
    QCOMPARE(bar->property("saves").toInt(), 1);
}

void tst_PopViewHeaderAndLabelIcon::buttonsReportTheirTaps()
{
    PickerStage stage;
    QVERIFY(showWithNetwork(stage, true, header));
    QQuickItem* bar = stage.find("header");
    // The test's QML sets neither height nor width, so 48 and 360 come from the control and its
    // stage.
    QCOMPARE(bar->height(), 48.0);
    QCOMPARE(bar->width(), 360.0);
    auto* save = bar->property("saveButton").value<QQuickItem*>();
    auto* cancel = bar->property("cancelButton").value<QQuickItem*>();
    QVERIFY(save->isEnabled());
    QCOMPARE(cancel->property("styleName").toString(), QStringLiteral("iconCancelButton"));
    stage.tap(save);
    // One save against two cancels: if the handlers were swapped, the counts would come out as 2
    // and 1.
    stage.tap(cancel);
    stage.tap(cancel);
    QCOMPARE(bar->property("saves").toInt(), 1);
    QCOMPARE(bar->property("cancels").toInt(), 2);
}

// The save button takes the connection state when the header is created and does not follow it
// afterwards, so a user halfway through an edit keeps the button.
void tst_PopViewHeaderAndLabelIcon::laterNetworkLossLeavesTheSaveButton()
{
    PickerStage stage;
    QVERIFY(showWithNetwork(stage, true, header));
    auto* save = stage.find("header")->property("saveButton").value<QQuickItem*>();
    // The gateway stops before the notifier fires, otherwise the new probe would still be answered
    // and no change signal would come.
    m_gateway->stop();
    QSignalSpy status(m_network, &NetworkManager::hasNetworkConnectionChanged);
    m_notifier->notify();
    QVERIFY(status.wait(5000));
    QVERIFY(!m_network->hasNetworkConnection());
    QVERIFY(save->isEnabled());
}

void tst_PopViewHeaderAndLabelIcon::headerWithoutActionButton()
{
    PickerStage stage;
    QVERIFY(stage.show("import Bexa.Controls",
                       "PopViewHeader { objectName: \"header\"; showActionButton: false; "
                       "showBorder: false; headerText: \"PIN\" }"));
    QQuickItem* bar = stage.find("header");
    QVERIFY(!bar->property("saveButton").value<QQuickItem*>()->isVisible());
    QVERIFY(bar->property("cancelButton").value<QQuickItem*>()->isVisible());
    QVERIFY(!bar->findChild<QQuickItem*>(QStringLiteral("border"))->isVisible());
    QCOMPARE(bar->property("headerLabel").value<QQuickItem*>()->property("text").toString(),
             QStringLiteral("PIN"));
}

// A text written straight into the label must not cut it off from headerText. The two values
// follow each other without a pause, and settle() lets pending updates run before the label is
// read.
void tst_PopViewHeaderAndLabelIcon::headerTextTakesTheLastValue()
{
    PickerStage stage;
    QVERIFY(stage.show("import Bexa.Controls", header));
    QQuickItem* bar = stage.find("header");
    auto* title = bar->property("headerLabel").value<QQuickItem*>();
    title->setProperty("text", QStringLiteral("Written directly"));
    bar->setProperty("headerText", QStringLiteral("First"));
    bar->setProperty("headerText", QStringLiteral("Second"));
    PickerStage::settle();
    QCOMPARE(title->property("text").toString(), QStringLiteral("Second"));
}

void tst_PopViewHeaderAndLabelIcon::labelIconDefaultLook()
{
    PickerStage stage;
    QVERIFY(stage.show("import Bexa.Controls", labelIcons));
    QQuickItem* plain = stage.find("plain");
    // The samples sit at x 150, well to the right of the short text that starts at x 10. Row 0 has
    // the border colour and row 1 already the fill, so the border is one pixel thick.
    QCOMPARE(pixel(stage, plain, QPointF(150, 20)), QColor(0xF1F1F1));
    QCOMPARE(pixel(stage, plain, QPointF(150, 0)), QColor(0xC6C6C6));
    QCOMPARE(pixel(stage, plain, QPointF(150, 1)), QColor(0xF1F1F1));
    auto* label = plain->property("label").value<QQuickItem*>();
    QCOMPARE(label->property("text").toString(), QStringLiteral("Ana Pop"));
    QCOMPARE(label->property("styleName").toString(), QStringLiteral("text15TimesItalic"));
    QCOMPARE(label->x(), 10.0);
}

void tst_PopViewHeaderAndLabelIcon::labelIconGapAndPrompt()
{
    // Density 320 doubles the sizes: the gap of 16 puts the label at x 32, and the icon ends 20
    // from the right edge instead of 10.
    StyleSheet::instance()->setDensityClass(320);
    PickerStage stage;
    QVERIFY(stage.show("import Bexa.Controls", labelIcons));
    QQuickItem* customer = stage.find("customer");
    auto* label = customer->property("label").value<QQuickItem*>();
    QCOMPARE(label->x(), 32.0);
    QCOMPARE(label->property("text").toString(), QStringLiteral("Select a customer"));
    // These three writes must change nothing: a gap of 0, a placement on the left and an empty
    // prompt are ignored, and the earlier values stay in force.
    customer->setProperty("gap", 0);
    customer->setProperty("iconPlacement", QStringLiteral("left"));
    customer->setProperty("labelPrompt", QString());
    QCOMPARE(customer->property("gap").toInt(), 16);
    QCOMPARE(label->x(), 32.0);
    QCOMPARE(customer->property("labelPrompt").toString(), QStringLiteral("Select a customer"));
    auto* icon = customer->property("icon").value<QQuickItem*>();
    QCOMPARE(customer->width() - (icon->x() + icon->width()), 20.0);
    // A display text takes the place of the prompt.
    customer->setProperty("displayText", QStringLiteral("Ana Pop"));
    QCOMPARE(label->property("text").toString(), QStringLiteral("Ana Pop"));
    StyleSheet::instance()->setDensityClass(160);
}

void tst_PopViewHeaderAndLabelIcon::labelIconKeepsOneLine()
{
    PickerStage stage;
    QVERIFY(stage.show("import Bexa.Controls", labelIcons));
    auto* label = stage.find("longName")->property("label").value<QQuickItem*>();
    // One line alone could also mean text running past the edge; truncated shows that it was cut
    // to fit.
    QCOMPARE(label->property("lineCount").toInt(), 1);
    QVERIFY(label->property("truncated").toBool());
}

void tst_PopViewHeaderAndLabelIcon::labelIconRunsFromTheRightInRtl()
{
    PickerStage stage;
    AppConstants::setIS_RTL(true);
    QVERIFY(stage.show("import Bexa.Controls", labelIcons));
    QQuickItem* customer = stage.find("customer");
    auto* icon = customer->property("icon").value<QQuickItem*>();
    auto* label = customer->property("label").value<QQuickItem*>();
    // The layout is mirrored at normal scale: the icon starts 10 from the left, and the label ends
    // 16, its gap, from the right edge.
    QCOMPARE(icon->x(), 10.0);
    QCOMPARE(customer->width() - (label->x() + label->width()), 16.0);
}

QTEST_MAIN(tst_PopViewHeaderAndLabelIcon)
#include "tst_PopViewHeaderAndLabelIcon.moc"
