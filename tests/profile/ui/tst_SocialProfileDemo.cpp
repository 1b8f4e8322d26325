/*
 * Runs the whole app in demonstration mode and uses it as a representative would: choose a market,
 * sign in, open the profile from the menu. One test compares the phone number shown with the one
 * the editor holds; the other takes a photo through the sheet and the notice to the crop editor
 * and follows it into the profile and the menu row. Both build a fresh RunningApp over temporary
 * storage for each market, and find() and tap() work on that app's window. Helpers that check
 * something can fail without stopping their caller, so the tests ask for failures after the larger
 * ones.
 */
#include "core/model/PersistenceModel.h"
#include "platform/camera/DeviceCamera.h"
#include "profile/managers/CameraManager.h"
#include "profile/model/SocialProfileRepModel.h"
#include "shell/events/GlobalEvents.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/comp/MenuPanel.h"
#include "support/DemoMarket.h"
#include "support/DemoSignIn.h"
#include "support/MirroredScreens.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"

#include <QImage>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {
// The device's library: a test hands over the picture.
class RecordingDeviceCamera : public DeviceCamera {
public:
    // The requests in the order they came. Comparing the whole list also shows that the camera was
    // not asked when the library was chosen.
    QStringList asked;
    bool hasCamera() const override { return true; }
    void takePicture() override { asked << QStringLiteral("camera"); }
    void pickPicture() override { asked << QStringLiteral("library"); }
    // Emits the signal directly, so slots connected directly have run when this returns.
    void answer(const QString& path) { Q_EMIT pictureTaken(path); }
};
} // namespace

// Demonstration mode without a network: after the demo representative's sign-in, the menu's
// first row opens the public profile, whose photo is replaced from the packaged answers and
// then shows in that row.
class tst_SocialProfileDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void menuRowOpensTheProfileAndShowsTheNewPhoto_data();
    void menuRowOpensTheProfileAndShowsTheNewPhoto();
    void phoneOfTheMarketIsTheEditorsNumber_data();
    void phoneOfTheMarketIsTheEditorsNumber();

private:
    QQuickItem* find(const QString& name) const;
    void tap(const QString& name);
    void openProfileFromTheMenu();

    std::unique_ptr<RunningApp> m_running;
    QPointingDevice* m_touch = nullptr;
};

void tst_SocialProfileDemo::initTestCase()
{
    m_touch = QTest::createTouchDevice();
}

void tst_SocialProfileDemo::menuRowOpensTheProfileAndShowsTheNewPhoto_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::newRow("left to right") << "FR" << false;
    QTest::newRow("right to left, first login") << "AE" << true;
}

// Searches the window anew on each call and gives null if nothing has the name. The polling checks
// depend on this, since views come and go while they wait.
QQuickItem* tst_SocialProfileDemo::find(const QString& name) const
{
    return const_cast<QQuickItem*>(findItemNamed(m_running->window->contentItem(), name));
}

// Waits until the item is visible, then until its centre lies inside the window, as it may still
// be sliding in, and then until the window is at rest. A failed check leaves tap() alone and not
// the calling test.
void tst_SocialProfileDemo::tap(const QString& name)
{
    QTRY_VERIFY_WITH_TIMEOUT(find(name) && find(name)->isVisible(), 10000);
    QTRY_VERIFY(QRect(QPoint(0, 0), m_running->window->size()).contains(sceneCentre(find(name))));
    QVERIFY(waitUntilSettled(m_running->window));
    // The centre is worked out again here, because the item may have moved until the window
    // settled.
    QTest::mouseClick(m_running->window, Qt::LeftButton, {}, sceneCentre(find(name)));
}

// The representative's menu, its first row the profile.
void tst_SocialProfileDemo::openProfileFromTheMenu()
{
    // Asks for the menu rows to be built again; the rows come later, so the first one is waited
    // for.
    m_running->bus.raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    MenuPanel* menu = m_running->app->menuPanel();
    QVERIFY(menu);
    QTRY_VERIFY_WITH_TIMEOUT(!menu->dataProvider().isEmpty() &&
                                 menu->dataProvider().first().toMap().value("view") == "RepView",
                             20000);
    // The row names its target "RepView", while the navigator then reports SocialProfileRepView.
    menu->pick(0);
    QTRY_COMPARE_WITH_TIMEOUT(m_running->navigator()->activeViewClass(),
                              QStringLiteral("SocialProfileRepView"), 10000);
    // The view is active before the profile's data has arrived, so a name that is not blank marks
    // the profile as filled.
    QTRY_VERIFY_WITH_TIMEOUT(
        find("nameLabel") && !find("nameLabel")->property("text").toString().trimmed().isEmpty(),
        10000);
}

void tst_SocialProfileDemo::phoneOfTheMarketIsTheEditorsNumber_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    // The representative's own number in the market.
    QTest::addColumn<QString>("phone");
    QTest::newRow("UK") << "UK" << false << "07700900123";
    QTest::newRow("FR") << "FR" << false << "0698765432";
    QTest::newRow("AE, right to left, first login") << "AE" << true << "0507123456";
}

// The profile shows the representative's number of the market she works in, the whole number
// that its editor holds, area code included.
void tst_SocialProfileDemo::phoneOfTheMarketIsTheEditorsNumber()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    QFETCH(QString, phone);
    // The order matters: temporary storage first, then unload(), then the app, so that the app
    // starts on this storage and not on what an earlier row left in memory.
    TempAppStorage storage;
    PersistenceModel::unload();
    m_running = std::make_unique<RunningApp>();
    QVERIFY(m_running->window);
    chooseDemoMarket(*m_running, market);
    // A failed QVERIFY inside the helper returns from the helper alone, so the test has to stop
    // itself.
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(*m_running, m_touch, firstLogin);
    if (QTest::currentTestFailed())
        return;
    openProfileFromTheMenu();
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(find("phoneLabel") && find("phoneLabel")->isVisible());
    QVERIFY(waitUntilSettled(m_running->window));
    verifyMirrored(market, QStringLiteral("socialProfileRepView"),
                   m_running->navigator()->activeView());
    const QString shown = find("phoneLabel")->property("text").toString();
    // The label may hold more than the number, so this looks for the number inside it; the exact
    // text is compared with the editor below.
    QVERIFY2(shown.contains(phone), qPrintable(shown));
    tap("editButton");
    QTRY_VERIFY_WITH_TIMEOUT(find("profileForm") && find("profileForm")->isVisible(), 10000);
    QObject* engine = find("profileForm")->property("engine").value<QObject*>();
    QVERIFY(engine);
    // Gives the text of a form item by name, or an empty string while the item is not there, which
    // lets the check below poll it.
    const auto typed = [engine](const QString& name) {
        QObject* item = nullptr;
        QMetaObject::invokeMethod(engine, "itemByName", Q_RETURN_ARG(QObject*, item),
                                  Q_ARG(QString, name));
        return item ? item->property("text").toString() : QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!typed("phoneNr").isEmpty(), 10000);
    // The editor keeps the number in two fields, while the label shows them joined without a
    // separator.
    QCOMPARE(shown, typed("stdPhoneCd") + typed("phoneNr"));
    // The app is closed here, before its temporary storage goes out of scope.
    m_running.reset();
}

void tst_SocialProfileDemo::menuRowOpensTheProfileAndShowsTheNewPhoto()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    TempAppStorage storage;
    PersistenceModel::unload();
    m_running = std::make_unique<RunningApp>();
    QVERIFY(m_running->window);
    chooseDemoMarket(*m_running, market);
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(*m_running, m_touch, firstLogin);
    if (QTest::currentTestFailed())
        return;
    RecordingDeviceCamera device;
    m_running->context->get<CameraManager>()->setDeviceCamera(&device);
    auto* profile = m_running->context->get<SocialProfileRepModel>();

    // The representative's menu, its first row the profile.
    m_running->bus.raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    MenuPanel* menu = m_running->app->menuPanel();
    QVERIFY(menu);
    // Gives an empty string for an empty menu, since first() must not be called on an empty list
    // and the rows may not be there yet.
    const auto firstRowView = [menu] {
        return menu->dataProvider().isEmpty()
                   ? QString()
                   : menu->dataProvider().first().toMap().value("view").toString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(firstRowView(), QStringLiteral("RepView"), 20000);
    menu->pick(0);
    ViewNavigator* navigator = m_running->navigator();
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("SocialProfileRepView"),
                              10000);
    QTRY_VERIFY_WITH_TIMEOUT(
        find("nameLabel") && !find("nameLabel")->property("text").toString().trimmed().isEmpty(),
        10000);
    QVERIFY(find("menuButton"));
    QVERIFY(waitUntilSettled(m_running->window));
    QVERIFY(m_running->window->grabWindow().save(
        screenshotPath("demo_SocialProfileRepView_" + market + ".png")));
    const QStringList cut = textsCutOrOutside(navigator->activeView());
    // The texts found are joined into the message, so that a failure names them.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));

    // Whether the button is there depends on the market, so its absence skips the rest instead of
    // failing it.
    if (!find("cameraButton")->isVisible())
        QSKIP("the demo market does not allow a new photo");
    // The camera button opens the sheet, the gallery button picks the library there, and the
    // device is asked after the notice is agreed to.
    tap("cameraButton");
    tap("galleryButton");
    tap("agreeButton");
    QTRY_COMPARE_WITH_TIMEOUT(device.asked, QStringList({"library"}), 5000);
    QTemporaryDir files;
    QImage picture(400, 400, QImage::Format_RGB32);
    picture.fill(QColor("#2060B0"));
    QVERIFY(picture.save(files.filePath("pick.png")));
    device.answer(files.filePath("pick.png"));
    // The button becomes enabled once the editor has the photo, so a tap before that would have no
    // effect.
    QTRY_VERIFY_WITH_TIMEOUT(find("btnUsePhoto") && find("btnUsePhoto")->isEnabled(), 5000);
    tap("btnUsePhoto");
    QTRY_VERIFY_WITH_TIMEOUT(!profile->socialProfileRepVO().photoUrl.isEmpty(), 10000);
    const QUrl photo(profile->socialProfileRepVO().photoUrl);
    QTRY_COMPARE_WITH_TIMEOUT(find("photo")->property("source").toUrl(), photo, 5000);
    // Just the file name is compared, as the menu row may hold the image under a longer address
    // than the profile does.
    QTRY_VERIFY_WITH_TIMEOUT(
        menu->dataProvider().first().toMap().value("image").toString().contains(photo.fileName()),
        5000);

    QVERIFY(waitUntilSettled(m_running->window));
    QVERIFY(m_running->window->grabWindow().save(
        screenshotPath("demo_SocialProfileRepView_new_photo_" + market + ".png")));
    m_running.reset();
    PersistenceModel::unload();
}

QTEST_MAIN(tst_SocialProfileDemo)
#include "tst_SocialProfileDemo.moc"
