/*
 * Checks which of the dashboard panel model's values are frozen when it is created and which are
 * read afresh. The test builds a small context around a profile it can overwrite, creates the
 * model, then swaps both the profile and the stored text table underneath it. The summary and
 * texts must equal the copies taken before the swap, while the figures must follow the new
 * profile.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/PersistenceModel.h"
#include "core/utils/Utils.h"
#include "order/dashboard/model/presentation/OrderDashboardPresentationModel.h"
#include "profile/model/IRepProfileModel.h"
#include "support/TempAppStorage.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// Stands in for the profile model. repProfile() returns a reference to the public field, so a test
// changes what readers see by assigning to it, with no load and no event.
class HeldProfile : public Bean, public IRepProfileModel {
public:
    void getData() override {}
    void resetModel() override {}
    const RepProfileVO& repProfile() const override { return profile; }
    void loadRepProfile() override {}
    void setRepProfile(const RepProfileVO& record) override { profile = record; }
    void saveData() override {}
    bool repQPEnrlmntStatus() const override { return false; }
    QString payByChkStusCd() const override { return {}; }
    bool pymtPinStusCdAvlblty() const override { return false; }

    RepProfileVO profile;
};

RepProfileVO profileOf(const QString& pastDue, const QString& balance, const QString& campaign)
{
    RepProfileVO profile;
    profile.pastDueBalAmt = Money::fromDecimalText(pastDue);
    profile.currBalAmt = Money::fromDecimalText(balance);
    profile.maxCreditAmt = Money::fromDecimalText(QStringLiteral("500"));
    profile.currSlsCmpgnNr = campaign;
    profile.currSlsYrNr = QStringLiteral("2026");
    return profile;
}
} // namespace

// The dashboard panel's model keeps the account summary, the overdue band's text and the
// panel's texts from the panel's creation; only the band's visibility follows the profile.
class tst_OrderDashboardPresentationModel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // These formats are static and shared, so they are set before any money text is made: with
        // them 10 reads "$10.00".
        Utils::currencyFormat = QStringLiteral("$%.2f");
        Utils::decPoint = QStringLiteral(".");
    }

    void keptFromCreation_data();
    void keptFromCreation();
};

void tst_OrderDashboardPresentationModel::keptFromCreation_data()
{
    QTest::addColumn<QString>("pastDueAtCreation");
    QTest::addColumn<QString>("pastDueLater");
    QTest::addColumn<QString>("overdueText");
    QTest::addColumn<bool>("bandLater");
    // 5 at creation and 0 later: the text still names $5.00, but the band is gone.
    QTest::newRow("overdue paid") << "5"
                                  << "0"
                                  << "[Your account is $5.00 overdue]" << false;
    // The reverse case: a past due amount of -5 shows the band, so a negative value counts as
    // overdue, while the text still says $0.00.
    QTest::newRow("overdue later") << "0"
                                   << "-5"
                                   << "[Your account is $0.00 overdue]" << true;
}

void tst_OrderDashboardPresentationModel::keptFromCreation()
{
    QFETCH(QString, pastDueAtCreation);
    QFETCH(QString, pastDueLater);
    // Locals are destroyed in reverse order, so the storage outlives the context, and the owner
    // with its model goes before the context does.
    TempAppStorage storage;
    PersistenceModel::unload();
    EventBus bus;
    Context context(bus);
    context.add<AppConfigModel>(QStringLiteral("appConfigModel"));
    auto* language = context.add<LanguageModel>(QStringLiteral("languageModel"));
    auto* held = context.add<HeldProfile>(QStringLiteral("repProfileModel"));
    context.start();
    // The profile has to be in place before the model is created, because that is when the summary
    // is taken.
    held->profile = profileOf(pastDueAtCreation, QStringLiteral("10"), QStringLiteral("7"));
    QObject owner;
    auto* pm = context.create<OrderDashboardPresentationModel>(&owner);
    const QVariantMap summary = pm->summary();
    const QVariantMap texts = pm->texts();
    QTEST(summary.value("overdueText").toString(), "overdueText");
    QCOMPARE(summary.value("balanceText").toString(), QStringLiteral("$10.00"));
    // Only the start is compared, since profileOf() sets no campaign end. The inner [C] is the
    // default campaign label and the outer bracket opens the default sentence.
    QVERIFY(summary.value("campaignLine").toString().startsWith(QStringLiteral("[[C]7-2026")));
    QCOMPARE(texts.value("odb_acct_summary_header").toString(),
             QStringLiteral("[Account Summary]"));
    // Attached after creation, so it counts signals from the swap alone.
    QSignalSpy wired(pm, &OrderDashboardPresentationModel::wired);

    // A sync brings a new profile and a translated text table while the panel stays.
    held->profile = profileOf(pastDueLater, QStringLiteral("20"), QStringLiteral("8"));
    PersistenceModel::setValue(
        LanguageModel::LANGUAGE_RESOURCE,
        QVariantMap{{"odb_acct_summary_header", "Kontoübersicht"},
                    {"odb_overdue_notice_header", "Überfällig: {overdueBal}"},
                    {"odb_acct_summary_body", "{cmpgnNr} endet {cmpgnEndDt}"}});
    language->getData();
    // Proves that the language model did take the new table; otherwise the comparisons below would
    // hold even if nothing had changed.
    QCOMPARE(language->languageResourceVO().text("odb_acct_summary_header"),
             QStringLiteral("Kontoübersicht"));

    QCOMPARE(pm->summary(), summary);
    QCOMPARE(pm->texts(), texts);
    QCOMPARE(wired.count(), 0);
    QTEST(pm->figures().value("overdueShown").toBool(), "bandLater");
}

QTEST_GUILESS_MAIN(tst_OrderDashboardPresentationModel)
#include "tst_OrderDashboardPresentationModel.moc"
