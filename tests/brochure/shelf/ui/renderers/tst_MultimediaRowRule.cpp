#include "brochure/shelf/ui/renderers/MultimediaRowRule.h"
#include "brochure/shelf/utils/MultimediaRules.h"
#include "shell/events/ViewEvent.h"
#include "shell/utils/AnimationSpeed.h"
#include "shell/utils/ComponentEvents.h"
#include "support/FakeTime.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {
// The owning list's vertical scrolling, counting the writes.
class ScrollingList : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool interactive READ interactive WRITE setInteractive)
public:
    bool interactive() const { return m_on; }
    // Records each write, even one that repeats the current value, so a redundant switch by the
    // rule shows up in the list instead of passing unnoticed.
    void setInteractive(bool on)
    {
        m_on = on;
        writes.append(on);
    }
    QList<bool> writes;

private:
    bool m_on = true;
};

// NaN serves as a marker because no real offset or page can equal it. In the gesture rows it means
// "somewhere mid-slide"; in the page label rows it is the missing page number itself.
constexpr double ANY = std::numeric_limits<double>::quiet_NaN();
} // namespace

// The row's slide geometry and gesture machine on virtual time, driven by scripts of pointer
// steps: "p<x>" press, "m<x>" move, "r" release, "l" leave, "c" closeOpenItem, "w<ms>" wait.
class tst_MultimediaRowRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void geometry_data();
    void geometry();
    void gestures_data();
    void gestures();
    void scrollingSwitchedOnlyOnChange();
    void pageLabel_data();
    void pageLabel();
    void thumbnail_data();
    void thumbnail();

private:
    void run(const QString& script);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<ScrollingList> m_list;
    std::unique_ptr<MultimediaRowRule> m_rule;
    // Payloads of the CLOSE_OPEN_ITEM events, in order of arrival; their number shows how many
    // presses asked the list to close its open row.
    QList<QVariantMap> m_closeRequests;
    double m_speed = 1;
};

void tst_MultimediaRowRule::init()
{
    // The speed factor outlives the test object's members, so it is kept here for cleanup() to
    // restore. With factor 1 the scripts can count on slides of exactly 400 and 200 ms.
    m_speed = AnimationSpeed::factor();
    AnimationSpeed::setFactor(1);
    m_storage = std::make_unique<TempAppStorage>();
    m_time = std::make_unique<FakeTime>();
    m_list = std::make_unique<ScrollingList>();
    m_rule = std::make_unique<MultimediaRowRule>();
    m_rule->setProperty("listView", QVariant::fromValue<QObject*>(m_list.get()));
    // An arbitrary index, which gestures() expects back as "currentItem" in each close request.
    m_rule->setProperty("itemIndex", 4);
    m_closeRequests.clear();
    ComponentEvents::listen(
        m_rule.get(), ViewEvent::CLOSE_OPEN_ITEM, this,
        [this](const Event& event) { m_closeRequests.append(event.dataMap()); });
}

void tst_MultimediaRowRule::cleanup()
{
    // The rule goes first because it was given a pointer to the list and runs on the virtual
    // clock; both must outlive it.
    m_rule.reset();
    m_list.reset();
    m_time.reset();
    m_storage.reset();
    AnimationSpeed::setFactor(m_speed);
}

void tst_MultimediaRowRule::run(const QString& script)
{
    for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Steps without a number, such as "r", give 0 here, and their cases ignore it. Empty parts
        // were dropped by the split, so at(0) below has a character to read.
        const double value = step.mid(1).toDouble();
        switch (step.at(0).toLatin1()) {
        case 'p':
            m_rule->press(value);
            break;
        case 'm':
            m_rule->move(value);
            break;
        case 'r':
            m_rule->release();
            break;
        case 'l':
            m_rule->leave();
            break;
        case 'c':
            m_rule->closeOpenItem();
            break;
        case 'w':
            m_time->advance(qint64(value));
            break;
        default:
            // QFAIL marks the test failed but returns from run() alone, so the calling test still
            // carries on with its own checks.
            QFAIL(qPrintable("unknown step " + step));
        }
    }
}

void tst_MultimediaRowRule::geometry_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("W");
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("R");
    // W is 3 × 77.5. In all these rows R equals width − W + 78 × scale, here 320 − 232.5 + 78 =
    // 165.5.
    QTest::newRow("three") << 3 << 1.0 << 320.0 << 232.5 << 76.5 << 165.5;
    QTest::newRow("two") << 2 << 1.0 << 320.0 << 155.0 << 76.5 << 243.0;
    // A single button also changes L, which becomes half of W (38.5) instead of 76.5.
    QTest::newRow("one: 77, not 77.5") << 1 << 1.0 << 320.0 << 77.0 << 38.5 << 321.0;
    // L keeps its usual value although nothing can be revealed.
    QTest::newRow("none") << 0 << 1.0 << 320.0 << 0.0 << 76.5 << 398.0;
    QTest::newRow("three, scale 2, width 640") << 3 << 2.0 << 640.0 << 465.0 << 153.0 << 331.0;
    QTest::newRow("one, scale 2") << 1 << 2.0 << 640.0 << 154.0 << 77.0 << 642.0;
}

void tst_MultimediaRowRule::geometry()
{
    QFETCH(int, buttons);
    QFETCH(double, scale);
    QFETCH(double, width);
    QFETCH(double, W);
    QFETCH(double, L);
    QFETCH(double, R);
    m_rule->setScaleFactor(scale);
    m_rule->setAppWidth(width);
    m_rule->setButtonCount(buttons);
    QCOMPARE(m_rule->revealWidth(), W);
    QCOMPARE(m_rule->openThreshold(), L);
    QCOMPARE(m_rule->keepOpenLimit(), R);
}

void tst_MultimediaRowRule::gestures_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("script");
    QTest::addColumn<double>("offset");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("gesture");
    QTest::addColumn<bool>("selects");
    QTest::addColumn<int>("closeRequests");

    // Three buttons at scale 1 on a 640 wide app: W 232.5, L 76.5, R 485.5 (W <= R).
    QTest::newRow("a tap") << 3 << 1.0 << "p300 r" << 0.0 << false << false << true << 1;
    // The gesture has begun at 9 ms, so it no longer counts as a tap, yet the offset stays at 0.
    QTest::newRow("moves in the first 10 ms are not followed")
        << 3 << 1.0 << "p300 w9 m200" << 0.0 << false << true << false << 1;
    QTest::newRow("the pressed spot stays under the finger")
        << 3 << 1.0 << "p300 w10 m280 m250" << -50.0 << false << true << false << 1;
    QTest::newRow("held at -W while moving left")
        << 3 << 1.0 << "p300 w10 m200 m0" << -232.5 << false << true << false << 1;
    QTest::newRow("less than L: still sliding at 0.4 s less 1 ms")
        << 3 << 1.0 << "p300 w10 m280 m250 r w399" << ANY << false << true << false << 1;
    QTest::newRow("less than L: closed after 0.4 s")
        << 3 << 1.0 << "p300 w10 m280 m250 r w400" << 0.0 << false << false << true << 1;
    // The second press comes 100 ms into the closing slide and is ignored: the close request count
    // stays at 1 and the slide goes on.
    QTest::newRow("a tap during the slide selects nothing and presses nothing")
        << 3 << 1.0 << "p300 w10 m280 m250 r w100 p250 r" << ANY << false << true << false << 1;
    // 300 − 223.5 = 76.5, so the threshold itself counts as open.
    QTest::newRow("exactly L opens")
        << 3 << 1.0 << "p300 w10 m280 m223.5 r w400" << -232.5 << true << false << false << 1;
    // The finger ends 20 to the right of the press point; the offset is capped at 0, since a row
    // can't slide past its closed position.
    QTest::newRow("right, then left right of the press point, stays at 0")
        << 3 << 1.0 << "p100 w10 m150 m120 r w400" << 0.0 << false << false << true << 1;
    // The drag of 200 passes L, but W is 0, so there is nowhere to slide to.
    QTest::newRow("no buttons never opens")
        << 0 << 1.0 << "p300 w10 m250 m100 r w400" << 0.0 << false << false << true << 1;
    QTest::newRow("one button opens at 38.5")
        << 1 << 1.0 << "p300 w10 m280 m261.5 r w400" << -77.0 << true << false << false << 1;
    QTest::newRow("one button closes short of 38.5")
        << 1 << 1.0 << "p300 w10 m280 m262 r w400" << 0.0 << false << false << true << 1;
    QTest::newRow("two buttons open to 155")
        << 2 << 1.0 << "p300 w10 m250 m200 r w400" << -155.0 << true << false << false << 1;
    // The resting offset of −232.5 already lies above −R (−485.5), so the release closes the row.
    // The second press accounts for the second close request.
    QTest::newRow("a tap on an open row closes it when W <= R")
        << 3 << 1.0 << "p300 w10 m200 m100 r w400 p300 r w400" << 0.0 << false << false << true
        << 2;
    // The row still reports open and in gesture during the closing slide; both flags drop when it
    // ends.
    QTest::newRow("the tap that closes it selects nothing")
        << 3 << 1.0 << "p300 w10 m200 m100 r w400 p300 r w100" << ANY << true << true << false << 2;
    // Scale 2: W 465, L 153, R 331 (W > R).
    QTest::newRow("a tap on an open row keeps it open when W > R")
        << 3 << 2.0 << "p600 w10 m500 m100 r w400 p300 r w400" << -465.0 << true << false << false
        << 2;
    // −465 + 50 = −415, still below −R (−331), so the row slides back to fully open.
    QTest::newRow("W > R: a rightward drag short of -R keeps it open")
        << 3 << 2.0 << "p600 w10 m500 m100 r w400 p300 w10 m350 r w400" << -465.0 << true << false
        << false << 2;
    // −465 + 134 = −331, exactly −R, which is enough to close.
    QTest::newRow("W > R: a rightward drag to -R or higher closes it")
        << 3 << 2.0 << "p600 w10 m500 m100 r w400 p300 w10 m434 r w400" << 0.0 << false << false
        << true << 2;
    // No wait follows the leave: the row is at its end position at once, unlike after a release.
    QTest::newRow("leaving after L jumps open")
        << 3 << 1.0 << "p300 w10 m250 m200 l" << -232.5 << true << false << false << 1;
    QTest::newRow("leaving short of L jumps closed")
        << 3 << 1.0 << "p300 w10 m280 l" << 0.0 << false << false << true << 1;
    // −232.5 + 20 = −212.5. The row stays there, still open, without snapping to either end.
    QTest::newRow("leaving after a rightward move keeps the offset")
        << 3 << 1.0 << "p300 w10 m200 m100 r w400 p300 w10 m320 l" << -212.5 << true << false
        << false << 2;
    QTest::newRow("the release after leaving belongs to no gesture")
        << 3 << 1.0 << "p300 w10 m250 m200 l r w400" << -232.5 << true << false << false << 1;
    QTest::newRow("closeOpenItem slides back in 0.2 s")
        << 3 << 1.0 << "p300 w10 m200 m100 r w400 c w200" << 0.0 << false << false << true << 1;
    // Unlike the slide after a release, this one doesn't count as a gesture, but the row remains
    // open, and so not selectable, until it ends.
    QTest::newRow("closeOpenItem still sliding at 0.2 s less 1 ms")
        << 3 << 1.0 << "p300 w10 m200 m100 r w400 c w199" << ANY << true << false << false << 1;
    QTest::newRow("closeOpenItem of a closed row does nothing")
        << 3 << 1.0 << "c w200" << 0.0 << false << false << true << 0;
}

void tst_MultimediaRowRule::gestures()
{
    QFETCH(int, buttons);
    QFETCH(double, scale);
    QFETCH(QString, script);
    QFETCH(double, offset);
    QFETCH(bool, open);
    QFETCH(bool, gesture);
    QFETCH(bool, selects);
    QFETCH(int, closeRequests);
    m_rule->setScaleFactor(scale);
    m_rule->setAppWidth(640);
    m_rule->setButtonCount(buttons);
    run(script);
    // Mid-slide the exact offset depends on the easing, so it need only lie strictly between fully
    // open and closed.
    if (std::isnan(offset)) {
        QVERIFY(m_rule->offset() < 0);
        QVERIFY(m_rule->offset() > -m_rule->revealWidth());
    } else {
        QCOMPARE(m_rule->offset(), offset);
    }
    QCOMPARE(m_rule->isOpen(), open);
    QCOMPARE(m_rule->inGesture(), gesture);
    QCOMPARE(m_rule->tap(), selects);
    QCOMPARE(m_closeRequests.size(), closeRequests);
    // Whole maps are compared, so an extra key in the payload fails as well.
    for (const QVariantMap& request : m_closeRequests)
        QCOMPARE(request, QVariantMap({{"currentItem", 4}}));
}

void tst_MultimediaRowRule::scrollingSwitchedOnlyOnChange()
{
    m_rule->setAppWidth(640);
    m_rule->setButtonCount(3);
    // Three left moves must give a single write.
    run("p300 w10 m250 m200 m150");
    QCOMPARE(m_list->writes, QList<bool>({false}));
    // Ended open by a left slide: the list stays still.
    run("r w400");
    QCOMPARE(m_list->writes, QList<bool>({false}));
    // Pressing the open row gives scrolling back at once, before the release decides whether the
    // row closes.
    run("p300");
    QCOMPARE(m_list->writes, QList<bool>({false, true}));
    run("r w400");
    QCOMPARE(m_rule->isOpen(), false);
    // The closing slide adds no second "true".
    QCOMPARE(m_list->writes, QList<bool>({false, true}));
}

void tst_MultimediaRowRule::pageLabel_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<double>("page");
    QTest::addColumn<QString>("label");
    QTest::newRow("a page") << true << 12.0 << "[Page] 12";
    // Zero is a real page and must not be treated as missing.
    QTest::newRow("page 0") << true << 0.0 << "[Page] 0";
    QTest::newRow("no page number") << true << ANY << "";
    QTest::newRow("hidden") << false << 12.0 << "";
}

void tst_MultimediaRowRule::pageLabel()
{
    QFETCH(bool, visible);
    QFETCH(double, page);
    QFETCH(QString, label);
    QCOMPARE(MultimediaRowRule::pageLabel(visible, "[Page]", page), label);
}

void tst_MultimediaRowRule::thumbnail_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("mediaUrl");
    QTest::addColumn<QString>("expected");
    const QString image = "https://media.example/m1.jpg";
    // For a video neither the stored copy nor the media address matters.
    QTest::newRow("video: its thumbnail")
        << "video"
        << "app-storage:/images/t.jpg" << image << "https://img.example/vi/1/0.jpg";
    QTest::newRow("image: the stored copy") << "image"
                                            << "app-storage:/images/b1/multimedia/m1_m1.jpg"
                                            << image << "storage:images/b1/multimedia/m1_m1.jpg";
    QTest::newRow("image: its address without a stored copy") << "image"
                                                              << "" << image << image;
    // A refused stored path gives an empty result; it doesn't fall back to the valid media
    // address.
    QTest::newRow("a stored path out of app storage") << "image"
                                                      << "app-storage:/../x.jpg" << image << "";
    QTest::newRow("not http") << "image"
                              << ""
                              << "file:///etc/passwd"
                              << "";
    QTest::newRow("a packaged picture") << "image"
                                        << ""
                                        << "assets/images/shelf/video/bexa-demo.png"
                                        << "packaged:assets/images/shelf/video/bexa-demo.png";
    QTest::newRow("a path leaving the packaged files") << "image"
                                                       << ""
                                                       << "assets/../secret.png"
                                                       << "";
}

void tst_MultimediaRowRule::thumbnail()
{
    QFETCH(QString, type);
    QFETCH(QString, stored);
    QFETCH(QString, mediaUrl);
    QFETCH(QString, expected);
    // The storage folder is known only at run time, so the table holds a path after the
    // 8-character "storage:" prefix, resolved here. "packaged:" works the same way with 9
    // characters.
    if (expected.startsWith("storage:"))
        expected = QUrl::fromLocalFile(m_storage->filePath(expected.mid(8))).toString();
    if (expected.startsWith("packaged:"))
        expected = MultimediaRules::packagedUrl(expected.mid(9)).toString();
    QCOMPARE(
        MultimediaRowRule::thumbnailSource(type, "https://img.example/vi/1/0.jpg", stored, mediaUrl)
            .toString(),
        expected);
}

QTEST_GUILESS_MAIN(tst_MultimediaRowRule)
#include "tst_MultimediaRowRule.moc"
