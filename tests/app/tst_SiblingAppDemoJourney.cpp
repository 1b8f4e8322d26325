#include "configuration/model/AppConfigModel.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/model/PersistenceModel.h"
#include "platform/system/AppInvocations.h"
#include "push/controllers/PushController.h"
#include "shell/consts/ViewConstants.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/model/vo/MenuEntry.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoMarket.h"
#include "support/DemoSignIn.h"
#include "support/FakeUrlOpener.h"
#include "support/RunningApp.h"
#include "support/TempAppStorage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {
// How the sibling app opens this one: its scheme and the percent-encoded hand-off object.
QString handOff(const QString& market, const QString& language)
{
    const QJsonObject data{
        {"mrktCd", market},
        {"mrktLanCd", language},
        {"products",
         QJsonArray{QJsonObject{{"cmpNum", 3}, {"prodLineNum", "99999"}, {"productQty", 1}}}}};
    return QStringLiteral("vodazedivi://") +
           QString::fromUtf8(QUrl::toPercentEncoding(
               QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact))));
}
} // namespace

// A sibling app hands products over to the running app in demonstration mode, while a
// customer browses the brochures: for the app's own market they go to the bag, those the
// catalogue lacks named in one alert first; for another market the app asks, resets, starts
// again in that market by itself, and hands the products over once the brochures are up. The
// menu's row for the sibling app, which this device lacks, opens its store page.
class tst_SiblingAppDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void sameMarketFillsTheBag();
    void otherMarketRestartsIntoIt();
    void menuRowOpensTheStorePage();

private:
    void browseAsCustomer(const QString& market);
    void unknownProductThenBag();

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<RunningApp> m_app;
    std::unique_ptr<AppInvocations> m_invocations;
};

void tst_SiblingAppDemoJourney::init()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_app = std::make_unique<RunningApp>();
    QVERIFY(m_app->window);
    m_invocations = std::make_unique<AppInvocations>(QStringLiteral("tst_SiblingAppDemoJourney"));
    m_app->app->attachInvocations(m_invocations.get());
}

void tst_SiblingAppDemoJourney::cleanup()
{
    AlertManager::closeAlert();
    m_app.reset();
    m_invocations.reset();
    m_storage.reset();
    AppConstants::resetState();
    PersistenceModel::unload();
}

void tst_SiblingAppDemoJourney::browseAsCustomer(const QString& market)
{
    chooseDemoMarket(*m_app, market);
    if (QTest::currentTestFailed())
        return;
    demo_sign_in::tap(*m_app, "continueLink");
    QTRY_VERIFY_WITH_TIMEOUT(AppConstants::isAppStarted, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(m_app->navigator()->activeViewClass(),
                              QStringLiteral("BrochureListView"), 10000);
}

void tst_SiblingAppDemoJourney::unknownProductThenBag()
{
    QTRY_VERIFY_WITH_TIMEOUT(AlertManager::isOpen(), 10000);
    QCOMPARE(AlertManager::alertPopup()->property("title").toString(), QStringLiteral("Info"));
    QVERIFY(AlertManager::alertPopup()->property("message").toString().endsWith("\n99999"));
    QTRY_COMPARE_WITH_TIMEOUT(m_app->navigator()->activeViewClass(), QStringLiteral("WishlistView"),
                              10000);
}

void tst_SiblingAppDemoJourney::sameMarketFillsTheBag()
{
    browseAsCustomer("FR");
    if (QTest::currentTestFailed())
        return;
    m_invocations->invoke({handOff("FR", "fr")});
    unknownProductThenBag();
}

void tst_SiblingAppDemoJourney::otherMarketRestartsIntoIt()
{
    browseAsCustomer("FR");
    if (QTest::currentTestFailed())
        return;
    m_invocations->invoke({handOff("UK", "en")});
    QTRY_VERIFY(AlertManager::isOpen());
    // The launch screen may be gone again between two polls on a busy machine: every screen
    // the stack shows is recorded.
    QStringList shown;
    ViewNavigator* navigator = m_app->navigator();
    QObject recording;
    connect(navigator, &ViewNavigator::stackChanged, &recording,
            [&shown, navigator] { shown << navigator->activeViewClass(); });
    AlertManager::alertPopup()->pressButton();

    // The reset starts again on the launch screen, which goes on by itself into the sibling
    // app's market.
    QTRY_VERIFY_WITH_TIMEOUT(shown.contains(QStringLiteral("LaunchView")), 20000);
    unknownProductThenBag();
    const UserVO& user = m_app->context->get<AppConfigModel>()->userVO();
    QCOMPARE(user.marketCode, QStringLiteral("UK"));
    QCOMPARE(user.langCode, QStringLiteral("en"));
}

void tst_SiblingAppDemoJourney::menuRowOpensTheStorePage()
{
    FakeUrlOpener opener;
    browseAsCustomer("FR");
    if (QTest::currentTestFailed())
        return;
    MenuPanel* menu = m_app->app->menuPanel();
    QVERIFY(menu);
    int row = -1;
    QTRY_VERIFY([&] {
        const QVariantList rows = menu->property("dataProvider").toList();
        for (int i = 0; i < rows.size(); ++i) {
            if (rows[i].toMap().value(MenuEntry::VIEW).toString() == ViewConstants::BEXA_GLIMRA)
                row = i;
        }
        return row >= 0;
    }());
    menu->pick(row);
    QTRY_COMPARE(opener.opened().size(), 1);
    QCOMPARE(opener.last(), QUrl("https://play.example.com/store/apps/details?id=com.bexa.glimra"));
}

QTEST_MAIN(tst_SiblingAppDemoJourney)
#include "tst_SiblingAppDemoJourney.moc"
