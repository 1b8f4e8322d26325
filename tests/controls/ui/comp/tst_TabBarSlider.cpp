/*
 * Runs a QML tab strip in a window of 360 by 100 and steps virtual time to check when a selection
 * is announced, how a tab glides to the centre and how the tabs share the width. Tests that need a
 * strip make it with createStrip(), advance the time and read the strip's properties through small
 * accessors. A selection set from code is announced by showTabView 200 ms later without a click; a
 * tap raises tabBarClick at once and showTabView a frame later. The last test calls the
 * item-in-view rule directly.
 */
#include "controls/utils/TabBarSliderLogic.h"
#include "core/constants/AppConstants.h"
#include "shell/utils/AnimationSpeed.h"
#include "support/FakeTime.h"
#include "support/QuickSettle.h"
#include "support/TempAppStorage.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

namespace {
const QString longCaption = QStringLiteral("Partially Qualified Offers %1");
} // namespace

// The tab strip on an offscreen window, with virtual time: when selections are announced,
// the glide that centres a tapped tab, and indices that fall outside the list.
class tst_TabBarSlider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void selectionBeforeCreationIsShown200msAfterIt();
    void tapOnAnotherTabGlidesItToTheCentre();
    void selectedTabAtAnEndLeavesNoEmptyBand_data();
    void selectedTabAtAnEndLeavesNoEmptyBand();
    void sameIndexAgainIsShownWithoutClick();
    void tapOnTheSelectedTabRaisesNothing();
    void recordThenTextKeepsTheRecordsKey();
    void indicesOutsideTheListRaiseNothingHarmful_data();
    void indicesOutsideTheListRaiseNothingHarmful();
    void oneAndTwoTabsShareTheStripWithoutScrolling_data();
    void oneAndTwoTabsShareTheStripWithoutScrolling();
    void twoTabsShowLongCaptionsWhole_data();
    void twoTabsShowLongCaptionsWhole();
    void itemInView_data();
    void itemInView();

private:
    QQuickItem* createStrip(const QVariantList& tabs, int selectedIndex);
    QQuickItem* tab(int index) const;
    // These accessors read through m_strip and so need a createStrip() that succeeded.
    QObject* logic() const { return m_strip->property("logic").value<QObject*>(); }
    double contentX() const { return list()->property("contentX").toDouble(); }
    QQuickItem* list() const { return m_strip->property("list").value<QQuickItem*>(); }

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<QQuickView> m_view;
    // Belongs to the scene in m_view and is invalid once that view is gone.
    QQuickItem* m_strip = nullptr;
    double m_speed = 0;
};

// Runs before each test and each data row. The storage and the virtual time are in place before a
// strip is created, and the speed factor is pinned to 1 so that glide times in milliseconds hold;
// the earlier factor is kept for cleanup().
void tst_TabBarSlider::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_time = std::make_unique<FakeTime>();
    m_speed = AnimationSpeed::factor();
    AnimationSpeed::setFactor(1);
}

// Runs after failed tests too, so a right-to-left setting does not leak into the next one. The
// view goes first, while the virtual time and the storage its items may use still exist.
void tst_TabBarSlider::cleanup()
{
    AppConstants::setIS_RTL(false);
    m_view.reset();
    m_strip = nullptr;
    AnimationSpeed::setFactor(m_speed);
    m_time.reset();
    m_storage.reset();
}

// Returns null if the QML does not load or the window is not exposed in time; callers wrap it in
// QVERIFY. The tabs and the index are given as initial properties, so the strip has its selection
// before its creation completes.
QQuickItem* tst_TabBarSlider::createStrip(const QVariantList& tabs, int selectedIndex)
{
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(m_view->engine());
    component.setData("import QtQuick\nimport Bexa.Controls\n"
                      "Rectangle { id: root; width: 360; height: 100; color: 'white'\n"
                      "property var tabs: []; property int index: -1\n"
                      "TabBarSlider { objectName: 'strip'; dataProvider: root.tabs;"
                      " selectedIndex: root.index } }",
                      QUrl(QStringLiteral("qrc:/tests/TabStrip.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{QStringLiteral("tabs"), tabs}, {QStringLiteral("index"), selectedIndex}}));
    if (!root) {
        qWarning() << component.errorString();
        return nullptr;
    }
    m_view->setContent(QUrl(), nullptr, root);
    m_view->resize(360, 100);
    m_view->show();
    if (!QTest::qWaitForWindowExposed(m_view.get()))
        return nullptr;
    m_strip = root->findChild<QQuickItem*>(QStringLiteral("strip"));
    return m_strip;
}

// Asks the strip's QML function for the tab item at the index. The result arrives as a QVariant;
// one that holds no item gives null.
QQuickItem* tst_TabBarSlider::tab(int index) const
{
    QVariant renderer;
    QMetaObject::invokeMethod(m_strip, "renderer", Q_RETURN_ARG(QVariant, renderer),
                              Q_ARG(QVariant, index));
    return renderer.value<QQuickItem*>();
}

void tst_TabBarSlider::selectionBeforeCreationIsShown200msAfterIt()
{
    QVERIFY(createStrip(
        {QStringLiteral("Deal of the day"), QStringLiteral("More Deals"), QStringLiteral("Extras")},
        0));
    QSignalSpy shown(m_strip, SIGNAL(showTabView()));
    QSignalSpy clicked(m_strip, SIGNAL(tabBarClick()));

    // Virtual time has not been advanced since the creation, so spies made after it miss nothing:
    // silent at 199 ms, announced at 200.
    m_time->advance(199);
    QCOMPARE(shown.count(), 0);
    m_time->advance(1);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(m_strip->property("selectedValue").toString(), QStringLiteral("Deal of the day"));
    QCOMPARE(logic()->property("listSelection").toInt(), 0);
    QVERIFY(tab(0)->property("selected").toBool());
    QVERIFY(tab(0)->property("indicator").value<QQuickItem*>()->isVisible());
}

void tst_TabBarSlider::tapOnAnotherTabGlidesItToTheCentre()
{
    QVariantList tabs;
    for (int i = 1; i <= 6; ++i)
        tabs.append(longCaption.arg(i));
    QVERIFY(createStrip(tabs, 0));
    // Lets the announcement of the first selection pass, so that the spies count just what the tap
    // causes.
    m_time->advance(200);
    QSignalSpy shown(m_strip, SIGNAL(showTabView()));
    QSignalSpy clicked(m_strip, SIGNAL(tabBarClick()));

    // Scroll the fifth tab into view, then tap its middle.
    QQuickItem* fifth = tab(4);
    QVERIFY(fifth->x() > m_strip->width());
    list()->setProperty("contentX", fifth->x() - 10);
    QVERIFY(waitUntilSettled(m_view.get()));
    // The point lies 30 in from the tab's left edge, not at half its width; with the scroll above
    // that is about 40 from the strip's left edge, inside the window however wide the tab is.
    const QPointF middle = fifth->mapToScene(QPointF(30, fifth->height() / 2));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, middle.toPoint());

    QCOMPARE(clicked.count(), 1);
    // The tap is signalled at once and the index and value have changed, while showTabView waits
    // for the next frame.
    QCOMPARE(shown.count(), 0);
    QCOMPARE(m_strip->property("selectedIndex").toInt(), 4);
    QCOMPARE(m_strip->property("selectedValue").toString(), longCaption.arg(5));

    // The scroll position that puts the tab's middle at the strip's middle: for a tab at 800 that
    // is 200 wide, 800 + 100 - 180 = 720.
    const double centred = fifth->x() + fifth->width() / 2 - m_strip->width() / 2;
    m_time->advance(TabBarSliderLogic::FRAME_MS);
    QCOMPARE(shown.count(), 1);
    auto* glide = m_strip->property("glide").value<QObject*>();
    QVERIFY(glide->property("running").toBool());
    QCOMPARE(glide->property("to").toDouble(), centred);

    // Two steps of 250 ms make up the glide's 500: at half time it still runs, at the end it rests
    // on the target.
    m_time->advance(250);
    QVERIFY(glide->property("running").toBool());
    QVERIFY(contentX() != centred);
    m_time->advance(250);
    QVERIFY(!glide->property("running").toBool());
    QCOMPARE(contentX(), centred);
    const QPointF tabCentre = fifth->mapToItem(m_strip, QPointF(fifth->width() / 2, 0));
    QCOMPARE(tabCentre.x(), m_strip->width() / 2);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(shown.count(), 1);
}

void tst_TabBarSlider::selectedTabAtAnEndLeavesNoEmptyBand_data()
{
    QTest::addColumn<int>("tabCount");
    QTest::addColumn<int>("selected");
    QTest::newRow("three tabs, the first") << 3 << 0;
    QTest::newRow("six tabs, the first") << 6 << 0;
    QTest::newRow("six tabs, the last") << 6 << 5;
}

// A tab at either end glides as near the centre as the strip goes: the strip's first tab starts
// at its leading edge, its last ends at its trailing edge, with no empty band beside them.
void tst_TabBarSlider::selectedTabAtAnEndLeavesNoEmptyBand()
{
    QFETCH(int, tabCount);
    QFETCH(int, selected);
    QVariantList tabs;
    for (int i = 1; i <= tabCount; ++i)
        tabs.append(longCaption.arg(i));
    QVERIFY(createStrip(tabs, selected));
    // Adds up the whole run: 200 ms until the announcement, a frame until the glide starts, then
    // the glide itself.
    m_time->advance(200 + TabBarSliderLogic::FRAME_MS + m_strip->property("glideDuration").toInt());
    auto* glide = m_strip->property("glide").value<QObject*>();
    QVERIFY(!glide->property("running").toBool());
    const QQuickItem* first = tab(0);
    const QQuickItem* last = tab(tabCount - 1);
    QVERIFY(first->mapToItem(m_strip, QPointF(0, 0)).x() <= 0.5);
    QVERIFY(last->mapToItem(m_strip, QPointF(last->width(), 0)).x() >= m_strip->width() - 0.5);
}

void tst_TabBarSlider::sameIndexAgainIsShownWithoutClick()
{
    QVERIFY(createStrip(
        {QStringLiteral("Beauty Center"), QStringLiteral("Shipping"), QStringLiteral("Pick Up")},
        1));
    m_time->advance(200);
    QSignalSpy shown(m_strip, SIGNAL(showTabView()));
    QSignalSpy clicked(m_strip, SIGNAL(tabBarClick()));

    // Writing the value it already has counts as a new selection: it is announced after 200 ms, as
    // a changed index is.
    m_strip->setProperty("selectedIndex", 1);
    m_time->advance(199);
    QCOMPARE(shown.count(), 0);
    m_time->advance(1);
    QCOMPARE(shown.count(), 1);

    // Twice within 200 ms: shown twice, each time with the latest index.
    m_strip->setProperty("selectedIndex", 2);
    m_time->advance(100);
    m_strip->setProperty("selectedIndex", 0);
    // The two waits run side by side: set at 0 and 100 ms, they end at 200 and 300, and this step
    // reaches 300. With the earlier announcement that makes three.
    m_time->advance(200);
    QCOMPARE(shown.count(), 3);
    QCOMPARE(logic()->property("listSelection").toInt(), 0);
    QCOMPARE(clicked.count(), 0);
}

void tst_TabBarSlider::tapOnTheSelectedTabRaisesNothing()
{
    QVERIFY(createStrip({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, 0));
    m_time->advance(200);
    QSignalSpy shown(m_strip, SIGNAL(showTabView()));
    QSignalSpy clicked(m_strip, SIGNAL(tabBarClick()));

    QQuickItem* first = tab(0);
    QVERIFY(waitUntilSettled(m_view.get()));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                      first->mapToScene(QPointF(first->width() / 2, 10)).toPoint());
    // Half a second is well past the 200 ms delay, so a late announcement would be counted too.
    m_time->advance(500);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(shown.count(), 0);
}

void tst_TabBarSlider::recordThenTextKeepsTheRecordsKey()
{
    const QVariantMap record{{QStringLiteral("label"), QStringLiteral("Instant Offers")},
                             {QStringLiteral("key"), TabBarSliderLogic::INSTANT_OFFERS}};
    QVERIFY(createStrip({record, QStringLiteral("Products on This Page (4)")}, 0));
    m_time->advance(200);
    QCOMPARE(m_strip->property("selectedValue").toString(), QStringLiteral("Instant Offers"));
    QCOMPARE(m_strip->property("selectedKey").toString(), QStringLiteral("instant_offers"));

    // Value and key are read without advancing the time. A plain text has no key of its own, so
    // the record's key stays beside the new value.
    m_strip->setProperty("selectedIndex", 1);
    QCOMPARE(m_strip->property("selectedValue").toString(),
             QStringLiteral("Products on This Page (4)"));
    QCOMPARE(m_strip->property("selectedKey").toString(), QStringLiteral("instant_offers"));
}

void tst_TabBarSlider::indicesOutsideTheListRaiseNothingHarmful_data()
{
    QTest::addColumn<QVariantList>("tabs");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("itemInView");

    QTest::newRow("empty list") << QVariantList() << 0 << 0;
    // Three short tabs are in view unscrolled, and with three in view the second to last counts:
    // index 1.
    QTest::newRow("beyond the list")
        << QVariantList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")} << 7 << 1;
}

void tst_TabBarSlider::indicesOutsideTheListRaiseNothingHarmful()
{
    QFETCH(QVariantList, tabs);
    QFETCH(int, index);
    QVERIFY(createStrip(tabs, index));
    QSignalSpy shown(m_strip, SIGNAL(showTabView()));

    m_time->advance(200);
    QCOMPARE(shown.count(), 1);
    // The index is kept as given, for example 7, but the inner list selects nothing (-1), the
    // value and key stay empty and the strip does not scroll.
    QCOMPARE(m_strip->property("selectedIndex").toInt(), index);
    QCOMPARE(m_strip->property("selectedValue").toString(), QString());
    QCOMPARE(m_strip->property("selectedKey").toString(), QString());
    QCOMPARE(logic()->property("listSelection").toInt(), -1);
    QCOMPARE(contentX(), 0.0);
    QVariant inView;
    QMetaObject::invokeMethod(m_strip, "getItemInView", Q_RETURN_ARG(QVariant, inView));
    QTEST(inView.toInt(), "itemInView");
}

void tst_TabBarSlider::oneAndTwoTabsShareTheStripWithoutScrolling_data()
{
    QTest::addColumn<QVariantList>("tabs");
    QTest::addColumn<double>("tabWidth");

    QTest::newRow("one tab") << QVariantList{QStringLiteral("Products")} << 360.0;
    QTest::newRow("two tabs") << QVariantList{QStringLiteral("Deal of the day"),
                                              QStringLiteral("More Deals")}
                              << 180.0;
}

void tst_TabBarSlider::oneAndTwoTabsShareTheStripWithoutScrolling()
{
    QFETCH(QVariantList, tabs);
    QFETCH(double, tabWidth);
    QVERIFY(createStrip(tabs, int(tabs.size()) - 1));
    m_time->advance(200);

    QCOMPARE(tab(0)->width(), tabWidth);
    QVERIFY(!list()->property("interactive").toBool());
    QVERIFY(!m_strip->property("glide").value<QObject*>()->property("running").toBool());
    QCOMPARE(contentX(), 0.0);
    const QQuickItem* last = tab(int(tabs.size()) - 1);
    const auto* caption = last->property("label").value<QQuickItem*>();
    const auto* indicator = last->property("indicator").value<QQuickItem*>();
    QCOMPARE(indicator->x() + indicator->width() / 2, caption->x() + caption->width() / 2);
    QCOMPARE(indicator->y() + indicator->height(), m_strip->height() - 5);
    // The caption of a tab in a pair gets 80 percent of its width: 144 of 180.
    if (tabs.size() == 2)
        QCOMPARE(caption->width(), tabWidth * 0.8);
}

void tst_TabBarSlider::twoTabsShowLongCaptionsWhole_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("rtl");
    QTest::newRow("products panel, UK") << "Products on This Page (12)" << false;
    QTest::newRow("products panel, FR")
        << QString::fromUtf8("Produits de cette page (12)") << false;
    QTest::newRow("products panel, AE") << QString::fromUtf8("المنتجات في هذه الصفحة (12)") << true;
}

// A caption too long for its line in a strip of two takes a second line inside the band, as
// the selected tab and as the other.
void tst_TabBarSlider::twoTabsShowLongCaptionsWhole()
{
    QFETCH(QString, caption);
    QFETCH(bool, rtl);
    // The direction is set before the strip is made; cleanup() sets it back.
    AppConstants::setIS_RTL(rtl);
    QVERIFY(createStrip({caption, caption}, 0));
    m_time->advance(200);
    const QQuickItem* band = findItemNamed(m_strip, "band");
    for (int index : {0, 1}) {
        const auto* label = tab(index)->property("label").value<QQuickItem*>();
        QVERIFY(!label->property("truncated").toBool());
        QCOMPARE(label->property("text").toString(), caption);
        // Mapped into the band's coordinates so that a second line spilling over its top or bottom
        // is caught.
        const QRectF drawn = label->mapRectToItem(band, label->boundingRect());
        QVERIFY(drawn.top() >= 0 && drawn.bottom() <= band->height());
    }
}

void tst_TabBarSlider::itemInView_data()
{
    QTest::addColumn<QList<int>>("inView");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("scrolledAway");
    QTest::addColumn<int>("expected");

    // With three in view the second to last wins: 3 out of 2, 3 and 4.
    QTest::newRow("three in view: second to last") << QList<int>{2, 3, 4} << 6 << true << 3;
    // When the two tabs in view are the whole list, the scroll position decides: the first tab at
    // the start, the last once scrolled away.
    QTest::newRow("all in view at the start") << QList<int>{0, 1} << 2 << false << 0;
    QTest::newRow("all in view, scrolled") << QList<int>{0, 1} << 2 << true << 1;
    // With two in view out of a longer list, the later one wins if it is the list's last, here 4
    // of 5 tabs; otherwise the earlier one does, so 1 and 2 out of 6 give 1.
    QTest::newRow("not all, next is the last tab") << QList<int>{3, 4} << 5 << true << 4;
    QTest::newRow("not all, more beyond") << QList<int>{1, 2} << 6 << true << 1;
    QTest::newRow("one in view") << QList<int>{0} << 1 << false << 0;
    // An empty list gives 0 and not -1, so a caller cannot tell it from the first tab by the
    // result.
    QTest::newRow("empty list") << QList<int>{} << 0 << false << 0;
}

void tst_TabBarSlider::itemInView()
{
    QFETCH(QList<int>, inView);
    QFETCH(int, count);
    QFETCH(bool, scrolledAway);
    QTEST(TabBarSliderLogic::itemInView(inView, count, scrolledAway), "expected");
}

QTEST_MAIN(tst_TabBarSlider)
#include "tst_TabBarSlider.moc"
