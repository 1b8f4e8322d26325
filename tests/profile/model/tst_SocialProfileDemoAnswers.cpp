#include "AppConfigModel.h"
#include "BusRecorder.h"
#include "DemoMarket.h"
#include "FakeGateway.h"
#include "LoginModel.h"
#include "PersistenceModel.h"
#include "RunningApp.h"
#include "SocialProfileModelEvent.h"
#include "SocialProfileRepEditModel.h"
#include "SocialProfileRepModel.h"
#include "TempAppStorage.h"
#include "VanityNameModel.h"
#include "VanityNameModelEvent.h"

#include <memory>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QUrl>

// Demonstration mode without a network: the signed-in representative's public profile loads,
// saves, checks a vanity name and takes a new photo from the packaged answers.
class tst_SocialProfileDemoAnswers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void publicProfileRunsOffline();
};

void tst_SocialProfileDemoAnswers::publicProfileRunsOffline()
{
    TempAppStorage storage;
    PersistenceModel::unload();
    FakeGateway gateway;
    QVERIFY(gateway.start());
    auto running = std::make_unique<RunningApp>();
    QVERIFY(running->window);
    chooseDemoMarket(*running, "FR");
    if (QTest::currentTestFailed())
        return;
    auto* config = running->context->get<AppConfigModel>();
    running->context->get<LoginModel>()->validateRepUser("demo", "secret");
    QTRY_VERIFY(!config->userVO().token.isEmpty());
    BusRecorder recorder(running->bus);

    auto* profile = running->context->get<SocialProfileRepModel>();
    profile->loadSocialProfileRep();
    QTRY_COMPARE(recorder.count(SocialProfileModelEvent::SOCIAL_PROFILE_DATA_LOADED), 1);
    QCOMPARE(profile->socialProfileRepVO().vanityName, QString("maralindqvist"));
    QCOMPARE(profile->socialProfileRepVO().addr.addrCityNm, QString("Harrogate"));

    running->context->get<SocialProfileRepEditModel>()->editSocialProfileRep(
        {{"aboutMe", "Changed offline"}});
    QTRY_COMPARE(recorder.count(SocialProfileModelEvent::SOCIAL_PROFILE_EDIT_SUCCESS), 1);
    QCOMPARE(profile->socialProfileRepVO().aboutMe, QString("Changed offline"));

    auto* vanity = running->context->get<VanityNameModel>();
    vanity->checkVanityName("mara-demo");
    QTRY_COMPARE(recorder.count(VanityNameModelEvent::VANITY_NAME_AVL), 1);
    QImage photo(50, 50, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    vanity->updateRepPhoto(photo);
    QTRY_COMPARE(recorder.count(VanityNameModelEvent::PHOTO_UPLOADED_SUCESSFULLY), 1);
    QVERIFY(QFile::exists(QUrl(profile->socialProfileRepVO().photoUrl).toLocalFile()));
    QCOMPARE(gateway.requestCount("/getSocialProfile"), 0);
    running.reset();
}

QTEST_MAIN(tst_SocialProfileDemoAnswers)
#include "tst_SocialProfileDemoAnswers.moc"
