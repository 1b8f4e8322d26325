/*
 * Compares the viewer's event constants with a hand-written table of their names and checks how an
 * event carries its data. The table feeds two tests: one takes it row by row for the spelling and
 * class of each key, the other takes it whole to find types used twice. A third test builds events
 * directly and follows one through clone() into a plain Event.
 */
#include "brochure/viewer/events/BrochureEvents.h"

#include <QSet>
#include <QTest>

// The viewer's event set: every constant valued by its lower-case name, none shared, every
// event bubbling and never cancelable whatever the raiser had in mind.
class tst_BrochureEvents : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void constants_data();
    void constants();
    void theSetIsComplete();
    void alwaysBubblesAndCopiesKeepEverything();
};

namespace {
// The names are written out because C++ cannot list a class's constants at run time. A new event
// needs a row here and a higher number in theSetIsComplete(). The static list is filled on the
// first call, when the tests already run, and the returned reference stays valid until the program
// ends.
const QList<QPair<const char*, EventKey>>& table()
{
    static const QList<QPair<const char*, EventKey>> rows{
        {"DOWNLOAD_BROCHURE_FULL", BrochureEvents::DOWNLOAD_BROCHURE_FULL},
        {"DOWNLOAD_FULL_FROM_MINI", BrochureEvents::DOWNLOAD_FULL_FROM_MINI},
        {"DOWNLOAD_BROCHURE_MINI", BrochureEvents::DOWNLOAD_BROCHURE_MINI},
        {"PUSH_BROCHURE", BrochureEvents::PUSH_BROCHURE},
        {"VIEW_BROCHURE", BrochureEvents::VIEW_BROCHURE},
        {"PAGE_THUMBNAIL_SELECTED", BrochureEvents::PAGE_THUMBNAIL_SELECTED},
        {"PAGE_LOADED", BrochureEvents::PAGE_LOADED},
        {"SHOW_DOWNLOAD_OPTIONS", BrochureEvents::SHOW_DOWNLOAD_OPTIONS},
        {"START_FULL_DOWNLOAD", BrochureEvents::START_FULL_DOWNLOAD},
        {"START_MINI_DOWNLOAD", BrochureEvents::START_MINI_DOWNLOAD},
        {"CANCEL_DOWNLOAD", BrochureEvents::CANCEL_DOWNLOAD},
        {"SPREAD_ITEM_TAPPED", BrochureEvents::SPREAD_ITEM_TAPPED},
        {"SHOW_PRODUCT_LIST", BrochureEvents::SHOW_PRODUCT_LIST},
        {"PAGE_SELECTED", BrochureEvents::PAGE_SELECTED},
        {"PAGE_SELECTED_PAGINATION", BrochureEvents::PAGE_SELECTED_PAGINATION},
        {"PRODUCT_SELECTED", BrochureEvents::PRODUCT_SELECTED},
        {"PRODUCT_ITEM_TAPPED", BrochureEvents::PRODUCT_ITEM_TAPPED},
        {"PAGINATION_TEXT_CHANGE", BrochureEvents::PAGINATION_TEXT_CHANGE},
        {"PAGINATION_TEXT_UNCHANGED", BrochureEvents::PAGINATION_TEXT_UNCHANGED},
        {"SHOW_GRID_POP_UP", BrochureEvents::SHOW_GRID_POP_UP},
        {"GRID_VIEW_ITEM_TAP", BrochureEvents::GRID_VIEW_ITEM_TAP},
        {"SHOW_CUSTOMER_LIST", BrochureEvents::SHOW_CUSTOMER_LIST},
        {"PRODUCT_LIST_CLOSED", BrochureEvents::PRODUCT_LIST_CLOSED},
        {"SHOW_LEGAL_NOTICE", BrochureEvents::SHOW_LEGAL_NOTICE},
        {"KEYBOARD_OPEN", BrochureEvents::KEYBOARD_OPEN},
        {"SPREADS_SWIPE", BrochureEvents::SPREADS_SWIPE},
        {"INVALID_CUSTOMER", BrochureEvents::INVALID_CUSTOMER},
        {"INVALID_QUANTITY", BrochureEvents::INVALID_QUANTITY},
        {"DOWNLOAD_COVER_IMAGE", BrochureEvents::DOWNLOAD_COVER_IMAGE},
        {"SHOW_COVER_IMAGE", BrochureEvents::SHOW_COVER_IMAGE},
        {"DELETE_BROCHURE_IMAGE", BrochureEvents::DELETE_BROCHURE_IMAGE},
        {"DOWNLOAD_SPREAD_IMAGE", BrochureEvents::DOWNLOAD_SPREAD_IMAGE},
        {"SHOW_SPREAD_IMAGE", BrochureEvents::SHOW_SPREAD_IMAGE},
        {"DISABLE_SCROLL", BrochureEvents::DISABLE_SCROLL},
        {"ENABLE_SCROLL", BrochureEvents::ENABLE_SCROLL},
        {"PRODUCT_TAB_CHANGED", BrochureEvents::PRODUCT_TAB_CHANGED},
        {"LOAD_BROCHURE_DATA", BrochureEvents::LOAD_BROCHURE_DATA},
    };
    return rows;
}
} // namespace

void tst_BrochureEvents::constants_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<EventKey>("key");
    // The constant's name doubles as the row's tag, so a failure names the event concerned.
    for (const auto& [name, key] : table())
        QTest::newRow(name) << QString::fromLatin1(name) << key;
}

void tst_BrochureEvents::constants()
{
    QFETCH(QString, name);
    QFETCH(EventKey, key);
    // PAGE_LOADED, for example, must have the type "page_loaded"; a type copied from a
    // neighbouring constant fails here.
    QCOMPARE(key.type, name.toLower());
    QCOMPARE(key.eventClass, BrochureEvents::CLASS);
}

void tst_BrochureEvents::theSetIsComplete()
{
    // A set keeps equal types once, so if two of the 37 rows shared a type the size would be 36.
    QSet<QString> types;
    for (const auto& row : table())
        types.insert(row.second.type);
    QCOMPARE(types.size(), 37);
}

void tst_BrochureEvents::alwaysBubblesAndCopiesKeepEverything()
{
    const QVariantMap data{{QStringLiteral("progressiveDownload"), true}};
    // The true passed as third argument must not make the event cancelable, as the checks below
    // show.
    const BrochureEvents event(BrochureEvents::VIEW_BROCHURE, data, true);
    QVERIFY(event.bubbles());
    QVERIFY(!event.cancelable());
    // The copy is held as the base class Event, so the key, the data and the bubbling must all
    // survive without the derived type.
    const Event copy = event.clone();
    QCOMPARE(copy.key(), BrochureEvents::VIEW_BROCHURE);
    QCOMPARE(copy.data().toMap(), data);
    // isMini() takes a plain Event and finds its answer in the data: true with progressiveDownload
    // set, false for the event without data below.
    QVERIFY(BrochureEvents::isMini(copy));
    QVERIFY(copy.bubbles());
    QVERIFY(!BrochureEvents::isMini(BrochureEvents(BrochureEvents::VIEW_BROCHURE)));
}

QTEST_MAIN(tst_BrochureEvents)
#include "tst_BrochureEvents.moc"
