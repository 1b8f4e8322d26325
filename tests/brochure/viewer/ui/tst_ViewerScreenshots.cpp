/*
 * Drives the viewer's QML on a ViewerStage and saves what it draws as PNG. Each data row sets the
 * reading direction before the QML is shown, then the test puts in made-up spreads or values,
 * checks item counts or positions and grabs the window. The row's tag goes into the file name, so
 * rows of one test need distinct tags.
 */
#include "brochure/ViewerStage.h"
#include "support/Screenshots.h"

namespace {
// Walks the tree below root, itself included. isVisible() is false under a hidden parent too, so
// an item in a hidden branch does not count. root must not be null.
int countNamed(const QQuickItem* root, const QString& name)
{
    int count = root->objectName() == name && root->isVisible() ? 1 : 0;
    for (const QQuickItem* child : root->childItems())
        count += countNamed(child, name);
    return count;
}
} // namespace

// The pager's pages in every state, both orientations, left to right (UK) and right to left
// (AE), written as PNG for review; each shot first checks what it must show.
class tst_ViewerScreenshots : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pages_data();
    void pages();
    void smallPanelAndBar_data();
    void smallPanelAndBar();
};

void tst_ViewerScreenshots::pages_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("rtl");
    QTest::newRow("portrait_UK") << QSize(360, 640) << false;
    QTest::newRow("portrait_AE") << QSize(360, 640) << true;
    QTest::newRow("landscape_UK") << QSize(640, 360) << false;
    QTest::newRow("landscape_AE") << QSize(640, 360) << true;
}

void tst_ViewerScreenshots::pages()
{
    QFETCH(QSize, size);
    QFETCH(bool, rtl);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    const bool portrait = size.height() > size.width();

    ViewerStage stage;
    AppConstants::setIS_RTL(rtl);
    QVERIFY(stage.show("SpreadsViewer { objectName: \"viewer\" }", size));
    // The numbers go with the kinds by index: the 0 at page 2 brings the download icons checked
    // below, the -1 at page 3 the loaders. The mini page has no number.
    auto spreads =
        ViewerStage::brochure({"cover", "spread", "spread", "spread", "mini"}, {1, 1, 0, -1});
    stage.open(spreads.get());
    QQuickItem* viewer = stage.find(QStringLiteral("viewer"));
    QQuickItem* strip = stage.find(QStringLiteral("spreadsViewerList"));
    // A QVERIFY in here leaves only the lambda: a failed save marks the test failed, yet the later
    // shots are still taken.
    const auto shoot = [&](const QString& what) {
        QVERIFY(
            stage.grab().save(screenshotPath(QStringLiteral("viewer_%1_%2.png").arg(tag, what))));
    };
    // Moves the stage's own time on by 400 after the selection, so that the page change is over
    // before the next check or shot.
    const auto jump = [&](int index) {
        QMetaObject::invokeMethod(viewer, "setSelectedListIndex", Q_ARG(QVariant, index));
        stage.time().advance(400);
    };

    QCOMPARE(countNamed(stage.page(0), QStringLiteral("legalIconGroup")), 1);
    shoot(QStringLiteral("cover"));

    jump(1);
    shoot(QStringLiteral("spread"));
    // In portrait a second shot shows the spread further along: a 360 wide window puts contentX at
    // 720.
    if (portrait) {
        strip->setProperty("contentX", 2 * size.width());
        shoot(QStringLiteral("spread_right"));
    }
    QCOMPARE(countNamed(stage.page(1), QStringLiteral("legalIconGroup")), 0);

    jump(2);
    // Portrait expects two icons on the spread, landscape one; the loaders below follow the same
    // rule.
    QCOMPARE(countNamed(stage.page(2), QStringLiteral("downloadIcon")), portrait ? 2 : 1);
    shoot(QStringLiteral("not_available"));

    jump(3);
    QCOMPARE(countNamed(stage.page(3), QStringLiteral("pageLoader")), portrait ? 2 : 1);
    shoot(QStringLiteral("loaders"));

    jump(4);
    QCOMPARE(countNamed(stage.page(4), portrait ? QStringLiteral("miniDownloadPanelPortrait")
                                                : QStringLiteral("miniDownloadPanelLandscape")),
             1);
    shoot(QStringLiteral("mini"));
}

void tst_ViewerScreenshots::smallPanelAndBar_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("UK") << false;
    QTest::newRow("AE") << true;
}

void tst_ViewerScreenshots::smallPanelAndBar()
{
    QFETCH(bool, rtl);
    ViewerStage stage;
    AppConstants::setIS_RTL(rtl);
    const QString cover = ViewerStage::writeSpread(0, {200, 270}, QStringLiteral("cover"));
    QVERIFY(stage.show("MiniDownloadPanelSmall { objectName: \"small\"; x: 10; y: 10; width: 340; "
                       "height: 81 }\n"
                       "FindARepOverlay { y: 120; width: parent.width; height: 52; "
                       "txtSubmitWishlist: Texts.need_help_cust_no_rep_messaging }",
                       {360, 200}));
    QQuickItem* small = stage.find(QStringLiteral("small"));
    QMetaObject::invokeMethod(small, "render", Q_ARG(QVariant, cover), Q_ARG(QVariant, 7),
                              Q_ARG(QVariant, QStringLiteral("12 MB")));
    const QQuickItem* icon = findItemNamed(small, QStringLiteral("miniDownloadIcon"));
    // The icon keeps its distance from the right edge in both directions: x is 282 at width 340
    // and must be 242 at 300. The shot shows the narrower panel.
    QCOMPARE(small->width() - icon->x(), 58.0);
    small->setWidth(300);
    QCOMPARE(small->width() - icon->x(), 58.0);
    QVERIFY(stage.grab().save(screenshotPath(
        QStringLiteral("viewer_small_panel_and_bar_%1.png").arg(QTest::currentDataTag()))));
}

QTEST_MAIN(tst_ViewerScreenshots)
#include "tst_ViewerScreenshots.moc"
