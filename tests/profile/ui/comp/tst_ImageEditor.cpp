/*
 * Tests the crop editor on two levels: ImageEditorRule objects made directly and asked for their
 * transform or crop, and QML pieces loaded into a real window, where items are found by name and
 * clicked or touched. Photos for both come from photoFile(), which writes one-colour pictures of a
 * chosen size. The QML tests go through load(), which relies on the bus and the started context
 * that init() builds before each test. What the QML raises is read back from the recorder on that
 * bus. cleanup() then takes everything down from the view to the storage, so that no window or
 * recorded event reaches the next test.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "forms/model/ICameraManager.h"
#include "profile/ui/comp/ImageEditorRule.h"
#include "profile/ui/comp/SharePhotoOptionsRule.h"
#include "shell/events/ViewEvent.h"
#include "support/BusRecorder.h"
#include "support/FakePlatformInfo.h"
#include "support/FakeTime.h"
#include "support/QuickSettle.h"
#include "support/TempAppStorage.h"

#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {
// Both colours are opaque ARGB values, so crop.pixel() can be compared with them exactly. A crop
// that blended or converted them would fail.
const QRgb WHITE = 0xFFFFFFFF;
const QRgb PHOTO = 0xFF336699;

// Its one variable answer is isCamera(), which a test sets through the field to say whether the
// photo comes from the camera or from the library. The take calls do nothing: the test hands the
// photo to the rule itself.
class StubCamera : public ICameraManager {
public:
    bool camera = false;
    void takeCameraImage() override {}
    void takeCameraRollImage() override {}
    bool isCamera() const override { return camera; }
    bool cancelAction() const override { return false; }
    QString source() const override { return {}; }
};

// Turns a signal into a call of a lambda. The slot exists because the string-based connect() to a
// QML signal needs one. Set onClose before the signal can arrive, since calling an empty
// std::function throws.
class CloseProbe : public QObject {
    Q_OBJECT
public:
    std::function<void()> onClose;
public Q_SLOTS:
    void closed() { onClose(); }
};

// Compares the four linear elements and the two offsets within 1e-9, because turns go through sine
// and cosine and do not come back bit for bit.
bool sameTransform(const QTransform& a, const QTransform& b)
{
    return qAbs(a.m11() - b.m11()) < 1e-9 && qAbs(a.m12() - b.m12()) < 1e-9 &&
           qAbs(a.m21() - b.m21()) < 1e-9 && qAbs(a.m22() - b.m22()) < 1e-9 &&
           qAbs(a.dx() - b.dx()) < 1e-9 && qAbs(a.dy() - b.dy()) < 1e-9;
}
} // namespace

// The crop editor's rule (the photo's transform and the crop made from it) and its look: the
// editor, the photo sheet and the legal notice, driven by clicks and touches.
class tst_ImageEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void fourRotateTapsReturnToTheStart();
    void retakeKeepsPositionAndRotationAndResetsScale();
    void cropIsWhatTheWindowShows_data();
    void cropIsWhatTheWindowShows();
    void noCropUntilAPhotoIsShown();
    void cameraPhotoTurnsOnAndroidOnly_data();
    void cameraPhotoTurnsOnAndroidOnly();
    void pinchWithTouchesChangesTheTransform();
    void usePhotoRaisesTheCropOnceAPhotoIsShown();
    void sheetButtonsCloseBeforeTheirChoice_data();
    void sheetButtonsCloseBeforeTheirChoice();
    void sheetSpacingUnit_data();
    void sheetSpacingUnit();
    void noticeAgreeAndCancels_data();
    void noticeAgreeAndCancels();

private:
    QString photoFile(int width, int height);
    QQuickItem* load(const QByteArray& qml);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QQuickView> m_view;
    AppConfigModel* m_config = nullptr;
    // Lives as long as the test object, so the photo files stay readable through all tests and are
    // removed at the end.
    QTemporaryDir m_files;
    StubCamera m_camera;
    // Created by the first init() and kept for the later ones, unlike the objects above, which are
    // rebuilt for each test.
    QPointingDevice* m_touch = nullptr;
};

void tst_ImageEditor::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    // The recorder and the context both take a reference to the bus, so it has to exist before
    // them.
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    m_config = m_context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
    m_context->add<LanguageModel>(QStringLiteral("languageModel"));
    // The models are added before start(), so that they are already in place when the context
    // starts.
    m_context->start();
    // Puts the camera switch back to false, which a row of the camera test may have left on.
    m_camera = StubCamera();
    AppConstants::setAppSize(360, 640);
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
}

void tst_ImageEditor::cleanup()
{
    // The reverse of the order in init(): the view goes first because its engine is attached to
    // the context, and the bus goes after the recorder and the context that refer to it.
    m_view.reset();
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_time.reset();
    m_storage.reset();
}

// Returns a file URL as text, or an empty string when the picture can't be saved. The size is part
// of the name, so asking twice for 60 by 40 writes p60x40.png again with the same content. PNG is
// lossless, which keeps the fill colour exact for the pixel checks.
QString tst_ImageEditor::photoFile(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(PHOTO);
    const QString path = m_files.filePath(QStringLiteral("p%1x%2.png").arg(width).arg(height));
    return image.save(path) ? QUrl::fromLocalFile(path).toString() : QString();
}

// Shows the QML in a 360 by 640 view and returns its root, or null if it does not compile, is not
// an item, or does not get exposed and settle. The root belongs to the view, so the pointer holds
// until the next load() or cleanup().
QQuickItem* tst_ImageEditor::load(const QByteArray& qml)
{
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Done before create(), because the bindings of the QML are evaluated there for the first
    // time.
    m_context->attach(m_view->engine());
    QQmlComponent component(m_view->engine());
    // The text is put behind two import lines, so the caller may begin with imports of its own, as
    // the legal notice test does.
    component.setData("import QtQuick\nimport Bexa.Profile\n" + qml,
                      QUrl(QStringLiteral("qrc:/tests/Stage.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root) {
        // The caller sees just a null root; the log line carries the QML error.
        qWarning() << component.errorString();
        return nullptr;
    }
    m_view->setContent(QUrl(), nullptr, root);
    m_view->resize(360, 640);
    m_view->show();
    if (!QTest::qWaitForWindowExposed(m_view.get()) || !waitUntilSettled(m_view.get()))
        return nullptr;
    return root;
}

// ---- The rule -----------------------------------------------------------------------------

void tst_ImageEditor::fourRotateTapsReturnToTheStart()
{
    ImageEditorRule rule;
    rule.setWindowSize(100);
    rule.setImage(photoFile(40, 20));
    rule.pan(7, -3);
    const QTransform start = rule.transform();
    // (20, 10) is the middle of the 40 by 20 photo in its own coordinates, and start maps it to
    // where it lies in the window after the pan.
    const QPointF centre = start.map(QPointF(20, 10));
    rule.rotateQuarter();
    QCOMPARE(qRound(rule.angle()), 90);
    // About the source's centre: the centre stays put, the move stays.
    QVERIFY(QLineF(rule.transform().map(QPointF(20, 10)), centre).length() < 1e-9);
    for (int tap = 0; tap < 3; ++tap)
        rule.rotateQuarter();
    // Four quarters make 360 degrees, so the matrix has to match the start although the angle has
    // gone all the way round.
    QVERIFY(sameTransform(rule.transform(), start));
}

void tst_ImageEditor::retakeKeepsPositionAndRotationAndResetsScale()
{
    ImageEditorRule rule;
    rule.setWindowSize(100);
    rule.setImage(photoFile(40, 40));
    rule.pan(12, 8);
    // A pan, a zoom and a turn about different points, so that position, scale and angle all
    // differ from their defaults before the retake.
    rule.zoom(2.5, 50, 50);
    rule.turn(30, 10, 20);
    rule.rotateQuarter();
    const QPointF position = rule.position();
    // The new photo has another size and shape, so a position worked out afresh from the photo's
    // size would show up as a difference.
    rule.setImage(photoFile(60, 30));
    QCOMPARE(rule.photoSize(), QSize(60, 30));
    QVERIFY(qAbs(rule.scale() - 1) < 1e-9);
    // 30 degrees from turn() plus 90 from rotateQuarter().
    QVERIFY(qAbs(rule.angle() - 120) < 1e-9);
    QCOMPARE(rule.position(), position);
}

void tst_ImageEditor::cropIsWhatTheWindowShows_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("white");
    // The white and photo columns name a pixel that must have that colour; a negative x means the
    // row has no such pixel and the check is left out.
    QTest::addColumn<QPoint>("photo");

    // The window is 100 wide; the first photo starts centred.
    QTest::newRow("photo smaller than the window")
        << 40 << 0.0 << 1.0 << QPoint(5, 5) << QPoint(50, 50);
    // The photo fills the window and moves 60 to the right, so its left edge lies between x 59 and
    // x 60; the two pixels check that edge exactly.
    QTest::newRow("photo moved partly out")
        << 100 << 60.0 << 1.0 << QPoint(59, 50) << QPoint(60, 50);
    QTest::newRow("zoomed out to a dot") << 100 << 0.0 << 0.001 << QPoint(10, 90) << QPoint(-1, -1);
    // 40 zoomed by 4 is 160, more than the window, so even the corner shows photo and no pixel is
    // white.
    QTest::newRow("zoomed in, all photo") << 40 << 0.0 << 4.0 << QPoint(-1, -1) << QPoint(0, 0);
}

void tst_ImageEditor::cropIsWhatTheWindowShows()
{
    QFETCH(int, side);
    QFETCH(double, dx);
    QFETCH(double, zoom);
    QFETCH(QPoint, white);
    QFETCH(QPoint, photo);
    ImageEditorRule rule;
    rule.setWindowSize(100);
    rule.setImage(photoFile(side, side));
    rule.pan(dx, 0);
    // The zoom is about (50, 50), the middle of the window.
    rule.zoom(zoom, 50, 50);
    const QImage crop = rule.makeBitmap();
    QCOMPARE(crop.size(), QSize(100, 100));
    QCOMPARE(crop.format(), QImage::Format_ARGB32);
    if (white.x() >= 0)
        QCOMPARE(crop.pixel(white), WHITE);
    if (photo.x() >= 0)
        QCOMPARE(crop.pixel(photo), PHOTO);
    int whitePixels = 0;
    for (int y = 0; y < crop.height(); ++y) {
        for (int x = 0; x < crop.width(); ++x)
            whitePixels += crop.pixel(x, y) == WHITE;
    }
    // The photo's visible side, capped at the window. For the row moved by 60, covered is 100, the
    // visible width is min(100, 40) = 40, and 10000 - 40 * 100 leaves 6000 white pixels. The
    // unmoved 40 photo covers 40 * 40 and leaves 8400.
    const double covered = qMin(100.0, side * zoom);
    const int expected = int(10000 - qMax(0.0, qMin(covered, 100 - dx)) * covered);
    // The 200 pixels of tolerance leave room for edge pixels that smoothing makes neither white
    // nor photo.
    QVERIFY2(qAbs(whitePixels - expected) <= 200,
             qPrintable(QStringLiteral("%1 white, %2 expected").arg(whitePixels).arg(expected)));
}

// An empty editor and one whose pick could not be read give no crop: no white square can
// replace the photo.
void tst_ImageEditor::noCropUntilAPhotoIsShown()
{
    ImageEditorRule rule;
    rule.setWindowSize(100);
    QVERIFY(rule.makeBitmap().isNull());
    QVERIFY(!rule.useCrop().isValid());
    QFile broken(m_files.filePath("broken.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("not a picture") > 0);
    // Closing flushes the text to disk, so that the rule reads the file with its content.
    broken.close();
    rule.setImage(QUrl::fromLocalFile(broken.fileName()).toString());
    QVERIFY(!rule.hasPhoto());
    QVERIFY(rule.makeBitmap().isNull());
    // A readable photo after the failed one gives a crop again: the failure must not stick to the
    // rule.
    rule.setImage(photoFile(20, 20));
    QVERIFY(rule.useCrop().isValid());
}

void tst_ImageEditor::cameraPhotoTurnsOnAndroidOnly_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<bool>("camera");
    QTest::addColumn<int>("angle");

    QTest::newRow("android camera") << "Linux 6.1.0-18-amd64" << true << -90;
    QTest::newRow("android library") << "Linux 6.1.0-18-amd64" << false << 0;
    QTest::newRow("ios camera") << "iPhone OS 17.2" << true << 0;
}

void tst_ImageEditor::cameraPhotoTurnsOnAndroidOnly()
{
    QFETCH(QString, os);
    QFETCH(bool, camera);
    QFETCH(int, angle);
    // Declared before the rule, so the faked system is in place when the rule is made and lasts
    // until the rule is gone.
    FakePlatformInfo platform(os);
    m_camera.camera = camera;
    ImageEditorRule rule;
    rule.setCameraManager(&m_camera);
    rule.setWindowSize(100);
    rule.setImage(photoFile(60, 40));
    QCOMPARE(qRound(rule.angle()), angle);
    // A retake keeps the turn, not a second one.
    rule.setImage(photoFile(60, 40));
    QCOMPARE(qRound(rule.angle()), angle);
}

// ---- The look -----------------------------------------------------------------------------

void tst_ImageEditor::pinchWithTouchesChangesTheTransform()
{
    QQuickItem* root = load("ImageEditor { width: 360; height: 640 }");
    QVERIFY(root);
    auto* rule = root->property("rule").value<ImageEditorRule*>();
    QVERIFY(rule);
    rule->setImage(photoFile(200, 200));
    const double before = rule->scale();
    const QPoint centre(180, 320);
    // Each touchEvent() statement sends one event with both fingers when its temporary object is
    // destroyed, so the fingers move together as in a real pinch.
    QTest::touchEvent(m_view.get(), m_touch)
        .press(0, centre - QPoint(30, 0))
        .press(1, centre + QPoint(30, 0));
    // The fingers go from 60 apart to 220 apart in ten steps, since a single jump would not look
    // like a gesture in progress.
    for (int step = 1; step <= 10; ++step) {
        QTest::touchEvent(m_view.get(), m_touch)
            .move(0, centre - QPoint(30 + 8 * step, 0))
            .move(1, centre + QPoint(30 + 8 * step, 0));
    }
    QTest::touchEvent(m_view.get(), m_touch)
        .release(0, centre - QPoint(110, 0))
        .release(1, centre + QPoint(110, 0));
    // The fingers spread by a factor of about 3.7, but just 1.2 is asked for, as a gesture may
    // begin to count after some movement.
    QVERIFY2(rule->scale() > before * 1.2, qPrintable(QString::number(rule->scale())));
    // The zoom is about the touch centre: the photo's point under it stays there.
    const QPointF windowCentre(centre.x(), centre.y() - root->property("windowTop").toDouble());
    const QPointF under = rule->transform().inverted().map(windowCentre);
    QVERIFY(QLineF(rule->transform().map(under), windowCentre).length() < 1);
}

void tst_ImageEditor::usePhotoRaisesTheCropOnceAPhotoIsShown()
{
    QQuickItem* root = load("ImageEditor { width: 360; height: 640 }");
    QVERIFY(root);
    const QQuickItem* usePhoto = findItemNamed(root, "btnUsePhoto");
    QVERIFY(usePhoto);
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(usePhoto));
    // Without a photo the click must raise nothing.
    QCOMPARE(m_recorder->count(ViewEvent::IMAGE_CROPPED), 0);

    root->property("rule").value<ImageEditorRule*>()->setImage(photoFile(300, 300));
    // The view has to take in the new photo before the second click.
    QVERIFY(waitUntilSettled(m_view.get()));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(usePhoto));
    QCOMPARE(m_recorder->count(ViewEvent::IMAGE_CROPPED), 1);
    // The crop is square and as wide as the editor, hence 360 by 360.
    QCOMPARE(m_recorder->last(ViewEvent::IMAGE_CROPPED).data().value<QImage>().size(),
             QSize(360, 360));
    // Fade bars: the window between them is as high as the editor is wide.
    const QQuickItem* top = findItemNamed(root, "topRec");
    const QQuickItem* area = findItemNamed(root, "imageContainer");
    QCOMPARE(area->height(), 640 - 140 * root->property("scaleFactor").toDouble());
    // The two bars share what the square leaves over. With a scaleFactor of 1 the area is 640 -
    // 140 = 500 high, and each bar is (500 - 360) / 2 = 70.
    QCOMPARE(top->height(), (area->height() - 360) / 2);

    QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                      sceneCentre(findItemNamed(root, "btnRetake")));
    QCOMPARE(m_recorder->count(ViewEvent::RETAKE_CAMERA), 1);
}

void tst_ImageEditor::sheetButtonsCloseBeforeTheirChoice_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("event");

    QTest::newRow("camera") << "cameraButton" << ViewEvent::OPEN_DEVICE_CAMERA.type;
    QTest::newRow("library") << "galleryButton" << ViewEvent::OPEN_DEVICE_GALLERY.type;
    // An empty event means that the click closes the sheet and raises nothing.
    QTest::newRow("cancel") << "cancelButton" << QString();
    QTest::newRow("background") << "modalWindow" << QString();
}

void tst_ImageEditor::sheetButtonsCloseBeforeTheirChoice()
{
    QFETCH(QString, button);
    QFETCH(QString, event);
    QQuickItem* root = load("Item { width: 360; height: 640\n"
                            " SharePhotoOptions { id: sheet; objectName: 'sheet'; z: 3\n"
                            "  y: parent.height - height } }");
    QVERIFY(root);
    QObject* sheet = root->findChild<QObject*>("sheet");
    const QQuickItem* modal = findItemNamed(root, "modalWindow");
    QVERIFY(sheet && modal);
    QCOMPARE(modal->z(), 2.0);
    QVERIFY(!modal->isVisible());
    sheet->setProperty("visibilty", true);
    // Setting the property does not show the sheet at once; it appears when the event loop has
    // run, which is why the next check polls.
    QVERIFY(!modal->isVisible());
    QTRY_VERIFY(modal->isVisible());

    // The bus events already raised each time closeModal comes.
    CloseProbe probe;
    QList<int> raisedAtClose;
    const int before = int(m_recorder->events().size());
    probe.onClose = [&] { raisedAtClose << int(m_recorder->events().size()) - before; };
    // closeModal is declared in QML and has no C++ member to point to, so the connection is made
    // by name.
    QVERIFY(connect(sheet, SIGNAL(closeModal()), &probe, SLOT(closed())));
    const QQuickItem* target = findItemNamed(root, button);
    QVERIFY(target);
    // For the background the click goes near the top of the window, because the middle of the
    // modal item may lie under the sheet.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                      button == "modalWindow" ? QPoint(180, 40) : sceneCentre(target));
    // One entry of 0 says two things: closeModal came once, and at that moment no event had been
    // raised. A choice raised first would give 1, and a second close a second entry.
    QCOMPARE(raisedAtClose, QList<int>({0}));
    QVERIFY(!modal->isVisible());
    const QList<Event> raised = m_recorder->events().mid(before);
    QCOMPARE(raised.size(), event.isEmpty() ? 0 : 1);
    if (!event.isEmpty())
        QCOMPARE(raised.first().type(), event);
}

void tst_ImageEditor::sheetSpacingUnit_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("india");
    QTest::newRow("IN") << "IN" << true;
    QTest::newRow("UK") << "UK" << false;
}

void tst_ImageEditor::sheetSpacingUnit()
{
    QFETCH(QString, market);
    QFETCH(bool, india);
    // Set before load(), so that the sheet already sees this market when its unit is first worked
    // out.
    m_config->userVO().marketCode = market;
    QQuickItem* root = load("SharePhotoOptions { }");
    QVERIFY(root);
    const double scale = root->property("scaleFactor").toDouble();
    const double unit = india ? SharePhotoOptionsRule::INDIA_UNIT : scale;
    QCOMPARE(root->property("unit").toDouble(), unit);
    const QQuickItem* camera = findItemNamed(root, "cameraButton");
    const QQuickItem* library = findItemNamed(root, "galleryButton");
    const QQuickItem* cancel = findItemNamed(root, "cancelButton");
    // The same gap of 15 units is checked above the first button, between the buttons and below
    // the last.
    QCOMPARE(camera->y(), 15 * unit);
    QCOMPARE(library->y() - camera->y() - camera->height(), 15 * unit);
    QCOMPARE(cancel->y() - library->y() - library->height(), 15 * unit);
    QCOMPARE(root->height() - cancel->y() - cancel->height(), 15 * unit);
    // The side margins, 15 on each side, follow the scale and not the unit, in India as well.
    QCOMPARE(camera->width(), root->width() - 30 * scale);
}

void tst_ImageEditor::noticeAgreeAndCancels_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("agreed");
    QTest::newRow("agree") << "agreeButton" << true;
    QTest::newRow("cancel") << "cancelButton" << false;
    QTest::newRow("header cancel") << "cancelButtonHeader" << false;
}

void tst_ImageEditor::noticeAgreeAndCancels()
{
    QFETCH(QString, button);
    QFETCH(bool, agreed);
    QQuickItem* root = load("import Bexa.Shell\nItem { width: 360; height: 640\n"
                            " PhotoLegalNoticePopOverview { objectName: 'notice';"
                            " width: 360; height: 640 } }");
    QVERIFY(root);
    // The notice may be deleted once it has closed; the QPointer then turns null, so the last
    // check does not read a dead item.
    const QPointer<QQuickItem> notice = root->findChild<QQuickItem*>("notice");
    QVERIFY(QMetaObject::invokeMethod(notice, "open"));
    QTRY_VERIFY(notice->property("isOpen").toBool());
    QVERIFY(waitUntilSettled(m_view.get()));
    // The header has a cancelButton too, so that one is searched for inside the header.
    const QQuickItem* target = button == "cancelButtonHeader"
                                   ? findItemNamed(findItemNamed(notice, "header"), "cancelButton")
                                   : findItemNamed(notice, button);
    QVERIFY(target);
    // Drops what opening the notice may have raised, so the count below belongs to the click.
    m_recorder->clear();
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(target));
    QCOMPARE(m_recorder->count(ViewEvent::PROFILE_PHOTO_LEGAL_NOTICE_AGREE), agreed ? 1 : 0);
    // The notice goes once it has slid out.
    QTRY_VERIFY(!notice || !notice->property("isOpen").toBool());
}

// The Q_OBJECT classes are defined in this source file, so their moc code has to be included at
// its end.
QTEST_MAIN(tst_ImageEditor)
#include "tst_ImageEditor.moc"
