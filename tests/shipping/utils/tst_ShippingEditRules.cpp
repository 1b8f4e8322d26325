/*
 * Checks the delivery-choice rules as plain functions: values go in, and lists, texts, records or
 * row states come out. Tables filled by the functions ending in _data feed the tests of the same
 * name, and small helpers build the fields and addresses they need. Records are built either field
 * by field or from maps with Records, so the conversions by field name are exercised as well. The
 * tests share only constant texts, so they can run in any order.
 */
#include "core/records/Records.h"
#include "shipping/utils/ShippingEditRules.h"

#include <QTest>

#include <cmath>

namespace {
using Rules = ShippingEditRules;

// The order is delivery, pick-up, beauty. It differs from the flags of tabList, where beauty comes
// first.
const Rules::TabTexts TEXTS{"Shipping", "Pick Up", "Beauty"};

// Only the name is filled in, as the tests compare the chosen fields by name.
FieldItemVO field(const QString& name)
{
    FieldItemVO item;
    item.name = name;
    return item;
}

QStringList namesOf(const QList<FieldItemVO>& fields)
{
    QStringList names;
    for (const FieldItemVO& item : fields)
        names.append(item.name);
    return names;
}

// The place in the given list is what savedAddresses() has to report as the source index. The
// street is made from the type, so "REG" gives "REG street".
QVariant addresses(const QStringList& orderTypes)
{
    QVariantList list;
    for (const QString& type : orderTypes) {
        DeliveryAddressVO address;
        address.ordTyp = type;
        address.addrLine1Txt = type + " street";
        list.append(QVariant::fromValue(address));
    }
    return list;
}
} // namespace

// The delivery-choice rules that need no screen: tabs, lists by market and order type, the
// temporary form's fields, the conversions into a delivery address, the pick-up rows.
class tst_ShippingEditRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tabs_data()
    {
        QTest::addColumn<bool>("beauty");
        QTest::addColumn<bool>("delivery");
        QTest::addColumn<bool>("pickUp");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("no flag") << false << false << false << QStringList{};
        QTest::newRow("one flag") << false << false << true << QStringList{"Pick Up"};
        // The tabs follow a fixed order with beauty in front, although its text stands last in
        // TEXTS.
        QTest::newRow("all, beauty first")
            << true << true << true << QStringList{"Beauty", "Shipping", "Pick Up"};
    }
    void tabs()
    {
        QFETCH(bool, beauty);
        QFETCH(bool, delivery);
        QFETCH(bool, pickUp);
        QFETCH(QStringList, tabs);
        QCOMPARE(Rules::tabList(beauty, delivery, pickUp, TEXTS), tabs);
    }

    void tabRecognition_data()
    {
        QTest::addColumn<QString>("delivery");
        QTest::addColumn<QString>("pickUp");
        QTest::addColumn<QString>("beauty");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("tab");
        QTest::newRow("each its own") << "S"
                                      << "P"
                                      << "B"
                                      << "B" << Rules::BEAUTY_TAB;
        // Two tabs can carry the same text, and then the text alone cannot tell them apart. The
        // first match wins in the order delivery, pick-up, beauty.
        QTest::newRow("pick-up equals beauty: pick-up") << "S"
                                                        << "X"
                                                        << "X"
                                                        << "X" << Rules::PICKUP_TAB;
        QTest::newRow("all equal: delivery") << "X"
                                             << "X"
                                             << "X"
                                             << "X" << Rules::DELIVERY_TAB;
        // A text that belongs to no tab gives an empty name and does not fall back to the first
        // tab.
        QTest::newRow("none equal") << "S"
                                    << "P"
                                    << "B"
                                    << "Q" << QString();
    }
    void tabRecognition()
    {
        QFETCH(QString, delivery);
        QFETCH(QString, pickUp);
        QFETCH(QString, beauty);
        QFETCH(QString, selected);
        QFETCH(QString, tab);
        QCOMPARE(Rules::tabFor(selected, {delivery, pickUp, beauty}), tab);
    }

    void savedAddressesByMarket_data()
    {
        QTest::addColumn<QString>("market");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QList<int>>("sourceIndices");
        // The four addresses are REG, XPUP, REG, XPUP, so the chosen type stands at 1 and 3. These
        // are positions in the unfiltered list, which lead back to the original address after
        // filtering.
        QTest::newRow("PL: only the chosen type, in order") << "PL"
                                                            << "XPUP" << QList<int>{1, 3};
        // The market is written in small letters here and still filters; if case mattered, all
        // four addresses would come back. No match gives an empty list.
        QTest::newRow("PL: none of the type") << "pl"
                                              << "NONE" << QList<int>{};
        // The chosen type has no effect outside the filtering market.
        QTest::newRow("other market: all") << "FR"
                                           << "XPUP" << QList<int>{0, 1, 2, 3};
    }
    void savedAddressesByMarket()
    {
        QFETCH(QString, market);
        QFETCH(QString, chosen);
        QFETCH(QList<int>, sourceIndices);
        const QVariantList rows =
            Rules::savedAddresses(addresses({"REG", "XPUP", "REG", "XPUP"}), market, chosen);
        QList<int> indices;
        for (const QVariant& row : rows)
            indices.append(row.toMap().value("sourceIndex").toInt());
        QCOMPARE(indices, sourceIndices);
    }

    void temporaryAddressForm_data()
    {
        QTest::addColumn<QString>("market");
        QTest::addColumn<QString>("orderTyp");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QString>("filterField");
        QTest::addColumn<QString>("filterValue");
        QTest::addColumn<bool>("button");
        // Of the six fields only the delivery id falls away, and the addresses are narrowed by a
        // filter on the second address line.
        QTest::newRow("RO IEHD") << "RO"
                                 << "IEHD"
                                 << QStringList{"timeSlotCd", "addrZipCd", "addrLine1Txt",
                                                "addrLine2Txt", "addrCityNm"}
                                 << "ADDR_LINE2_TXT"
                                 << "P" << true;
        // This type keeps just the delivery id and the city, and its filter works on another
        // field.
        QTest::newRow("RO POSTA") << "RO"
                                  << "POSTA" << QStringList{"dlvryId", "addrCityNm"}
                                  << "NGHBRHD_TXT"
                                  << "<>" << true;
        // Any type without a rule of its own loses both the time slot and the delivery id. The
        // empty filter columns mean that no filter is expected.
        QTest::newRow("RO other") << "RO"
                                  << "REG"
                                  << QStringList{"addrZipCd", "addrLine1Txt", "addrLine2Txt",
                                                 "addrCityNm"}
                                  << ""
                                  << "" << true;
        // The fields are the same as for the other types; the difference lies in the button alone.
        QTest::newRow("RO XPRCP: no temporary button")
            << "RO"
            << "XPRCP" << QStringList{"addrZipCd", "addrLine1Txt", "addrLine2Txt", "addrCityNm"}
            << ""
            << "" << false;
        // POSTA has a special form in RO, so this row shows that the type counts only together
        // with the market.
        QTest::newRow("other market unchanged")
            << "FR"
            << "POSTA" << QStringList{"timeSlotCd",   "dlvryId",      "addrZipCd",
                                      "addrLine1Txt", "addrLine2Txt", "addrCityNm"}
            << ""
            << "" << true;
    }
    void temporaryAddressForm()
    {
        QFETCH(QString, market);
        QFETCH(QString, orderTyp);
        QFETCH(QStringList, kept);
        QFETCH(QString, filterField);
        QFETCH(QString, filterValue);
        QFETCH(bool, button);
        // One list serves all rows. What remains must keep this order, since the names are
        // compared as a list.
        const QList<FieldItemVO> fields{field("timeSlotCd"),   field("dlvryId"),
                                        field("addrZipCd"),    field("addrLine1Txt"),
                                        field("addrLine2Txt"), field("addrCityNm")};
        QCOMPARE(namesOf(Rules::temporaryAddressFields(fields, market, orderTyp)), kept);
        const std::optional<AddressFilterVO> filter =
            Rules::temporaryAddressFilter(market, orderTyp);
        // An empty field name in the table stands for no filter, so presence is compared first and
        // the filter is read only when there is one.
        QCOMPARE(filter.has_value(), !filterField.isEmpty());
        if (filter) {
            QCOMPARE(filter->fieldName, QString("SB_PRVNC"));
            QCOMPARE(filter->filterFieldName, filterField);
            QCOMPARE(filter->filterFieldValue, filterValue);
        }
        QCOMPARE(Rules::offersTemporaryAddress(market, orderTyp), button);
    }

    // The form can hold more entries than the record has fields. Those with a matching name are
    // copied, and the others must not show up when the record is turned back into a map.
    void enteredAddressKeepsOnlyRecordFields()
    {
        const DeliveryAddressVO address = Rules::deliveryFromForm(
            {{"addrLine1Txt", "1 Main"}, {"addrZipCd", "0101"}, {"unknownField", "x"}});
        QCOMPARE(address.addrLine1Txt, QString("1 Main"));
        QCOMPARE(address.addrZipCd, QString("0101"));
        QVERIFY(!Records::toMap(address).contains("unknownField"));
    }

    void pickUpPointBecomesDeliveryAddress()
    {
        // The values differ from one another, so a value copied into the wrong field would show.
        PickupAddressVO point;
        point.addrCareOfNm = "Kiosk";
        point.addrLine1Txt = "L1";
        point.addrLine8Txt = "L8";
        point.addrCityNm = "City";
        point.cntyNm = "County";
        point.countryNm = "Country";
        point.dlvryId = 71;
        point.opengHrsTxt = "9-5";
        point.cashOnDlvryInd = "Y";
        point.pupTyp = "K";
        point.latitude = 1.5;
        const DeliveryAddressVO address = Rules::deliveryFromPickUp(point);
        QCOMPARE(address.addrCareOfNm, QString("Kiosk"));
        QCOMPARE(address.addrLine8Txt, QString("L8"));
        QCOMPARE(address.cntyNm, QString("County"));
        QCOMPARE(address.dlvryId, 71.0);
        QCOMPARE(address.opengHrsTxt, QString("9-5"));
        QCOMPARE(address.cashOnDlvryInd, QString("Y"));
        // Not copied: the country name has another field name on the address.
        QCOMPARE(address.cntryNm, QString());
    }

    void beautyCentreBecomesDeliveryAddress_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("dlvryId");
        QTest::newRow("numeric code") << "9101" << 9101.0;
        // A code that cannot be read as a number gives NaN and not 0, which could be taken for an
        // id.
        QTest::newRow("no number") << "abc" << std::nan("");
    }
    void beautyCentreBecomesDeliveryAddress()
    {
        QFETCH(QString, code);
        QFETCH(double, dlvryId);
        BeautyCenterAddressVO centre;
        centre.code = code;
        centre.addrLine1Txt = "North Road 3";
        centre.addrLocTyp = "BC";
        const DeliveryAddressVO address = Rules::deliveryFromBeautyCenter(centre, "Ring");
        // NaN does not equal itself under ==, so both sides must first agree on being NaN; the
        // number is compared only when there is one.
        QCOMPARE(std::isnan(address.dlvryId), std::isnan(dlvryId));
        if (!std::isnan(dlvryId))
            QCOMPARE(address.dlvryId, dlvryId);
        QCOMPARE(address.addrLocTyp, QString("BC"));
        QCOMPARE(address.ordCmntTxt, QString("Ring"));
        // Without an instruction the comment stays empty, while the same centre with "Ring"
        // carries it.
        QCOMPARE(Rules::deliveryFromBeautyCenter(centre, std::nullopt).ordCmntTxt, QString());
    }

    void dropDownPointShowsAtAsComma()
    {
        // Every at sign in the line becomes a comma, not just the first. The whole number 42 is
        // turned into the record's number type, and the unknown entry is ignored.
        const PickupAddressVO point = Rules::pickUpFromForm(
            {{"addrLine1Txt", "Kiosk@Main St@1"}, {"dlvryId", 42}, {"noSuchField", 1}});
        QCOMPARE(point.addrLine1Txt, QString("Kiosk,Main St,1"));
        QCOMPARE(point.dlvryId, 42.0);
    }

    void rowText_data()
    {
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QString>("text");
        // The missing name, street, country and hours leave no blank lines in front of the city.
        QTest::newRow("city and zip only: two lines")
            << QVariantMap{{"addrCityNm", "Lyon"}, {"addrZipCd", "69001"}} << "Lyon\n69001";
        // The street lines are joined into one with single blanks: " Rue  A" and "B" give "Rue A
        // B". Name, country and opening hours have lines of their own, while the safe location and
        // the point type are not shown.
        QTest::newRow("full, blanks tidied") << QVariantMap{{"addrCareOfNm", "Kiosk"},
                                                            {"addrLine1Txt", " Rue  A"},
                                                            {"addrLine3Txt", "B"},
                                                            {"countryNm", "France"},
                                                            {"opengHrsTxt", "9-5"},
                                                            {"addrSafeLocTxt", "hidden"},
                                                            {"pupTyp", "K"}}
                                             << "Kiosk\nRue A B\nFrance\n9-5";
    }
    void rowText()
    {
        QFETCH(QVariantMap, fields);
        QFETCH(QString, text);
        QCOMPARE(Rules::pickUpRowText(Records::fromMap<PickupAddressVO>(fields)), text);
    }

    // The rows follow the order of the decision: first whether the point is the previous one, then
    // whether the representative is a cash one, and last the selection flag with the item lines.
    void rowStates_data()
    {
        QTest::addColumn<bool>("previous");
        QTest::addColumn<int>("isCodRep");
        QTest::addColumn<QString>("cashOnDlvryInd");
        QTest::addColumn<bool>("stdSelection");
        QTest::addColumn<QString>("errLineNr");
        QTest::addColumn<int>("geoCode");
        QTest::addColumn<bool>("label");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("mapLink");
        // The cash sign, the selection flag and the item lines all speak against this point, yet
        // it stays selectable with no message, because they count for the previous point only. The
        // map link follows the geocoding value.
        QTest::newRow("not previous, geocoding")
            << false << 1 << "N" << false << "9" << 1 << false << true << "" << true;
        QTest::newRow("not previous, no geocoding")
            << false << 0 << "N" << false << "" << 0 << false << true << "" << false;
        // For a cash representative the cash sign decides alone: the selection flag is off and an
        // item line is set, but the row is enabled.
        QTest::newRow("previous, cash rep, cash point")
            << true << 1 << "Y" << false << "9" << 1 << true << true << "" << false;
        // The reverse case: the selection flag is on, but a point that takes no cash is disabled
        // and shows the cash message.
        QTest::newRow("previous, cash rep, no cash")
            << true << 1 << "N" << true << "" << 1 << true << false << "COD" << false;
        // With 0 for the cash representative the missing cash does not matter. The flag is off and
        // lines are named, so the row is disabled and the lines are put into the message. Only the
        // first placeholder is replaced; the second stays in the text.
        QTest::newRow("previous, items that cannot go there")
            << true << 0 << "N" << false << "10101, 10102" << 1 << true << false
            << "Items 10101, 10102 {lineNrs}" << false;
        // The selection flag outweighs the item lines: 10101 is set, but there is neither a block
        // nor a message.
        QTest::newRow("previous, selectable")
            << true << 0 << "N" << true << "10101" << 1 << true << true << "" << false;
        // Disabled without a message, as there are no lines to name.
        QTest::newRow("previous, not selectable, no lines")
            << true << 0 << "N" << false << "" << 1 << true << false << "" << false;
    }
    void rowStates()
    {
        QFETCH(bool, previous);
        QFETCH(int, isCodRep);
        QFETCH(QString, cashOnDlvryInd);
        QFETCH(bool, stdSelection);
        QFETCH(QString, errLineNr);
        QFETCH(int, geoCode);
        PickupAddressVO point;
        point.isDefaultPickupAdrs = previous;
        point.cashOnDlvryInd = cashOnDlvryInd;
        point.stdPUPAddrSelectionInd = stdSelection;
        point.errLineNr = errLineNr;
        // The item text carries its placeholder twice, so the table can tell one replacement from
        // two.
        const Rules::RowState state =
            Rules::pickUpRowState(point, isCodRep, geoCode, "COD", "Items {lineNrs} {lineNrs}");
        QTEST(state.previousLabel, "label");
        QTEST(state.selectEnabled, "enabled");
        QTEST(state.message, "message");
        QTEST(state.mapLink, "mapLink");
    }

    void typeFilter_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("count");
        QTest::newRow("all") << "all" << 3;
        // An empty code acts like "all", so the list is full before a type has been chosen.
        QTest::newRow("none chosen yet") << "" << 3;
        QTest::newRow("one type") << "K" << 2;
        // An unknown type gives an empty list and does not fall back to all points.
        QTest::newRow("a type no point has") << "Z" << 0;
    }
    void typeFilter()
    {
        QFETCH(QString, code);
        QFETCH(int, count);
        const QVariantList points{QVariantMap{{"pupTyp", "K"}}, QVariantMap{{"pupTyp", "L"}},
                                  QVariantMap{{"pupTyp", "K"}}};
        QCOMPARE(Rules::filterByType(points, code).size(), count);
    }

    void beautyCentreText_data()
    {
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QString>("text");
        // The street part keeps its line even when it is empty, so the text starts with a line
        // break. The pick-up row text drops that line for the same two fields.
        QTest::newRow("city and zip: empty first line")
            << QVariantMap{{"addrCityNm", "Lyon"}, {"addrZipCd", "69001"}} << "\nLyon\n69001";
        // The gap at the second line leaves no blank line. Unlike in the pick-up row, the street
        // lines stand one below the other and are not joined by blanks.
        QTest::newRow("lines, province")
            << QVariantMap{{"addrLine1Txt", "A"}, {"addrLine3Txt", "C"}, {"addrPrvncNm", "P"}}
            << "A\nC\nP";
    }
    void beautyCentreText()
    {
        QFETCH(QVariantMap, fields);
        QFETCH(QString, text);
        QCOMPARE(Rules::beautyCenterAddressText(Records::fromMap<BeautyCenterAddressVO>(fields)),
                 text);
    }

    void beautyInstruction_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("text");
        // Something was typed, so an instruction is sent, though nothing remains of it after
        // tidying. This has to stay apart from the untouched field, which sends none.
        QTest::newRow("blanks only: empty text") << true << "   " << true << "";
        QTest::newRow("tidied") << true << "  ring   twice " << true << "ring twice";
        QTest::newRow("untouched: none") << true << "" << false << "";
        // Text left in a field that is not shown must not be sent.
        QTest::newRow("hidden field: none") << false << "ring" << false << "";
    }
    void beautyInstruction()
    {
        QFETCH(bool, shown);
        QFETCH(QString, typed);
        QFETCH(bool, sent);
        QFETCH(QString, text);
        const std::optional<QString> instruction = Rules::beautyInstruction(shown, typed);
        QCOMPARE(instruction.has_value(), sent);
        // The text is read only when there is one; for the other rows the text column has no
        // meaning.
        if (sent)
            QCOMPARE(*instruction, text);
    }

    void searchRadius_data()
    {
        QTest::addColumn<bool>("device");
        QTest::addColumn<double>("range");
        QTest::addColumn<double>("radius");
        // A range of 0 or below means that none was given, so both 0 and -1 fall back to the
        // default of 50 that the test passes in.
        QTest::newRow("address without radius") << false << 0.0 << 50.0;
        QTest::newRow("address never given one") << false << -1.0 << 50.0;
        QTest::newRow("address with 20") << false << 20.0 << 20.0;
        // A search from the device's position does not take over the range of an earlier address
        // search: 20 is ignored and 50 is used.
        QTest::newRow("device after a 20 search") << true << 20.0 << 50.0;
    }
    void searchRadius()
    {
        QFETCH(bool, device);
        QFETCH(double, range);
        QFETCH(double, radius);
        QCOMPARE(Rules::searchRadius(device, range, 50), radius);
    }
};

// No window is needed, so this runs without a GUI application.
QTEST_GUILESS_MAIN(tst_ShippingEditRules)
#include "tst_ShippingEditRules.moc"
