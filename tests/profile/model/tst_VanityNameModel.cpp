/*
 * Drives the vanity name model against a fake gateway through its two calls, the name check and
 * the photo upload. Tests serve an answer, make the call, wait for the total number of requests
 * and then compare events, token, photo files and the profile record. The two calls have separate
 * answers and can overlap, while a second check during a running one is dropped. After a
 * successful upload the new photo file replaces the old one and its address goes into the social
 * profile model's record, in memory and in storage; after a failed one the earlier photo stays in
 * use.
 */
#include "core/storage/AppStorage.h"
#include "profile/SocialProfileFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

namespace {
QByteArray vanityAnswer(const QByteArray& body)
{
    return R"({"vanityNameResponse":)" + body + "}";
}

// The upload's answer has a different outer key from the check's. Both texts are pasted in
// unchecked and have to be complete JSON values.
QByteArray photoAnswer(const QByteArray& body)
{
    return R"({"photoUploadRes":)" + body + "}";
}

const QByteArray AVAILABLE = vanityAnswer(R"({"success":true,"code":"","available":true})");
const QByteArray UPLOADED = photoAnswer(R"({"success":true,"code":""})");

// One solid colour lets a test tell from a single pixel which of two pictures was stored.
QImage picture(Qt::GlobalColor colour)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Lists folders as well as files, so the folder that failedWriteKeepsThePreviousPhoto() puts in
// the way appears here too.
QStringList photoFiles()
{
    return QDir(AppStorage::filePath(VanityNameModel::PHOTO_FOLDER))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

// A file that cannot be opened reads as empty, so a missing file shows up as a failed comparison
// in the caller.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class tst_VanityNameModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void checkRequest();
    void checkAnswers_data();
    void checkAnswers();
    void oneCheckAtATime();
    void uploadDuringACheckDoesNotEndIt();
    void transportFailures_data();
    void transportFailures();
    void uploadsKeepOnlyTheLastPhoto();
    void refusedUploads_data();
    void refusedUploads();
    void failedWriteKeepsThePreviousPhoto();
    void logShowsTheAttachmentsLength();

private:
    // The count is the total since the fixture started: a second upload in the same test passes 2.
    void upload(int requests);

    std::unique_ptr<SocialProfileFixture> f;
};

void tst_VanityNameModel::init()
{
    f = std::make_unique<SocialProfileFixture>();
    QVERIFY(f->start());
}

void tst_VanityNameModel::cleanup()
{
    f.reset();
    // This buffer is static and outlives the fixture, so it has to be emptied here or a photo left
    // by one test would reach the next.
    Utils::repPhotoByteArray.clear();
}

void tst_VanityNameModel::upload(int requests)
{
    f->vanity->updateRepPhoto(picture(Qt::red));
    QVERIFY(f->settle(requests));
}

void tst_VanityNameModel::checkRequest()
{
    f->gateway->serve("/checkVanityName", FakeGateway::Response::json(AVAILABLE));
    f->vanity->checkVanityName("mara");
    QVERIFY(f->settle(1));
    QCOMPARE(f->fieldsOf(f->gateway->lastRequest(), "profile"),
             QJsonDocument::fromJson(R"({"version":"2.1","acctNr":"A77","userId":"rep7",)"
                                     R"("langCd":"en","mrktCd":"UK","token":"T0",)"
                                     R"("devKey":"key-checkVanityName","vanityName":"mara"})")
                 .object());
}

void tst_VanityNameModel::checkAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("token");
    QTest::newRow("available") << AVAILABLE << QStringList{"vanity_name_avl"} << "T0";
    QTest::newRow("taken") << vanityAnswer(R"({"success":true,"token":"T5","available":false})")
                           << QStringList{"vanity_name_not_avl"} << "T5";
    // A refused check sends no event, yet its token T5 replaces T0.
    QTest::newRow("refused, token kept")
        << vanityAnswer(R"({"success":false,"code":"500","token":"T5"})") << QStringList() << "T5";
}

void tst_VanityNameModel::checkAnswers()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, events);
    QFETCH(QString, token);
    f->gateway->serve("/checkVanityName", FakeGateway::Response::json(body));
    f->vanity->checkVanityName("mara");
    // The check counts as running as soon as the call returns, before any answer can have been
    // handled.
    QVERIFY(f->vanity->isRunning());
    QVERIFY(f->settle(1));
    QVERIFY(!f->vanity->isRunning());
    QCOMPARE(f->outcome(), events);
    QCOMPARE(f->config->userVO().token, token);
    // The event carries the whole answer, outer key included. The refused row has no event whose
    // data could be read.
    if (!events.isEmpty())
        QCOMPARE(f->recorder->events().last().data(),
                 QVariant(QJsonDocument::fromJson(body).object().toVariantMap()));
}

void tst_VanityNameModel::oneCheckAtATime()
{
    FakeGateway::Response slow = FakeGateway::Response::json(AVAILABLE);
    // The delay keeps the first check open while the second is asked for. That one is dropped, not
    // queued: a single request goes out, and only a call made after the answer sends another.
    slow.delayMs = 200;
    f->gateway->serve("/checkVanityName", slow);
    f->vanity->checkVanityName("mara");
    f->vanity->checkVanityName("mara2");
    QVERIFY(f->settle(1));
    QCOMPARE(f->gateway->requestCount("/checkVanityName"), 1);
    QCOMPARE(f->outcome(), QStringList{"vanity_name_avl"});
    f->vanity->checkVanityName("mara3");
    QVERIFY(f->settle(2));
    QCOMPARE(f->outcome(), (QStringList{"vanity_name_avl", "vanity_name_avl"}));
}

// Each answer is read under its own call: the upload's answer neither ends the check nor is
// read as one.
void tst_VanityNameModel::uploadDuringACheckDoesNotEndIt()
{
    FakeGateway::Response slow = FakeGateway::Response::json(AVAILABLE);
    // The check has to be the slower of the two, so that the upload's answer arrives while it is
    // still open.
    slow.delayMs = 300;
    f->gateway->serve("/checkVanityName", slow);
    f->gateway->serve("/uploadPhoto", FakeGateway::Response::json(UPLOADED));
    f->vanity->checkVanityName("mara");
    f->vanity->updateRepPhoto(picture(Qt::red));
    QTRY_COMPARE(f->outcome(), QStringList{"photo_uploaded_sucessfully"});
    // The running state belongs to the check: the finished upload leaves it set.
    QVERIFY(f->vanity->isRunning());
    QTRY_COMPARE(f->outcome(), (QStringList{"photo_uploaded_sucessfully", "vanity_name_avl"}));
    QVERIFY(!f->vanity->isRunning());
}

// Each call records its own error code, although both announce the same network failure.
void tst_VanityNameModel::transportFailures_data()
{
    QTest::addColumn<bool>("check");
    QTest::addColumn<QString>("code");
    QTest::newRow("vanity check") << true << "039";
    QTest::newRow("photo upload") << false << "041";
}

void tst_VanityNameModel::transportFailures()
{
    QFETCH(bool, check);
    QFETCH(QString, code);
    // The body would be a success if it arrived whole; closing the connection partway is what
    // makes the call fail.
    FakeGateway::Response closed = FakeGateway::Response::json(check ? AVAILABLE : UPLOADED);
    closed.closeMidBody = true;
    f->gateway->serve(check ? "/checkVanityName" : "/uploadPhoto", closed);
    if (check)
        f->vanity->checkVanityName("mara");
    else
        f->vanity->updateRepPhoto(picture(Qt::red));
    QVERIFY(f->settle(1));
    QCOMPARE(f->outcome(), QStringList{"networkFailure"});
    QVERIFY(!f->recorder->last(AppErrorEvent::NETWORK_FAILURE).data().isValid());
    QCOMPARE(AppConstants::API_ERROR_CODE, code);
    // A failed check must release the running state, or later checks would be dropped as if it
    // were still open.
    QVERIFY(!f->vanity->isRunning());
}

void tst_VanityNameModel::uploadsKeepOnlyTheLastPhoto()
{
    f->gateway->serve("/uploadPhoto", FakeGateway::Response::json(UPLOADED));
    upload(1);
    const QStringList first = photoFiles();
    // The file name holds the clock's milliseconds. Without moving the clock both uploads would
    // get the same name, and replacing the old file could not be told from overwriting it.
    f->time->advance(1500);
    f->vanity->updateRepPhoto(picture(Qt::blue));
    QVERIFY(f->settle(2));

    QCOMPARE(f->outcome(),
             (QStringList{"photo_uploaded_sucessfully", "photo_uploaded_sucessfully"}));
    const QStringList second = photoFiles();
    QCOMPARE(first.size(), 1);
    QCOMPARE(second, QStringList{QStringLiteral("rep_%1.jpg").arg(f->time->nowMs())});
    QVERIFY(first != second);
    const QString path = AppStorage::filePath("photo/" + second.first());
    QVERIFY(contents(path).startsWith("\xFF\xD8"));
    const QImage stored = QImage::fromData(contents(path), "JPG");
    QCOMPARE(stored.size(), QSize(40, 40));
    // The first picture was red and the second blue, so a high blue value shows the second was
    // kept. JPEG is lossy, hence a threshold instead of an exact colour.
    QVERIFY(qBlue(stored.pixel(20, 20)) > 200);
    const QString url = QUrl::fromLocalFile(path).toString();
    QCOMPARE(f->model->socialProfileRepVO().photoUrl, url);
    QCOMPARE(f->storedRows().value(0).photoUrl, url);
    // The upload empties the shared photo buffer once it is done.
    QVERIFY(Utils::repPhotoByteArray.isEmpty());
    // The address is one a QML Image shows as it is.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nImage {}", QUrl());
    // Declared after the engine and the component, so the image is destroyed before them.
    std::unique_ptr<QObject> image(component.create());
    QVERIFY2(image, qPrintable(component.errorString()));
    image->setProperty("source", url);
    // Status 1 is Image.Ready. Loading may take a moment, so the value is polled.
    QTRY_COMPARE(image->property("status").toInt(), 1);
    QCOMPARE(image->property("sourceSize").toSize(), QSize(40, 40));
}

// The last column has two uses: for a failed upload it is the event's data, which is the server's
// message or nothing; for an unreadable answer it is the name of the function reported.
void tst_VanityNameModel::refusedUploads_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QVariant>("data");
    QTest::newRow("with a message")
        << photoAnswer(R"({"success":false,"code":"500","errors":[{"errCd":"E9",)"
                       R"("errMsg":"Too big"}]})")
        << QStringList{"photo_uploaded_failed"} << QVariant("Too big");
    QTest::newRow("without a message")
        << photoAnswer(R"({"success":false,"code":"500","errors":[{"errCd":"E9"}]})")
        << QStringList{"photo_uploaded_failed"} << QVariant();
    QTest::newRow("without errors")
        << photoAnswer(R"({"success":false,"code":"500"})") << QStringList{"on_result_error"}
        << QVariant("parsrPhotoUpload");
}

void tst_VanityNameModel::refusedUploads()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, events);
    QFETCH(QVariant, data);
    f->gateway->serve("/uploadPhoto", FakeGateway::Response::json(UPLOADED));
    upload(1);
    const QStringList before = photoFiles();
    const QString url = f->model->socialProfileRepVO().photoUrl;
    // Clears the first upload's events, so the comparison sees only those of the refused one.
    f->recorder->clear();
    f->gateway->serve("/uploadPhoto", FakeGateway::Response::json(body));
    // A new time means a new file name, so a file written for the refused photo would show up in
    // the listing.
    f->time->advance(1000);
    upload(2);

    QCOMPARE(f->outcome(), events);
    if (events == QStringList{"on_result_error"})
        QCOMPARE(f->resultError().value("functionName"), data);
    else
        QCOMPARE(f->recorder->last(VanityNameModelEvent::PHOTO_UPLOADED_FAILED).data(), data);
    QCOMPARE(photoFiles(), before);
    QCOMPARE(f->model->socialProfileRepVO().photoUrl, url);
}

// The new file is written before the old one goes: a write that fails keeps the photo.
void tst_VanityNameModel::failedWriteKeepsThePreviousPhoto()
{
    f->gateway->serve("/uploadPhoto", FakeGateway::Response::json(UPLOADED));
    upload(1);
    const QStringList before = photoFiles();
    const QString url = f->model->socialProfileRepVO().photoUrl;
    f->time->advance(1000);
    // Where the next file would go, a folder stands.
    const QString blocked = QStringLiteral("photo/rep_%1.jpg").arg(f->time->nowMs());
    // A folder with exactly the name of the next photo makes opening that file for writing fail.
    // The clock must not move between here and the upload, or the names would differ.
    QVERIFY(QDir().mkpath(AppStorage::filePath(blocked)));
    f->recorder->clear();
    upload(2);

    QCOMPARE(f->outcome(), QStringList{"photo_uploaded_failed"});
    // The server accepted this upload, so there is no message to pass on and the event carries no
    // data.
    QVERIFY(!f->recorder->last(VanityNameModelEvent::PHOTO_UPLOADED_FAILED).data().isValid());
    // Looks for the old file instead of comparing the lists, because the blocking folder is listed
    // as well.
    QVERIFY(photoFiles().contains(before.first()));
    QCOMPARE(f->model->socialProfileRepVO().photoUrl, url);
    QCOMPARE(f->storedRows().value(0).photoUrl, url);
}

// The log has to name the call and give the attachment's length in place of its text.
void tst_VanityNameModel::logShowsTheAttachmentsLength()
{
    Utils::enableLog = true;
    f->gateway->serve("/uploadPhoto", FakeGateway::Response::json(UPLOADED));
    upload(1);
    const QString attachment = f->fieldsOf(f->gateway->lastRequest(), "photoUploadReq")
                                   .value("binaryAttachment")
                                   .toString();
    // The attachment has to be well over 60 characters, or looking for its first 60 in the log
    // would prove little.
    QVERIFY(attachment.size() > 100);
    QCOMPARE(QByteArray::fromBase64(attachment.toLatin1()).left(2), QByteArray("\xFF\xD8"));
    const QString log = QString::fromUtf8(contents(AppStorage::filePath("log.txt")));
    QVERIFY(log.contains("uploadPhoto"));
    QVERIFY(log.contains(QStringLiteral("(%1 characters)").arg(attachment.size())));
    QVERIFY(!log.contains(attachment.left(60)));
}

QTEST_MAIN(tst_VanityNameModel)
#include "tst_VanityNameModel.moc"
