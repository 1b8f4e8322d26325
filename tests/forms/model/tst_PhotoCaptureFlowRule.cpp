/*
 * Drives the photo flow from the source sheet over the legal notice and the camera delay to the
 * finished crop. App-wide events go in through the bus, the recording device camera notes what it
 * was asked for and hands back a picture or a cancel, and the spies of a Host count what the flow
 * asks its screen to show. Time is faked, so the capture delay passes by advance() and not by
 * waiting. init wires the camera manager to the context before it gets its device, and each test
 * creates its hosts after that.
 */
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/storage/AppStorage.h"
#include "forms/model/PhotoCaptureFlowRule.h"
#include "platform/camera/DeviceCamera.h"
#include "profile/managers/CameraManager.h"
#include "shell/events/ViewEvent.h"
#include "support/BusRecorder.h"
#include "support/FakeDeviceFeatures.h"
#include "support/FakePlatformInfo.h"
#include "support/FakeTime.h"
#include "support/TempAppStorage.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {
// The device's camera and library: records the requests; a test hands over the picture or the
// cancel.
class RecordingDeviceCamera : public DeviceCamera {
public:
    // One entry per request, in call order, so a retake shows up as a second entry.
    QStringList asked;
    bool hasCamera() const override { return true; }
    void takePicture() override { asked << QStringLiteral("camera"); }
    void pickPicture() override { asked << QStringLiteral("library"); }
    void answer(const QString& path) { Q_EMIT pictureTaken(path); }
    void cancel() { Q_EMIT cancelled(); }
};

// One host of the photo flow: its rule and what it was asked to show.
struct Host {
    explicit Host(ICameraManager* camera, EventBus& bus)
        : notices(&flow, &PhotoCaptureFlowRule::legalNoticeRequested)
        , crops(&flow, &PhotoCaptureFlowRule::cropRequested)
        , closes(&flow, &PhotoCaptureFlowRule::cropCloseRequested)
        , photos(&flow, &PhotoCaptureFlowRule::photoCropped)
    {
        // The services are handed over last, when the spies already listen, so a signal sent
        // during the wiring would be counted too.
        flow.setServices(camera, &bus);
    }

    // Must stay the first member: members are constructed in the order of their declaration, and
    // the spies below connect to this object.
    PhotoCaptureFlowRule flow;
    QSignalSpy notices;
    QSignalSpy crops;
    QSignalSpy closes;
    QSignalSpy photos;
};

QImage square(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is filled before it is saved or passed on.
    image.fill(Qt::gray);
    return image;
}
} // namespace

// The photo flow its hosts share (the public profile screen and the form's photo item), over
// the app's real camera manager with a recording device camera.
class tst_PhotoCaptureFlowRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void onlyTheHostWhoseSheetWasShownActs_data();
    void onlyTheHostWhoseSheetWasShownActs();
    void pictureFileIsAnnouncedAsAResizedCopy();
    void iosPictureIsWrittenNatively();
    void cancelAfterAnEarlierPickUploadsNothing();
    void retakeAsksTheLastSourceAgain_data();
    void retakeAsksTheLastSourceAgain();

private:
    void agreeAndCapture(Host& host, const EventKey& choice);
    QString picture(int side);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<FakeDeviceFeatures> m_features;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<CameraManager> m_camera;
    std::unique_ptr<RecordingDeviceCamera> m_device;
    // Stands for the user's own folder, apart from the app storage. It lives as long as the test
    // object, so pictures stay there from one test to the next.
    QTemporaryDir m_outside;
};

void tst_PhotoCaptureFlowRule::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_time = std::make_unique<FakeTime>();
    m_features = std::make_unique<FakeDeviceFeatures>();
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    m_camera = std::make_unique<CameraManager>();
    m_camera->wire(*m_context);
    m_device = std::make_unique<RecordingDeviceCamera>();
    m_camera->setDeviceCamera(m_device.get());
}

void tst_PhotoCaptureFlowRule::cleanup()
{
    // The manager goes first, while the device camera and the context it was wired to still exist.
    m_camera.reset();
    m_device.reset();
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_features.reset();
    m_time.reset();
    m_storage.reset();
}

QString tst_PhotoCaptureFlowRule::picture(int side)
{
    // The side is part of the name, so picture(64) gives picture64.png and two sizes do not
    // overwrite each other. A failed save returns an empty path.
    const QString path = m_outside.filePath(QStringLiteral("picture%1.png").arg(side));
    return square(side).save(path) ? path : QString();
}

void tst_PhotoCaptureFlowRule::agreeAndCapture(Host& host, const EventKey& choice)
{
    // The order matters: start() shows this host's sheet and makes it the one that reacts to the
    // choice, the agreement follows the choice, and the camera is asked when the delay has run
    // out.
    host.flow.start();
    m_bus->raise(choice);
    m_bus->raise(ViewEvent::PROFILE_PHOTO_LEGAL_NOTICE_AGREE);
    m_time->advance(PhotoCaptureFlowRule::CAPTURE_DELAY_MS);
}

void tst_PhotoCaptureFlowRule::onlyTheHostWhoseSheetWasShownActs_data()
{
    // The column holds the number of the host that should act: 0 for none, 1 for the first, 2 for
    // the second. In the last row both hosts start, and the later sheet takes over.
    QTest::addColumn<int>("started");
    QTest::addColumn<bool>("secondStartsLater");

    QTest::newRow("no sheet shown") << 0 << false;
    QTest::newRow("first host's sheet") << 1 << false;
    QTest::newRow("second host's sheet after the first's") << 2 << true;
}

// Both hosts hear every app-wide event; one tap on one sheet opens one notice and asks the
// camera once, and the late events of a flow (cancel, retake) reach its host alone.
void tst_PhotoCaptureFlowRule::onlyTheHostWhoseSheetWasShownActs()
{
    QFETCH(int, started);
    QFETCH(bool, secondStartsLater);
    Host first(m_camera.get(), *m_bus);
    Host second(m_camera.get(), *m_bus);
    if (started >= 1)
        first.flow.start();
    if (secondStartsLater)
        second.flow.start();
    Host* owner = started == 1 ? &first : started == 2 ? &second : nullptr;
    // With no owner this is the first host, so the check on the other host still looks at a real
    // one; the second host's notices are then covered by the sum below.
    Host* other = owner == &first ? &second : &first;

    m_bus->raise(ViewEvent::OPEN_DEVICE_CAMERA);
    m_bus->raise(ViewEvent::PROFILE_PHOTO_LEGAL_NOTICE_AGREE);
    // One millisecond short of the delay nothing may have been asked yet; the single step after it
    // completes the delay and triggers the capture.
    m_time->advance(PhotoCaptureFlowRule::CAPTURE_DELAY_MS - 1);
    QVERIFY(m_device->asked.isEmpty());
    m_time->advance(1);
    m_bus->raise(ViewEvent::RETAKE_CAMERA);
    m_bus->raise(ViewEvent::CLOSE_DEVICE_GALLERY);

    // Two requests for the owner: the capture itself and the retake. Without a sheet the same
    // events lead to none.
    QCOMPARE(m_device->asked.size(), owner ? 2 : 0);
    QCOMPARE(other->notices.count() + other->crops.count() + other->closes.count(), 0);
    if (!owner) {
        QCOMPARE(first.notices.count() + second.notices.count(), 0);
        return;
    }
    QCOMPARE(owner->notices.count(), 1);
    // No picture was handed over in this test, so the crop view is requested without waiting for
    // one, and the retake does not request a second.
    QCOMPARE(owner->crops.count(), 1);
    QCOMPARE(owner->closes.count(), 1);
}

// The picked file is copied into app storage and resized there to the app's height; the user's
// own file stays as it was.
void tst_PhotoCaptureFlowRule::pictureFileIsAnnouncedAsAResizedCopy()
{
    Host host(m_camera.get(), *m_bus);
    agreeAndCapture(host, ViewEvent::OPEN_DEVICE_GALLERY);
    const QString original = picture(64);
    m_device->answer(original);
    QCOMPARE(m_recorder->count(ViewEvent::DEVICE_IMAGE_SELECTED), 1);
    const QString copy =
        QUrl(m_recorder->last(ViewEvent::DEVICE_IMAGE_SELECTED).data().toString()).toLocalFile();
    QVERIFY(copy.startsWith(AppStorage::root()));
    QVERIFY(copy != original);
    // One native call, with the path of the copy and not of the user's file. The height is cast to
    // int because the recorded call is compared as text.
    QCOMPARE(m_features->calls, QStringList({QStringLiteral("resizeImage(%1,,%2,0)")
                                                 .arg(copy)
                                                 .arg(int(AppConstants::APP_HEIGHT()))}));
    // A picture that arrives leaves the manager's cancel mark unset.
    QVERIFY(!m_camera->cancelAction());
}

void tst_PhotoCaptureFlowRule::iosPictureIsWrittenNatively()
{
    // Set up before the host and kept to the end of the test, so the whole flow runs as on iOS.
    FakePlatformInfo ios(QStringLiteral("iPhone OS 17.2"));
    Host host(m_camera.get(), *m_bus);
    agreeAndCapture(host, ViewEvent::OPEN_DEVICE_GALLERY);
    m_device->answer(picture(80));
    // Here the image itself is passed on, 80x80 as picked, with the app's width as target. The
    // announced address is then built from the path the native side reports, relative to the app
    // storage.
    QCOMPARE(m_features->calls, QStringList({QStringLiteral("createAndResizeImage(80x80,%1,90)")
                                                 .arg(int(AppConstants::APP_WIDTH()))}));
    QCOMPARE(m_recorder->last(ViewEvent::DEVICE_IMAGE_SELECTED).data().toString(),
             QUrl::fromLocalFile(AppStorage::filePath(m_features->createdImagePath)).toString());
}

// A picker cancelled after an earlier pick of the same flow: the crop pop-over is closed and
// its crop is not used.
void tst_PhotoCaptureFlowRule::cancelAfterAnEarlierPickUploadsNothing()
{
    Host host(m_camera.get(), *m_bus);
    agreeAndCapture(host, ViewEvent::OPEN_DEVICE_CAMERA);
    m_device->answer(picture(40));
    QVERIFY(!m_camera->cancelAction());
    // The retake opens the picker a second time in the same flow. The cancel that follows has to
    // outweigh the picture already picked: the mark is set and the crop view closes once.
    m_bus->raise(ViewEvent::RETAKE_CAMERA);
    m_device->cancel();
    QVERIFY(m_camera->cancelAction());
    QCOMPARE(host.closes.count(), 1);
    // A crop that still arrives from the closing view is dropped, because the flow was cancelled.
    host.flow.cropClosed(QVariant::fromValue(square(30)));
    QCOMPARE(host.photos.count(), 0);

    // The next flow's crop is handed over.
    agreeAndCapture(host, ViewEvent::OPEN_DEVICE_CAMERA);
    m_device->answer(picture(40));
    host.flow.cropClosed(QVariant::fromValue(square(30)));
    QCOMPARE(host.photos.count(), 1);
    // The photo is the 30x30 crop and not the 40x40 picture, which also shows that the earlier
    // cancel does not carry over into a new flow.
    QCOMPARE(host.photos.first().first().value<QImage>().size(), QSize(30, 30));
}

void tst_PhotoCaptureFlowRule::retakeAsksTheLastSourceAgain_data()
{
    QTest::addColumn<bool>("camera");
    QTest::newRow("library") << false;
    QTest::newRow("camera") << true;
}

void tst_PhotoCaptureFlowRule::retakeAsksTheLastSourceAgain()
{
    QFETCH(bool, camera);
    Host host(m_camera.get(), *m_bus);
    agreeAndCapture(host, camera ? ViewEvent::OPEN_DEVICE_CAMERA : ViewEvent::OPEN_DEVICE_GALLERY);
    m_device->answer(picture(40));
    m_bus->raise(ViewEvent::RETAKE_CAMERA);
    const QString source = camera ? QStringLiteral("camera") : QStringLiteral("library");
    // The retake goes back to the source of the capture without passing through the sheet or the
    // notice again, and the crop view that is already requested is not requested twice.
    QCOMPARE(m_device->asked, QStringList({source, source}));
    QCOMPARE(host.crops.count(), 1);
}

// QImage works without a GUI application, and nothing here opens a window.
QTEST_GUILESS_MAIN(tst_PhotoCaptureFlowRule)
#include "tst_PhotoCaptureFlowRule.moc"
