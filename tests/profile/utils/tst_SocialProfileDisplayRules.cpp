/*
 * Checks how a profile record and a market's field list become the lines and contact entries a
 * screen shows. Most slots are table-driven: the function ending in _data fills the rows, and the
 * slot of the same name runs once per row and fetches the columns by name. Two helpers build the
 * inputs, a field list for loadFields() and an address record for apply(). A row starts from fresh
 * rules, so nothing carries over between rows; linesStayShownOnceTheyHadText() has no table and
 * keeps one object throughout, because it checks the state left between calls.
 */
#include "profile/utils/SocialProfileDisplayRules.h"

#include <QTest>

namespace {
// Fills in the name alone and leaves the other members at their defaults, so the switches these
// tests turn on depend on names and nothing else. No names give an empty list.
QList<FieldItemVO> fields(const QStringList& names)
{
    QList<FieldItemVO> list;
    for (const QString& name : names) {
        FieldItemVO field;
        field.name = name;
        list << field;
    }
    return list;
}

// The state goes into the label member addrStCdLbl, while the field that switches it on is named
// addrStCd. A rule that reads the code member instead of the label would find it empty here.
SocialProfileRepVO record(const QString& city, const QString& state, const QString& county,
                          const QString& zip)
{
    SocialProfileRepVO profile;
    profile.addr.addrCityNm = city;
    profile.addr.addrStCdLbl = state;
    profile.addr.cntyNm = county;
    profile.addr.addrZipCd = zip;
    return profile;
}
} // namespace

// What the public profile screen shows of a record, by the market's field list.
class tst_SocialProfileDisplayRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nameLine_data();
    void nameLine();
    void joinedLines_data();
    void joinedLines();
    void switchesPickTheLines_data();
    void switchesPickTheLines();
    void linesStayShownOnceTheyHadText();
    void contactEntries_data();
    void contactEntries();
};

void tst_SocialProfileDisplayRules::nameLine_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("pwp");
    QTest::addColumn<QString>("shown");

    // The pwp name is a fallback: with a first or last name present, "Shop" must not appear.
    QTest::newRow("both names") << "Mara"
                                << "Lind"
                                << "Shop"
                                << "Mara Lind";
    QTest::newRow("no names, pwp name") << ""
                                        << ""
                                        << "Mara's Shop"
                                        << "Mara's Shop";
    // The space between the names is added even when there is nothing to join, so an empty record
    // gives " ". A caller cannot use isEmpty() on the name to find out that it is missing.
    QTest::newRow("nothing: one space") << ""
                                        << ""
                                        << ""
                                        << " ";
    // The joining space stays at the end, and one name is enough to keep the pwp name out.
    QTest::newRow("first name only") << "Mara"
                                     << ""
                                     << "Shop"
                                     << "Mara ";
}

void tst_SocialProfileDisplayRules::nameLine()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, pwp);
    QFETCH(QString, shown);
    SocialProfileRepVO profile;
    profile.frstNm = first;
    profile.lastNm = last;
    profile.pwpNm = pwp;
    SocialProfileDisplayRules rules;
    rules.apply(profile);
    QCOMPARE(rules.name(), shown);
}

void tst_SocialProfileDisplayRules::joinedLines_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("joined");

    // Trimming happens at the ends of each part: "  York  " loses its outer spaces, while the
    // space inside "North Yorkshire" stays.
    QTest::newRow("spaces trimmed") << "  York  "
                                    << "North Yorkshire"
                                    << "York, North Yorkshire";
    // With one part empty the comma goes too, so the line reads "York" and not "York, ".
    QTest::newRow("empty label") << "York"
                                 << ""
                                 << "York";
    QTest::newRow("empty city") << ""
                                << "North Yorkshire"
                                << "North Yorkshire";
    // Null strings here, where the rows above use empty ones. Qt treats the two as equal in a
    // comparison, so "" is the right expectation for both.
    QTest::newRow("both missing") << QString() << QString() << "";
}

// Both pairs of switches join the same way: city and state, county and post code.
void tst_SocialProfileDisplayRules::joinedLines()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, joined);
    SocialProfileDisplayRules rules;
    // All four switches are on, so both lines take the joining path; with one switch of a pair the
    // text is taken as it is, which switchesPickTheLines() covers.
    rules.loadFields(fields({"addrCityNm", "addrStCd", "cntyNm", "addrZipCd"}));
    // The same two texts serve as city and state and again as county and post code, so one row
    // checks both lines.
    rules.apply(record(first, second, first, second));
    QCOMPARE(rules.cityState().text, joined);
    QCOMPARE(rules.countyZip().text, joined);
    QCOMPARE(rules.cityState().shown, !joined.isEmpty());
}

void tst_SocialProfileDisplayRules::switchesPickTheLines_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("vanity");
    QTest::addColumn<QString>("cityState");
    QTest::addColumn<QString>("countyZip");
    QTest::addColumn<QString>("phone");

    // A lone value keeps its spaces: " York " comes out unchanged, whereas the joined form would
    // trim it to "York".
    QTest::newRow("city alone, untrimmed") << QStringList{"addrCityNm"} << ""
                                           << " York "
                                           << ""
                                           << "";
    QTest::newRow("state alone") << QStringList{"addrStCd"} << ""
                                 << "NY"
                                 << ""
                                 << "";
    QTest::newRow("post code alone") << QStringList{"addrZipCd"} << ""
                                     << ""
                                     << "YO1"
                                     << "";
    QTest::newRow("county alone") << QStringList{"cntyNm"} << ""
                                  << ""
                                  << "Shire"
                                  << "";
    // The quotes belong to the line's text: the record holds mara, the line shows "mara" with a
    // straight quote on either side.
    QTest::newRow("vanity in straight quotes") << QStringList{"vanityName"} << "\"mara\""
                                               << ""
                                               << ""
                                               << "";
    // The record has a vanity name in this row too; without the field in the list the line has to
    // stay empty and hidden.
    QTest::newRow("vanity name without its field") << QStringList{} << ""
                                                   << ""
                                                   << ""
                                                   << "";
    // The code is put before the number without a separator: "07700" and "900123" give
    // "07700900123".
    QTest::newRow("phone with area code") << QStringList{"phoneNr", "mobileSTDCode"} << ""
                                          << ""
                                          << ""
                                          << "07700900123";
    QTest::newRow("phone without the code switch") << QStringList{"phoneNr"} << ""
                                                   << ""
                                                   << ""
                                                   << "900123";
}

void tst_SocialProfileDisplayRules::switchesPickTheLines()
{
    QFETCH(QStringList, names);
    QFETCH(QString, vanity);
    QFETCH(QString, cityState);
    QFETCH(QString, countyZip);
    QFETCH(QString, phone);
    // The record is full and the same for all rows, so a difference in the result can come from
    // the field list alone.
    SocialProfileRepVO profile = record(" York ", "NY", "Shire", "YO1");
    profile.vanityName = "mara";
    profile.phoneNr = "900123";
    profile.mobileSTDCode = "07700";
    SocialProfileDisplayRules rules;
    rules.loadFields(fields(names));
    rules.apply(profile);
    QCOMPARE(rules.vanity().text, vanity);
    QCOMPARE(rules.vanity().shown, !vanity.isEmpty());
    QCOMPARE(rules.cityState().text, cityState);
    QCOMPARE(rules.countyZip().text, countyZip);
    QCOMPARE(rules.phone().text, phone);
}

// Without switches a line keeps its text; a shown line stays shown after an empty text, while
// the phone line follows its text.
void tst_SocialProfileDisplayRules::linesStayShownOnceTheyHadText()
{
    // One object for the whole test: the steps below build on the switches and shown flags left by
    // the earlier ones.
    SocialProfileDisplayRules rules;
    rules.apply(record("York", "NY", "", ""));
    QCOMPARE(rules.cityState().text, QString());
    QVERIFY(!rules.cityState().shown);

    rules.loadFields(fields({"emailAddrTxt", "phoneNr", "addrCityNm"}));
    // Loading an empty list does not turn off what the list before it turned on, so switches add
    // up over the life of the object. A caller that changes market needs fresh rules to start from
    // none.
    rules.loadFields(fields({}));
    QVERIFY(rules.switches().showEmail && rules.switches().showPhone);
    SocialProfileRepVO profile = record("York", "", "", "");
    profile.emailAddrTxt = "mara@example.com";
    profile.phoneNr = "900123";
    rules.apply(profile);
    QVERIFY(rules.email().shown && rules.phone().shown && rules.cityState().shown);

    // The empty record clears the e-mail text but not its shown flag, so a view that reads the
    // flag alone keeps an empty line. The phone line hides again.
    rules.apply(SocialProfileRepVO());
    QCOMPARE(rules.email().text, QString());
    QVERIFY(rules.email().shown);
    QVERIFY(rules.cityState().shown);
    QVERIFY(!rules.phone().shown);
}

void tst_SocialProfileDisplayRules::contactEntries_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("allowText");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QStringList>("types");

    QTest::newRow("call, message, mail")
        << "900123"
        << "1"
        << "m@example.com" << QStringList{"type_phone", "type_msg", "type_email"};
    QTest::newRow("no text messages") << "900123"
                                      << "0"
                                      << "" << QStringList{"type_phone"};
    // Allowing text messages counts for nothing without a phone number, so both phone entries drop
    // out and the mail entry remains.
    QTest::newRow("text allowed without a phone") << ""
                                                  << "1"
                                                  << "m@example.com" << QStringList{"type_email"};
    QTest::newRow("nothing to contact") << ""
                                        << "1"
                                        << "" << QStringList{};
}

void tst_SocialProfileDisplayRules::contactEntries()
{
    QFETCH(QString, phone);
    QFETCH(QString, allowText);
    QFETCH(QString, email);
    QFETCH(QStringList, types);
    SocialProfileRepVO profile;
    profile.phoneNr = phone;
    profile.allowTextMessage = allowText;
    profile.emailAddrTxt = email;
    const QVariantList entries = SocialProfileDisplayRules::contactEntries(profile);
    QStringList shown;
    for (const QVariant& entry : entries) {
        shown << entry.toMap().value("type").toString();
        const QString data = entry.toMap().value("data").toString();
        // The type just appended tells which value the entry must carry: the mail entry has the
        // address, the call and message entries both have the phone number.
        QCOMPARE(data, shown.last() == "type_email" ? email : phone);
    }
    QCOMPARE(shown, types);
}

// Runs on a core application without a GUI, which is enough for rules that only handle text. The
// moc include after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_SocialProfileDisplayRules)
#include "tst_SocialProfileDisplayRules.moc"
