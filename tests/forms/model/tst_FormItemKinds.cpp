/*
 * Drives HTML items, text areas, date items and photo items with taps, edits and bus events, then
 * checks their values, validity, errors and the events they raise. Items come from a form built by
 * FormStage out of field records, or are created directly and given the stage's bus and config.
 * The photo tests replace both the camera and the clock, so a capture moves on when a test answers
 * it or advances the time. The stage, the fake camera and the items' owner are shared members that
 * init() and cleanup() reset around each test run, so no test relies on another having run before
 * it.
 */
#include "configuration/model/vo/LanguageResourceVO.h"
#include "core/events/AlertPopupEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/storage/AppStorage.h"
#include "forms/FormStage.h"
#include "forms/model/HtmlContentCompRule.h"
#include "forms/model/ICameraManager.h"
#include "forms/model/MobileFormButtonItemRule.h"
#include "forms/model/MobileFormDatePickerItemRule.h"
#include "forms/model/MobileFormHtmlCheckBoxItemRule.h"
#include "forms/model/MobileFormTextAreaItemRule.h"
#include "platform/camera/DeviceCamera.h"
#include "profile/managers/CameraManager.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/events/ViewEvent.h"
#include "support/FakeTime.h"

#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

namespace {
// The camera manager as the photo item sees it: records each request; a test answers.
class FakeCamera : public ICameraManager {
public:
    // Requests in call order. Tests compare the whole list, so a request made twice or from the
    // wrong source fails the comparison.
    QStringList asked;
    bool cancelled = false;

    void takeCameraImage() override { asked << QStringLiteral("camera"); }
    void takeCameraRollImage() override { asked << QStringLiteral("gallery"); }
    // Follows the last request, and reads as the camera while nothing has been asked yet.
    bool isCamera() const override { return asked.isEmpty() || asked.last() == "camera"; }
    bool cancelAction() const override { return cancelled; }
    QString source() const override { return {}; }
};

// The device's camera: records the requests; a test hands over the picture or the cancel.
class FakeDeviceCamera : public DeviceCamera {
public:
    QStringList asked;
    bool hasCamera() const override { return true; }
    void takePicture() override { asked << QStringLiteral("camera"); }
    void pickPicture() override { asked << QStringLiteral("gallery"); }
    // The tests read the bus as soon as this returns, so the receiver has to finish handling the
    // signal within the call.
    void answer(const QString& path) { Q_EMIT pictureTaken(path); }
    void cancel() { Q_EMIT cancelled(); }
};

// The four anchors are numbered from 0 in text order: 0 and 1 are web addresses, 2 is a file
// address and 3 a script. The tests expect 0 and 1 to open and the other two to do nothing.
const QString TWO_LINKS = QStringLiteral(
    "Read the <a href='https://example.test/terms'>terms</a> and the "
    "<a href='http://example.test/privacy'>privacy notice</a>, not "
    "<a href='file:///data/app.db'>the data</a> nor <a href='javascript:alert(1)'>this</a>.");

// The record carries its flags as the words "true" and "false", not as a bool. The label is
// derived from the name, so "brthDt" gets "brthDt prompt", which the date tests compare against.
FieldItemVO field(const QString& name, const QString& inputType, bool required = false)
{
    FieldItemVO record;
    record.name = name;
    record.type = QStringLiteral("base");
    record.input_type = inputType;
    record.label = name + QStringLiteral(" prompt");
    record.required = required ? QStringLiteral("true") : QStringLiteral("false");
    return record;
}

// The format takes 4 bytes a pixel, which the size limit rows rely on. The fill matters because a
// new QImage starts with uninitialised pixels.
QImage square(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::gray);
    return image;
}
} // namespace

// The HTML check box and content items, the text area, the date item and the photo item.
class tst_FormItemKinds : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after each test function, and does so again for
    // each data row.
    void init();
    void cleanup();

    void linksOpenTheInAppBrowserWithTheirOwnText();
    void newPromptReplacesTheLinks();
    void htmlCheckBoxValues();
    void htmlContentValidityChangesOnlyWhenTold();
    void textAreaLabelsFollowTheText();
    void textAreaChecks_data();
    void textAreaChecks();
    void textAreaLimitOnlyForAboutMe();
    void datePrefillReadsBackUntilADateIsTaken();
    void unreadableDatePrefillKeepsTheValue();
    void requiredDateField();
    void cameraIsAskedHalfASecondAfterAgree();
    void retakeAsksTheSameSource();
    void cancelledCaptureKeepsThePhotoBefore();
    void cameraManagerHandsOverACopyOrTheCancel();
    void overSizePhotoIsQuestioned_data();
    void overSizePhotoIsQuestioned();

private:
    // Returns an item owned by m_owner, so the caller must not delete it.
    MobileFormButtonItemRule* photoItem(bool required);

    // Made anew in init(). It supplies the bus, the config, the recorder and the forms that the
    // tests use.
    std::unique_ptr<FormStage> m_stage;
    // Stays null unless a test needs to control the delay before a capture.
    std::unique_ptr<FakeTime> m_time;
    // Held by value so that the address given to photo items stays the same; init() overwrites its
    // contents instead of replacing the object.
    FakeCamera m_camera;
    // Parent of the items created outside a form. Those on the stack leave it when their test
    // returns.
    QObject m_owner;
};

void tst_FormItemKinds::init()
{
    m_stage = std::make_unique<FormStage>();
    QVERIFY(m_stage->isReady());
    // Clears the recorded requests and the cancel flag, which would otherwise carry over from the
    // previous test.
    m_camera = FakeCamera();
}

void tst_FormItemKinds::cleanup()
{
    AlertManager::closeAlert();
    qDeleteAll(m_owner.children());
    m_time.reset();
    // The stage goes last because photo items are given the addresses of its config and bus.
    m_stage.reset();
}

// ---- HTML items ---------------------------------------------------------------------------

void tst_FormItemKinds::linksOpenTheInAppBrowserWithTheirOwnText()
{
    MobileFormEngine* form = m_stage->build({field("terms", "checkboxhtml")});
    auto* item = FormStage::item<MobileFormHtmlCheckBoxItemRule>(form, "terms");
    QVERIFY(item);
    item->setPrompt(TWO_LINKS);
    FormStage::settle();
    // The prompt that is shown carries numbered references in place of the addresses. A tap hands
    // back such a reference, and the item looks up the address and the title behind it.
    QVERIFY(item->promptHtml().contains("link:1"));
    BusRecorder& recorder = m_stage->recorder();
    // Drops whatever was recorded while the form was built, so the count below covers the taps
    // alone.
    recorder.clear();
    for (int n = 0; n < 4; ++n)
        item->linkTapped(QStringLiteral("link:%1").arg(n));
    // An address given directly is not a reference the item handed out, so it must open nothing,
    // even though it is a web address.
    item->linkTapped("https://example.test/raw");

    const QList<Event> opened = recorder.events(InAppBrowserEvent::OPEN_BROWSER);
    // Five taps give two events, for link:0 and link:1. Each title is the text between the
    // anchor's tags, not the prompt of the item.
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened.at(0).field(InAppBrowserEvent::TITLE).toString(), QStringLiteral("terms"));
    QCOMPARE(opened.at(0).field(InAppBrowserEvent::URL).toString(),
             QStringLiteral("https://example.test/terms"));
    QCOMPARE(opened.at(1).field(InAppBrowserEvent::TITLE).toString(),
             QStringLiteral("privacy notice"));
    QCOMPARE(opened.at(1).field(InAppBrowserEvent::URL).toString(),
             QStringLiteral("http://example.test/privacy"));
}

void tst_FormItemKinds::newPromptReplacesTheLinks()
{
    HtmlContentCompRule content(&m_owner);
    content.setBus(&m_stage->bus());
    content.setPrompt(TWO_LINKS);
    FormStage::settle();
    // The new prompt has no anchors, so link:0, which stood for the terms page a moment ago, must
    // now lead nowhere. A table of links that was merely added to would still open it.
    content.setPrompt("No links here, <b>only</b> text.");
    FormStage::settle();
    QVERIFY(content.promptHtml().contains("only"));
    m_stage->recorder().clear();
    content.linkTapped("link:0");
    QCOMPARE(m_stage->recorder().count(InAppBrowserEvent::OPEN_BROWSER), 0);
}

void tst_FormItemKinds::htmlCheckBoxValues()
{
    MobileFormHtmlCheckBoxItemRule item(&m_owner);
    item.setRequired(true);
    // "Y" is kept and read back, but it does not tick the box. The required check follows the box,
    // so the item fails although its text is not empty.
    item.setText("Y");
    FormStage::settle();
    QVERIFY(!item.boxTicked());
    QCOMPARE(item.getText(), QStringLiteral("Y"));
    item.validate();
    QVERIFY(!item.getValid());
    QVERIFY(item.errorShown());

    // A tap rewrites the text to "1" or "0" and settles the validity itself: the error goes away
    // with no second validate().
    item.boxTapped(true);
    QCOMPARE(item.getText(), QStringLiteral("1"));
    QVERIFY(item.getValid());
    QVERIFY(!item.errorShown());
    item.boxTapped(false);
    QCOMPARE(item.getText(), QStringLiteral("0"));
    // Of the values set from code here, "1" ticks the box, while "Y" above did not. The box is
    // read after settle().
    item.setText("1");
    FormStage::settle();
    QVERIFY(item.boxTicked());
}

void tst_FormItemKinds::htmlContentValidityChangesOnlyWhenTold()
{
    HtmlContentCompRule content(&m_owner);
    // Text plays no part in the validity of this item: it still holds "stored" when
    // setRequired(true) makes it invalid.
    content.setText("stored");
    content.validate();
    QVERIFY(content.getValid());
    QCOMPARE(content.getText(), QStringLiteral("stored"));
    content.setRequired(true);
    QVERIFY(!content.getValid());
    // validate() leaves the state as it finds it, valid before and invalid here. What moves it are
    // setRequired(), hideError() and showError().
    content.validate();
    QVERIFY(!content.getValid());
    content.hideError();
    QVERIFY(content.getValid());
    content.showError("x");
    QVERIFY(!content.getValid());
}

// ---- Text area ----------------------------------------------------------------------------

void tst_FormItemKinds::textAreaLabelsFollowTheText()
{
    MobileFormEngine* form = m_stage->build({field("note", "textarea")});
    auto* area = FormStage::item<MobileFormTextAreaItemRule>(form, "note");
    QVERIFY(area);
    area->viewCompleted();
    QVERIFY(area->promptShown());
    QVERIFY(area->optionalShown());
    QCOMPARE(area->shownOptional(), LanguageResourceVO::defaultText("ff_optional_label"));
    // The prompt and the optional label stand in for missing text, so both go with the first edit
    // and return once the area is emptied.
    area->edited("Hello");
    QVERIFY(!area->promptShown());
    QVERIFY(!area->optionalShown());
    area->edited("");
    QVERIFY(area->promptShown());
    QVERIFY(area->optionalShown());

    // The blanks around "kept" must survive, since a prefilled value is read back exactly as it
    // came.
    MobileFormEngine* filled = m_stage->build({field("note", "textarea")}, {{"note", "  kept  "}});
    auto* prefilled = FormStage::item<MobileFormTextAreaItemRule>(filled, "note");
    QVERIFY(!prefilled->promptShown());
    QVERIFY(!prefilled->optionalShown());
    QCOMPARE(prefilled->getText(), QStringLiteral("  kept  "));
}

void tst_FormItemKinds::textAreaChecks_data()
{
    QTest::addColumn<bool>("required");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("required and empty") << true << true << "" << false;
    QTest::newRow("required and filled") << true << true << "x" << true;
    QTest::newRow("optional and empty") << false << true << "" << true;
    // A read-only area passes even when it is required and empty, as the user could not fill it
    // in.
    QTest::newRow("read-only and empty") << true << false << "" << true;
}

void tst_FormItemKinds::textAreaChecks()
{
    QFETCH(bool, required);
    QFETCH(bool, editable);
    QFETCH(QString, text);
    FieldItemVO record = field("note", "textarea", required);
    record.editable = editable ? "true" : "false";
    MobileFormEngine* form = m_stage->build({record});
    auto* area = FormStage::item<MobileFormTextAreaItemRule>(form, "note");
    // Leaving the area stores the text and runs the check in one step, so no validate() call is
    // needed here.
    area->focusOut(text);
    QTEST(area->getValid(), "valid");
    // For a text area the message and the invalid state go together, unlike the plain text item,
    // whose validate() leaves the message to the form.
    QCOMPARE(area->errorShown(), !area->getValid());
    if (area->errorShown())
        QCOMPARE(area->errorText(), QStringLiteral("[Required field.]"));
    QCOMPARE(area->areaEditable(), editable);
}

void tst_FormItemKinds::textAreaLimitOnlyForAboutMe()
{
    // Set before the form is built, so that the items find the limit when they are created.
    m_stage->setSetting(&AppConfigVO::aboutMeCharsMaxLimit, 200);
    MobileFormEngine* form =
        m_stage->build({field("aboutMe", "textarea"), field("note", "textarea")});
    QCOMPARE(FormStage::item<MobileFormTextAreaItemRule>(form, "aboutMe")->areaMaxChars(), 200);
    // 0 stands for no limit. The setting must not reach other text areas of the same form.
    QCOMPARE(FormStage::item<MobileFormTextAreaItemRule>(form, "note")->areaMaxChars(), 0);
}

// ---- Date ---------------------------------------------------------------------------------

void tst_FormItemKinds::datePrefillReadsBackUntilADateIsTaken()
{
    m_stage->setSetting(&AppConfigVO::dateFormat, "DD/MM/YYYY");
    const QString prefill = QStringLiteral("1980-05-21T00:00:00");
    MobileFormEngine* form =
        m_stage->build({field("brthDt", "date"), field("othrDt", "date")}, {{"brthDt", prefill}});
    auto* date = FormStage::item<MobileFormDatePickerItemRule>(form, "brthDt");
    auto* other = FormStage::item<MobileFormDatePickerItemRule>(form, "othrDt");
    QVERIFY(date && other);
    QCOMPARE(date->pickerLabelField(), QStringLiteral("21/05/1980"));
    QCOMPARE(date->pickerSelectedDate().date(), QDate(1980, 5, 21));
    // The label is reformatted, but the value stays the prefilled string, character for character.
    // That is why an untouched form does not count as edited.
    QCOMPARE(date->getText(), prefill);
    QVERIFY(form->validateAll());
    QVERIFY(!form->isFormEdited());

    // Takes the very day that was prefilled. The value changes all the same, from
    // "1980-05-21T00:00:00" to "1980-5-21T00:00:00", because a date that is taken is written
    // without leading zeros, and the form then counts as edited.
    date->dateTaken(QDateTime(QDate(1980, 5, 21), QTime(0, 0)));
    QCOMPARE(date->getText(), QStringLiteral("1980-5-21T00:00:00"));
    // The second date field guards against a date taken in one item reaching another.
    QCOMPARE(other->getText(), QString());
    QVERIFY(form->isFormEdited());
    QVERIFY(form->validateAll());
    QCOMPARE(form->data().value("brthDt").toString(), QStringLiteral("1980-5-21T00:00:00"));
}

void tst_FormItemKinds::unreadableDatePrefillKeepsTheValue()
{
    // February has no 30th day, so the prefill cannot be read as a date. The item shows its
    // prompt, as if empty, yet keeps the string and passes the required check on the strength of
    // it.
    MobileFormEngine* form =
        m_stage->build({field("brthDt", "date", true)}, {{"brthDt", "1980-02-30"}});
    auto* date = FormStage::item<MobileFormDatePickerItemRule>(form, "brthDt");
    QCOMPARE(date->pickerLabelField(), QString());
    QCOMPARE(date->pickerPrompt(), QStringLiteral("brthDt prompt"));
    QVERIFY(form->validateAll());
    QCOMPARE(date->getText(), QStringLiteral("1980-02-30"));
}

void tst_FormItemKinds::requiredDateField()
{
    FieldItemVO record = field("brthDt", "date", true);
    record.editable = "false";
    record.min_year_diff = "18";
    record.max_year_diff = "100";
    MobileFormEngine* form = m_stage->build({record});
    auto* date = FormStage::item<MobileFormDatePickerItemRule>(form, "brthDt");
    // Being disabled does not exempt a date item from the required check: validateAll() fails
    // below. A read-only text area does pass in the same situation.
    QVERIFY(!date->itemEnabled());
    QCOMPARE(date->pickerMinDateDifference().toDouble(), 18.0);
    QCOMPARE(date->pickerMaxDateDifference().toDouble(), 100.0);
    QVERIFY(!form->validateAll());
    QVERIFY(date->errorShown());
    // Taking a date makes the item valid and clears the error at once. March 7 is written as
    // "3-7", again without zeros.
    date->dateTaken(QDateTime(QDate(2001, 3, 7), QTime(0, 0)));
    QVERIFY(date->getValid());
    QVERIFY(!date->errorShown());
    QCOMPARE(date->getText(), QStringLiteral("2001-3-7T00:00:00"));
}

// ---- Photo --------------------------------------------------------------------------------

MobileFormButtonItemRule* tst_FormItemKinds::photoItem(bool required)
{
    auto* item = new MobileFormButtonItemRule(&m_owner);
    item->setServices(&m_stage->config(), nullptr, &m_camera, &m_stage->bus());
    item->setName("photo");
    item->setRequired(required);
    item->hideImageView("Photo ID");
    return item;
}

void tst_FormItemKinds::cameraIsAskedHalfASecondAfterAgree()
{
    // The fake clock is in place before the item exists, so the delay runs on it from the start.
    m_time = std::make_unique<FakeTime>();
    MobileFormButtonItemRule* item = photoItem(true);
    QSignalSpy notice(item, &MobileFormButtonItemRule::legalNoticeRequested);
    QSignalSpy crop(item, &MobileFormButtonItemRule::cropRequested);
    item->validate();
    QVERIFY(!item->getValid());
    QCOMPARE(item->errorText(), QStringLiteral("[Required field.]"));

    // The capture takes three steps: the tap, the choice of source, which asks for the legal
    // notice, and the agreement, which starts the delay.
    item->cameraTapped();
    m_stage->bus().dispatch(ViewEvent(ViewEvent::OPEN_DEVICE_CAMERA));
    QCOMPARE(notice.count(), 1);
    m_stage->bus().dispatch(ViewEvent(ViewEvent::PROFILE_PHOTO_LEGAL_NOTICE_AGREE));
    // 499 ms must do nothing, and the next millisecond completes the 500. Testing both sides pins
    // the delay exactly.
    m_time->advance(499);
    QVERIFY(m_camera.asked.isEmpty());
    QCOMPARE(crop.count(), 0);
    m_time->advance(1);
    QCOMPARE(m_camera.asked, QStringList({"camera"}));
    QCOMPARE(crop.count(), 1);

    // The accepted picture makes the required item valid without another validate().
    item->cropClosed(square(100));
    QVERIFY(item->imageShown());
    QVERIFY(item->getValid());
    QVERIFY(!item->errorShown());
    QCOMPARE(m_stage->config().bitmapDataIn.size(), QSize(100, 100));
    // The photo travels as a bitmap in the config, so the text of the item stays empty even when
    // it is filled.
    QCOMPARE(item->getText(), QString());
}

void tst_FormItemKinds::retakeAsksTheSameSource()
{
    m_time = std::make_unique<FakeTime>();
    photoItem(false)->cameraTapped();
    m_stage->bus().dispatch(ViewEvent(ViewEvent::OPEN_DEVICE_GALLERY));
    m_stage->bus().dispatch(ViewEvent(ViewEvent::PROFILE_PHOTO_LEGAL_NOTICE_AGREE));
    m_time->advance(500);
    // A retake repeats the gallery request with no new notice and no delay: the clock is not
    // advanced before the comparison.
    m_stage->bus().dispatch(ViewEvent(ViewEvent::RETAKE_CAMERA));
    QCOMPARE(m_camera.asked, QStringList({"gallery", "gallery"}));
}

void tst_FormItemKinds::cancelledCaptureKeepsThePhotoBefore()
{
    m_time = std::make_unique<FakeTime>();
    MobileFormButtonItemRule* item = photoItem(true);
    // Gives the item a photo first, since the test is about what a later cancel leaves behind.
    item->cropClosed(square(50));
    QSignalSpy closing(item, &MobileFormButtonItemRule::cropCloseRequested);
    item->cameraTapped();
    m_stage->bus().dispatch(ViewEvent(ViewEvent::OPEN_DEVICE_CAMERA));
    m_stage->bus().dispatch(ViewEvent(ViewEvent::PROFILE_PHOTO_LEGAL_NOTICE_AGREE));
    m_time->advance(500);
    // The flag has to be set before the event, because the event carries no data to say whether it
    // was a cancel.
    m_camera.cancelled = true;
    m_stage->bus().dispatch(ViewEvent(ViewEvent::CLOSE_DEVICE_GALLERY));
    QCOMPARE(closing.count(), 1);
    // The crop closes with a null image after a cancel. That must not count as a new picture, so
    // the 50 x 50 one stays in place.
    item->cropClosed(QImage());
    QCOMPARE(item->bitmapdata().size(), QSize(50, 50));
    QVERIFY(item->imageShown());
}

// The app's camera manager between the device and the photo item: the picture is copied into
// app storage and announced by its address; a cancel closes the crop; an unreadable file raises
// nothing.
void tst_FormItemKinds::cameraManagerHandsOverACopyOrTheCancel()
{
    CameraManager manager;
    manager.wire(m_stage->context());
    FakeDeviceCamera device;
    manager.setDeviceCamera(&device);
    QTemporaryDir outside;
    const QString picture = outside.filePath("picture.png");
    QVERIFY(square(64).save(picture));
    QFile broken(outside.filePath("broken.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("not a picture") > 0);
    // Closing writes out the buffered bytes, so the manager finds a file that has content but is
    // not an image.
    broken.close();

    BusRecorder& recorder = m_stage->recorder();
    recorder.clear();
    manager.takeCameraRollImage();
    QVERIFY(!manager.isCamera());
    device.answer(picture);
    QCOMPARE(recorder.count(ViewEvent::DEVICE_IMAGE_SELECTED), 1);
    const QString address = recorder.last(ViewEvent::DEVICE_IMAGE_SELECTED).data().toString();
    // The event carries the same address that source() returns, so a listener can use either.
    QCOMPARE(address, manager.source());
    const QString copy = QUrl(address).toLocalFile();
    QVERIFY(copy.startsWith(AppStorage::root()));
    QVERIFY(!QImage(copy).isNull());
    // The picture is copied and not moved, so the user's own file must still exist afterwards.
    QVERIFY(QFile::exists(picture));

    // Without this, the event for the good picture would still be counted below.
    recorder.clear();
    device.answer(broken.fileName());
    QCOMPARE(recorder.count(ViewEvent::DEVICE_IMAGE_SELECTED), 0);

    // From here on a real photo item sits on top of the real manager, and the device alone is
    // faked.
    m_time = std::make_unique<FakeTime>();
    MobileFormButtonItemRule* item = new MobileFormButtonItemRule(&m_owner);
    item->setServices(&m_stage->config(), nullptr, &manager, &m_stage->bus());
    QSignalSpy closing(item, &MobileFormButtonItemRule::cropCloseRequested);
    item->cameraTapped();
    m_stage->bus().dispatch(ViewEvent(ViewEvent::OPEN_DEVICE_CAMERA));
    m_stage->bus().dispatch(ViewEvent(ViewEvent::PROFILE_PHOTO_LEGAL_NOTICE_AGREE));
    m_time->advance(500);
    // The list still holds the gallery request from the start of the test, so the item added just
    // "camera".
    QCOMPARE(device.asked, QStringList({"gallery", "camera"}));
    // The cancel passes through the whole chain: the device signals it, the manager sets its flag
    // and raises one event, and the item asks for the crop to close.
    device.cancel();
    QVERIFY(manager.cancelAction());
    QCOMPARE(recorder.count(ViewEvent::CLOSE_DEVICE_GALLERY), 1);
    QCOMPARE(closing.count(), 1);
}

void tst_FormItemKinds::overSizePhotoIsQuestioned_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("asked");

    // 1080 x 1080 x 4 bytes is about 4.45 MB.
    QTest::newRow("over the limit") << 2 << 1080 << true;
    // The same picture as in the first row, so the limit alone decides whether the question is
    // asked.
    QTest::newRow("under the limit") << 5 << 1080 << false;
    QTest::newRow("no limit") << 0 << 1080 << false;
}

void tst_FormItemKinds::overSizePhotoIsQuestioned()
{
    QFETCH(int, limit);
    QFETCH(int, side);
    QFETCH(bool, asked);
    m_stage->setSetting(&AppConfigVO::uploadPhotoSizeLimit, limit);
    MobileFormButtonItemRule* item = photoItem(true);
    item->cropClosed(square(side));
    QCOMPARE(AlertManager::isOpen(), asked);
    // Without an alert there is no button to press, so the rows under the limit end here.
    if (!asked)
        return;
    QCOMPARE(AlertManager::alertPopup()->property("title").toString(),
             LanguageResourceVO::defaultText("mdno_header"));
    // The second button rejects the photo. It must vanish from the item and from the config as
    // well, or the form could still send it. The required item is then invalid again.
    AlertManager::press(AlertManager::alertPopup(), AlertPopupEvent::ALERT_AUX_BTN_CLICK);
    QVERIFY(!AlertManager::isOpen());
    QVERIFY(!item->imageShown());
    QVERIFY(m_stage->config().bitmapDataIn.isNull());
    item->validate();
    QVERIFY(!item->getValid());

    // Ok keeps the photo.
    item->cropClosed(square(side));
    AlertManager::press(AlertManager::alertPopup(), AlertPopupEvent::ALERT_BTN_CLICK);
    QVERIFY(item->imageShown());
    item->validate();
    QVERIFY(item->getValid());
}

// A QCoreApplication is enough, as QImage needs no window system. The include below is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_FormItemKinds)
#include "tst_FormItemKinds.moc"
