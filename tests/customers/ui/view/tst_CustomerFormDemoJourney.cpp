#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "core/constants/AppConstants.h"
#include "core/records/Records.h"
#include "forms/model/AddressCSVModel.h"
#include "forms/model/vo/CSVAddressVO.h"
#include "support/DemoAppRun.h"
#include "support/DemoMarket.h"

#include <QTest>

#include <memory>

// The profile form a new customer fills before the bag is sent, in each demonstration market
// from the app's start: every pick list of its field list that is not a code lookup or an area
// code is an address level the market's packaged reference data fills, so a required one can
// be chosen and the form saved.
class tst_CustomerFormDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pickListsHaveTheirChoices_data();
    void pickListsHaveTheirChoices();
};

void tst_CustomerFormDemoJourney::pickListsHaveTheirChoices_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("landsOn");
    QTest::addColumn<QString>("language");
    QTest::newRow("UK") << "UK"
                        << "UserTypeSelfApptView"
                        << "";
    QTest::newRow("AE, right to left") << "AE"
                                       << "UserTypeView"
                                       << "";
    QTest::newRow("FR") << "FR"
                        << "UserTypeView"
                        << "";
    QTest::newRow("EG, representatives only") << "EG"
                                              << "RepLoginView"
                                              << "en";
}

void tst_CustomerFormDemoJourney::pickListsHaveTheirChoices()
{
    QFETCH(QString, market);
    QFETCH(QString, landsOn);
    QFETCH(QString, language);
    DemoAppRun run;
    QVERIFY(run.started());
    chooseDemoMarket(*run.running, market, landsOn, language);
    if (QTest::currentTestFailed())
        return;
    Context& context = *run.running->context;
    const AppConfigVO* settings = context.get<AppConfigModel>()->settings();
    QVERIFY(settings);
    const CodeLookupConfigVO* lookups = context.get<CodeLookupConfigModel>()->codeLookupConfigVO();
    auto* addresses = context.get<AddressCSVModel>();
    addresses->getCSVContent();
    for (const FieldItemVO& field : settings->customerProfileFieldList) {
        const bool pick = field.input_type == QLatin1String("list") ||
                          field.input_type == QLatin1String("listIN");
        const bool lookedUp = lookups && lookups->codeLookupObjects.contains(field.name.toLower());
        if (!pick || lookedUp || field.full_attribute_name == QLatin1String("AREA_CD"))
            continue;
        QVERIFY2(settings->useProvidedAddressData == QLatin1String("1"), qPrintable(field.name));
        if (field.hierarchy_level != QLatin1String("1"))
            continue;
        // A name that is no address level has no choices of its own.
        const QString label = AddressCSVModel::getFieldName(field.attribute_name);
        QVERIFY2(!label.isEmpty(), qPrintable(field.name + " " + field.attribute_name));
        const QList<CSVAddressVO> choices = addresses->getDataForField(field.attribute_name);
        QVERIFY2(!choices.isEmpty(), qPrintable(field.name + " " + field.attribute_name));
        for (const CSVAddressVO& choice : choices)
            QVERIFY2(!Records::toMap(choice).value(label).toString().isEmpty(),
                     qPrintable(field.name));
    }
}

QTEST_MAIN(tst_CustomerFormDemoJourney)
#include "tst_CustomerFormDemoJourney.moc"
