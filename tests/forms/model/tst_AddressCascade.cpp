/*
 * Drives a form's address lists the way a user would and checks which choices each level offers,
 * which levels are enabled and what the form reads back. init() sets up a FormStage with two
 * recording fakes in place of the shipping and self-appointment models. Every test first calls
 * build(), which loads the address table and sets m_form; item(), open() and pick() work on that
 * form. open() has to come before pick(), since a pick needs a list that the cascade holds.
 * Answers from the models are played by the test itself: it fills the fake and dispatches the
 * matching event on the stage's bus.
 */
#include "configuration/model/vo/LanguageResourceVO.h"
#include "forms/events/DropDownViewEvents.h"
#include "forms/events/SelfAppointmentModelEvent.h"
#include "forms/events/ShippingAddressEvent.h"
#include "forms/FormStage.h"
#include "forms/model/AddressCascade.h"
#include "forms/model/IDeliveryModeLookup.h"
#include "forms/model/IPickUpPointSource.h"
#include "forms/model/MobileFormListItemRule.h"
#include "shell/events/PopOverViewEvent.h"

namespace {
// The three tables below start with this column line. It names twelve columns, so each data row
// has eleven commas, also where a level is unused. It must stay above the tables: they are built
// from it during static initialisation, which runs in order of definition within one source file.
const QByteArray HEADER = "PRVNC_CD,PRVNC_TXT,SB_PRVNC_CD,SB_PRVNC_TXT,NGHBRHD_CD,NGHBRHD_TXT,"
                          "STATE_CD,STATE_TXT,CITY_CD,CITY_TXT,PSTL_CD,ADDR_LINE2_TXT";

// Provinces, districts and neighbourhoods; the districts of Bucharest have no neighbourhood
// but one line without a label; the second address line marks the pick-up districts.
const QByteArray DISTRICTS = HEADER + "\n"
                                      "B,București,B1,Sector 1,,,,,,,010011,P\n"
                                      "B,București,B2,Sector 2,,,,,,,020011,\n"
                                      "B,București,B3,Sector 3,,,,,,,030011,P\n"
                                      "CJ,Cluj,CJ1,Dej,N1,Centru,,,,,405200,\n"
                                      "CJ,Cluj,CJ1,Dej,N2,Ocna,,,,,405201,\n"
                                      "CJ,Cluj,CJ2,Turda,N3,Nord,,,,,401001,\n";

// States (the top level in market IN) and cities with the "OTHER" choice.
const QByteArray CITIES_IN = HEADER + "\n"
                                      ",,,,,,MH,Maharashtra,MUM,Mumbai,400001,\n"
                                      ",,,,,,MH,Maharashtra,MUM,Mumbai,OTHER,\n"
                                      ",,,,,,MH,Maharashtra,OTH,OTHER,OTHER,\n"
                                      ",,,,,,MH,Maharashtra,PUN,Pune,411001,\n"
                                      ",,,,,,KA,Karnataka,BLR,Bengaluru,560001,\n";

// Pick-up groups of market PL; the province codes are the group texts.
const QByteArray PICK_UP_PL = HEADER + "\n"
                                       "Mazowieckie,Mazowieckie,Warszawa,Warszawa,,,,,,,00-001,\n"
                                       "Mazowieckie,Mazowieckie,Radom,Radom,,,,,,,26-600,\n";

// The shipping model as the form sees it: records the requests; a test answers.
class FakePickUpPoints : public Bean, public IPickUpPointSource {
    Q_OBJECT
public:
    // One entry for each getPUPAddr() call, in call order, so its size tells whether a tap or a
    // pick asked the model again.
    QList<QVariantMap> requests;
    QVariantList groups;
    QVariantList points;
    bool mobileForm = false;

    bool hasShipAddress() const override { return true; }
    QVariantList pupAddrArray() const override { return groups; }
    QVariantList pupAddrList() const override { return points; }
    void setIsMobileForm(bool on) override { mobileForm = on; }
    // Only records the values. No answer is sent from here, which lets a test look at the form
    // between the request and the answer.
    void getPUPAddr(const QVariantMap& values) override { requests << values; }
};

// The self-appointment model's delivery-mode look-up: records the postal codes asked.
class FakeDeliveryModes : public Bean, public IDeliveryModeLookup {
    Q_OBJECT
public:
    // Stays empty when the form decides that a postal code needs no look-up, which
    // otherPostalCodeInIndia() relies on.
    QStringList asked;
    void getDeliveryMode(const QString& postalCode) override { asked << postalCode; }
};

// Builds one level of an address group. The level counts from 1 and also serves as the display
// order, so the levels appear from top to bottom. All fields share list group 0, which makes them
// one cascade. The label is the name plus " prompt", so a test can tell an unpicked level ("prvnc
// prompt") from a picked one ("Cluj").
FieldItemVO listField(const QString& name, const QString& attribute, const QString& level,
                      bool required = false)
{
    FieldItemVO field;
    field.name = name;
    field.type = QStringLiteral("base");
    field.input_type = QStringLiteral("list");
    field.attribute_name = attribute;
    field.hierarchy_level = level;
    field.list_group = 0;
    field.label = name + QStringLiteral(" prompt");
    field.native_display_order = level;
    field.required = required ? QStringLiteral("true") : QStringLiteral("false");
    return field;
}

// The neighbourhood is the only optional level. The Polish tests use the same three fields, with
// pick-up groups, sub-groups and points in them.
const QList<FieldItemVO> ROMANIA{listField("prvnc", "PRVNC", "1", true),
                                 listField("sbPrvnc", "SB_PRVNC", "2", true),
                                 listField("nghbrhd", "NGHBRHD", "3")};
const QList<FieldItemVO> INDIA{listField("stCd", "STATE", "1", true),
                               listField("cityNm", "CITY", "2", true),
                               listField("postCd", "PSTL", "3", true)};

// Reads the choices that the form wrote into a pick list. The list is a plain QObject, so they are
// dynamic properties: "fieldName" names the label column and "dataProvider" holds the rows. The
// pointer must not be null; a list that was never filled gives an empty result, because a missing
// property converts to an empty list.
QStringList labelsOf(const QObject* pickList)
{
    QStringList labels;
    const QString column = pickList->property("fieldName").toString();
    for (const QVariant& row : pickList->property("dataProvider").toList())
        labels << row.toMap().value(column).toString();
    return labels;
}
} // namespace

// The form's address lists: one pick list at a time, each level's choices under the level
// above, a pick resetting and enabling the levels below, the address filter, the market IN
// "other" city, and picks that are not this form's.
class tst_AddressCascade : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void choosingALevelResetsTheLevelsBelow();
    void levelWhoseOnlyRowHasNoLabelIsDisabled();
    void readsTheCodeWhenAskedTo();
    void prefillByTextFindsTheCodeThroughThePath();
    void filterKeepsOnlyTheMatchingRows_data();
    void filterKeepsOnlyTheMatchingRows();
    void levelIndexOutOfRangeStopsThePick_data();
    void levelIndexOutOfRangeStopsThePick();
    void secondTapWhileAListIsOpenIsIgnored();
    void pickInAnotherHostsListChangesNothing();
    void otherCityInIndia();
    void numericPostalCodeAsksTheDeliveryMode();
    void otherPostalCodeInIndia();
    void pickUpLevelsOfPoland();
    void pickUpPointsAnswerReachesOnlyTheFormThatAsked();

private:
    MobileFormEngine* build(const QString& market, const QByteArray& csv,
                            const QList<FieldItemVO>& fields, const QVariantMap& data = {},
                            const QVariant& filter = {});
    MobileFormListItemRule* item(const QString& name) const;
    // Taps the item, lets its pick list slide in and returns the list the form filled.
    QObject* open(const QString& name);
    // Picks a row in the open list and ends the list, as the pick list does.
    void pick(const QString& name, const QString& code, const QString& label);

    // Made anew for each test function and each data row, since Qt Test runs init() and cleanup()
    // around every one of them.
    std::unique_ptr<FormStage> m_stage;
    // The form built last. A second build() in the same test moves this pointer, and with it what
    // item(), open() and pick() refer to.
    MobileFormEngine* m_form = nullptr;
    // One entry for each list the factory made. A deleted list leaves a null QPointer behind, so
    // the size counts the lists ever opened in the test and not those still open.
    QList<QPointer<QObject>> m_lists;
    // Set by init() together with the stage and valid only as long as that stage; the tests do not
    // delete them.
    FakePickUpPoints* m_pickUps = nullptr;
    FakeDeliveryModes* m_deliveryModes = nullptr;
};

// Registers the fakes under the two model names while the stage is being constructed, so they are
// in the context before a form is created from it.
void tst_AddressCascade::init()
{
    m_stage = std::make_unique<FormStage>(true, [this](Context& context) {
        m_pickUps = context.add<FakePickUpPoints>("shippingAddressModel");
        m_deliveryModes = context.add<FakeDeliveryModes>("selfAppointmentModel");
    });
    // When this fails, Qt Test skips the test function, so no test runs on a stage that is not
    // ready.
    QVERIFY(m_stage->isReady());
    m_lists.clear();
}

// Runs after a failed test too, when a list may still be open. Lists already deleted by pick()
// have become null pointers here, and deleting null does nothing. The lists go before the stage is
// reset.
void tst_AddressCascade::cleanup()
{
    for (const QPointer<QObject>& list : std::as_const(m_lists))
        delete list.data();
    m_stage.reset();
}

// Creates a form and fills it in a fixed order: market and address table first, then the list
// factory and filter, then fields and data, and last the rebuild. Data has to be set before the
// rebuild, because values that arrive later do not fill the items.
MobileFormEngine* tst_AddressCascade::build(const QString& market, const QByteArray& csv,
                                            const QList<FieldItemVO>& fields,
                                            const QVariantMap& data, const QVariant& filter)
{
    m_stage->setMarket(market);
    // A warning and not a QVERIFY, because QVERIFY leaves the function with a plain return and
    // this one returns a pointer.
    if (!m_stage->loadAddresses(csv))
        qWarning("address data not loaded");
    auto* form = m_stage->context().create<MobileFormEngine>(this);
    // Replaces the visible pick list by a bare QObject and remembers it. The cascade calls the
    // factory when a row is tapped, so m_lists also shows whether a tap opened anything.
    form->cascade()->setPickListFactory([this] {
        auto* list = new QObject;
        m_lists << list;
        return list;
    });
    if (filter.isValid())
        form->setProperty("addrFilterData", filter);
    form->setDataProvider(fields);
    if (!data.isEmpty())
        form->setData(data);
    FormStage::rebuild(form);
    m_form = form;
    return form;
}

// Looks the item up by field name in the current form on each call, so a test never keeps an item
// from an earlier form by accident.
MobileFormListItemRule* tst_AddressCascade::item(const QString& name) const
{
    return FormStage::item<MobileFormListItemRule>(m_form, name);
}

QObject* tst_AddressCascade::open(const QString& name)
{
    item(name)->rowTapped();
    // The bus is shared, so this event goes out even if the tap opened nothing, for instance on a
    // disabled level. Only pickList() tells whether this form has a list.
    m_stage->bus().dispatch(PopOverViewEvent(PopOverViewEvent::POP_OVERVIEW_ACTIVATED));
    return m_form->cascade()->pickList();
}

// Stands for choosing a row. The code and label are taken as given and are not checked against the
// rows in the list, so a test can also send a pick that the form must refuse.
void tst_AddressCascade::pick(const QString& name, const QString& code, const QString& label)
{
    QObject* list = m_form->cascade()->pickList();
    // A failure here leaves only pick(); the calling test is marked as failed but runs on.
    QVERIFY(list);
    // The item's identifier tells the cascade which level was picked: "sbPrvnc_0_1" is field
    // sbPrvnc, list group 0, level index 1. The selected index is 0 for every pick, so the tests
    // rest on code and label alone.
    const QVariantMap data{{DropDownViewEvents::LBL, label},
                           {DropDownViewEvents::CODE, code},
                           {DropDownViewEvents::CLASS_REFERENCE_ID, item(name)->itemId()},
                           {DropDownViewEvents::SELECTED_INDEX, 0}};
    m_stage->bus().dispatch(DropDownViewEvents(DropDownViewEvents::SELECT_ITEM, data));
    // The cascade must still hold the list when the selection arrives, so it is deleted only after
    // the dispatch. Its end also frees the cascade for the next tap.
    delete list;
    FormStage::settle();
}

void tst_AddressCascade::choosingALevelResetsTheLevelsBelow()
{
    build("RO", DISTRICTS, ROMANIA);
    QVERIFY(item("prvnc")->isItemEnabled());
    QVERIFY(!item("sbPrvnc")->isItemEnabled());
    // The identifier counts levels from 0 while the field counts from 1: level "2" in group 0
    // gives "_0_1".
    QCOMPARE(item("sbPrvnc")->itemId(), QStringLiteral("sbPrvnc_0_1"));

    // București stands in three rows of the table but is offered once, so the choices are the
    // distinct labels of a level.
    QCOMPARE(labelsOf(open("prvnc")), QStringList({"București", "Cluj"}));
    pick("prvnc", "CJ", "Cluj");
    QVERIFY(item("sbPrvnc")->isItemEnabled());
    QVERIFY(!item("nghbrhd")->isItemEnabled());
    QCOMPARE(labelsOf(open("sbPrvnc")), QStringList({"Dej", "Turda"}));
    pick("sbPrvnc", "CJ1", "Dej");
    QVERIFY(item("nghbrhd")->isItemEnabled());
    QCOMPARE(item("sbPrvnc")->shownLabel(), QStringLiteral("Dej"));

    // A new province: the district shows its prompt again, the neighbourhood is disabled, and
    // from the next check on the old district is no longer read back.
    open("prvnc");
    pick("prvnc", "B", "București");
    QCOMPARE(item("sbPrvnc")->shownLabel(), QStringLiteral("sbPrvnc prompt"));
    QVERIFY(item("sbPrvnc")->isItemEnabled());
    QVERIFY(!item("nghbrhd")->isItemEnabled());
    // validateAll() has to come before the reads below: the picked district is given up at that
    // check, which then finds a required level empty.
    QVERIFY(!m_form->validateAll());
    QCOMPARE(item("sbPrvnc")->getText(), QString());
    QVERIFY(!item("sbPrvnc")->getValid());
    // Without a request attribute the form's data carries the label, not the code "B".
    QCOMPARE(m_form->data().value("prvnc").toString(), QStringLiteral("București"));
    QVERIFY(!m_form->data().contains("sbPrvnc"));
}

void tst_AddressCascade::levelWhoseOnlyRowHasNoLabelIsDisabled()
{
    build("RO", DISTRICTS, ROMANIA);
    open("prvnc");
    pick("prvnc", "B", "București");
    open("sbPrvnc");
    // The table has one row under B and B1, and its neighbourhood columns are empty. That leaves
    // nothing to choose, so the level stays disabled even though the level above it has a value.
    pick("sbPrvnc", "B1", "Sector 1");
    QVERIFY(!item("nghbrhd")->isItemEnabled());
    item("nghbrhd")->rowTapped();
    QVERIFY(!m_form->cascade()->holdsPickList());
}

void tst_AddressCascade::readsTheCodeWhenAskedTo()
{
    // A copy, because the shared constant must stay as it is for the other tests.
    QList<FieldItemVO> fields = ROMANIA;
    fields[0].request_attribute = QStringLiteral("code");
    build("RO", DISTRICTS, fields);
    m_form->validateAll();
    // The prompt shown before a pick does not count as a value.
    QCOMPARE(item("prvnc")->getText(), QString());
    open("prvnc");
    pick("prvnc", "CJ", "Cluj");
    m_form->validateAll();
    QCOMPARE(item("prvnc")->getText(), QStringLiteral("CJ"));
    QCOMPARE(m_form->data().value("prvnc").toString(), QStringLiteral("CJ"));
}

void tst_AddressCascade::prefillByTextFindsTheCodeThroughThePath()
{
    // The district's code depends on the province found first: "Cluj" gives CJ, and "Dej" under CJ
    // gives CJ1.
    build("RO", DISTRICTS, ROMANIA, {{"prvnc", "Cluj"}, {"sbPrvnc", "Dej"}});
    QCOMPARE(item("prvnc")->code(), QStringLiteral("CJ"));
    QCOMPARE(item("sbPrvnc")->code(), QStringLiteral("CJ1"));
    QCOMPARE(item("sbPrvnc")->shownLabel(), QStringLiteral("Dej"));
    QVERIFY(item("sbPrvnc")->isItemEnabled());
    // A prefill enables the levels it fills but not the empty one below, although Dej has the
    // neighbourhoods Centru and Ocna.
    QVERIFY(!item("nghbrhd")->isItemEnabled());
    m_form->validateAll();
    // Prefilled values count as the starting state, so a check without any pick must not mark the
    // form as edited.
    QVERIFY(!m_form->isFormEdited());

    // By code: the level's text for the code is shown.
    QList<FieldItemVO> fields = ROMANIA;
    fields[0].request_attribute = QStringLiteral("code");
    build("RO", DISTRICTS, fields, {{"prvnc", "CJ"}});
    QCOMPARE(item("prvnc")->shownLabel(), QStringLiteral("Cluj"));
    QCOMPARE(item("prvnc")->getText(), QStringLiteral("CJ"));
}

void tst_AddressCascade::filterKeepsOnlyTheMatchingRows_data()
{
    QTest::addColumn<QString>("province");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("districts");

    // Among the three districts of B, rows 1 and 3 carry "P", so Sector 2 drops out. The next row
    // shows the fallback: province CJ has no "P" at all, and an empty list is avoided by offering
    // every district.
    QTest::newRow("IEHD: only the P rows, by name") << "B"
                                                    << "P" << QStringList{"Sector 1", "Sector 3"};
    QTest::newRow("no P row: all rows") << "CJ"
                                        << "P" << QStringList{"Dej", "Turda"};
    QTest::newRow("<>: rows with a value") << "CJ"
                                           << "<>" << QStringList{"Dej", "Turda"};
}

void tst_AddressCascade::filterKeepsOnlyTheMatchingRows()
{
    QFETCH(QString, province);
    QFETCH(QString, value);
    // "<>" asks for rows whose column is not empty, so it is tried on the neighbourhood text,
    // which every CJ row has; the literal "P" is matched in the second address line.
    const QString filterColumn = value == "<>" ? "NGHBRHD_TXT" : "ADDR_LINE2_TXT";
    const QVariantMap filter{
        {"fieldName", "SB_PRVNC"}, {"filterFieldName", filterColumn}, {"filterFieldValue", value}};
    build("RO", DISTRICTS, ROMANIA, {}, filter);
    open("prvnc");
    // The code is passed as the label too. The right districts still appear, so they are found by
    // the province's code.
    pick("prvnc", province, province);
    QTEST(labelsOf(open("sbPrvnc")), "districts");
}

void tst_AddressCascade::levelIndexOutOfRangeStopsThePick_data()
{
    QTest::addColumn<QString>("level");

    // The group holds a single item, so only index 0 is valid. Level "2" becomes index 1, the
    // first one past the end, and level "5" becomes index 4.
    QTest::newRow("level index equal to the count") << "2";
    QTest::newRow("level index beyond the count") << "5";
}

// A level index from the pick's identifier that names no item of its group ends the pick.
void tst_AddressCascade::levelIndexOutOfRangeStopsThePick()
{
    QFETCH(QString, level);
    FieldItemVO lonely = listField("sbPrvnc", "SB_PRVNC", level);
    // The prefilled "Dej" is what a wrongly accepted pick of "Turda" would replace, so the
    // unchanged label shows that the pick was dropped.
    build("RO", DISTRICTS, {lonely}, {{"sbPrvnc", "Dej"}});
    QVERIFY(open("sbPrvnc"));
    pick("sbPrvnc", "CJ2", "Turda");
    QCOMPARE(item("sbPrvnc")->shownLabel(), QStringLiteral("Dej"));
    // A refused pick must still let go of its list, or the next tap would be ignored.
    QVERIFY(!m_form->cascade()->holdsPickList());
}

void tst_AddressCascade::secondTapWhileAListIsOpenIsIgnored()
{
    build("RO", DISTRICTS, ROMANIA);
    item("prvnc")->rowTapped();
    item("prvnc")->rowTapped();
    // The list is made at the tap itself, before any activation event, so two quick taps could
    // otherwise open two lists.
    QCOMPARE(m_lists.size(), 1);
    delete m_lists.first().data();
    item("prvnc")->rowTapped();
    QCOMPARE(m_lists.size(), 2);
}

void tst_AddressCascade::pickInAnotherHostsListChangesNothing()
{
    build("RO", DISTRICTS, ROMANIA);
    // The identifier is that of this form's own province item. The pick must be ignored because
    // the form has no list open, not because the identifier is foreign.
    const QVariantMap data{{DropDownViewEvents::LBL, "Cluj"},
                           {DropDownViewEvents::CODE, "CJ"},
                           {DropDownViewEvents::CLASS_REFERENCE_ID, "prvnc_0_0"}};
    m_stage->bus().dispatch(DropDownViewEvents(DropDownViewEvents::SELECT_ITEM, data));
    FormStage::settle();
    QCOMPARE(item("prvnc")->shownLabel(), QStringLiteral("prvnc prompt"));

    // No province is picked yet, so the district is disabled and this tap opens no list. open()
    // still announces an activated pop-over, and even after that the pick is not taken as this
    // form's.
    open("sbPrvnc");
    m_stage->bus().dispatch(DropDownViewEvents(DropDownViewEvents::SELECT_ITEM, data));
    FormStage::settle();
    QCOMPARE(item("prvnc")->shownLabel(), QStringLiteral("prvnc prompt"));
}

void tst_AddressCascade::otherCityInIndia()
{
    build("IN", CITIES_IN, INDIA);
    AppConfigModel& config = m_stage->config();
    // The fourth item has no entry in INDIA: the form adds it in this market to show delivery
    // messages and the input for another postal code.
    QCOMPARE(FormStage::names(m_form), QStringList({"stCd", "cityNm", "postCd", "hiddenDropDown"}));
    open("stCd");
    pick("stCd", "MH", "Maharashtra");
    QVERIFY(item("cityNm")->isItemEnabled());
    QVERIFY(!item("postCd")->isItemEnabled());
    // In the table OTHER stands before Pune, but the list moves it to the end.
    QCOMPARE(labelsOf(open("cityNm")), QStringList({"Mumbai", "Pune", "OTHER"}));

    pick("cityNm", "OTH", "OTHER");
    QVERIFY(config.isOtherCitySelected);
    QVERIFY(item("cityNm")->otherCityShown());
    // The separate city and postal inputs take over, so the postal level loses its row and is no
    // longer required; otherwise the form would wait for a value nobody can pick.
    QVERIFY(!item("postCd")->postalRowShown());
    QVERIFY(!item("postCd")->isRequired());
    // The form's message for the missing postal code of the other city goes under that input.
    item("cityNm")->otherCityEntered("Nashik");
    const QString required = LanguageResourceVO::defaultText("error_10101");
    // An error arrives as text, field name and a number joined by colons. After both calls only
    // the one naming postCd is shown, under the postal input and without its suffix.
    item("cityNm")->showError(required + ":cityNm:2");
    item("cityNm")->showError(required + ":postCd:1");
    QCOMPARE(item("cityNm")->cityZipErrorText(), required);
    QCOMPARE(item("cityNm")->cityErrorText(), QString());
    // Town and postal code are entered so that there is something to drop: picking Mumbai must
    // leave both shared config values empty.
    item("cityNm")->otherCityZipEntered("422001");

    open("cityNm");
    pick("cityNm", "MUM", "Mumbai");
    QVERIFY(!config.isOtherCitySelected);
    QVERIFY(!item("cityNm")->otherCityShown());
    QVERIFY(item("postCd")->postalRowShown());
    QVERIFY(item("postCd")->isRequired());
    QCOMPARE(config.inPHOtherCityValue, QString());
    QCOMPARE(config.inPHOtherZipValue, QString());
}

void tst_AddressCascade::numericPostalCodeAsksTheDeliveryMode()
{
    build("IN", CITIES_IN, INDIA);
    open("stCd");
    pick("stCd", "MH", "Maharashtra");
    open("cityNm");
    pick("cityNm", "MUM", "Mumbai");
    // Only Mumbai's two rows count here; Pune's 411001 belongs to the same state but to another
    // city.
    QCOMPARE(labelsOf(open("postCd")), QStringList({"400001", "OTHER"}));
    pick("postCd", "400001", "400001");
    QCOMPARE(m_deliveryModes->asked, QStringList({"400001"}));
    MobileFormListItemRule* hidden = item("hiddenDropDown");
    // The message area is already shown before the answer arrives; the event below only supplies
    // its text, which is taken over with the brackets.
    QVERIFY(hidden->deliveryMessageShown());
    m_stage->bus().dispatch(SelfAppointmentModelEvent(
        SelfAppointmentModelEvent::DELIVERYADDRESS_SELF_APPOINTMENT_SUCCESS,
        QVariantMap{{"message", "[Home Delivery will be provided]"}}));
    QCOMPARE(hidden->deliveryMessage(), QStringLiteral("[Home Delivery will be provided]"));
}

void tst_AddressCascade::otherPostalCodeInIndia()
{
    build("IN", CITIES_IN, INDIA);
    open("stCd");
    pick("stCd", "MH", "Maharashtra");
    open("cityNm");
    pick("cityNm", "MUM", "Mumbai");
    open("postCd");
    pick("postCd", "OTHER", "OTHER");
    MobileFormListItemRule* hidden = item("hiddenDropDown");
    QVERIFY(m_stage->config().isOtherZipSelected);
    QVERIFY(hidden->otherPostalShown());
    // No model is asked for a code that is not known yet, so the text comes from the language
    // resources at once.
    QCOMPARE(hidden->deliveryMessage(),
             LanguageResourceVO::defaultText("sa_confirmation_other_pincode"));
    QVERIFY(m_deliveryModes->asked.isEmpty());
    hidden->otherPostalEntered("400099");
    // This input has its own config value, apart from the inPHOtherZipValue that belongs to
    // another city.
    QCOMPARE(m_stage->config().inPHOtherZipValue2, QStringLiteral("400099"));
}

void tst_AddressCascade::pickUpLevelsOfPoland()
{
    build("PL", PICK_UP_PL, ROMANIA);
    // The pointer is kept because the list is opened first and gets its rows only when the answer
    // event arrives.
    QObject* groups = open("prvnc");
    QCOMPARE(m_pickUps->requests.size(), 1);
    QVERIFY(m_pickUps->requests.first().contains("loadlevel_1_2"));
    QVERIFY(m_pickUps->mobileForm);
    m_pickUps->groups = {QVariantMap{{"dlvryPointGrpTxt", "Mazowieckie"},
                                     {"dlvryPointSbGrpTxt", QStringList{"Warszawa", "Radom"}}}};
    m_stage->bus().dispatch(
        ShippingAddressEvent(ShippingAddressEvent::PUP_ADDRESS_DATA_ARRIVED_MOBILEFORM));
    QCOMPARE(labelsOf(groups), QStringList({"Mazowieckie"}));
    pick("prvnc", "Mazowieckie", "Mazowieckie");

    // The sub-groups came with the first answer, in its "dlvryPointSbGrpTxt" list. The next
    // request follows the sub-group pick and names both chosen texts.
    QCOMPARE(labelsOf(open("sbPrvnc")), QStringList({"Warszawa", "Radom"}));
    pick("sbPrvnc", "Warszawa", "Warszawa");
    QCOMPARE(m_pickUps->requests.size(), 2);
    QCOMPARE(m_pickUps->requests.last().value("dlvryPointGrpTxt").toString(),
             QStringLiteral("Mazowieckie"));
    QCOMPARE(m_pickUps->requests.last().value("dlvryPointSbGrpTxt").toString(),
             QStringLiteral("Warszawa"));
    // The points level waits for the answer and not just for the pick above it.
    QVERIFY(!item("nghbrhd")->isItemEnabled());

    m_pickUps->points = {QVariantMap{
        {"dlvryId", "P1"}, {"addrCareOfNm", "Kiosk 1"}, {"addrLine2Txt", "ul. Prosta 1"}}};
    m_stage->bus().dispatch(
        ShippingAddressEvent(ShippingAddressEvent::PUP_ADDRESS_DATA_ARRIVED_MOBILEFORM_LEVEL3));
    FormStage::settle();
    QVERIFY(item("nghbrhd")->isItemEnabled());
    QObject* points = open("nghbrhd");
    // A point is shown by its "addrCareOfNm" and identified by its "dlvryId", which becomes the
    // item's code.
    QCOMPARE(labelsOf(points), QStringList({"Kiosk 1"}));
    pick("nghbrhd", "P1", "Kiosk 1");
    QCOMPARE(item("nghbrhd")->code(), QStringLiteral("P1"));
}

// Another form's pick-up points leave this form's levels as they are.
void tst_AddressCascade::pickUpPointsAnswerReachesOnlyTheFormThatAsked()
{
    // Nothing is tapped here, so this form has no request outstanding. The fake holds a usable
    // point all the same, so a form that listened to every answer would enable its third level.
    build("PL", PICK_UP_PL, ROMANIA);
    m_pickUps->points = {QVariantMap{
        {"dlvryId", "P1"}, {"addrCareOfNm", "Kiosk 1"}, {"addrLine2Txt", "ul. Prosta 1"}}};
    m_stage->bus().dispatch(
        ShippingAddressEvent(ShippingAddressEvent::PUP_ADDRESS_DATA_ARRIVED_MOBILEFORM_LEVEL3));
    FormStage::settle();
    QVERIFY(!item("nghbrhd")->isItemEnabled());
}

// Runs the tests with a QCoreApplication, without a GUI. The moc output has to be included after
// it because the Q_OBJECT classes are declared in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_AddressCascade)
#include "tst_AddressCascade.moc"
