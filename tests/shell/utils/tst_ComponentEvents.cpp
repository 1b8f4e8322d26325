/*
 * Raises events on small trees of QQuickItems and compares the names that listeners write into one
 * shared list, m_heard, so both the receivers and their order are checked. init makes a fresh
 * engine and bus for each test, ties them together with Bus::attach and lets the bus write "bus"
 * for SHOW_PRODUCT_LIST. Other tests cover how listeners end, a raiser deleted during delivery,
 * what a copied event keeps, and raising and listening from QML.
 */
#include "brochure/viewer/events/BrochureEvents.h"
#include "core/events/Bus.h"
#include "core/events/EventBus.h"
#include "shell/utils/ComponentEvents.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

namespace {
// Shares its type string with BrochureEvents::INVALID_CUSTOMER and differs only in the class part
// of the key.
const EventKey searchInvalidCustomer{QStringLiteral("SearchEvents"),
                                     QStringLiteral("invalid_customer")};

// screen > pager > page, and an overlay under the root beside the screen.
struct Tree {
    // Declared before its descendants and so destroyed after them. The items are linked by
    // setParentItem alone, which gives no ownership, so no member is deleted by another.
    QQuickItem root;
    QQuickItem screen;
    QQuickItem pager;
    QQuickItem page;
    QQuickItem overlay;
    QQuickItem overlayRow;

    Tree()
    {
        screen.setParentItem(&root);
        pager.setParentItem(&screen);
        page.setParentItem(&pager);
        overlay.setParentItem(&root);
        overlayRow.setParentItem(&overlay);
    }
};

// The page lies two levels below the listening screen, with a plain Item between them. The index
// travels in the data argument and isMini in the separate fields argument, so one tap yields
// "3:true".
const QByteArray listenerQml = R"(
import QtQuick
import Bexa.Contracts
import Bexa.Shell
Item {
    id: screen
    property var heard: []
    property alias page: page
    Item { Item { id: page } }
    ComponentListener {
        target: screen
        event: BrochureEvents.VIEW_BROCHURE
        onReceived: (data, fields) => screen.heard = screen.heard.concat(
                        [data.index + ":" + fields.isMini])
    }
    function tapPage() {
        ComponentEvents.raise(page, BrochureEvents.VIEW_BROCHURE, {index: 3}, {isMini: true})
    }
}
)";
} // namespace

// Delivery of component events: the raiser, its containers outwards, then the bus.
class tst_ComponentEvents : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void deliveryFollowsTheContainers_data();
    void deliveryFollowsTheContainers();
    void listenersAreKeyedByClassAndType();
    void listenersEndWithReceiverOrTarget();
    void aListenerMayDropTheRaiser();
    void copiesKeepDataAndIsMini();
    void qmlRaisesAndListens();

private:
    QStringList* record(QObject* target, const QString& name, const EventKey& key);

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<EventBus> m_bus;
    QStringList m_heard;
};

void tst_ComponentEvents::init()
{
    m_engine = std::make_unique<QQmlEngine>();
    m_bus = std::make_unique<EventBus>();
    Bus::attach(m_engine.get(), m_bus.get());
    m_heard.clear();
    // Writes to the same list as the item listeners, so the position of "bus" shows when the bus
    // was reached.
    m_bus->on(BrochureEvents::SHOW_PRODUCT_LIST, this,
              EventBus::Handler([this](const Event&) { m_heard << QStringLiteral("bus"); }));
}

void tst_ComponentEvents::cleanup()
{
    m_bus.reset();
    m_engine.reset();
}

QStringList* tst_ComponentEvents::record(QObject* target, const QString& name, const EventKey& key)
{
    // The test object is the receiver, which is what lets unlisten remove these listeners later.
    // The name is copied into the lambda, as it runs after this call has returned.
    ComponentEvents::listen(target, key, this, [this, name](const Event&) { m_heard << name; });
    return &m_heard;
}

void tst_ComponentEvents::deliveryFollowsTheContainers_data()
{
    QTest::addColumn<QString>("raiser");
    QTest::addColumn<bool>("bubbles");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("page on the screen")
        << "page" << true << QStringList{"page", "pager", "screen", "root", "bus"};
    // The page listens in this row too; its absence from the result shows that delivery starts at
    // the raiser and never goes down.
    QTest::newRow("pager skips the page inside it")
        << "pager" << true << QStringList{"pager", "screen", "root", "bus"};
    // The overlay's parent item is the root, so the screen beside it is not on the way out.
    QTest::newRow("overlay row reaches the overlay and the bus, not the screen")
        << "overlayRow" << true << QStringList{"overlayRow", "overlay", "root", "bus"};
    QTest::newRow("not bubbling: the raiser alone") << "page" << false << QStringList{"page"};
}

void tst_ComponentEvents::deliveryFollowsTheContainers()
{
    QFETCH(QString, raiser);
    QFETCH(bool, bubbles);
    QFETCH(QStringList, expected);

    Tree tree;
    const QList<std::pair<QString, QQuickItem*>> items{
        {"overlayRow", &tree.overlayRow}, {"overlay", &tree.overlay}, {"page", &tree.page},
        {"pager", &tree.pager},           {"screen", &tree.screen},   {"root", &tree.root}};
    // Stays null if the row's raiser matches none of the names above, so new rows must use one of
    // them.
    QQuickItem* source = nullptr;
    for (const auto& [name, item] : items) {
        record(item, name, BrochureEvents::SHOW_PRODUCT_LIST);
        // These items are made in C++ and have no QML context of their own; this one links them to
        // the engine that the bus is attached to.
        QQmlEngine::setContextForObject(item, m_engine->rootContext());
        if (name == raiser)
            source = item;
    }

    ComponentEvents::raise(source, Event(BrochureEvents::SHOW_PRODUCT_LIST, {}, bubbles));

    QCOMPARE(m_heard, expected);
}

void tst_ComponentEvents::listenersAreKeyedByClassAndType()
{
    QQuickItem screen;
    QQuickItem row;
    row.setParentItem(&screen);
    record(&screen, "brochure", BrochureEvents::INVALID_CUSTOMER);
    record(&screen, "search", searchInvalidCustomer);
    // Makes sure the two keys really clash by type; otherwise the test would prove nothing about
    // the class part.
    QCOMPARE(BrochureEvents::INVALID_CUSTOMER.type, searchInvalidCustomer.type);

    ComponentEvents::raise(&row, BrochureEvents(BrochureEvents::INVALID_CUSTOMER));
    ComponentEvents::raise(&row, Event(searchInvalidCustomer));

    QCOMPARE(m_heard, (QStringList{"brochure", "search"}));
}

void tst_ComponentEvents::listenersEndWithReceiverOrTarget()
{
    QQuickItem screen;
    QQuickItem row;
    row.setParentItem(&screen);
    auto receiver = std::make_unique<QObject>();
    // The lambda uses the test object, but the listener's life is tied to the receiver, so
    // destroying the receiver must end it.
    ComponentEvents::listen(&screen, BrochureEvents::CANCEL_DOWNLOAD, receiver.get(),
                            [this](const Event&) { m_heard << QStringLiteral("gone"); });
    record(&screen, "kept", BrochureEvents::CANCEL_DOWNLOAD);
    receiver.reset();
    ComponentEvents::raise(&row, BrochureEvents(BrochureEvents::CANCEL_DOWNLOAD));
    QCOMPARE(m_heard, QStringList{"kept"});

    ComponentEvents::unlisten(&screen, BrochureEvents::CANCEL_DOWNLOAD, this);
    // Also shows that the destroyed receiver's entry is gone, since unlisten was called for the
    // test object only.
    QVERIFY(!ComponentEvents::hasListeners(&screen, BrochureEvents::CANCEL_DOWNLOAD));

    // This target is destroyed while its listener is still registered. The raise from the row must
    // then add nothing, so the list keeps its one earlier entry.
    auto target = std::make_unique<QQuickItem>();
    record(target.get(), "target", BrochureEvents::CANCEL_DOWNLOAD);
    target.reset();
    ComponentEvents::raise(&row, BrochureEvents(BrochureEvents::CANCEL_DOWNLOAD));
    QCOMPARE(m_heard, QStringList{"kept"});
}

void tst_ComponentEvents::aListenerMayDropTheRaiser()
{
    QQuickItem screen;
    auto* row = new QQuickItem;
    row->setParentItem(&screen);
    row->setParent(&screen);
    // Deletes the raiser in the middle of its own delivery. The screen must still be reached, so
    // the way outwards cannot be read from the row after this listener has run.
    ComponentEvents::listen(row, BrochureEvents::PRODUCT_LIST_CLOSED, this,
                            [row](const Event&) { delete row; });
    record(&screen, "screen", BrochureEvents::PRODUCT_LIST_CLOSED);

    ComponentEvents::raise(row, BrochureEvents(BrochureEvents::PRODUCT_LIST_CLOSED));

    QCOMPARE(m_heard, QStringList{"screen"});
}

void tst_ComponentEvents::copiesKeepDataAndIsMini()
{
    const BrochureEvents event(BrochureEvents::VIEW_BROCHURE,
                               QVariantMap{{"idDownloadFirstTime", true}}, true);
    // The copy is held as a plain Event, so the mini flag has to be carried by Event itself for
    // isMini to find it.
    const Event copy = event.clone();

    QCOMPARE(copy.key(), BrochureEvents::VIEW_BROCHURE);
    QCOMPARE(copy.dataMap().value("idDownloadFirstTime"), QVariant(true));
    QVERIFY(BrochureEvents::isMini(copy));
    QVERIFY(copy.bubbles());
    QVERIFY(!copy.cancelable());
    QVERIFY(!BrochureEvents::isMini(BrochureEvents(BrochureEvents::VIEW_BROCHURE)));
}

void tst_ComponentEvents::qmlRaisesAndListens()
{
    // Holds copies, since the handler only gets a reference and the checks run after delivery has
    // ended.
    QList<Event> onBus;
    m_bus->on(BrochureEvents::VIEW_BROCHURE, this,
              EventBus::Handler([&onBus](const Event& e) { onBus.append(e); }));
    QQmlComponent component(m_engine.get());
    component.setData(listenerQml, QUrl(QStringLiteral("qrc:/ListenerTest.qml")));
    std::unique_ptr<QObject> screen(component.create());
    QVERIFY2(screen, qPrintable(component.errorString()));

    // The object lives in this thread, so the call runs directly and both results are ready when
    // it returns.
    QMetaObject::invokeMethod(screen.get(), "tapPage");

    QCOMPARE(screen->property("heard").toStringList(), QStringList{"3:true"});
    QCOMPARE(onBus.size(), 1);
    QVERIFY(BrochureEvents::isMini(onBus.first()));
    QCOMPARE(onBus.first().dataMap().value("index").toInt(), 3);
}

QTEST_MAIN(tst_ComponentEvents)
#include "tst_ComponentEvents.moc"
