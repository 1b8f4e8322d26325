/*
 * Checks the drop-down field, its menu, the rows' reading of items and the event that reports a
 * choice, all without a display. Values set on the field are collected and applied in the next
 * event round, which refreshes the shown text and passes list, fields and index to the menu. The
 * menu, when driven directly, applies its list and sorting at once. Setting an index is silent,
 * while a pick or a tap on a row reports the choice through a signal and an event. Direction,
 * density and the open flag are process-wide values, so tests also depend on what is left in them.
 */
#include "controls/events/MobileDropdownEvent.h"
#include "controls/utils/DropDownRowRule.h"
#include "controls/utils/MobileDropdownRule.h"
#include "controls/utils/MobileMenuRule.h"
#include "core/constants/AppConstants.h"
#include "core/utils/AppUtils.h"
#include "support/TempAppStorage.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace {
// An empty image leaves the picture key out of the map altogether, which gives tests a record that
// lacks the field.
QVariantMap row(const QString& label, const QString& image = {})
{
    QVariantMap item{{QStringLiteral("name"), label}};
    if (!image.isEmpty())
        item.insert(QStringLiteral("picture"), image);
    return item;
}

// Each call builds a new list with equal content, numbered from Item 0 to count - 1; a count of 0
// gives an empty list.
QVariantList rows(int count)
{
    QVariantList list;
    for (int i = 0; i < count; ++i)
        list.append(row(QStringLiteral("Item %1").arg(i)));
    return list;
}

// One event round is enough here, as the field applies its collected values and fills the menu in
// the same round.
void pass()
{
    QCoreApplication::processEvents();
}
} // namespace

// The field's choice and shown text, the menu's states and rows, and what rows read of items.
class tst_DropDownRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void itemImageIsAShownSource_data();
    void itemImageIsAShownSource();
    void init();
    void cleanup();
    void newListKeepsOrResetsTheIndex_data();
    void newListKeepsOrResetsTheIndex();
    void repeatedValuesChangeNothing();
    void promptAloneRefreshesNothing();
    void promptAfterAChoiceKeepsTheItem();
    void indexOutsideTheListShowsNothingNew();
    void onlyAPickRaisesItemSelected();
    void dateModeShowsMonthDayYear_data();
    void dateModeShowsMonthDayYear();
    void imageFieldLeavesThePreviousImage();
    void fieldHandsItsValuesToTheMenu();
    void arrowDirection_data();
    void arrowDirection();
    void styleAlignmentAndXApplyAtThePass();
    void menuStates();
    void menuRemovedWhileOpenReleasesTheBackKey();
    void menuRowsReportTheirTap();
    void menuSortsByTheLabelField();
    void rowHeightByDensity_data();
    void rowHeightByDensity();
    void rowDirection_data();
    void rowDirection();
    void itemLabels_data();
    void itemLabels();
    void eventCarriesItsRowWhenCopied();

private:
    // Held by pointer so that each test and each data row gets a fresh storage, made in init() and
    // destroyed in cleanup().
    std::unique_ptr<TempAppStorage> m_storage;
};

void tst_DropDownRules::init()
{
    m_storage = std::make_unique<TempAppStorage>();
}

void tst_DropDownRules::cleanup()
{
    m_storage.reset();
}

void tst_DropDownRules::newListKeepsOrResetsTheIndex_data()
{
    QTest::addColumn<int>("indexBefore");
    QTest::addColumn<int>("listSize");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shown");

    QTest::newRow("index beyond a list of 3 becomes the first row") << 5 << 3 << 0 << "Item 0";
    // This is the boundary: a list of 3 has rows 0 to 2, so index 3 is already outside and falls
    // back to 0.
    QTest::newRow("index at the list's length becomes the first row") << 3 << 3 << 0 << "Item 0";
    QTest::newRow("index inside the list stays") << 2 << 3 << 2 << "Item 2";
    // A negative index means no choice, not a bad one, so a new list does not turn it into the
    // first row.
    QTest::newRow("no choice shows the prompt") << -1 << 3 << -1 << "Choose one";
    QTest::newRow("empty list with no choice shows the prompt") << -1 << 0 << -1 << "Choose one";
}

void tst_DropDownRules::newListKeepsOrResetsTheIndex()
{
    QFETCH(int, indexBefore);
    QFETCH(int, listSize);
    MobileDropdownRule field;
    field.setPrompt(QStringLiteral("Choose one"));
    field.setLabelField(QStringLiteral("name"));
    // The index is set before the list exists and has to be kept as it is until the list arrives,
    // when it is measured against the new length.
    field.setSelectedIndex(indexBefore);
    field.setDataProvider(rows(listSize));
    pass();
    QTEST(field.selectedIndex(), "index");
    QTEST(field.displayText(), "shown");
}

void tst_DropDownRules::repeatedValuesChangeNothing()
{
    MobileDropdownRule field;
    field.setLabelField(QStringLiteral("name"));
    field.setDataProvider(rows(3));
    field.setSelectedIndex(1);
    pass();
    // The spies are attached after the first round, so the signals of the setup are not counted.
    QSignalSpy shown(&field, &MobileDropdownRule::shownChanged);
    QSignalSpy index(&field, &MobileDropdownRule::selectedIndexChanged);
    QSignalSpy list(&field, &MobileDropdownRule::dataProviderChanged);
    QSignalSpy selected(&field, &MobileDropdownRule::itemSelected);

    field.setSelectedIndex(1);
    // This is a different list object with equal rows; it counts as no change because lists are
    // compared by content.
    field.setDataProvider(rows(3));
    field.setLabelField(QStringLiteral("name"));
    // An invalid value and a plain text are not lists. Both are ignored, so the three rows and the
    // chosen Item 1 stay in place.
    field.setDataProvider(QVariant());
    field.setDataProvider(QStringLiteral("not a list"));
    pass();
    QCOMPARE(shown.count(), 0);
    QCOMPARE(index.count(), 0);
    QCOMPARE(list.count(), 0);
    QCOMPARE(selected.count(), 0);
    QCOMPARE(field.displayText(), QStringLiteral("Item 1"));
}

void tst_DropDownRules::promptAloneRefreshesNothing()
{
    MobileDropdownRule field;
    field.setPrompt(QStringLiteral("First"));
    field.setDataProvider(rows(2));
    pass();
    // A new prompt is stored but does not cause a refresh by itself. It comes into view with the
    // next change that does, here the label field.
    field.setPrompt(QStringLiteral("Second"));
    pass();
    QCOMPARE(field.displayText(), QStringLiteral("First"));
    field.setLabelField(QStringLiteral("name"));
    pass();
    QCOMPARE(field.displayText(), QStringLiteral("Second"));
}

void tst_DropDownRules::promptAfterAChoiceKeepsTheItem()
{
    MobileDropdownRule field;
    field.setPrompt(QStringLiteral("Pick"));
    field.setLabelField(QStringLiteral("name"));
    field.setDataProvider(rows(3));
    field.setSelectedIndex(2);
    pass();
    // Going back to -1 brings the prompt back into view but does not clear selectedItem(), so
    // callers must look at the index to learn whether a choice stands.
    field.setSelectedIndex(-1);
    pass();
    QCOMPARE(field.displayText(), QStringLiteral("Pick"));
    QCOMPARE(field.selectedItem(), QVariant(row(QStringLiteral("Item 2"))));
}

void tst_DropDownRules::indexOutsideTheListShowsNothingNew()
{
    MobileDropdownRule field;
    field.setLabelField(QStringLiteral("name"));
    field.setImageField(QStringLiteral("picture"));
    field.setDataProvider(rows(3));
    field.setSelectedIndex(1);
    pass();
    // Setting an index past the end is not corrected, unlike the arrival of a list that is too
    // short. The field reports 7 while text and item stay those of row 1.
    field.setSelectedIndex(7);
    pass();
    QCOMPARE(field.selectedIndex(), 7);
    QCOMPARE(field.displayText(), QStringLiteral("Item 1"));
    QCOMPARE(field.selectedItem(), QVariant(row(QStringLiteral("Item 1"))));

    // With no earlier row to hold on to, the same situation gives empty text and an invalid item.
    MobileDropdownRule empty;
    empty.setSelectedIndex(4);
    empty.setLabelField(QStringLiteral("name"));
    pass();
    QCOMPARE(empty.displayText(), QString());
    QVERIFY(!empty.selectedItem().isValid());

    // A list long enough arrives: the index now names a row.
    field.setDataProvider(rows(9));
    // Index 7 was kept all along, and a list of nine has rows 0 to 8, so this round can show it
    // without the index being set again.
    pass();
    QCOMPARE(field.displayText(), QStringLiteral("Item 7"));
}

void tst_DropDownRules::onlyAPickRaisesItemSelected()
{
    MobileDropdownRule field;
    QSignalSpy selected(&field, &MobileDropdownRule::itemSelected);
    QList<MobileDropdownEvent> events;
    // The lambda refers to a local list. That holds because the connection ends when the field is
    // destroyed at the end of this function.
    connect(&field, &MobileDropdownRule::raised, this,
            [&events](const MobileDropdownEvent& event) { events.append(event); });
    field.setLabelField(QStringLiteral("name"));
    field.setDataProvider(rows(3));
    // Indexes set from code, even two in a row, must raise nothing; otherwise an owner restoring a
    // choice would be told that the user had made it.
    field.setSelectedIndex(2);
    field.setSelectedIndex(0);
    pass();
    QCOMPARE(selected.count(), 0);

    const QVariant item = rows(3).at(1);
    field.pick(1, item);
    // Picking the row that is already chosen is reported again, so each pick gives one signal and
    // one event, unlike a repeated setSelectedIndex().
    field.pick(1, item);
    pass();
    QCOMPARE(selected.count(), 2);
    QCOMPARE(selected.at(1).at(0).toInt(), 1);
    QCOMPARE(selected.at(1).at(1), item);
    QCOMPARE(events.size(), 2);
    QCOMPARE(events.at(0).type(), QStringLiteral("item_selected"));
    QCOMPARE(events.at(0).eventClass(), QStringLiteral("MobileDropdownEvent"));
    QCOMPARE(events.at(0).selectedIndex(), 1u);
    QCOMPARE(field.selectedIndex(), 1);
    QCOMPARE(field.displayText(), QStringLiteral("Item 1"));
    QCOMPARE(field.selectedItem(), item);
}

void tst_DropDownRules::dateModeShowsMonthDayYear_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("fourth of July") << "2015-07-04T00:00:00"
                                    << "July 4, 2015";
    // The last second of the year must still read December 31; any shift of the time forward would
    // show January 1 of 2016.
    QTest::newRow("late in the evening") << "2015-12-31T23:59:59"
                                         << "December 31, 2015";
    // Text that cannot be read as a date is passed through, so the field does not go blank on it.
    QTest::newRow("unreadable text is shown as it is") << "soon"
                                                       << "soon";
}

void tst_DropDownRules::dateModeShowsMonthDayYear()
{
    QFETCH(QString, value);
    MobileDropdownRule field;
    field.setShowDateDropDown(true);
    field.setLabelField(QStringLiteral("date"));
    // Index 0 is set first and lies inside the one-row list that follows, so the record is shown
    // in the same round.
    field.setSelectedIndex(0);
    field.setDataProvider(QVariantList{QVariantMap{{QStringLiteral("date"), value}}});
    pass();
    QTEST(field.displayText(), "shown");
}

void tst_DropDownRules::imageFieldLeavesThePreviousImage()
{
    MobileDropdownRule field;
    field.setLabelField(QStringLiteral("name"));
    field.setImageField(QStringLiteral("picture"));
    field.setDataProvider(QVariantList{
        row(QStringLiteral("A"), QStringLiteral("assets/images/a.png")), row(QStringLiteral("B"))});
    field.setSelectedIndex(0);
    pass();
    const QString first = field.displayImage();
    // Only the end of the address is compared, because the field may put a base location in front
    // of the packaged path.
    QVERIFY2(first.endsWith(QStringLiteral("assets/images/a.png")), qPrintable(first));
    field.setSelectedIndex(1);
    pass();
    QCOMPARE(field.displayText(), QStringLiteral("B"));
    // Row B has no picture key. The text moves on to B, but the image of row A stays, so image and
    // text can belong to different rows.
    QCOMPARE(field.displayImage(), first);
}

void tst_DropDownRules::fieldHandsItsValuesToTheMenu()
{
    // The menu is declared before the field and so is destroyed after it; the field never holds
    // the address of a menu that is gone.
    MobileMenuRule menu;
    MobileDropdownRule field;
    field.setMenu(&menu);
    field.setLabelField(QStringLiteral("name"));
    field.setImageField(QStringLiteral("picture"));
    field.setDataProvider(rows(4));
    field.setSelectedIndex(3);
    // Nothing has reached the menu yet: the setters only collect values, and the round below hands
    // them over together.
    QCOMPARE(menu.rows().size(), 0);
    pass();
    QCOMPARE(menu.rows(), rows(4));
    QCOMPARE(menu.labelField(), QStringLiteral("name"));
    QCOMPARE(menu.imageField(), QStringLiteral("picture"));
    QCOMPARE(menu.listIndex(), 3);
}

void tst_DropDownRules::arrowDirection_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QString>("openFromAtBuild");
    QTest::addColumn<QString>("openFromLater");
    QTest::addColumn<bool>("flipped");

    QTest::newRow("left to right") << false << ""
                                   << "" << false;
    QTest::newRow("right to left") << true << ""
                                   << "" << true;
    // The empty name set after build() does not bring the flip back; the launch screen given
    // earlier still counts.
    QTest::newRow("right to left on the launch screen") << true << "launch_view"
                                                        << "" << false;
    // The launch screen is recognised after build() as well, and undoes a flip that was already
    // decided there.
    QTest::newRow("launch screen named later") << true << ""
                                               << "launch_view" << false;
    QTest::newRow("another screen named later") << true << ""
                                                << "orders_view" << true;
}

void tst_DropDownRules::arrowDirection()
{
    QFETCH(bool, rtl);
    QFETCH(QString, openFromAtBuild);
    QFETCH(QString, openFromLater);
    AppConstants::setIS_RTL(rtl);
    MobileDropdownRule field;
    field.setOpenFrom(openFromAtBuild);
    field.build();
    // The arrow answers to this call directly, so no event round stands between it and the check.
    field.setOpenFrom(openFromLater);
    QTEST(field.arrowRightToLeft(), "flipped");
}

void tst_DropDownRules::styleAlignmentAndXApplyAtThePass()
{
    MobileDropdownRule field;
    QCOMPARE(field.shownStyleName(), QStringLiteral("text14HelveticaNormal"));
    // Two names are given in one round and the last one counts. The empty name further down comes
    // alone, and is ignored instead of clearing the style.
    field.setLabelStyleName(QString());
    field.setLabelStyleName(QStringLiteral("text16HelveticaBold"));
    field.setIsRightAlign(false);
    field.setDisplayLabelXPos(12);
    // Both checks read the old state, which shows that the setters above have not touched what is
    // displayed yet.
    QCOMPARE(field.shownStyleName(), QStringLiteral("text14HelveticaNormal"));
    QVERIFY(!field.labelAlignedLeft());
    pass();
    QCOMPARE(field.shownStyleName(), QStringLiteral("text16HelveticaBold"));
    QVERIFY(field.labelAlignedLeft());
    QVERIFY(field.labelXPosSet());
    QCOMPARE(field.labelXPos(), 12.0);
    field.setLabelStyleName(QString());
    pass();
    QCOMPARE(field.shownStyleName(), QStringLiteral("text16HelveticaBold"));
}

void tst_DropDownRules::menuStates()
{
    MobileMenuRule menu;
    // Opening is refused until markBuilt() has been called, and a menu that is not open has
    // nothing to close.
    QVERIFY(!menu.beginOpen());
    menu.markBuilt();
    QVERIFY(!menu.beginClose());
    QVERIFY(menu.beginOpen());
    QCOMPARE(menu.state(), MobileMenuRule::Open);
    QVERIFY(AppConstants::isDropDownOpen());
    QVERIFY(!menu.beginOpen());

    QVERIFY(menu.beginClose());
    QCOMPARE(menu.state(), MobileMenuRule::Closing);
    // While closing, the menu accepts neither a second close nor a new opening, and it keeps the
    // open flag raised until closeFinished().
    QVERIFY(!menu.beginClose());
    QVERIFY(!menu.beginOpen());
    QVERIFY(AppConstants::isDropDownOpen());

    menu.closeFinished();
    // Parked is a resting state, not an end: the menu needs no second markBuilt() to open again.
    QCOMPARE(menu.state(), MobileMenuRule::Parked);
    QVERIFY(!AppConstants::isDropDownOpen());
    QVERIFY(menu.beginOpen());
}

void tst_DropDownRules::menuRemovedWhileOpenReleasesTheBackKey()
{
    auto menu = std::make_unique<MobileMenuRule>();
    menu->markBuilt();
    menu->beginOpen();
    QVERIFY(AppConstants::isDropDownOpen());
    // Destroying the menu is the only thing that can lower the flag here, since neither
    // beginClose() nor closeFinished() is called.
    menu.reset();
    QVERIFY(!AppConstants::isDropDownOpen());
}

void tst_DropDownRules::menuRowsReportTheirTap()
{
    MobileMenuRule menu;
    // Plain texts can serve as rows in place of records; the row itself is then both the label and
    // the item handed on.
    menu.setDataProvider(QStringList{QStringLiteral("555 0100"), QStringLiteral("555 0199")});
    menu.setSelectedIndex(-1);
    QSignalSpy clicks(&menu, &MobileMenuRule::dropdownItemClick);
    QList<MobileDropdownEvent> events;
    connect(&menu, &MobileMenuRule::raised, this,
            [&events](const MobileDropdownEvent& event) { events.append(event); });

    menu.rowTapped(1);
    menu.rowTapped(1);
    // Two rows give valid indexes 0 and 1. Tapping 2, just past the end, or -1 reports nothing and
    // leaves listIndex() at 1.
    menu.rowTapped(2);
    menu.rowTapped(-1);
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(clicks.at(1).at(0).toInt(), 1);
    QCOMPARE(clicks.at(1).at(1).toString(), QStringLiteral("555 0199"));
    QCOMPARE(menu.listIndex(), 1);
    QCOMPARE(events.at(0).type(), QStringLiteral("dropdownItemClick"));
    // No label field was set on this menu, so the label is the text of the row.
    QCOMPARE(DropDownRowRule::itemLabel(menu.rows().at(0), menu.labelField()),
             QStringLiteral("555 0100"));
}

void tst_DropDownRules::menuSortsByTheLabelField()
{
    MobileMenuRule menu;
    menu.setLabelField(QStringLiteral("name"));
    menu.setDataProvider(QVariantList{row(QStringLiteral("Pear")), row(QStringLiteral("Apple")),
                                      row(QStringLiteral("Fig"))});
    // Until sorting is switched on, rows keep the order in which they were given.
    QCOMPARE(menu.rows().at(0).toMap().value(QStringLiteral("name")), QStringLiteral("Pear"));
    menu.setIsSort(true);
    QStringList order;
    for (const QVariant& item : menu.rows())
        order << item.toMap().value(QStringLiteral("name")).toString();
    QCOMPARE(order,
             (QStringList{QStringLiteral("Apple"), QStringLiteral("Fig"), QStringLiteral("Pear")}));

    QSignalSpy clicks(&menu, &MobileMenuRule::dropdownItemClick);
    // A tap counts rows as they are shown: row 0 is now Apple, although Pear was first in the list
    // that was handed in.
    menu.rowTapped(0);
    QCOMPARE(clicks.at(0).at(1).toMap().value(QStringLiteral("name")), QStringLiteral("Apple"));
}

// The four listed densities scale a height of 50 by density / 160, so 240 gives 50 * 1.5 = 75.
// Others are not scaled: 213 stays at 50, where the formula would give about 67.
void tst_DropDownRules::rowHeightByDensity_data()
{
    QTest::addColumn<int>("density");
    QTest::addColumn<int>("height");
    QTest::newRow("480") << 480 << 150;
    QTest::newRow("320") << 320 << 100;
    QTest::newRow("240") << 240 << 75;
    QTest::newRow("160") << 160 << 50;
    QTest::newRow("any other class") << 213 << 50;
}

void tst_DropDownRules::rowHeightByDensity()
{
    QFETCH(int, density);
    QTEST(DropDownRowRule::minimumRowHeight(density), "height");
    // The form without an argument takes its density from this process-wide setting, which is put
    // back to 160 at the end for later tests.
    AppUtils::setRuntimeDPI(density);
    QTEST(DropDownRowRule::minimumRowHeight(), "height");
    AppUtils::setRuntimeDPI(160);
}

// Rows run right to left only when both the market and the switch ask for it; either one alone
// leaves them left to right.
void tst_DropDownRules::rowDirection_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<bool>("followsMarket");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("right-to-left market") << true << true << true;
    QTest::newRow("right-to-left market, switch off") << true << false << false;
    QTest::newRow("left-to-right market") << false << true << false;
    QTest::newRow("left-to-right market, switch off") << false << false << false;
}

void tst_DropDownRules::rowDirection()
{
    QFETCH(bool, rtl);
    QFETCH(bool, followsMarket);
    AppConstants::setIS_RTL(rtl);
    AppConstants::IS_RTL_REQUIRED_FOR_DROP_DOWN = followsMarket;
    QTEST(DropDownRowRule::rowsRightToLeft(), "rightToLeft");
    // The switch is a plain static variable that outlives the test, so it is set back to true, the
    // value that lets rows follow the market.
    AppConstants::IS_RTL_REQUIRED_FOR_DROP_DOWN = true;
}

void tst_DropDownRules::itemLabels_data()
{
    QTest::addColumn<QVariant>("item");
    QTest::addColumn<QString>("labelField");
    QTest::addColumn<QString>("label");

    QTest::newRow("record") << QVariant(row(QStringLiteral("Lipstick"))) << "name"
                            << "Lipstick";
    // A record without the named field gives an empty label, not the text of some other field.
    QTest::newRow("record without the field")
        << QVariant(row(QStringLiteral("Lipstick"))) << "title"
        << "";
    QTest::newRow("text item") << QVariant(QStringLiteral("555 0100")) << ""
                               << "555 0100";
    // A text item has no fields to look in, so the label field is ignored and the text itself is
    // used.
    QTest::newRow("text item with a label field") << QVariant(QStringLiteral("RO")) << "name"
                                                  << "RO";
    QTest::newRow("nothing") << QVariant() << "name"
                             << "";
}

void tst_DropDownRules::itemLabels()
{
    QFETCH(QVariant, item);
    QFETCH(QString, labelField);
    QTEST(DropDownRowRule::itemLabel(item, labelField), "label");
}

void tst_DropDownRules::eventCarriesItsRowWhenCopied()
{
    const QVariant item = row(QStringLiteral("Item 2"));
    const MobileDropdownEvent event(MobileDropdownEvent::ITEM_SELECTED, 2, item);
    // The copy is held as a plain Event, so index and item must live in the event's named fields.
    // Data kept in members of the derived class would be lost here.
    const Event copy = event.clone();
    QVERIFY(copy.is(MobileDropdownEvent::ITEM_SELECTED));
    QVERIFY(copy.bubbles());
    QVERIFY(!copy.cancelable());
    QCOMPARE(copy.field(MobileDropdownEvent::SELECTED_INDEX).value<quint32>(), 2u);
    QCOMPARE(copy.field(MobileDropdownEvent::SELECTED_ITEM), item);
    // An event made without an index reports 4294967295, which is -1 stored in an unsigned 32-bit
    // number. Test for that value, as a check for less than zero can never be true.
    QCOMPARE(MobileDropdownEvent(MobileDropdownEvent::ITEM_CLICK).selectedIndex(), 4294967295u);
}

void tst_DropDownRules::itemImageIsAShownSource_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("shown");
    QTest::newRow("packaged") << "assets/images/products/400000_240.png" << true;
    QTest::newRow("web") << "https://img.example/1.png" << true;
    QTest::newRow("none") << "" << false;
    QTest::newRow("a file") << "file:///etc/passwd" << false;
    // The path begins like a packaged one but climbs two levels after going down one, so it ends
    // outside assets and gives no source.
    QTest::newRow("out of the package") << "assets/../../etc/passwd" << false;
}

// A row's picture comes from outside data: a packaged or web picture is loaded from where it
// is, never from beside the screen's own file; any other address shows nothing.
void tst_DropDownRules::itemImageIsAShownSource()
{
    QFETCH(QString, address);
    QFETCH(bool, shown);
    const QString source =
        DropDownRowRule::itemImage(QVariantMap{{"itemImgUrl", address}}, "itemImgUrl");
    QCOMPARE(!source.isEmpty(), shown);
    // An empty source has no ending or scheme to look at, so refused addresses are done here.
    if (!shown)
        return;
    // Only the part from the first slash on is compared, since the start may be rewritten:
    // assets/images/products/400000_240.png is matched by /images/products/400000_240.png.
    QVERIFY2(source.endsWith(address.mid(address.indexOf(u"/"))), qPrintable(source));
    QVERIFY2(!QUrl(source).isRelative(), qPrintable(source));
}

QTEST_GUILESS_MAIN(tst_DropDownRules)
#include "tst_DropDownRules.moc"
