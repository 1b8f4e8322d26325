/*
 * Drives a MenuPanel on a context built afresh for each test and checks it through its getters,
 * its Qt signals, the events on the bus and the recorded tracking calls. A test sets the user's
 * flags with rep() where they matter, fills the list with setDataProvider(), then selects,
 * releases, picks or searches. Each _data method fills a table, and the method of the same name
 * without the suffix runs once for each of its rows. The stage size lives in static state on
 * AppConstants, so init() sets it again before it makes the panel.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "shell/consts/ViewConstants.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/MenuChangeEvents.h"
#include "shell/FeatureFakes.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/comp/MenuPanel.h"
#include "support/BusRecorder.h"
#include "support/TempAppStorage.h"

#include <QSignalSpy>
#include <QTest>

namespace {
struct Track {
    QString section;
    QString view;
    QString action;
    QVariantMap data;
};

// Registered under the bean name "omnitureTracker", it keeps the calls in the order they came, so
// a test can count them and read the first or the last. The list starts empty in each test because
// init() adds a new tracker.
class RecordingTracker : public Bean, public IPageLoadTracker {
public:
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        tracks.append({section, view, action, data});
    }
    QList<Track> tracks;
};

QVariantMap row(const QString& label, const QString& view, const QString& type = {})
{
    QVariantMap entry{{"Label", label}, {"view", view}};
    // Without a type the "Type" key is left out rather than stored empty. Tests compare whole
    // maps, so the two would not be equal: row("Find", v) has two keys, row("Settings", v,
    // "settings") has three.
    if (!type.isEmpty())
        entry.insert("Type", type);
    return entry;
}

// The tests depend on the order and number of these rows: index 1 and 2 are released by number,
// the last one must stay last, and the expected sizes of 4 and 5 and the out-of-range index 4
// count on four entries.
const QVariantList customerRows{row("Find", ViewConstants::FIND_A_REP_VIEW),
                                row("Brochures", ViewConstants::BROCHURE_VIEW),
                                row("Quick", ViewConstants::QUICK_ADD_VIEW),
                                row("Settings", ViewConstants::SETTINGS_VIEW, "settings")};
} // namespace

// The menu panel's rules without its look: the profile rows, the search bar and list height,
// searches, picks and releases, the remembered selection and the login link.
class tst_MenuPanel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void profileRowOnTop_data();
    void profileRowOnTop();
    void searchBarAndListHeight_data();
    void searchBarAndListHeight();
    void searchRaisesTheCleanedText_data();
    void searchRaisesTheCleanedText();
    void releasingTheHighlightedRowClosesTheMenu();
    void lockRowKeepsTheSelection();
    void selectionRemembersOnePreviousRow();
    void loginLinkIsForCustomersAndLeavesTheSelection();
    void indicesOutsideTheListAreIgnored();
    void rendererByType_data();
    void rendererByType();

private:
    void rep(int isRep, int hasRep = 0);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<MenuPanel> m_panel;
    // These three pointers are borrowed from the context's beans and nothing here deletes them.
    // They are usable only between init() and cleanup().
    AppConfigModel* m_config = nullptr;
    RecordingTracker* m_tracker = nullptr;
    FakeSocialProfileRepModel* m_profile = nullptr;
};

void tst_MenuPanel::init()
{
    // The order follows the references: the recorder and the context each take the bus, and the
    // panel is wired to the context, so each object is built after what it uses.
    m_storage = std::make_unique<TempAppStorage>();
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_context->add<LanguageModel>("languageModel");
    m_tracker = m_context->add<RecordingTracker>("omnitureTracker");
    m_profile = static_cast<FakeSocialProfileRepModel*>(
        addFeatureFake(*m_context, QStringLiteral("socialProfileRepModel"), nullptr));
    // The beans are added before the context starts. The settings are replaced afterwards, so each
    // test begins with a default AppConfigVO.
    m_context->start();
    m_config->setSettings(AppConfigVO());
    // searchBarAndListHeight() leaves a 640 by 360 stage behind in these statics. Setting them
    // here gives the next test its 360 by 640 again.
    AppConstants::APP_STAGE_WIDTH = 360;
    AppConstants::setAppSize(360, 640);
    m_panel = std::make_unique<MenuPanel>();
    m_panel->wire(*m_context);
    m_panel->createMenuStructure();
}

void tst_MenuPanel::cleanup()
{
    // Taken down from user to used: the panel goes before the context it was wired to, and the
    // recorder and the context go before the bus they hold a reference to.
    m_panel.reset();
    m_recorder.reset();
    m_context.reset();
    m_bus.reset();
    m_storage.reset();
}

// Changes the flags in place on the user held by the configuration. The tests call it before
// setDataProvider(), which decides on the row at the top; rep(1) means a representative with
// hasRep at 0.
void tst_MenuPanel::rep(int isRep, int hasRep)
{
    m_config->userVO().isRep = isRep;
    m_config->userVO().hasRep = hasRep;
}

void tst_MenuPanel::profileRowOnTop_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<int>("hasRep");
    // A QVariant rather than a map, so that a row can hold an invalid value for a profile that has
    // not arrived yet.
    QTest::addColumn<QVariant>("profile");
    QTest::addColumn<QVariantMap>("firstRow");
    QTest::addColumn<int>("rows");

    const QVariantMap named{{"frstNm", "Ana"},
                            {"lastNm", "Pop"},
                            {"pwpNm", "anapop"},
                            {"photoUrl", "https://img.example/ana.jpg"}};
    // Five rows: the profile row and the four of customerRows. The label joins first and last name
    // with a space, "Ana" and "Pop" giving "Ana Pop".
    QTest::newRow("representative") << 1 << 0 << QVariant(named)
                                    << QVariantMap{{"Label", "Ana Pop"},
                                                   {"view", "RepView"},
                                                   {"Type", "RepProfile"},
                                                   {"image", "https://img.example/ana.jpg"}}
                                    << 5;
    // With both name parts empty the label falls back to pwpNm. An empty photoUrl still yields an
    // "image" key with an empty value.
    QTest::newRow("representative known by the public name")
        << 1 << 0
        << QVariant(
               QVariantMap{{"frstNm", ""}, {"lastNm", ""}, {"pwpNm", "anapop"}, {"photoUrl", ""}})
        << QVariantMap{{"Label", "anapop"},
                       {"view", "RepView"},
                       {"Type", "RepProfile"},
                       {"image", ""}}
        << 5;
    // The label is the single space that joins two empty names. The profile has no photoUrl here,
    // so the expected row has no "image" key at all, unlike the case above.
    QTest::newRow("representative without any name")
        << 1 << 0 << QVariant(QVariantMap{{"frstNm", ""}, {"lastNm", ""}, {"pwpNm", ""}})
        << QVariantMap{{"Label", " "}, {"view", "RepView"}, {"Type", "RepProfile"}} << 5;
    // An invalid QVariant turns into an empty map in toMap(), and missing names must give the same
    // row as empty ones.
    QTest::newRow("representative before the profile loaded")
        << 1 << 0 << QVariant()
        << QVariantMap{{"Label", " "}, {"view", "RepView"}, {"Type", "RepProfile"}} << 5;
    // The profile row is on top and yet the size stays 4, so one of the four given rows gives way
    // to it. The name comes from selectedRepProfile, which profileRowOnTop() fills in.
    QTest::newRow("customer with a representative") << 0 << 1 << QVariant()
                                                    << QVariantMap{{"Label", "Mia Rus"},
                                                                   {"view", "rep_profile_view"},
                                                                   {"Type", "RepProfile"},
                                                                   {"image", ""}}
                                                    << 4;
    QTest::newRow("customer without a representative")
        << 0 << 0 << QVariant() << customerRows.first().toMap() << 4;
}

void tst_MenuPanel::profileRowOnTop()
{
    QFETCH(int, isRep);
    QFETCH(int, hasRep);
    QFETCH(QVariant, profile);
    QFETCH(QVariantMap, firstRow);
    QFETCH(int, rows);
    rep(isRep, hasRep);
    m_profile->socialProfileRepVO = profile.toMap();
    // Set in every case, also for representatives. Their expected rows never say "Mia Rus", so a
    // mix-up of the two profile sources would show.
    m_config->userVO().selectedRepProfile =
        QVariantMap{{"frstNm", "Mia"}, {"lastNm", "Rus"}, {"photoUrl", ""}};

    m_panel->setDataProvider(customerRows);
    QCOMPARE(m_panel->dataProvider().size(), rows);
    // The whole map is compared, so a surplus or missing key fails as much as a wrong value.
    QCOMPARE(m_panel->dataProvider().first().toMap(), firstRow);
    QCOMPARE(m_panel->dataProvider().last().toMap(), customerRows.last().toMap());
    QCOMPARE(m_panel->showLoginLink(), isRep == 0);
}

void tst_MenuPanel::searchBarAndListHeight_data()
{
    QTest::addColumn<QString>("allowSearch");
    QTest::addColumn<bool>("shown");

    // The expected results read the setting as a number: "1.0" counts as 1, while an empty text
    // and "yes" do not.
    QTest::newRow("1") << "1" << true;
    QTest::newRow("1.0") << "1.0" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("text") << "yes" << false;
}

void tst_MenuPanel::searchBarAndListHeight()
{
    QFETCH(QString, allowSearch);
    QFETCH(bool, shown);
    m_config->setSetting(&AppConfigVO::allowSearch, allowSearch);
    m_panel->setDataProvider(customerRows);
    QCOMPARE(m_panel->showSearchBar(), shown);
    // With the search bar, its two 1 px separator lines too.
    const double room = shown ? 50 + 61 + 2 : 50 + 40;
    // With the search bar the room is 50 + 61 + 2 = 113, leaving 640 - 113 = 527 for the list.
    // Without it the room is 90 and the list gets 550.
    QCOMPARE(m_panel->listHeight(), 640 - room);
    QCOMPARE(m_panel->panelWidth(), 360.0 - 47);

    // A turn of the stage keeps the same room above and below the list.
    AppConstants::APP_STAGE_WIDTH = 640;
    // The data provider is not set again after this, so the panel has to answer from the new stage
    // size by itself: a height of 360 - 113 = 247 or 360 - 90 = 270, and a width of 640 - 47 =
    // 593.
    AppConstants::setAppSize(640, 360);
    QCOMPARE(m_panel->listHeight(), 360 - room);
    QCOMPARE(m_panel->panelWidth(), 640.0 - 47);
}

void tst_MenuPanel::searchRaisesTheCleanedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariantList>("raised");

    // The outer spaces go and the run of three between the letters shrinks to one, so "  a   b  "
    // is raised as "a b".
    QTest::newRow("spaces around and between") << "  a   b  " << QVariantList{"a b"};
    QTest::newRow("one word") << "lipstick" << QVariantList{"lipstick"};
    QTest::newRow("only spaces") << "   " << QVariantList{};
    QTest::newRow("nothing") << "" << QVariantList{};
}

void tst_MenuPanel::searchRaisesTheCleanedText()
{
    QFETCH(QString, typed);
    QFETCH(QVariantList, raised);
    QSignalSpy cleared(m_panel.get(), &MenuPanel::searchFieldCleared);
    // The return value tells whether a search was raised, so an empty expected list stands for
    // false as well as for no event.
    QCOMPARE(m_panel->search(typed), !raised.isEmpty());
    QVariantList texts;
    for (const Event& event : m_recorder->events(GlobalEvents::OPEN_SEARCH_FROM_MENU))
        texts << event.data();
    QCOMPARE(texts, raised);
    // The field is cleared once per call, also when the text held nothing to search for.
    QCOMPARE(cleared.count(), 1);
}

void tst_MenuPanel::releasingTheHighlightedRowClosesTheMenu()
{
    // A spy counts only what is emitted after it is made. Made before the list is filled, it also
    // shows that setDataProvider() and setSelectedIndex() emit no itemChanged.
    QSignalSpy picks(m_panel.get(), &MenuPanel::itemChanged);
    QSignalSpy closes(m_panel.get(), &MenuPanel::closeMenuRequested);
    m_panel->setDataProvider(customerRows);
    m_panel->setSelectedIndex(1);

    m_panel->releaseRow(1);
    QCOMPARE(closes.count(), 1);
    QCOMPARE(m_recorder->count(MenuChangeEvents::CLOSE_MENU), 1);
    QCOMPARE(picks.count(), 0);
    QVERIFY(!m_recorder->contains(MenuChangeEvents::ITEM_CHANGED));

    // Row 2 is not the highlighted one, so this release is a pick: the selection moves from 1 to 2
    // and 1 becomes the remembered index.
    m_panel->releaseRow(2);
    QCOMPARE(picks.count(), 1);
    QCOMPARE(picks.first().at(0).toMap(), customerRows.at(2).toMap());
    // The second argument is false for a row picked from the list and true for the login link.
    QCOMPARE(picks.first().at(1).toBool(), false);
    QCOMPARE(m_recorder->last(MenuChangeEvents::ITEM_CHANGED).data().toMap(),
             customerRows.at(2).toMap());
    QCOMPARE(m_panel->selectedIndex(), 2);
    QCOMPARE(m_panel->oldSelectedIndex(), 1);
    // One call after two releases: closing the menu through the highlighted row is not tracked.
    QCOMPARE(m_tracker->tracks.size(), 1);
    const Track click = m_tracker->tracks.first();
    QCOMPARE(click.section, QStringLiteral("GlobalNav"));
    QCOMPARE(click.view, QStringLiteral("GlobalNav:Quick"));
    QCOMPARE(click.action, QStringLiteral("trackGlobalNavClick"));
    QCOMPARE(click.data, (QVariantMap{{"linkName", "GlobalNav:Quick"}}));
}

void tst_MenuPanel::lockRowKeepsTheSelection()
{
    QVariantList rows = customerRows;
    rows << row("Lock", ViewConstants::TYPE_LOCKAPP, ViewConstants::TYPE_LOCKAPP);
    m_panel->setDataProvider(rows);
    // The lock row is appended at index 4, so index 3 is still the settings row.
    m_panel->setSelectedIndex(3);
    QSignalSpy picks(m_panel.get(), &MenuPanel::itemChanged);
    m_panel->releaseRow(4);
    QCOMPARE(picks.count(), 1);
    QCOMPARE(m_panel->selectedIndex(), 3);
    // The pick is announced and stores the current index as the previous one, though the selection
    // does not move. Without that step the previous index would still be the starting 0.
    QCOMPARE(m_panel->oldSelectedIndex(), 3);
}

void tst_MenuPanel::selectionRemembersOnePreviousRow()
{
    // The list is doubled to eight rows so that index 5 lies inside it.
    m_panel->setDataProvider(customerRows + customerRows);
    QCOMPARE(m_panel->selectedIndex(), 0);
    QCOMPARE(m_panel->oldSelectedIndex(), -1);
    m_panel->setSelectedIndex(3);
    m_panel->setSelectedIndex(5);
    // The selection went 0, 3, 5, and only the last step is kept, so the way back leads to 3 and
    // no further.
    QCOMPARE(m_panel->oldSelectedIndex(), 3);
    m_panel->setOldSelectedIndex();
    QCOMPARE(m_panel->selectedIndex(), 3);
    QCOMPARE(m_panel->highlightIndex(), 3);
    // Selecting by index and going back are both silent; only picks raise ITEM_CHANGED.
    QVERIFY(!m_recorder->contains(MenuChangeEvents::ITEM_CHANGED));

    m_panel->destroy();
    QCOMPARE(m_panel->selectedIndex(), 0);
    QCOMPARE(m_panel->oldSelectedIndex(), -1);
    QVERIFY(m_panel->dataProvider().isEmpty());
    QVERIFY(!m_panel->structureBuilt());
    // After destroy() the structure can be built again on the same panel, with no new wire() call.
    m_panel->createMenuStructure();
    QVERIFY(m_panel->structureBuilt());
}

void tst_MenuPanel::loginLinkIsForCustomersAndLeavesTheSelection()
{
    m_panel->setDataProvider(customerRows);
    QVERIFY(m_panel->showLoginLink());
    m_panel->setSelectedIndex(-1);
    QSignalSpy picks(m_panel.get(), &MenuPanel::itemChanged);
    m_panel->loginLinkTapped();
    QCOMPARE(picks.count(), 1);
    // The entry holds a view and nothing else, as the link is not a row of the list.
    QCOMPARE(picks.first().at(0).toMap(), (QVariantMap{{"view", "RepLoginView"}}));
    QCOMPARE(picks.first().at(1).toBool(), true);
    QCOMPARE(m_panel->selectedIndex(), -1);
    // The 0 was stored when the selection went from 0 to -1. The tap leaves it alone, whereas a
    // pick of the lock row would have overwritten it with the current index.
    QCOMPARE(m_panel->oldSelectedIndex(), 0);
    QCOMPARE(m_tracker->tracks.constLast().view, QStringLiteral("GlobalNav:RepLoginView"));

    rep(1);
    // The list is given again after the flag changed, so index 0 is now the profile row. It is
    // tracked by its Type, "RepProfile", and not by its label.
    m_panel->setDataProvider(customerRows);
    QVERIFY(!m_panel->showLoginLink());
    m_panel->pick(0);
    QCOMPARE(m_tracker->tracks.constLast().view, QStringLiteral("GlobalNav:RepProfile"));
}

void tst_MenuPanel::indicesOutsideTheListAreIgnored()
{
    QSignalSpy picks(m_panel.get(), &MenuPanel::itemChanged);
    QSignalSpy closes(m_panel.get(), &MenuPanel::closeMenuRequested);
    m_panel->setDataProvider(customerRows);
    // The index is stored unchecked, as the last line of the test confirms; the getters apply the
    // bounds when they are asked. Releasing row 40 therefore closes nothing, although it equals
    // the selected index.
    m_panel->setSelectedIndex(40);
    QCOMPARE(m_panel->highlightIndex(), -1);
    QVERIFY(!m_panel->hasSelectedRow());
    QVERIFY(m_panel->entryAt(40).isEmpty());
    m_panel->releaseRow(40);
    m_panel->releaseRow(-1);
    // The first index past the end, since the four rows are numbered 0 to 3.
    m_panel->pick(4);
    QCOMPARE(picks.count(), 0);
    QCOMPARE(closes.count(), 0);
    QCOMPARE(m_panel->selectedIndex(), 40);
}

void tst_MenuPanel::rendererByType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("renderer");

    QTest::newRow("profile") << "RepProfile"
                             << "profile";
    // row() leaves the key out for an empty type, so this is the case of an entry with no "Type"
    // at all. A type that is present but not known gets "icon" instead, as the last case shows.
    QTest::newRow("no type") << ""
                             << "label";
    QTest::newRow("messages") << "MessageView"
                              << "label";
    QTest::newRow("offers") << "SpecialOfferView"
                            << "label";
    QTest::newRow("deals") << "deals_central"
                           << "label";
    QTest::newRow("dashboard") << "OrderDashBoardView"
                               << "label";
    QTest::newRow("settings") << "settings"
                              << "icon";
    QTest::newRow("sign out") << "sign_out"
                              << "icon";
    QTest::newRow("unknown type") << "anything"
                                  << "icon";
}

void tst_MenuPanel::rendererByType()
{
    QFETCH(QString, type);
    QFETCH(QString, renderer);
    // Label and view are fillers; the type is the only thing that varies between the cases.
    QCOMPARE(m_panel->getItemRenderer(row("x", "y", type)), renderer);
}

QTEST_MAIN(tst_MenuPanel)
#include "tst_MenuPanel.moc"
