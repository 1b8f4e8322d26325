/*
 * Checks how a pick list filters its rows and what it reports on the bus when a row is picked. The
 * matching rules run as a data table against the static doSearch(); the other tests create list
 * models in a context, drive them through search() and select(), and read the outcome from the
 * model's getters, its signals or the recorder. Results are compared by code rather than by label,
 * so the expected values stay plain ASCII while the labels carry the accents.
 */
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "forms/events/DropDownViewEvents.h"
#include "forms/model/presentation/DropDownListViewPM.h"
#include "support/BusRecorder.h"
#include "support/TempAppStorage.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// Defined ahead of CITIES, whose initialiser reads both names through row(); within one source
// file such objects are initialised from top to bottom.
const QString LABEL = QStringLiteral("CITY_TXT");
const QString CODE = QStringLiteral("CITY_CD");

QVariantMap row(const QString& label, const QString& code)
{
    return {{LABEL, label}, {CODE, code}};
}

// The order matters, as results must keep it. The last row has a code but no label, so it can turn
// up only where the full list is shown.
const QVariantList CITIES{
    row("Santos", "SAN"),          row("São Paulo", "SP"),    row("San José", "SJ"),
    row("Puerto San Juan", "PSJ"), row("Łódź", "LDZ"),        row("lublin", "LUB"),
    row("Straßendorf", "STR"),     row("Strassenweg", "STB"), QVariantMap{{CODE, "NONE"}}};

QStringList codesOf(const QVariantList& rows)
{
    QStringList codes;
    for (const QVariant& entry : rows)
        codes << entry.toMap().value(CODE).toString();
    return codes;
}
} // namespace

// The pick list's search and pick: trim, fold and lower-case, a prefix match on the whole label
// in the order of the full list, and a pick that reports its place in the list shown.
class tst_PickListSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void search_data();
    void search();
    void searchLeavesTheFullListAlone();
    void pickFromAResultReportsItsPlaceInTheResult();
    void noMatchShowsTheMessageAndBlankBringsTheListBack();
    void atSignsBecomeCommas();
    void rowsGivenBeforeTheLabelColumnAreNotShown();
    void areaCodeListRaisesItsOwnSelection();
    void closeEventClosesEveryOpenList();

private:
    DropDownListViewPM* makeList(const QString& type = DropDownListViewPM::TYPE_ADDRESS);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QObject> m_owner;
};

// Runs before each test function and each data row, so the recorder starts empty every time.
void tst_PickListSearch::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    m_context->start();
    m_owner = std::make_unique<QObject>();
}

void tst_PickListSearch::cleanup()
{
    // The lists go first, while the context that created them and the bus still exist; the rest
    // follows in reverse order of creation.
    m_owner.reset();
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_storage.reset();
}

DropDownListViewPM* tst_PickListSearch::makeList(const QString& type)
{
    auto* list = m_context->create<DropDownListViewPM>(m_owner.get());
    // Properties are set by name, so a misspelt one would not stop the build: Qt would just add a
    // dynamic property to the object.
    list->setProperty("dropDownType", type);
    list->setProperty("classRef", "cityNm_0_1");
    list->setProperty("fieldName", LABEL);
    list->setProperty("dataFieldName", CODE);
    // Comes after the column names, because rows given before the label column is known are not
    // shown.
    list->setDataProvider(CITIES);
    return list;
}

void tst_PickListSearch::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("codes");

    // Includes the row without a label, so the blank searches must bring back all nine rows.
    const QStringList all = codesOf(CITIES);
    // The text becomes "sao paulo", and "São Paulo" folds to the same.
    QTest::newRow("trimmed, spaces collapsed, accents folded, case ignored")
        << "  sao   paulo " << QStringList{"SP"};
    QTest::newRow("only the beginning of the label counts") << "paulo" << QStringList{};
    // "Santos" and "San José" begin with it. "Puerto San Juan" has it only in the middle, and "São
    // Paulo" folds to "sao", which does not match.
    QTest::newRow("san: in the order of the list, not inside a label")
        << "san" << QStringList{"SAN", "SJ"};
    // Both sides fold to "l", so the search finds "Łódź" as well as "lublin".
    QTest::newRow("Ł matches l") << "Ł" << QStringList{"LDZ", "LUB"};
    QTest::newRow("upper case text") << "LUB" << QStringList{"LUB"};
    // "ß" counts as "ss" in the text and in the labels: "Straßendorf" and "Strassenweg" both begin
    // with "strasse".
    QTest::newRow("straße finds both spellings") << "straße" << QStringList{"STR", "STB"};
    QTest::newRow("strasse finds both spellings") << "strasse" << QStringList{"STR", "STB"};
    QTest::newRow("blank: the full list") << "" << all;
    QTest::newRow("spaces only: the full list") << "    " << all;
}

void tst_PickListSearch::search()
{
    QFETCH(QString, text);
    // The search itself is static and needs neither a list model nor the context.
    QTEST(codesOf(DropDownListViewPM::doSearch(CITIES, LABEL, text)), "codes");
}

void tst_PickListSearch::searchLeavesTheFullListAlone()
{
    DropDownListViewPM* list = makeList();
    list->search("san");
    QCOMPARE(codesOf(list->shownList()), QStringList({"SAN", "SJ"}));
    QCOMPARE(codesOf(list->dataProvider()), codesOf(CITIES));
}

void tst_PickListSearch::pickFromAResultReportsItsPlaceInTheResult()
{
    DropDownListViewPM* list = makeList();
    list->search("san");
    m_recorder->clear();
    // Index 1 of the result is "San José", while index 1 of the full list is "São Paulo", so
    // looking the index up in the wrong list would show in every value below.
    list->select(1);
    // A second pick on the same list must raise nothing: the recorder still holds just the two
    // events of the first.
    list->select(0);

    QCOMPARE(m_recorder->names(), QStringList({"DropDownViewEvents.select_item",
                                               "DropDownViewEvents.close_drop_down_overlay_view"}));
    const QVariantMap data = m_recorder->events().first().dataMap();
    QCOMPARE(data.value("lbl").toString(), QStringLiteral("San José"));
    QCOMPARE(data.value("code").toString(), QStringLiteral("SJ"));
    QCOMPARE(data.value("classReferenceId").toString(), QStringLiteral("cityNm_0_1"));
    // The place in the result, not in the full list, where "San José" has index 2.
    QCOMPARE(data.value("selectedIndex").toInt(), 1);
    QCOMPARE(data.value("vo").toMap().value(CODE).toString(), QStringLiteral("SJ"));
}

void tst_PickListSearch::noMatchShowsTheMessageAndBlankBringsTheListBack()
{
    DropDownListViewPM* list = makeList();
    list->search("zzz");
    QVERIFY(list->noResultShown());
    QVERIFY(!list->listShown());
    QVERIFY(!list->noResultText().isEmpty());
    // A text of spaces counts as blank, so it ends the "no result" state just as an empty text
    // would.
    list->search("  ");
    QVERIFY(!list->noResultShown());
    QVERIFY(list->listShown());
    QCOMPARE(list->shownList().size(), CITIES.size());
}

void tst_PickListSearch::atSignsBecomeCommas()
{
    auto* list = m_context->create<DropDownListViewPM>(m_owner.get());
    list->setProperty("fieldName", LABEL);
    list->setProperty("dataFieldName", CODE);
    list->setDataProvider({row("Rua A@ 12@ B", "R")});
    // Only the "@" is replaced, and the space after it stays: "A@ 12@ B" reads "A, 12, B".
    QCOMPARE(list->labelOf(list->shownList().first()), QStringLiteral("Rua A, 12, B"));
    // The picked label has to carry the commas too, not just the label on display.
    list->select(0);
    QCOMPARE(m_recorder->events().first().dataMap().value("lbl").toString(),
             QStringLiteral("Rua A, 12, B"));
}

void tst_PickListSearch::rowsGivenBeforeTheLabelColumnAreNotShown()
{
    auto* list = m_context->create<DropDownListViewPM>(m_owner.get());
    // No fieldName has been set at this point. The rows are handed over, yet nothing is shown, and
    // a search for "san" finds nothing either.
    list->setDataProvider(CITIES);
    QVERIFY(list->shownList().isEmpty());
    list->search("san");
    QVERIFY(list->noResultShown());
}

void tst_PickListSearch::areaCodeListRaisesItsOwnSelection()
{
    auto* list = m_context->create<DropDownListViewPM>(m_owner.get());
    list->setProperty("dropDownType", DropDownListViewPM::TYPE_AREA_CODE);
    list->setProperty("classRef", "dytmPhonNr");
    // This list names its columns "value" and "code", which shows that the column names come from
    // the properties and are not fixed.
    list->setProperty("fieldName", "value");
    list->setProperty("dataFieldName", "code");
    list->setDataProvider({QVariantMap{{"value", "Lisboa (21)"}, {"code", "21"}}});
    list->select(0);
    QCOMPARE(m_recorder->count(DropDownViewEvents::SELECT_ITEM_AREA_CODE), 1);
    // The general selection event must stay away, or listeners for address lists would react to an
    // area code.
    QCOMPARE(m_recorder->count(DropDownViewEvents::SELECT_ITEM), 0);
    QCOMPARE(m_recorder->events().first().dataMap().value("code").toString(), QStringLiteral("21"));
}

void tst_PickListSearch::closeEventClosesEveryOpenList()
{
    DropDownListViewPM* first = makeList();
    DropDownListViewPM* second = makeList();
    QSignalSpy firstClosing(first, &DropDownListViewPM::closeRequested);
    QSignalSpy secondClosing(second, &DropDownListViewPM::closeRequested);
    // Only the first list is picked from. Its close event travels over the shared bus and reaches
    // both lists, and each asks to be closed exactly once, the picked one included.
    first->select(0);
    QCOMPARE(firstClosing.count(), 1);
    QCOMPARE(secondClosing.count(), 1);
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_PickListSearch)
#include "tst_PickListSearch.moc"
