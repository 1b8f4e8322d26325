/*
 * Drives SocialProfileRepPM through its own calls and through events on the bus, and checks
 * requests, events, alerts, tracker records and the displayed profile. init() builds the fixture
 * with a network manager whose state hangs on a probe page, plus a tracker and a camera that just
 * take notes; makePM() creates the screen's model from that context. Delays run on the fixture's
 * virtual clock, so advance() decides when they end, while gateway replies are awaited with
 * settle() or a QTRY macro.
 */
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "controls/utils/PullToRefresh.h"
#include "core/config/Settings.h"
#include "core/events/AlertPopupEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/NetworkManager.h"
#include "forms/model/ICameraManager.h"
#include "forms/model/PhotoCaptureFlowRule.h"
#include "profile/events/SocialProfileEvent.h"
#include "profile/model/presentation/SocialProfileRepPM.h"
#include "profile/SocialProfileFixture.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/IPageLoadTracker.h"
#include "support/FakeNetworkChangeNotifier.h"

#include <QBuffer>
#include <QImageReader>
#include <QSignalSpy>

namespace {
// The name in this answer, Mara Lind, differs from the "Stored Rep" of loadingTable(), which shows
// where a displayed profile came from.
const QByteArray PROFILE = R"({"getSocialProfileResp":{"success":true,"code":"","socialProfile":[)"
                           R"({"acctNr":"A77","frstNm":"Mara","lastNm":"Lind"}]}})";
// The answer names no picture address, so the photoUrl seen after an upload has been set on the
// app's side.
const QByteArray UPLOADED = R"({"photoUploadRes":{"success":true,"code":""}})";

class RecordingTracker : public Bean, public IPageLoadTracker {
public:
    QList<QVariantList> records;
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        records.append({section, view, action, data});
    }
};

// Notes which source was asked for and delivers no picture, so a capture ends at the request.
class RecordingCamera : public Bean, public ICameraManager {
public:
    QStringList asked;
    void takeCameraImage() override { asked << QStringLiteral("camera"); }
    void takeCameraRollImage() override { asked << QStringLiteral("library"); }
    // Follows the latest request and is false before the first one.
    bool isCamera() const override { return !asked.isEmpty() && asked.last() == "camera"; }
    bool cancelAction() const override { return false; }
    QString source() const override { return {}; }
};

// uploadSendsA500SquareAfter2ms() asks for a side of 360, so a result of 500 can come just from
// scaling.
QImage crop(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    return image;
}
} // namespace

// The public profile screen's model over the real profile models and a loopback gateway.
class tst_SocialProfileRepPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void loadingTable_data();
    void loadingTable();
    void screenAndModelEventsStayApart();
    void settingsShowTheButtons_data();
    void settingsShowTheButtons();
    void pullTable_data();
    void pullTable();
    void cameraTapWithoutAccountOffersTheEditor();
    void captureIsTrackedBySource_data();
    void captureIsTrackedBySource();
    void uploadSendsA500SquareAfter2ms();
    void refusedUploadShowsTheMessage_data();
    void refusedUploadShowsTheMessage();

private:
    SocialProfileRepPM* makePM();
    bool setOnline(bool online);

    std::unique_ptr<SocialProfileFixture> f;
    NetworkManager* m_network = nullptr;
    FakeNetworkChangeNotifier* m_notifier = nullptr;
    RecordingTracker* m_tracker = nullptr;
    RecordingCamera* m_camera = nullptr;
    QObject m_owner;
};

void tst_SocialProfileRepPM::init()
{
    f = std::make_unique<SocialProfileFixture>();
    auto notifier = std::make_unique<FakeNetworkChangeNotifier>();
    // Taken before the move: the network manager owns the notifier from the next statement on, and
    // setOnline() still has to reach it.
    m_notifier = notifier.get();
    m_network = f->context->add<NetworkManager>(
        "networkManager", std::make_unique<NetworkManager>(std::move(notifier)));
    m_tracker = f->context->add<RecordingTracker>("omnitureTracker");
    m_camera = f->context->add<RecordingCamera>("cameraManager");
    // Until the gateway runs, the probe points at a loopback port, so one made during start-up
    // stays on this machine.
    Settings::setOverride("networkProbeUrl", QString("http://127.0.0.1:9/probe"));
    QVERIFY(f->start());
    // The page has to be served before setOnline(true), whose probe looks for it.
    f->gateway->serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    QVERIFY(setOnline(true));
    f->gateway->serve("/getSocialProfile", FakeGateway::Response::json(PROFILE));
    f->gateway->serve("/uploadPhoto", FakeGateway::Response::json(UPLOADED));
}

void tst_SocialProfileRepPM::cleanup()
{
    AlertManager::closeAlert();
    qDeleteAll(m_owner.children());
    f.reset();
    // The override is set through a static call and outlives the fixture, so it is reset here and
    // not left to the next test.
    Settings::setOverride("networkProbeUrl", QVariant());
}

// The network as the manager's probe of one page finds it.
bool tst_SocialProfileRepPM::setOnline(bool online)
{
    Settings::setOverride("networkProbeUrl", online ? f->gateway->url("/probe").toString()
                                                    : QString("http://127.0.0.1:9/probe"));
    // notify() comes after the address change, so the probe it sets off already uses the new
    // address.
    m_notifier->notify();
    const bool settled =
        QTest::qWaitFor([this, online] { return m_network->hasNetworkConnection() == online; });
    // The probe goes to the same gateway, so its request is dropped before a test counts or reads
    // requests.
    f->gateway->clearRequests();
    return settled;
}

SocialProfileRepPM* tst_SocialProfileRepPM::makePM()
{
    return f->context->create<SocialProfileRepPM>(&m_owner);
}

void tst_SocialProfileRepPM::loadingTable_data()
{
    // The rows follow one rule: the gateway is asked if load and online hold and the load is
    // either forced or both due and outside a sync. A forced load during a sync asks although it
    // is not due; a forced one offline does not.
    QTest::addColumn<bool>("load");
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("syncing");
    QTest::addColumn<bool>("due");
    QTest::addColumn<bool>("asks");

    QTest::newRow("load, due") << true << false << true << false << true << true;
    QTest::newRow("load, not due") << true << false << true << false << false << false;
    QTest::newRow("load, due, during a sync") << true << false << true << true << true << false;
    QTest::newRow("forced during a sync") << true << true << true << true << false << true;
    QTest::newRow("offline, forced") << true << true << false << false << true << false;
    QTest::newRow("no load, due") << false << true << true << false << true << false;
}

// A load goes to the gateway; every other case shows the stored record at once, without alert.
void tst_SocialProfileRepPM::loadingTable()
{
    QFETCH(bool, load);
    QFETCH(bool, force);
    QFETCH(bool, online);
    QFETCH(bool, syncing);
    QFETCH(bool, due);
    QFETCH(bool, asks);
    SocialProfileRepVO stored;
    stored.frstNm = "Stored";
    stored.lastNm = "Rep";
    f->model->setSocialProfileRepVO(stored);
    // NaN as the last update makes a load due. The current virtual time makes it not due, as no
    // time has passed since.
    f->model->setLastUpdated(due ? std::numeric_limits<double>::quiet_NaN()
                                 : double(f->time->nowMs()));
    QVERIFY(setOnline(online));
    f->sources->syncing = syncing;
    SocialProfileRepPM* pm = makePM();
    f->recorder->clear();

    pm->loadProfileService(load, force);
    // Checked before the event loop runs again: the stored record is shown within the call, while
    // a real load has announced nothing yet.
    QCOMPARE(f->recorder->count(SocialProfileEvent::SOCIAL_PROFILE_DATA_LOADED), asks ? 0 : 1);
    QVERIFY(!AlertManager::isOpen());
    if (!asks) {
        QCOMPARE(pm->display().value("name").toString(), QString("Stored Rep"));
        return;
    }
    QVERIFY(f->settle(1));
    QTRY_COMPARE(f->recorder->count(SocialProfileEvent::SOCIAL_PROFILE_DATA_LOADED), 1);
    QCOMPARE(pm->display().value("name").toString(), QString("Mara Lind"));
}

// The model's event is answered with the screen's, once; the screen's is not answered.
void tst_SocialProfileRepPM::screenAndModelEventsStayApart()
{
    SocialProfileRepPM* pm = makePM();
    f->recorder->clear();
    f->bus->raise(SocialProfileModelEvent::SOCIAL_PROFILE_DATA_LOADED);
    QCOMPARE(f->recorder->count(SocialProfileEvent::SOCIAL_PROFILE_DATA_LOADED), 1);
    // Still 1, so the model's own event was not raised a second time in answer.
    QCOMPARE(f->recorder->count(SocialProfileModelEvent::SOCIAL_PROFILE_DATA_LOADED), 1);
    // A failed load is answered with the screen's loaded event as well, which takes the count from
    // 1 to 2.
    f->bus->raise(SocialProfileModelEvent::SOCIAL_PROFILE_DATA_FAILED);
    QCOMPARE(f->recorder->count(SocialProfileEvent::SOCIAL_PROFILE_DATA_LOADED), 2);

    f->recorder->clear();
    SocialProfileRepVO shown;
    shown.frstNm = "Only";
    shown.lastNm = "Here";
    f->bus->raise(SocialProfileEvent::SOCIAL_PROFILE_DATA_LOADED, QVariant::fromValue(shown));
    // An answer of any kind would make this 2. The name below shows that the profile is taken from
    // the event's data, as the model has no such record.
    QCOMPARE(f->recorder->events().size(), 1);
    QCOMPARE(pm->display().value("name").toString(), QString("Only Here"));
}

void tst_SocialProfileRepPM::settingsShowTheButtons_data()
{
    // imageEdit and editProfile are integers, and a button shows for values other than 0, hence
    // the 7 and the 2 in the last row.
    QTest::addColumn<QString>("market");
    QTest::addColumn<int>("imageEdit");
    QTest::addColumn<int>("editProfile");
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<bool>("contactBar");
    QTest::addColumn<bool>("menuButton");
    QTest::addColumn<QString>("page");

    QTest::newRow("UK from the menu")
        << "UK" << 1 << 1 << true << true << true << "RepSocialProfile:PublicView";
    // This row has no contact bar. The FR row has one without coming from the menu, so the menu is
    // not what brings it, whereas the menu button follows fromMenu in all three rows.
    QTest::newRow("US from the settings")
        << "US" << 0 << 0 << false << false << false << "Settings:RepView";
    QTest::newRow("any other image value")
        << "FR" << 7 << 2 << false << true << false << "Settings:RepView";
}

void tst_SocialProfileRepPM::settingsShowTheButtons()
{
    QFETCH(QString, market);
    QFETCH(int, imageEdit);
    QFETCH(int, editProfile);
    QFETCH(bool, fromMenu);
    QFETCH(bool, contactBar);
    QFETCH(bool, menuButton);
    QFETCH(QString, page);
    // Market, opener and settings are put in place before makePM(), so the model finds them when
    // it is created.
    f->config->userVO().marketCode = market;
    f->config->isRepViewFromMenu = fromMenu;
    FullRepOrderingVO ordering;
    ordering.allowSocialImageEdit = imageEdit;
    f->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(ordering));
    f->setSetting(&AppConfigVO::enableEditRepProfile, editProfile);
    SocialProfileRepPM* pm = makePM();
    QCOMPARE(pm->contactBarShown(), contactBar);
    QCOMPARE(pm->cameraShown(), imageEdit != 0);
    QCOMPARE(pm->editShown(), editProfile != 0);
    QCOMPARE(pm->menuButtonShown(), menuButton);
    QCOMPARE(pm->viewPageName(), page);
    QCOMPARE(pm->viewSection(), fromMenu ? QString("RepSocialProfile") : QString("Settings"));
}

void tst_SocialProfileRepPM::pullTable_data()
{
    QTest::addColumn<QList<double>>("positions");
    QTest::addColumn<bool>("syncing");
    QTest::addColumn<bool>("reloads");

    // The limit is strict: with a threshold of 120, ending at -120 does not reload, while passing
    // it at -121 can.
    QTest::newRow("exactly -120 last") << QList<double>{-60, -119, -120} << false << false;
    QTest::newRow("past -120, back to the top") << QList<double>{-80, -121, 0} << false << true;
    // Coming back part way to -100 withdraws the pull, whereas the row above returns to 0 and
    // still reloads.
    QTest::newRow("past -120, back above it") << QList<double>{-130, -100} << false << false;
    QTest::newRow("during a sync") << QList<double>{-125} << true << true;
}

// The screen's pull, as its look wires it: the shared pull rule at 120, a forced load.
void tst_SocialProfileRepPM::pullTable()
{
    QFETCH(QList<double>, positions);
    QFETCH(bool, syncing);
    QFETCH(bool, reloads);
    // The profile is not due, so an unforced load would just show the stored record. The request
    // counted at the end needs the force flag that the connection passes.
    f->model->setLastUpdated(double(f->time->nowMs()));
    f->sources->syncing = syncing;
    SocialProfileRepPM* pm = makePM();
    PullToRefresh pull;
    pull.setThreshold(120);
    connect(&pull, &PullToRefresh::reload, pm, [pm] { pm->loadProfileService(true, true); });
    f->recorder->clear();
    QVERIFY(pull.press());
    for (double position : positions)
        pull.move(position);
    pull.release();
    // No loaded event right after the release: a forced load skips the stored record, and a pull
    // that was too short shows nothing at all.
    QCOMPARE(f->recorder->count(SocialProfileEvent::SOCIAL_PROFILE_DATA_LOADED), 0);
    if (reloads)
        QVERIFY(f->settle(1));
    QCOMPARE(f->gateway->requestCount("/getSocialProfile"), reloads ? 1 : 0);
}

void tst_SocialProfileRepPM::cameraTapWithoutAccountOffersTheEditor()
{
    f->config->isRepViewFromMenu = true;
    SocialProfileRepPM* pm = makePM();
    QSignalSpy sheets(pm->photoFlow(), &PhotoCaptureFlowRule::sheetRequested);
    QSignalSpy editors(pm, &SocialProfileRepPM::editorRequested);
    // The stored profile has no account number yet, which turns the tap into an offer of the
    // editor. With "A77" set at the end, the same tap opens the photo sheet.
    pm->cameraTapped();
    QVERIFY(AlertManager::isOpen());
    AlertPopup* alert = AlertManager::alertPopup();
    QCOMPARE(alert->property("title").toString(), QString("[Sorry]"));
    QCOMPARE(alert->property("message").toString().trimmed(),
             QString("[You need to create a social profile before you can update the profile "
                     "image.]"));
    AlertManager::press(alert, AlertPopupEvent::ALERT_BTN_CLICK);
    QCOMPARE(editors.count(), 1);
    // Held until the editor gives it back; its placeholder cannot.
    QCOMPARE(pm->editEnabled(), !SocialProfileRepPM::editorBuilt());
    QCOMPARE(sheets.count(), 0);
    QCOMPARE(m_tracker->records.last().at(3).toMap().value("linkName").toString(),
             QString("RepSocialProfile:RepView:EditButon"));
    pm->editTapped();
    // This is the event the editor raises on its way out. It is raised by hand here, as the test
    // opens no editor.
    f->bus->raise(GlobalEvents::ENABLED_EDIT);
    QVERIFY(pm->editEnabled());

    SocialProfileRepVO profile;
    profile.acctNr = "A77";
    f->model->setSocialProfileRepVO(profile);
    pm->cameraTapped();
    QCOMPARE(sheets.count(), 1);
}

void tst_SocialProfileRepPM::captureIsTrackedBySource_data()
{
    QTest::addColumn<bool>("camera");
    QTest::addColumn<QString>("link");
    QTest::newRow("camera") << true << "RepresentativeSocialProfile:Upload a Picture";
    QTest::newRow("library") << false << "RepresentativeSocialProfile:ChooseFromLibrary";
}

void tst_SocialProfileRepPM::captureIsTrackedBySource()
{
    QFETCH(bool, camera);
    QFETCH(QString, link);
    SocialProfileRepPM* pm = makePM();
    pm->photoFlow()->start();
    // The order matters: the source is chosen first, then the legal notice is accepted. The flow
    // waits on the virtual clock before it asks the camera, and 500 ms are enough for that.
    f->bus->raise(camera ? ViewEvent::OPEN_DEVICE_CAMERA : ViewEvent::OPEN_DEVICE_GALLERY);
    f->bus->raise(ViewEvent::PROFILE_PHOTO_LEGAL_NOTICE_AGREE);
    f->time->advance(500);
    QCOMPARE(m_camera->asked.size(), 1);
    const QVariantList record = m_tracker->records.last();
    // The section is Settings because this test does not open the screen from the menu.
    QCOMPARE(record.at(0).toString(), QString("Settings"));
    QCOMPARE(record.at(1).toString(), QString("RepresentativeSocialProfile"));
    QCOMPARE(record.at(2).toString(), QString("trackClick"));
    QCOMPARE(record.at(3).toMap().value("linkName").toString(), link);
    QCOMPARE(record.at(3).toMap().value("viewPageName").toString(), QString("Settings:RepView"));
}

void tst_SocialProfileRepPM::uploadSendsA500SquareAfter2ms()
{
    SocialProfileRepPM* pm = makePM();
    f->recorder->clear();
    pm->uploadRepPhoto(crop(360));
    // The delay is pinned from both sides: nothing is there after 1 ms, and the scaled square is
    // there after 1 ms more.
    f->time->advance(1);
    QVERIFY(pm->selectedBitmap().isNull());
    f->time->advance(1);
    QCOMPARE(pm->selectedBitmap().size(), QSize(500, 500));
    QVERIFY(f->settle(1));
    // The picture travels as base64 text inside photoUploadReq, so it is decoded before its format
    // and size are read.
    const FakeGateway::Request request = f->gateway->requests().last();
    const QByteArray jpeg =
        QByteArray::fromBase64(SocialProfileFixture::fieldsOf(request, "photoUploadReq")
                                   .value("binaryAttachment")
                                   .toString()
                                   .toLatin1());
    QBuffer buffer;
    buffer.setData(jpeg);
    // QImageReader opens the buffer itself and recognises the format from the bytes, so neither
    // open() nor a file name is needed.
    QImageReader reader(&buffer);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), QSize(500, 500));
    QTRY_COMPARE(f->recorder->count(ViewEvent::IMAGE_UPLOADED), 1);
    QCOMPARE(f->recorder->count(GlobalEvents::UPDATE_MENU_DATA_PROVIDER), 1);
    QVERIFY(!pm->photoUrl().isEmpty());
    QCOMPARE(pm->photoUrl(), f->model->socialProfileRepVO().photoUrl);
}

void tst_SocialProfileRepPM::refusedUploadShowsTheMessage_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("message");
    // The server's errMsg goes to the alert as it is; an error without one, as in the second row,
    // falls back to a general text.
    QTest::newRow("with a message")
        << QByteArray(R"({"photoUploadRes":{"success":false,"code":"500","errors":)"
                      R"([{"errCd":"E9","errMsg":"Too big"}]}})")
        << "Too big";
    QTest::newRow("without a message")
        << QByteArray(R"({"photoUploadRes":{"success":false,"code":"500","errors":)"
                      R"([{"errCd":"E9"}]}})")
        << "We're sorry. The app has encountered an unexpected error.";
}

void tst_SocialProfileRepPM::refusedUploadShowsTheMessage()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, message);
    SocialProfileRepVO profile;
    // A picture that is already stored must survive a refusal, so the same address is expected at
    // the end.
    profile.photoUrl = "file:///kept.jpg";
    f->model->setSocialProfileRepVO(profile);
    f->gateway->serve("/uploadPhoto", FakeGateway::Response::json(answer));
    SocialProfileRepPM* pm = makePM();
    pm->uploadRepPhoto(crop(200));
    // The 2 ms release the upload; without them no request would have gone out for settle() to
    // wait on.
    f->time->advance(2);
    QVERIFY(f->settle(1));
    QTRY_VERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->property("message").toString().trimmed(), message);
    QCOMPARE(AlertManager::alertPopup()->property("title").toString(), QString("Error"));
    // The new picture was shown before the request was answered, so the refusal has to take it
    // back.
    QVERIFY(pm->selectedBitmap().isNull());
    QCOMPARE(f->model->socialProfileRepVO().photoUrl, QString("file:///kept.jpg"));
    QCOMPARE(f->recorder->count(ViewEvent::IMAGE_UPLOADED), 0);
}

// QTEST_MAIN defines main(), so this test and the editor's test each need an executable of their
// own.
QTEST_MAIN(tst_SocialProfileRepPM)
#include "tst_SocialProfileRepPM.moc"
