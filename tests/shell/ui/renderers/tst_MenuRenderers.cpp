/*
 * Builds one menu row at a time from a line of QML, gives it an entry map and compares the
 * properties of its child items, found by object name. makeRow() comes first, then give(), and
 * part() fetches the pieces to look at. Besides the entry, the rows draw on shared state: counters
 * and direction in AppConstants, pictures and scale in StyleSheet, and photos in ImageCache. The
 * tests set that state before they call give(), and cleanup() resets the AppConstants part of it.
 */
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/utils/ImageCache.h"
#include "shell/utils/StyleSheet.h"
#include "support/TempAppStorage.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

// The three menu rows as the list shows them: the badge read from the counters each time a row
// is given its entry, the icon of its Type, the arrow of the layout direction and the profile
// photo that hides itself when it cannot be shown. Any QML warning fails the test.
class tst_MenuRenderers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void badgeFollowsTheCounters();
    void labelTakesTheRowUpToItsBadgeOrArrow_data();
    void labelTakesTheRowUpToItsBadgeOrArrow();
    void iconRowByType_data();
    void iconRowByType();
    void arrowsFollowTheDirection();
    void profileRowPhoto_data();
    void profileRowPhoto();

private:
    QQuickItem* makeRow(const char* renderer);
    QQuickItem* part(QQuickItem* row, const char* name) const;
    static void give(QQuickItem* row, const QVariantMap& entry);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QQuickView> m_view;
};

void tst_MenuRenderers::init()
{
    // The rule lasts for one test function, so it is set anew each time. A test that expects a
    // warning has to announce it with QTest::ignoreMessage() before the warning comes.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    m_storage = std::make_unique<TempAppStorage>();
    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    m_context->start();
    m_view = std::make_unique<QQuickView>();
    // Needed before makeRow() runs, as the import of Bexa.Shell in its text is looked up along the
    // engine's paths. The context is attached before any row exists, too.
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_context->attach(m_view->engine());
    m_view->resize(360, 200);
}

void tst_MenuRenderers::cleanup()
{
    // The view goes first because its engine was attached to the context.
    m_view.reset();
    m_context.reset();
    m_bus.reset();
    m_storage.reset();
    // Counters and direction are static, so a count of 1000 or a right-to-left layout would
    // otherwise carry over into the next test.
    AppConstants::resetState();
}

QQuickItem* tst_MenuRenderers::makeRow(const char* renderer)
{
    // For "MenuPanelLabelRenderer" the text is the two imports followed by "MenuPanelLabelRenderer
    // { width: 360 }".
    const QByteArray qml =
        QByteArray("import QtQuick\nimport Bexa.Shell\n") + renderer + " { width: 360 }\n";
    QQmlComponent component(m_view->engine());
    // The address gives the text a name in messages and a base for relative addresses; the content
    // comes from qml.
    component.setData(qml, QUrl(QStringLiteral("qrc:/tests/MenuRow.qml")));
    auto* row = qobject_cast<QQuickItem*>(component.create());
    // An error in the QML gives a null object here. Its text is printed and null is returned, so
    // callers check the row before they pass it to part() or give().
    if (!row) {
        qCritical().noquote() << component.errorString();
        return nullptr;
    }
    // The view takes the row as its root and deletes the one it held before. Pointers to an
    // earlier row or its parts must not be used after a second makeRow().
    m_view->setContent(QUrl(), nullptr, row);
    return row;
}

// Searches all levels below the row by objectName and gives null when no item has that name. The
// names the tests use must therefore match those set in the QML.
QQuickItem* tst_MenuRenderers::part(QQuickItem* row, const char* name) const
{
    return row->findChild<QQuickItem*>(QLatin1String(name));
}

void tst_MenuRenderers::give(QQuickItem* row, const QVariantMap& entry)
{
    row->setProperty("entry", entry);
}

void tst_MenuRenderers::badgeFollowsTheCounters()
{
    QQuickItem* row = makeRow("MenuPanelLabelRenderer");
    QVERIFY(row);
    QQuickItem* badge = part(row, "badge");
    QVERIFY(badge);
    const QVariantMap messages{{"Label", "My Messages"},
                               {"view", "MessageView"},
                               {"Type", "MessageView"},
                               {"isNotification", true}};

    // The counter is set before the entry is given, since giving the entry is the moment the row
    // reads it.
    AppConstants::setMESSAGE_COUNTER(3);
    give(row, messages);
    QCOMPARE(part(row, "label")->property("text").toString(), QStringLiteral("My Messages"));
    QVERIFY(badge->isVisible());
    QCOMPARE(badge->property("label").toString(), QStringLiteral("3"));

    // A counter change shows only once the row is given its entry again.
    AppConstants::setMESSAGE_COUNTER(1000);
    QCOMPARE(badge->property("label").toString(), QStringLiteral("3"));
    give(row, QVariantMap(messages));
    // A count of 1000 is not written out but shown as "999..".
    QCOMPARE(badge->property("label").toString(), QStringLiteral("999.."));

    // Recycled for a row without a badge.
    give(row, QVariantMap{{"Label", "Brochures"}, {"view", "BrochureView"}});
    // The pointer fetched at the start is still used here: the badge item stays part of the row
    // and is hidden, not removed.
    QVERIFY(!badge->isVisible());
    QCOMPARE(part(row, "label")->property("text").toString(), QStringLiteral("Brochures"));

    // A badge flag on a kind of row that has no counter shows nothing.
    give(row, QVariantMap{{"Label", "Other"}, {"Type", "settings"}, {"isNotification", true}});
    QVERIFY(!badge->isVisible());

    // A missing entry leaves the row as it was.
    row->setProperty("entry", QVariant());
    QCOMPARE(part(row, "label")->property("text").toString(), QStringLiteral("Other"));
}

void tst_MenuRenderers::labelTakesTheRowUpToItsBadgeOrArrow_data()
{
    QTest::addColumn<QVariantMap>("entry");
    QTest::addColumn<bool>("rtl");
    QTest::newRow("FR order history")
        << QVariantMap{{"Label", "Historique des commandes"}} << false;
    // This entry carries the badge flag, and the test sets the order counter to 4, so the longest
    // label is tried with the least space.
    QTest::newRow("FR longest label, with a badge")
        << QVariantMap{{"Label", "Recrutement sur le terrain"},
                       {"Type", "OrderDashBoardView"},
                       {"isNotification", true}}
        << false;
    QTest::newRow("AE order history")
        << QVariantMap{{"Label", QString::fromUtf8("سجل الطلبات السابقة")}} << true;
}

// The label is drawn whole in a row of the panel's width, clear of the badge and the arrow.
void tst_MenuRenderers::labelTakesTheRowUpToItsBadgeOrArrow()
{
    QFETCH(QVariantMap, entry);
    QFETCH(bool, rtl);
    // Direction and counter come before the row is made, so both its creation and its entry see
    // the final values.
    AppConstants::setIS_RTL(rtl);
    AppConstants::setORDER_COUNTER(4);
    // makeRow() writes a width of 360. The test then narrows the row to 360 - 47 = 313 before it
    // gives the entry, so the label is laid out for the real panel.
    QQuickItem* row = makeRow("MenuPanelLabelRenderer");
    QVERIFY(row);
    // The panel is the stage's width less 47 units.
    row->setWidth(313);
    give(row, entry);
    const QQuickItem* label = part(row, "label");
    // A Text item sets "truncated" when it had to cut its text, so this fails on an elided label
    // even if its box fits the row.
    QVERIFY(!label->property("truncated").toBool());
    // The label's rectangle is in its own coordinates. Mapped to the row it can be held against
    // the edges 0 and 313 and against the rectangles of the other parts.
    const QRectF drawn = label->mapRectToItem(row, label->boundingRect());
    QVERIFY(drawn.left() >= 0 && drawn.right() <= row->width());
    for (const char* name : {"badge", "arrow"}) {
        const QQuickItem* other = part(row, name);
        // A hidden part keeps its geometry and may lie under the label, so only visible ones
        // count. The name of the part is printed when they overlap.
        if (other->isVisible())
            QVERIFY2(!drawn.intersects(other->mapRectToItem(row, other->boundingRect())), name);
    }
}

void tst_MenuRenderers::iconRowByType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("style");

    QTest::newRow("settings") << "settings"
                              << "iconSetting";
    QTest::newRow("help") << "about"
                          << "iconAbout";
    QTest::newRow("lock") << "lockapp"
                          << "iconUnlock";
    QTest::newRow("sign out") << "sign_out"
                              << "iconSignOut";
    // An empty style stands for no icon; a type outside the four above still makes a row, but only
    // with its text.
    QTest::newRow("any other kind") << "Terms_Conditions"
                                    << "";
}

void tst_MenuRenderers::iconRowByType()
{
    QFETCH(QString, type);
    QFETCH(QString, style);
    QQuickItem* row = makeRow("MenuPanelIconRenderer");
    QVERIFY(row);
    give(row, QVariantMap{{"Label", "Row"}, {"Type", type}});
    QQuickItem* icon = part(row, "icon");
    QQuickItem* label = part(row, "label");
    QCOMPARE(label->property("text").toString(), QStringLiteral("Row"));
    // Sizes are in design units times the scale factor: at a scale of 2 the row is 85 high.
    QCOMPARE(row->height(), 42.5 * StyleSheet::instance()->scaleFactor());
    QCOMPARE(icon->isVisible(), !style.isEmpty());
    // With no icon there is no source to compare. The label's place is checked instead, 30 units
    // from the left, and the test ends here.
    if (style.isEmpty()) {
        QCOMPARE(label->x(), 30 * StyleSheet::instance()->scaleFactor());
        return;
    }
    QCOMPARE(icon->property("source").toUrl(),
             StyleSheet::instance()->image(QStringLiteral("menuPanelRenderer"), style));
}

void tst_MenuRenderers::arrowsFollowTheDirection()
{
    const QUrl right =
        StyleSheet::instance()->image(QStringLiteral("menuPanelRenderer"), "iconRightArrow");
    const QUrl left =
        StyleSheet::instance()->image(QStringLiteral("menuPanelRenderer"), "iconLeftArrow");
    // Were both pictures the same, the comparisons below would pass whatever the direction.
    QVERIFY(right != left);
    for (const char* renderer : {"MenuPanelLabelRenderer", "MenuPanelRepIconRenderer"}) {
        AppConstants::setIS_RTL(false);
        QQuickItem* row = makeRow(renderer);
        QVERIFY(row);
        give(row, QVariantMap{{"Label", "Row"}});
        QCOMPARE(part(row, "arrow")->property("source").toUrl(), right);
        AppConstants::setIS_RTL(true);
        // The same row is used for both directions. The test gives it the entry again after the
        // flag changes, before it looks at the arrow.
        give(row, QVariantMap{{"Label", "Row"}});
        QCOMPARE(part(row, "arrow")->property("source").toUrl(), left);
    }
}

void tst_MenuRenderers::profileRowPhoto_data()
{
    QTest::addColumn<QVariantMap>("entry");
    QTest::addColumn<int>("isRep");
    QTest::addColumn<bool>("photo");

    const QVariantMap profile{{"Label", "Ana Pop"}, {"view", "RepView"}, {"Type", "RepProfile"}};
    QVariantMap placeholder = profile;
    // A missing key and an empty one differ: without "image" the row shows the placeholder, while
    // an empty address hides the picture.
    QTest::newRow("no image member: the placeholder picture") << placeholder << 1 << true;
    QVariantMap empty = profile;
    empty.insert("image", "");
    QTest::newRow("empty address") << empty << 1 << false;
    // The leading slash makes the test announce a warning that mentions "nowhere". An announced
    // message that never comes fails the test, so the failed load must really be reported.
    QVariantMap broken = profile;
    broken.insert("image", "/nowhere/ana.png");
    QTest::newRow("a photo that cannot be loaded") << broken << 0 << false;
    // Offline here: only the shared image cache can give this photo.
    QVariantMap web = profile;
    web.insert("image", "https://photos.example/ana.png");
    QTest::newRow("a web photo from the shared image cache") << web << 1 << true;
}

void tst_MenuRenderers::profileRowPhoto()
{
    QFETCH(QVariantMap, entry);
    QFETCH(int, isRep);
    QFETCH(bool, photo);
    // The list reports a photo that cannot be loaded; that is not a fault of the row.
    if (entry.value("image").toString().startsWith('/'))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("nowhere")));
    const QString address = entry.value("image").toString();
    if (address.startsWith(QLatin1String("https:"))) {
        // The width of 40 is the mark by which the drawn picture is recognised further down, so
        // the two numbers must stay equal.
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::darkMagenta);
        // Stored before the row is made, so the photo is already in the cache when the row first
        // looks for it.
        ImageCache::getInstance()->insert(address, picture);
    }
    QQuickItem* row = makeRow("MenuPanelRepIconRenderer");
    QVERIFY(row);
    // These two are properties of the row itself and not members of the entry, so they are set
    // apart from it.
    row->setProperty("isRep", isRep);
    row->setProperty("txtShoppingWith", QStringLiteral("Shopping With"));
    give(row, entry);
    const double scale = StyleSheet::instance()->scaleFactor();
    QQuickItem* picture = part(row, "photo");
    // Loading may end after the entry is given, so the check repeats until it holds or the time
    // runs out.
    QTRY_COMPARE(picture->isVisible(), photo);
    if (address.startsWith(QLatin1String("https:"))) {
        // The cached picture itself is drawn, not a second fetch of it.
        const auto drawsCached = [picture] {
            // One visible child with a source width of 40 is enough. A child without that property
            // gives 0 and does not match.
            const QList<QQuickItem*> kinds = picture->childItems();
            return std::any_of(kinds.begin(), kinds.end(), [](const QQuickItem* kind) {
                return kind->isVisible() && kind->property("sourceWidth").toInt() == 40;
            });
        };
        QTRY_VERIFY(drawsCached());
    }
    // The texts start at 70 units beside a photo and move up to 15 without one; at a scale of 2
    // that is 140 or 30.
    QCOMPARE(part(row, "labels")->x(), (photo ? 70 : 15) * scale);
    QCOMPARE(part(row, "name")->property("text").toString(), QStringLiteral("Ana Pop"));
    // Only a customer's own representative carries the "shopping with" line.
    QCOMPARE(part(row, "shoppingWith")->isVisible(), isRep == 0);
}

QTEST_MAIN(tst_MenuRenderers)
#include "tst_MenuRenderers.moc"
