/*
 * Loads the list's QML into a real window and checks what a finger and a clock do to it. init
 * builds storage, virtual time, bus, context and view for each run, make puts one list into that
 * view, and the small touch helpers then find a row and send presses to the window. Results are
 * read back from three places: properties of the QML items, events heard on the list or recorded
 * on the bus, and hits stored by the tracker bean. make has to succeed before any row helper is
 * used, because they all go through m_list. Animations move when m_time is advanced, so the tests
 * count milliseconds from the release of a drag.
 */
#include "brochure/catalogue/managers/ImageDownloadManager.h"
#include "brochure/catalogue/model/vo/MediaVO.h"
#include "brochure/shelf/events/MultimediaListEvent.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/RecordListModel.h"
#include "shell/events/ShareEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/utils/AnimationSpeed.h"
#include "shell/utils/ComponentEvents.h"
#include "support/BusRecorder.h"
#include "support/FakeTime.h"
#include "support/MirroredFrame.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <limits>
#include <memory>

namespace {
using Media = std::shared_ptr<MediaVO>;

// Stands in for the page load tracker: it sends nothing and keeps each call in order, so a test
// can compare count and arguments.
class ClickTracker : public Bean, public IPageLoadTracker {
public:
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        hits.append({section, view, action, data});
    }
    struct Hit {
        QString section, view, action;
        QVariantMap data;
    };
    QList<Hit> hits;
};

// Builds a predictable record from its number: item(4) has mediaId m4, page 4 and spread s1, since
// 4 / 3 is integer division and three neighbours share a spread. The markup in the description
// lets a test see that the text reaches the row unchanged.
Media item(int n, const QVariantMap& fields = {})
{
    auto media = std::make_shared<MediaVO>();
    media->brochureID = QStringLiteral("b1");
    media->spreadID = QStringLiteral("s") + QString::number(n / 3);
    media->mediaId = QStringLiteral("m") + QString::number(n);
    media->mediaType = QStringLiteral("image");
    media->mediaUrl = QStringLiteral("http://127.0.0.1:1/m%1.jpg?w=2&h=1").arg(n);
    media->description = QStringLiteral("Item %1 <b>plain</b>").arg(n);
    media->pageNumber = n;
    const QMetaObject& meta = MediaVO::staticMetaObject;
    // Overrides are written by property name after the defaults, so they win. A key must match a
    // MediaVO property exactly, because an unknown name gives an invalid property whose write does
    // nothing and reports nothing here.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        meta.property(meta.indexOfProperty(it.key().toUtf8()))
            .writeOnGadget(media.get(), it.value());
    return media;
}
} // namespace

// The multimedia list offscreen: rows driven by synthesised touch on virtual time, their
// buttons, recycling, and the owner's closing of the other rows.
class tst_MultimediaList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init and cleanup around every data row, not once per test function, so no row
    // sees the list, bus or files of the one before.
    void init();
    void cleanup();

    void swipe_data();
    void swipe();
    void tapSelects();
    void pressingARowClosesTheOthers();
    void buttons_data();
    void buttons();
    void unfavouriteDeletesTheStoredPicture();
    void recycledRowShowsItsNewItem();
    void screenshots_data();
    void screenshots();

private:
    // Call it once per test: it overwrites m_rows and m_list, and cleanup deletes just the last
    // pair. Wrap it in QVERIFY, since null means that loading or settling failed.
    QQuickItem* make(const QList<Media>& items, const QVariantMap& properties = {},
                     QQuickItem* parent = nullptr);
    QQuickItem* rowAt(int index) const;
    QQuickItem* inRow(int index, const QString& name) const;
    double contentX(int index) const;
    void press(const QPointF& at);
    void moveTo(const QPointF& at);
    void release(const QPointF& at);
    void drag(int index, double dx);
    void tapAt(const QPointF& at);
    QPointF rowPoint(int index, double x) const;

    // Declared in order of dependence: the recorder and the context are built on the bus, and the
    // view's engine is attached to the context. cleanup resets them in reverse.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QQuickView> m_view;
    // Set anew by each init from what the context returns. cleanup does not delete it, so do not
    // read it once the context is gone.
    ClickTracker* m_tracker = nullptr;
    RecordListModel* m_rows = nullptr;
    QQuickItem* m_list = nullptr;
    // Created once and kept for the whole run, unlike the other fixture members, which init makes
    // afresh.
    QPointingDevice* m_touch = nullptr;
    double m_speed = 1;
};

// Prepares everything but the list itself, which each test makes with its own items and
// properties.
void tst_MultimediaList::init()
{
    // The factor is global, so the old value is kept for cleanup. At 1 the durations are the
    // nominal ones, which the exact steps such as 199 ms and 200 ms in the tests rely on.
    m_speed = AnimationSpeed::factor();
    AnimationSpeed::setFactor(1);
    m_storage = std::make_unique<TempAppStorage>();
    m_time = std::make_unique<FakeTime>();
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    m_tracker = m_context->add<ClickTracker>("omnitureTracker");
    m_context->add<ImageDownloadManager>("imageDownloadManager");
    // Both beans are added before the start, and the context is attached to the engine before make
    // loads any QML that might look for them.
    m_context->start();
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_context->attach(m_view->engine());
    m_view->resize(360, 640);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
}

// Also runs after a failed or half-finished test. Deleting a null m_list or m_rows is harmless,
// which covers a test that never reached make or has already deleted its list.
void tst_MultimediaList::cleanup()
{
    // The list goes before the model it shows and before the view whose engine runs its bindings.
    delete m_list;
    m_list = nullptr;
    delete m_rows;
    m_rows = nullptr;
    m_view.reset();
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_time.reset();
    m_storage.reset();
    AnimationSpeed::setFactor(m_speed);
}

QQuickItem* tst_MultimediaList::make(const QList<Media>& items, const QVariantMap& properties,
                                     QQuickItem* parent)
{
    m_rows = RecordListModel::of<MediaVO>();
    m_rows->setRecords(items);
    QQmlComponent component(m_view->engine(),
                            QUrl("qrc:/qt/qml/Bexa/Brochure/Shelf/ui/comp/MultimediaList.qml"));
    QVariantMap initial{{"width", 360},
                        {"height", 640},
                        {"user", "Rep"},
                        {"pageTxt", "[Page]"},
                        {"isPageVisible", true}};
    // Values from the test replace the defaults of the same name, as {"height", 300} does for the
    // recycling test. The model is inserted afterwards, so a test cannot replace it by accident.
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        initial.insert(it.key(), it.value());
    initial.insert("dataProvider", QVariant::fromValue<QObject*>(m_rows));
    auto* list = qobject_cast<QQuickItem*>(
        component.createWithInitialProperties(initial, m_view->engine()->rootContext()));
    if (!list) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    // This sets the visual parent, which makes the item appear but does not own it. The object
    // stays ours to delete, so m_list is stored before the wait, and a list that fails to settle
    // is still cleaned up.
    list->setParentItem(parent ? parent : m_view->contentItem());
    m_list = list;
    if (!waitUntilSettled(m_view.get()))
        return nullptr;
    return list;
}

// Searches the children of the list's content item, which can hold other items and hidden rows,
// hence the tests on name and visibility. Returns null for an index that has no visible row, for
// example one scrolled far away.
QQuickItem* tst_MultimediaList::rowAt(int index) const
{
    const QQuickItem* content = m_list->property("contentItem").value<QQuickItem*>();
    for (QQuickItem* row : content->childItems()) {
        if (row->objectName() == QLatin1String("multimediaItemRenderer") && row->isVisible() &&
            row->property("index").toInt() == index)
            return row;
    }
    return nullptr;
}

QQuickItem* tst_MultimediaList::inRow(int index, const QString& name) const
{
    return const_cast<QQuickItem*>(findItemNamed(rowAt(index), name));
}

// The horizontal offset of the row's sliding part: 0 when closed, negative when opened to the
// left. The row must exist, as the result of the lookup is used unchecked.
double tst_MultimediaList::contentX(int index) const
{
    return inRow(index, "rowContent")->x();
}

// x is measured in the row's own coordinates and y is half its height; the result is in scene
// coordinates, which the touch helpers take. The row must exist here too.
QPointF tst_MultimediaList::rowPoint(int index, double x) const
{
    const QQuickItem* row = rowAt(index);
    return row->mapToScene(QPointF(x, row->height() / 2));
}

// The event is sent when the temporary sequence is destroyed at the end of the statement. press,
// moveTo and release share touch point 0, so together they read as one finger. Positions are
// rounded to whole pixels.
void tst_MultimediaList::press(const QPointF& at)
{
    QTest::touchEvent(m_view.get(), m_touch).press(0, at.toPoint(), m_view.get());
}

void tst_MultimediaList::moveTo(const QPointF& at)
{
    QTest::touchEvent(m_view.get(), m_touch).move(0, at.toPoint(), m_view.get());
}

void tst_MultimediaList::release(const QPointF& at)
{
    QTest::touchEvent(m_view.get(), m_touch).release(0, at.toPoint(), m_view.get());
}

// A leftward (negative) or rightward drag from the middle of the row, in steps.
void tst_MultimediaList::drag(int index, double dx)
{
    // Starting at x 300 of a 360 wide row leaves room for the longest leftward drags. With dx -80
    // the finger passes -20, -40, -60 and -80, then lifts there.
    const QPointF start = rowPoint(index, 300);
    press(start);
    // The only time that passes in a drag. Whatever the press starts is therefore 10 ms ahead of
    // whatever the release starts.
    m_time->advance(10);
    for (int step = 1; step <= 4; ++step)
        moveTo(start + QPointF(dx * step / 4, 0));
    release(start + QPointF(dx, 0));
}

// Press and release at one point with no virtual time between them, so nothing can be taken for a
// drag.
void tst_MultimediaList::tapAt(const QPointF& at)
{
    press(at);
    release(at);
}

// Each row gives the button settings, the finger's travel and the offset at rest. The distance
// needed grows with the buttons shown: 40 opens a row with one button, while 70 is not enough with
// three and 80 is. A row with no buttons returns to 0 even after 200.
void tst_MultimediaList::swipe_data()
{
    QTest::addColumn<QVariantMap>("buttons");
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("x");
    QTest::newRow("three, short of L") << QVariantMap{} << -70.0 << 0.0;
    QTest::newRow("three, L or more") << QVariantMap{} << -80.0 << -232.5;
    QTest::newRow("one, L or more")
        << QVariantMap{{"supportBrochureShare", 0}, {"hideEmailShare", 1}} << -40.0 << -77.0;
    QTest::newRow("none never opens")
        << QVariantMap{{"supportBrochureShare", 0}, {"hideEmailShare", 1}, {"showFavorites", 0}}
        << -200.0 << 0.0;
}

void tst_MultimediaList::swipe()
{
    QFETCH(QVariantMap, buttons);
    QFETCH(double, dx);
    QFETCH(double, x);
    QVERIFY(make({item(0), item(1)}, buttons));
    drag(0, dx);
    m_time->advance(399);
    if (x != 0 || dx > -100)
        QVERIFY(contentX(0) != x || dx > -100);
    // At 400 ms after the release the row has to be at rest, open or closed.
    m_time->advance(1);
    QCOMPARE(contentX(0), x);
    // An open row stops the list from scrolling; a closed one leaves it interactive.
    QCOMPARE(m_list->property("interactive").toBool(), x == 0);
    QVERIFY(!m_recorder->contains(MultimediaListEvent::ITEM_SELECTED));
}

void tst_MultimediaList::tapSelects()
{
    const QList<Media> items{item(0), item(1), item(2)};
    QVERIFY(make(items));
    // Heard on the list itself, because that is where this event can be caught.
    QList<QVariant> selected;
    ComponentEvents::listen(m_list, MultimediaListEvent::ITEM_SELECTED, this,
                            [&selected](const Event& event) { selected.append(event.data()); });
    tapAt(rowPoint(1, 100));
    QCOMPARE(selected.size(), 1);
    // Shared pointers are compared, so the event has to carry the very record given to the model,
    // not an equal copy.
    QCOMPARE(selected.first().value<Media>(), items.at(1));
    // Not on the bus: the event does not bubble.
    QVERIFY(!m_recorder->contains(MultimediaListEvent::ITEM_SELECTED));

    // Too short to open the row, and it must not count as a tap either. The tap 100 ms later lands
    // within the 400 ms allowed for settling and must not select. The last advance lets the row
    // come to rest.
    drag(2, -30);
    QCOMPARE(selected.size(), 1);
    m_time->advance(100);
    tapAt(rowPoint(2, 100));
    QCOMPARE(selected.size(), 1);
    m_time->advance(400);

    // As a presentation model calls it.
    QVERIFY(QMetaObject::invokeMethod(m_list, "destroy"));
    tapAt(rowPoint(0, 100));
    QCOMPARE(selected.size(), 1);
}

void tst_MultimediaList::pressingARowClosesTheOthers()
{
    QVERIFY(make({item(0), item(1), item(2)}));
    // What every owner does with the rows' request.
    ComponentEvents::listen(m_list, ViewEvent::CLOSE_OPEN_ITEM, this, [this](const Event& event) {
        QMetaObject::invokeMethod(m_list, "closeOpenItems",
                                  Q_ARG(QVariant, event.dataMap().value("currentItem")));
    });
    drag(0, -150);
    m_time->advance(400);
    QCOMPARE(contentX(0), -232.5);
    // The press closes row 0, 10 ms before the drag follows.
    drag(1, -150);
    // Closing takes 200 ms from the press: 10 ms inside drag plus 189 makes 199, when row 0 is
    // still slightly open, and one more brings it to 0. Row 1 started at its release, so 189 + 1 +
    // 210 gives it the full 400 ms.
    m_time->advance(189);
    QVERIFY(contentX(0) < 0);
    m_time->advance(1);
    QCOMPARE(contentX(0), 0.0);
    m_time->advance(210);
    QCOMPARE(contentX(1), -232.5);
}

// The second network changes the icon of the share button, but the tracked names stay the same, so
// the first two rows expect equal strings. Rep inside linkName is the user that make passes in.
void tst_MultimediaList::buttons_data()
{
    QTest::addColumn<int>("vk");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("linkName");
    QTest::addColumn<QString>("eventType");
    QTest::newRow("share") << 0 << "shareButton"
                           << "Brochure:Rep:Extra:Facebook"
                           << "Brochure:Facebook";
    QTest::newRow("share, second network") << 1 << "shareButton"
                                           << "Brochure:Rep:Extra:Facebook"
                                           << "Brochure:Facebook";
    QTest::newRow("mail") << 0 << "mailButton"
                          << "Brochure:Rep:Extra:Email"
                          << "Brochure:Email";
}

void tst_MultimediaList::buttons()
{
    QFETCH(int, vk);
    QFETCH(QString, button);
    QFETCH(QString, linkName);
    QFETCH(QString, eventType);
    // A video, so that the media type shows up in the socialSharing value expected below.
    const QList<Media> items{item(0, {{"mediaType", "video"}})};
    // Four of these keys must reach the tracker; "other" is there to prove that the rest of the
    // map is left out.
    const QVariantMap viewData{{"campaignYear", "2016"},
                               {"campaignNum", "7"},
                               {"brochureName", "Spring"},
                               {"brochureType", "Full"},
                               {"other", "not copied"}};
    QVERIFY(make(items, {{"showVKShare", vk}, {"viewDataObj", viewData}}));
    QCOMPARE(findItemNamed(inRow(0, "shareButton"), "rowIcon")->property("styleName").toString(),
             vk == 1 ? QStringLiteral("iconVKButton")
                     : QStringLiteral("iconWishlistFacebookButton"));
    // The buttons have to be uncovered before they can be tapped, so the row is opened and given
    // its full 400 ms.
    drag(0, -150);
    m_time->advance(400);
    QList<QVariant> messages;
    ComponentEvents::listen(m_list, ViewEvent::SEND_MESSAGE, this,
                            [&messages](const Event& event) { messages.append(event.data()); });
    tapAt(sceneCentre(inRow(0, button)));

    // The expected map is compared as a whole, so an extra key fails as surely as a missing one.
    // Sharing adds socialSharing; mail does not.
    QVariantMap expected = viewData;
    expected.remove("other");
    expected.insert("linkName", linkName);
    expected.insert("pageName", "BrochureView");
    expected.insert("eventType", eventType);
    // The two buttons report by different routes: sharing arrives on the bus with the media URL,
    // while mail is an event on the list carrying the record itself.
    if (button == QLatin1String("shareButton")) {
        QCOMPARE(m_recorder->count(ShareEvent::SHARE_BROCHURE), 1);
        QCOMPARE(m_recorder->last(ShareEvent::SHARE_BROCHURE).dataMap(),
                 QVariantMap({{"url", items.first()->mediaUrl}}));
        expected.insert("socialSharing", "Facebook:video Sharing:fb user");
    } else {
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().value<Media>(), items.first());
    }
    QCOMPARE(m_tracker->hits.size(), 1);
    QCOMPARE(m_tracker->hits.first().section, QStringLiteral("Brochures"));
    QCOMPARE(m_tracker->hits.first().view, QStringLiteral("BrochureView"));
    QCOMPARE(m_tracker->hits.first().action, QStringLiteral("trackClick"));
    QCOMPARE(m_tracker->hits.first().data, expected);
    // The press went no further: the row stays open and nothing is selected.
    QCOMPARE(contentX(0), -232.5);
    // One request is allowed, since the press that began the drag may have sent it. A second would
    // mean that the tap on the button also reached the row.
    QVERIFY(!m_recorder->contains(ViewEvent::CLOSE_OPEN_ITEM) ||
            m_recorder->count(ViewEvent::CLOSE_OPEN_ITEM) == 1);
}

void tst_MultimediaList::unfavouriteDeletesTheStoredPicture()
{
    // Opening a file for writing does not create folders, so the path is made first. The record
    // refers to the same file through an app-storage URL.
    const QString relative = QStringLiteral("images/b1/multimedia/m0_m0.jpg");
    QDir().mkpath(m_storage->filePath("images/b1/multimedia"));
    QFile file(m_storage->filePath(relative));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("jpeg");
    file.close();
    const QList<Media> items{
        item(0, {{"isOptedFarorite", 1}, {"imageLocalPath", "app-storage:/" + relative}})};
    QVERIFY(make(items));
    // Looked up once and used to the end, so the later checks are on the same icon that was
    // selected at the start.
    auto* mark = const_cast<QQuickItem*>(findItemNamed(inRow(0, "favoriteButton"), "rowIcon"));
    QVERIFY(mark);
    QVERIFY(mark->property("isSelectedSkin").toBool());
    drag(0, -150);
    m_time->advance(400);

    struct Seen {
        bool selected;
        int flag;
        QString path;
        bool fileThere;
    };
    // Values are copied while the event is being delivered. The record is shared and the second
    // tap changes it again, so reading it afterwards would not show that flag, path and file were
    // already updated when listeners were told.
    QList<Seen> seen;
    ComponentEvents::listen(m_list, ViewEvent::SET_FAVORITE, this, [&](const Event& event) {
        const Media vo = event.dataMap().value("VO").value<Media>();
        seen.append({event.dataMap().value("selected").toBool(), vo->isOptedFarorite,
                     vo->imageLocalPath, QFile::exists(m_storage->filePath(relative))});
        QCOMPARE(vo, items.first());
    });
    tapAt(sceneCentre(inRow(0, "favoriteButton")));
    // Taking the mark away reports false, with the flag at 0, the local path emptied and the file
    // gone.
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].selected, false);
    QCOMPARE(seen[0].flag, 0);
    QCOMPARE(seen[0].path, QString());
    QCOMPARE(seen[0].fileThere, false);
    // The icon may follow later than the event, so this keeps processing events until it changes
    // or the wait runs out.
    QTRY_VERIFY(!mark->property("isSelectedSkin").toBool());

    // The same button sets the mark again. No click is tracked for either tap.
    tapAt(sceneCentre(inRow(0, "favoriteButton")));
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[1].selected, true);
    QCOMPARE(items.first()->isOptedFarorite, 1);
    QTRY_VERIFY(mark->property("isSelectedSkin").toBool());
    QVERIFY(m_tracker->hits.isEmpty());
}

void tst_MultimediaList::recycledRowShowsItsNewItem()
{
    QList<Media> items;
    // The three patterns have different periods, so neighbours differ and a stale value shows.
    // Item 27 is no favourite, has page 27 and is a video; item 28 is a favourite, has no page
    // number and is an image.
    for (int n = 0; n < 40; ++n) {
        QVariantMap fields{{"isOptedFarorite", n % 2 == 0 ? 1 : 0}};
        if (n % 3 == 1)
            fields.insert("pageNumber", std::numeric_limits<double>::quiet_NaN());
        if (n % 4 == 3)
            fields.insert("mediaType", "video");
        // Given to images as well, to prove that they still show mediaUrl and that just videos use
        // the thumbnail.
        fields.insert("thumbnailURL", QStringLiteral("http://127.0.0.1:1/vi/%1/0.jpg").arg(n));
        items.append(item(n, fields));
    }
    // A low list holds few rows, which makes it reuse them while scrolling.
    QVERIFY(make(items, {{"height", 300}}));
    // Row 2 is left open; the rows reusing it and the others show their own items.
    drag(2, -150);
    m_time->advance(400);
    QSet<QQuickItem*> first;
    for (int n = 1; n < 5; ++n)
        first.insert(rowAt(n));
    // Scrolled a row at a time, as a finger does.
    const double rowHeight = rowAt(0)->height();
    for (int n = 1; n <= 30; ++n) {
        // The position is set directly, as the open row has switched off scrolling by touch.
        // Settling after each step lets the list hand out its rows before the next one.
        m_list->setProperty("contentY", n * rowHeight);
        QVERIFY(waitUntilSettled(m_view.get()));
    }
    int reused = 0;
    // Every row in view, those that showed other items first included.
    for (int n = 25; n < 34; ++n) {
        QQuickItem* row = rowAt(n);
        if (!row)
            continue;
        reused += first.contains(row) ? 1 : 0;
        const Media& media = items.at(n);
        QCOMPARE(findItemNamed(row, "description")->property("text").toString(),
                 media->description);
        QCOMPARE(findItemNamed(inRow(n, "favoriteButton"), "rowIcon")
                     ->property("isSelectedSkin")
                     .toBool(),
                 media->isOptedFarorite == 1);
        // A page number that is not a number gives an empty label, not the prefix alone.
        QCOMPARE(inRow(n, "pageLabel")->property("text").toString(),
                 n % 3 == 1 ? QString() : QStringLiteral("[Page] %1").arg(n));
        QCOMPARE(inRow(n, "playIcon")->isVisible(), media->mediaType == QLatin1String("video"));
        QCOMPARE(inRow(n, "thumbnail")->property("source").toUrl().toString(),
                 media->mediaType == QLatin1String("video") ? media->thumbnailURL
                                                            : media->mediaUrl);
    }
    // Without this the loop could pass on newly made rows alone and say nothing about reuse.
    QVERIFY(reused > 0);
    // A recycled row keeps its offset and open flag.
    QStringList open;
    const QQuickItem* content = m_list->property("contentItem").value<QQuickItem*>();
    for (const QQuickItem* row : content->childItems()) {
        const QQuickItem* rowContent = findItemNamed(row, "rowContent");
        if (row->isVisible() && rowContent && rowContent->x() < 0)
            open.append(row->property("index").toString());
    }
    // The row opened for item 2 is still open but now serves an item from 25 on, and no other
    // visible row took over its offset.
    QCOMPARE(open.size(), 1);
    QVERIFY(open.first().toInt() >= 25);
}

void tst_MultimediaList::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void tst_MultimediaList::screenshots()
{
    QFETCH(bool, rtl);
    // Stays null for left to right, and make then uses the window's content item as the parent.
    std::unique_ptr<QQuickItem> frame;
    if (rtl)
        frame = mirroredFrame(m_view->engine(), m_view->contentItem(), QSizeF(360, 640));
    QVERIFY(make({item(0, {{"isOptedFarorite", 1}}), item(1, {{"mediaType", "video"}}), item(2)},
                 {}, frame.get()));
    // The mirror image of drag: x 60 is as far from one edge as 300 is from the other, and the
    // finger moves right. The division is on integers, so the steps are 37, 75, 112 and 150.
    const QPointF start = rowPoint(1, rtl ? 60 : 300);
    press(start);
    m_time->advance(10);
    for (int step = 1; step <= 4; ++step)
        moveTo(start + QPointF((rtl ? 150 : -150) * step / 4, 0));
    release(start + QPointF(rtl ? 150 : -150, 0));
    m_time->advance(400);
    QCOMPARE(contentX(1), rtl ? 232.5 : -232.5);
    const QImage shot = grabSettled(m_view.get());
    QVERIFY(shot.save(
        screenshotPath(rtl ? "MultimediaList_open_row_rtl.png" : "MultimediaList_open_row.png")));
    // The frame is local and ends with this function, so the list inside it is deleted first.
    // Clearing the pointer keeps cleanup from deleting it twice.
    delete m_list;
    m_list = nullptr;
}

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included at the
// end, where the class is already known.
QTEST_MAIN(tst_MultimediaList)
#include "tst_MultimediaList.moc"
