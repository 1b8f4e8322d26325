/*
 * Walks the running application through one long demonstration session against a fake gateway that
 * should stay idle for the profile path. The steps depend on their order: a market is chosen,
 * sign-in yields a token, and only then are the profile, the edit, the vanity name and the photo
 * exercised on the same context. The models report through the bus, so each step waits for its
 * event before reading the shared profile record.
 */
#include "account/model/LoginModel.h"
#include "configuration/model/AppConfigModel.h"
#include "core/model/PersistenceModel.h"
#include "profile/events/SocialProfileModelEvent.h"
#include "profile/events/VanityNameModelEvent.h"
#include "profile/model/SocialProfileRepEditModel.h"
#include "profile/model/SocialProfileRepModel.h"
#include "profile/model/VanityNameModel.h"
#include "support/BusRecorder.h"
#include "support/DemoMarket.h"
#include "support/FakeGateway.h"
#include "support/RunningApp.h"
#include "support/TempAppStorage.h"

#include <QFile>
#include <QImage>
#include <QTest>
#include <QUrl>

#include <memory>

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
    // A failed check inside a helper returns only from that helper, so the failure has to be asked
    // for here to stop the test.
    if (QTest::currentTestFailed())
        return;
    auto* config = running->context->get<AppConfigModel>();
    running->context->get<LoginModel>()->validateRepUser("demo", "secret");
    QTRY_VERIFY(!config->userVO().token.isEmpty());
    // Attached after sign-in, so the counts below cover only events raised from here on.
    BusRecorder recorder(running->bus);

    auto* profile = running->context->get<SocialProfileRepModel>();
    profile->loadSocialProfileRep();
    QTRY_COMPARE(recorder.count(SocialProfileModelEvent::SOCIAL_PROFILE_DATA_LOADED), 1);
    QCOMPARE(profile->socialProfileRepVO().vanityName, QString("maralindqvist"));
    QCOMPARE(profile->socialProfileRepVO().addr.addrCityNm, QString("Paris"));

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
    // For a URL that is not a local file, toLocalFile() gives an empty path and the check fails.
    QVERIFY(QFile::exists(QUrl(profile->socialProfileRepVO().photoUrl).toLocalFile()));
    QCOMPARE(gateway.requestCount("/getSocialProfile"), 0);
    // Ends the application while the gateway and the storage still exist.
    running.reset();
}

QTEST_MAIN(tst_SocialProfileDemoAnswers)
#include "tst_SocialProfileDemoAnswers.moc"
