#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/config/Settings.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "forms/model/MobileFormEngine.h"
#include "forms/model/MobileFormItemBase.h"
#include "platform/camera/DeviceCamera.h"
#include "profile/managers/CameraManager.h"
#include "profile/model/presentation/SocialProfileRepPM.h"
#include "profile/SocialProfileFixture.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "support/FakeNetworkChangeNotifier.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"

#include <QBuffer>
#include <QImageReader>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

namespace {
const QByteArray UPLOADED = R"({"photoUploadRes":{"success":true,"code":""}})";
// The errMsg in here is the text that refusedUploadKeepsTheOldPhoto() expects in the alert.
const QByteArray REFUSED = R"({"photoUploadRes":{"success":false,"code":"500","errors":)"
                           R"([{"errCd":"E9","errMsg":"Photo refused"}]}})";

// Takes tracking calls and keeps nothing; it only fills the place of the omnitureTracker bean.
class RecordingTracker : public Bean, public IPageLoadTracker {
public:
    void track(const QString&, const QString&, const QString&, const QVariantMap&) override {}
};

// The device's library and camera: records the requests; a test hands over the picture or the
// cancel.
class RecordingDeviceCamera : public DeviceCamera {
public:
    // Requests in the order they came, "camera" or "library". Neither request emits anything by
    // itself, so a test decides when the picture or the cancel arrives.
    QStringList asked;
    bool hasCamera() const override { return true; }
    void takePicture() override { asked << QStringLiteral("camera"); }
    void pickPicture() override { asked << QStringLiteral("library"); }
    void answer(const QString& path) { Q_EMIT pictureTaken(path); }
    void cancel() { Q_EMIT cancelled(); }
};

// Sets only the names; everything else in the eight fields keeps its default.
QList<FieldItemVO> allFields()
{
    QList<FieldItemVO> list;
    for (const char* name : {"vanityName", "emailAddrTxt", "phoneNr", "aboutMe", "addrCityNm",
                             "addrStCd", "cntyNm", "addrZipCd"}) {
        FieldItemVO field;
        field.name = QString::fromLatin1(name);
        list << field;
    }
    return list;
}
} // namespace

// The public profile screen offscreen over the real profile models, camera manager and a
// loopback gateway, with the overlay host above it: the display, and the photo's replacement
// from the camera button to the upload and the new photo.
class tst_SocialProfileRepView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void showsTheStoredProfile();
    void editorKeepsTheStoredListing();
    void navigationButtonTurnsWithTheLayout_data();
    void navigationButtonTurnsWithTheLayout();
    void newPhotoFromTheLibraryIsUploadedAndShown();
    void refusedUploadKeepsTheOldPhoto();
    void cancelledNoticeOrPickerUploadsNothing_data();
    void cancelledNoticeOrPickerUploadsNothing();
    void sheetGoesWithTheScreen();
    void screenshots_data();
    void screenshots();

private:
    bool show(bool rtl = false);
    QQuickItem* find(const QString& name) const;
    void tap(const QQuickItem* item);
    void click(const QString& name);
    void settleSlides();
    void pickPhoto();
    QString fixturePhoto(const QString& name, const QColor& colour, QSize size);

    std::unique_ptr<SocialProfileFixture> f;
    std::unique_ptr<QQuickView> m_view;
    FakeNetworkChangeNotifier* m_notifier = nullptr;
    CameraManager* m_camera = nullptr;
    // Lives as long as the test class, not one test, so init() has to empty its list of requests.
    RecordingDeviceCamera m_device;
    // Turns null by itself when the screen is deleted, which lets cleanup() tell whether there is
    // still something to tear down.
    QPointer<MobileView> m_screen;
    // Shared by all tests and removed with the class. init() writes old.png again under the same
    // name each time.
    QTemporaryDir m_files;
    QString m_oldPhoto;
};

// Beans are added before f->start(), while settings and the profile record are put in afterwards,
// when config and model are there to take them.
void tst_SocialProfileRepView::init()
{
    f = std::make_unique<SocialProfileFixture>();
    auto notifier = std::make_unique<FakeNetworkChangeNotifier>();
    m_notifier = notifier.get();
    f->context->add<NetworkManager>("networkManager",
                                    std::make_unique<NetworkManager>(std::move(notifier)));
    f->context->add<RecordingTracker>("omnitureTracker");
    m_camera = f->context->add<CameraManager>("cameraManager");
    // Points the connection probe at the local machine. The override is static and outlives the
    // fixture, so cleanup() takes it back.
    Settings::setOverride("networkProbeUrl", QString("http://127.0.0.1:9/probe"));
    QVERIFY(f->start());
    m_device.asked.clear();
    // Replaces the real device before any screen exists, so no test can open a system picker.
    m_camera->setDeviceCamera(&m_device);
    FullRepOrderingVO ordering;
    // Together with enableEditRepProfile below, this lets the tests use the camera button and the
    // edit button.
    ordering.allowSocialImageEdit = 1;
    f->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(ordering));
    f->setSetting(&AppConfigVO::enableEditRepProfile, 1);
    f->setSetting(&AppConfigVO::socialProfileFieldList, allFields());
    f->config->isRepViewFromMenu = true;
    AppConstants::setAppSize(360, 640);
    // The usual answer to an upload. A test that needs another one serves the same path again
    // before it sends the photo.
    f->gateway->serve("/uploadPhoto", FakeGateway::Response::json(UPLOADED));

    m_oldPhoto = fixturePhoto("old.png", QColor("#4A7A3A"), QSize(360, 360));
    SocialProfileRepVO profile;
    profile.acctNr = "A77";
    profile.frstNm = "Mara";
    profile.lastNm = "Lind";
    profile.vanityName = "maralind";
    profile.emailAddrTxt = "mara@example.com";
    profile.phoneNr = "900123";
    profile.allowTextMessage = "1";
    profile.aboutMe = "Twenty years of helping my neighbours look their best.";
    // The blanks are deliberate input: the screen has to show "York, North Yorkshire" without
    // them.
    profile.addr.addrCityNm = " York ";
    profile.addr.addrStCdLbl = "North Yorkshire";
    profile.addr.cntyNm = "Yorkshire";
    profile.addr.addrZipCd = "YO1 7HH";
    // Stored as a file URL in text form, the same form in which the tests later compare it.
    profile.photoUrl = QUrl::fromLocalFile(m_oldPhoto).toString();
    f->model->setSocialProfileRepVO(profile);
    // Loaded a moment ago: the screen shows the stored record.
    f->model->setLastUpdated(double(f->time->nowMs()));
}

void tst_SocialProfileRepView::cleanup()
{
    // Alert and busy loader are reached through static calls and would otherwise stay open into
    // the next test.
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    if (m_screen)
        m_screen->tearDownView();
    m_view.reset();
    // Carries out pending deleteLater() calls now, while the fixture those objects may still use
    // exists. The fixture goes only after window and screen.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AppConstants::setIS_RTL(false);
    f.reset();
    Settings::setOverride("networkProbeUrl", QVariant());
}

// Writes a picture of one colour and returns its path, or an empty string if it could not be
// saved. The image format follows from the suffix of the name.
QString tst_SocialProfileRepView::fixturePhoto(const QString& name, const QColor& colour,
                                               QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = m_files.filePath(name);
    return image.save(path) ? path : QString();
}

// Builds window, stage and screen and returns false at the first step that fails. The stage comes
// first, because the screen needs a parent item and an overlay host to put its sheet on.
bool tst_SocialProfileRepView::show(bool rtl)
{
    AppConstants::setIS_RTL(rtl);
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Done before any component is created on this engine, so the beans can be reached while the
    // QML is being built.
    f->context->attach(m_view->engine());
    QQmlComponent stage(m_view->engine());
    // OverlayHost is declared last and so is painted above the content item. Mirroring is set on
    // the root and inherited, so screen and overlays turn together.
    stage.setData("import QtQuick\nimport Bexa.Core\nimport Bexa.Shell\n"
                  "Item {\nLayoutMirroring.enabled: AppConstants.isRtl\n"
                  "LayoutMirroring.childrenInherit: true\n"
                  "Rectangle { anchors.fill: parent; color: \"#FFFFFF\" }\n"
                  "Item { objectName: \"content\"; anchors.fill: parent }\n"
                  "OverlayHost { objectName: \"overlayHost\"; anchors.fill: parent }\n}\n",
                  QUrl(QStringLiteral("qrc:/tests/ProfileStage.qml")));
    auto* root = qobject_cast<QQuickItem*>(stage.create());
    if (!root)
        return false;
    m_view->setContent(QUrl(), nullptr, root);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(360, 640);
    m_view->show();
    if (!QTest::qWaitForWindowExposed(m_view.get()))
        return false;
    const ScreenRegistry::Screen screen =
        ScreenRegistry::instance().resolve("SocialProfileRepView");
    // A placeholder would load without testing the real screen, so it counts as a failure.
    if (screen.placeholder)
        return false;
    QQmlComponent component(m_view->engine(), screen.url);
    // Creation is split in two: parent and size are set between beginCreate() and
    // completeCreate(), so the screen already has its place and its 360 by 640 when its completion
    // handlers run.
    m_screen = qobject_cast<MobileView*>(component.beginCreate(m_view->engine()->rootContext()));
    if (!m_screen) {
        qWarning().noquote() << component.errorString();
        return false;
    }
    m_screen->setParentItem(root->findChild<QQuickItem*>("content"));
    m_screen->setSize(QSizeF(360, 640));
    component.completeCreate();
    return waitUntilSettled(m_view.get());
}

// Searches the whole window, overlays included, and gives nullptr when nothing has that name.
// Tests also use this to see that a popup is gone.
QQuickItem* tst_SocialProfileRepView::find(const QString& name) const
{
    return const_cast<QQuickItem*>(findItemNamed(m_view->contentItem(), name));
}

void tst_SocialProfileRepView::tap(const QQuickItem* item)
{
    QVERIFY(item);
    // The click goes to the centre as it is at that moment, so an item still moving could be
    // missed.
    QVERIFY(waitUntilSettled(m_view.get()));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(item));
}

// A button of an overlay, once the overlay has slid into place on virtual time.
void tst_SocialProfileRepView::click(const QString& name)
{
    // Popups may be created some time after the action that asks for them, so the button is waited
    // for first.
    QTRY_VERIFY(find(name));
    const QRect window(0, 0, 360, 640);
    // Moves the clock by up to 30 steps of 100 ms, 3 seconds in all, until the button's centre
    // lies inside the window. A centre at y 900 is still below the edge of 640; at 600 the loop
    // ends.
    for (int step = 0; step < 30 && !window.contains(sceneCentre(find(name))); ++step) {
        f->time->advance(100);
        QCoreApplication::processEvents();
    }
    // The centre can enter the window while the overlay is still sliding, so another second lets
    // it come to rest.
    f->time->advance(1000);
    QVERIFY(find(name)->isVisible());
    tap(find(name));
}

// Lets every slide end.
void tst_SocialProfileRepView::settleSlides()
{
    // Passes 1.5 virtual seconds in short steps. Events are handled between the steps, so
    // something started by one step can move on in the next; a single jump would not allow that.
    for (int step = 0; step < 15; ++step) {
        f->time->advance(100);
        QCoreApplication::processEvents();
    }
}

// The camera button, the library, agreement, and the picture from the device: the crop editor
// then shows it.
void tst_SocialProfileRepView::pickPhoto()
{
    tap(find("cameraButton"));
    QObject* sheet = find("sharePhotoOptions");
    QVERIFY(sheet);
    // Waits until the sheet's lower edge is inside the window. A sheet 200 high must have y at
    // 440.5 or less, the half unit allowing for rounding.
    QTRY_VERIFY(sheet->property("y").toDouble() + find("sharePhotoOptions")->height() <= 640.5);
    click("galleryButton");
    click("agreeButton");
    settleSlides();
    // Expects exactly one request since init(), so this helper can be used once per test and not
    // after another request.
    QCOMPARE(m_device.asked, QStringList({"library"}));
    // The crop editor comes up before the device has delivered anything; the picture is handed
    // over only then.
    QTRY_VERIFY(find("imageCropPopupOverview"));
    settleSlides();
    m_device.answer(fixturePhoto("new.png", QColor("#B03060"), QSize(480, 640)));
    // The button becomes enabled only with a picture to use, so callers can press it straight
    // away.
    QTRY_VERIFY(find("image") && find("btnUsePhoto")->isEnabled());
}

void tst_SocialProfileRepView::showsTheStoredProfile()
{
    QVERIFY(show());
    auto* pm = m_screen->property("presentationModel").value<SocialProfileRepPM*>();
    QCOMPARE(m_screen->viewPageName(), QString("RepSocialProfile:PublicView"));
    QCOMPARE(find("nameLabel")->property("text").toString(), QString("Mara Lind"));
    QCOMPARE(find("vanityLabel")->property("text").toString(), QString("\"maralind\""));
    QCOMPARE(find("cityStateLabel")->property("text").toString(), QString("York, North Yorkshire"));
    QCOMPARE(find("countyZipLabel")->property("text").toString(), QString("Yorkshire, YO1 7HH"));
    QVERIFY(find("aboutMeHeader")->isVisible());
    QVERIFY(find("contactBar")->isVisible());
    // The stored record has an email address, a phone number and allowTextMessage set to "1", and
    // the bar is expected to offer three entries.
    QCOMPARE(find("contactBar")->property("navigatorData").toList().size(), 3);
    // The name band lies over the photo's lower edge; the edit button just below the photo.
    const QQuickItem* photoArea = find("photoArea");
    const QQuickItem* band = find("nameBand");
    QCOMPARE(photoArea->height(), 360.0);
    // At a scale of 1 the band is 58 high, so it starts at 360 - 58 = 302 and ends level with the
    // photo.
    QCOMPARE(band->y(), photoArea->height() - band->height());
    QCOMPARE(band->height(), 58 * AppConstants::APP_SCALE_FACTOR());
    QVERIFY(find("editButton")->y() >= photoArea->height());
    QVERIFY(pm->editEnabled());

    // The editor opens from below, told where it was opened from.
    tap(find("editButton"));
    settleSlides();
    auto* editor = m_screen->property("editor").value<PopOverView*>();
    QVERIFY(editor);
    // The opener's name must have reached the editor by the time it is open.
    QCOMPARE(editor->openFrom(), QString("SocialProfileRepView"));
    QVERIFY(editor->isOpen());
}

// The editor opened by the edit button is told its opener before its form is filled, so the
// listing switch shows what is stored and nothing counts as edited.
void tst_SocialProfileRepView::editorKeepsTheStoredListing()
{
    FieldItemVO listing;
    listing.name = "findRepOptIn";
    listing.type = "base";
    listing.input_type = "checkbox";
    listing.editable = "true";
    // Adds the switch to the usual fields. Setting and record both have to be in place before
    // show().
    f->setSetting(&AppConfigVO::socialProfileFieldList, allFields() << listing);
    SocialProfileRepVO profile = f->model->socialProfileRepVO();
    // The stored answer is "no"; a default filled in by the form would show up as another text or
    // as an edit.
    profile.findRepOptIn = "0";
    f->model->setSocialProfileRepVO(profile);
    QVERIFY(show());
    tap(find("editButton"));
    settleSlides();
    auto* editor = m_screen->property("editor").value<PopOverView*>();
    QVERIFY(editor);
    QObject* form = editor->property("form").value<QObject*>();
    QVERIFY(form);
    auto* engine = form->property("engine").value<MobileFormEngine*>();
    QVERIFY(engine);
    MobileFormItemBase* item = engine->item("findRepOptIn");
    QVERIFY(item);
    QCOMPARE(item->getText(), QString("0"));
    // An untouched form must not count as edited merely because it was opened.
    QVERIFY(!engine->isFormEdited());
}

// All four combinations of direction and opener: the opener alone decides which button is there,
// the direction alone whether its icon is mirrored.
void tst_SocialProfileRepView::navigationButtonTurnsWithTheLayout_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<QString>("button");
    QTest::newRow("menu, left to right") << false << true << "menuButton";
    QTest::newRow("menu, right to left") << true << true << "menuButton";
    QTest::newRow("back, left to right") << false << false << "backButton";
    QTest::newRow("back, right to left") << true << false << "backButton";
}

// The back arrow points the way the app reads.
void tst_SocialProfileRepView::navigationButtonTurnsWithTheLayout()
{
    QFETCH(bool, rtl);
    QFETCH(bool, fromMenu);
    QFETCH(QString, button);
    // Overrides the value from init() and has to come before show(), as the button is looked up
    // right after the screen is built.
    f->config->isRepViewFromMenu = fromMenu;
    QVERIFY(show(rtl));
    const QQuickItem* navigation = find(button);
    QVERIFY(navigation);
    const auto* icon = navigation->property("icon").value<QQuickItem*>();
    QVERIFY(icon);
    QCOMPARE(icon->property("mirror").toBool(), rtl);
}

void tst_SocialProfileRepView::newPhotoFromTheLibraryIsUploadedAndShown()
{
    QVERIFY(show());
    pickPhoto();
    // Emptied just before the upload, so the one menu update counted below can only come from it.
    f->recorder->clear();
    click("btnUsePhoto");
    settleSlides();
    QTRY_VERIFY(!find("imageCropPopupOverview"));
    QVERIFY(f->settle(1));
    // Unpacks the picture actually sent: the last request, its photoUploadReq part, then the
    // base64 text in binaryAttachment turned back into bytes.
    const QByteArray jpeg = QByteArray::fromBase64(
        SocialProfileFixture::fieldsOf(f->gateway->requests().last(), "photoUploadReq")
            .value("binaryAttachment")
            .toString()
            .toLatin1());
    QBuffer buffer;
    buffer.setData(jpeg);
    QImageReader reader(&buffer);
    // The reader is given neither a file name nor a format, so "jpeg" is recognised from the bytes
    // themselves, although the picked file was a PNG.
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage sent = reader.read();
    // The picked photo is 480 by 640, yet a square of 500 by 500 has to go out.
    QCOMPARE(sent.size(), QSize(500, 500));
    QTRY_COMPARE(f->recorder->count(GlobalEvents::UPDATE_MENU_DATA_PROVIDER), 1);
    const QString url = f->model->socialProfileRepVO().photoUrl;
    QVERIFY(url != QUrl::fromLocalFile(m_oldPhoto).toString());
    // The screen follows the model by binding, so it may take a moment to show the new address.
    QTRY_COMPARE(find("photo")->property("source").toUrl(), QUrl(url));
    // The model offers the record as an object and as a map, and both have to carry the new photo.
    QCOMPARE(f->model->socialProfileRep().value("photoUrl").toString(), url);
}

void tst_SocialProfileRepView::refusedUploadKeepsTheOldPhoto()
{
    // Takes the place of the successful answer set in init().
    f->gateway->serve("/uploadPhoto", FakeGateway::Response::json(REFUSED));
    QVERIFY(show());
    pickPhoto();
    click("btnUsePhoto");
    settleSlides();
    QVERIFY(f->settle(1));
    QTRY_VERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->property("message").toString().trimmed(),
             QString("Photo refused"));
    // The old photo has to remain both on the screen and in the record.
    QCOMPARE(find("photo")->property("source").toUrl(), QUrl::fromLocalFile(m_oldPhoto));
    QCOMPARE(f->model->socialProfileRepVO().photoUrl, QUrl::fromLocalFile(m_oldPhoto).toString());
}

// Three points at which to give up: at the legal notice, at the device's picker, and at the picker
// opened again from the crop editor.
void tst_SocialProfileRepView::cancelledNoticeOrPickerUploadsNothing_data()
{
    QTest::addColumn<QString>("cancel");
    QTest::newRow("notice") << "notice";
    QTest::newRow("picker") << "picker";
    QTest::newRow("picker after a retake") << "retake";
}

void tst_SocialProfileRepView::cancelledNoticeOrPickerUploadsNothing()
{
    QFETCH(QString, cancel);
    QVERIFY(show());
    if (cancel == "notice") {
        tap(find("cameraButton"));
        click("galleryButton");
        QTRY_VERIFY(find("photoLegalNoticePopOverview"));
        settleSlides();
        const QQuickItem* notice = find("photoLegalNoticePopOverview");
        // Searched only inside the notice, so a cancelButton on another overlay cannot be pressed
        // by mistake.
        tap(findItemNamed(notice, "cancelButton"));
        settleSlides();
        // Without agreement to the notice the device must not be asked at all.
        QVERIFY(m_device.asked.isEmpty());
        QVERIFY(!find("imageCropPopupOverview"));
    } else {
        pickPhoto();
        if (cancel == "retake")
            click("btnRetake");
        // Reaches the camera manager after pickPhoto() has already delivered a picture, so the
        // cancel has to close the crop editor and drop that picture too.
        m_device.cancel();
        settleSlides();
        QTRY_VERIFY(!find("imageCropPopupOverview"));
    }
    // Gives pending events a turn, so an upload already queued would still be counted below.
    QTest::qWait(0);
    QCOMPARE(f->gateway->requestCount("/uploadPhoto"), 0);
}

// The sheet and its background live on the top layer; they go when the screen goes.
void tst_SocialProfileRepView::sheetGoesWithTheScreen()
{
    QVERIFY(show());
    // Guarded pointers turn null on deletion, which is how the end of the test sees that both
    // items are gone. They exist as soon as the screen does, before the camera button is pressed.
    const QPointer<QQuickItem> sheet = find("sharePhotoOptions");
    const QPointer<QQuickItem> modal = find("modalWindow");
    QVERIFY(sheet && modal);
    // The sheet's parent is the host, not the screen, so it does not disappear from view simply
    // because the screen does.
    QCOMPARE(sheet->parentItem(), find("overlayHost"));
    QCOMPARE(sheet->z(), 3.0);
    QCOMPARE(modal->z(), 2.0);
    m_screen->tearDownView();
    delete m_screen.data();
    // Runs deletions that were only scheduled; without it the pointers could still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!sheet);
    QVERIFY(!modal);
}

void tst_SocialProfileRepView::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QString>("state");
    // Two directions times five states give ten rows, named like "AE crop".
    for (const bool rtl : {false, true}) {
        for (const char* state : {"photo", "no_photo", "sheet", "notice", "crop"})
            QTest::newRow(qPrintable(QString(rtl ? "AE " : "UK ") + state)) << rtl << state;
    }
}

void tst_SocialProfileRepView::screenshots()
{
    QFETCH(bool, rtl);
    QFETCH(QString, state);
    // Clears the photo before show(), so the screen is built without one. The state "photo" needs
    // no branch of its own.
    if (state == "no_photo") {
        SocialProfileRepVO profile = f->model->socialProfileRepVO();
        profile.photoUrl.clear();
        f->model->setSocialProfileRepVO(profile);
    }
    QVERIFY(show(rtl));
    if (state == "sheet") {
        tap(find("cameraButton"));
        QTRY_VERIFY(find("modalWindow")->isVisible());
        QTRY_VERIFY(find("sharePhotoOptions")->y() + find("sharePhotoOptions")->height() <= 640.5);
    } else if (state == "notice") {
        tap(find("cameraButton"));
        // Stops at the notice without agreeing, so the picture shows it open.
        click("galleryButton");
        QTRY_VERIFY(find("agreeButton"));
        settleSlides();
    } else if (state == "crop") {
        pickPhoto();
    }
    QVERIFY(waitUntilSettled(m_view.get()));
    // State and direction both go into the name, as in SocialProfileRepView_crop_AE.png, so each
    // row keeps its own file.
    const QString name = QStringLiteral("SocialProfileRepView_%1_%2.png")
                             .arg(state, rtl ? QStringLiteral("AE") : QStringLiteral("UK"));
    QVERIFY(m_view->grabWindow().save(screenshotPath(name)));
}

QTEST_MAIN(tst_SocialProfileRepView)
#include "tst_SocialProfileRepView.moc"
