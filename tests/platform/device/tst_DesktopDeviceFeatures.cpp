/*
 * Checks the desktop device features by their effects: files in a temporary folder, and calls
 * caught by a recording composer and a fake URL opener. Each test gets a new folder from init(),
 * and features() builds a new object on that folder at each call, so a value seen by a second
 * object must have come from disk. The fake secret service is set to Missing, which sends the key
 * store tests to the plain file.
 */
#include "platform/device/DesktopDeviceFeatures.h"
#include "platform/device/PlainFileKeyStore.h"
#include "platform/mail/MailComposer.h"
#include "support/FakeSecretService.h"
#include "support/FakeUrlOpener.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Catches mails in place of a real composer. It installs itself when built and uninstalls when
// destroyed, so it must be alive while sendMail() runs. The destructor installs null, not the
// composer that was there before, so two of them must not overlap.
class RecordingComposer : public MailComposer {
public:
    RecordingComposer() { MailComposer::install(this); }
    ~RecordingComposer() override { MailComposer::install(nullptr); }

    bool compose(const MailMessage& message, const QString& folder) override
    {
        mails.append(message);
        draftFolder = folder;
        return true;
    }

    QList<MailMessage> mails;
    QString draftFolder;
};

QImage filled(int width, int height)
{
    // The constructor leaves the pixels uninitialised, so the fill has to come before any use of
    // the image.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    return image;
}
} // namespace

// The desktop stand-in for the device features: the kept device id, the plain key store file,
// store pages, mail and image resizing, on real files in a temporary folder.
class tst_DesktopDeviceFeatures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();

    void deviceIdIsMadeOnceAndKept();
    void keyStoreKeepsValuesPerGroup();
    void keyStoreFileIsTheUsersOnly();
    void identityTexts();
    void storePageOpensThroughTheOpener();
    void mailGoesToTheComposer();
    void createdImageIsScaledAndReplaced();
    void resizeImageShrinksTheFileInPlace();

private:
    // As on a machine without a secret service: the key store is the file.
    DesktopDeviceFeatures features()
    {
        // The folder is given as a function that reads m_dir when it is called, so the object must
        // not outlive the test's current folder.
        return DesktopDeviceFeatures([this] { return m_dir->path(); }, {}, m_secret.factory());
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    FakeSecretService m_secret;
};

void tst_DesktopDeviceFeatures::init()
{
    // Assigning a new folder destroys the previous QTemporaryDir, which removes its files, so no
    // key or id carries over to the next test.
    m_dir = std::make_unique<QTemporaryDir>();
    m_secret.mode = FakeSecretService::Mode::Missing;
}

void tst_DesktopDeviceFeatures::deviceIdIsMadeOnceAndKept()
{
    const QString first = features().getDeviceId();
    QVERIFY(!first.isEmpty());
    // A different object gives the same id, so it was read back from the folder and not kept in
    // memory.
    QCOMPARE(features().getDeviceId(), first);
    QVERIFY(QFile::exists(m_dir->filePath(DesktopDeviceFeatures::DEVICE_ID_FILE)));
    QTemporaryDir other;
    // Another folder stands for another install and must get an id of its own.
    QVERIFY(DesktopDeviceFeatures([&other] { return other.path(); }).getDeviceId() != first);
}

void tst_DesktopDeviceFeatures::keyStoreKeepsValuesPerGroup()
{
    DesktopDeviceFeatures store = features();
    QCOMPARE(store.get(QStringLiteral("app.id")), QString());
    store.insert(QStringLiteral("app.id"), QStringLiteral("device-1"));
    store.insertOrUpdate(QStringLiteral("handoff"), QStringLiteral("{\"mrktCd\":\"UK\"}"),
                         QStringLiteral("TEAM.shared"));
    // This has no key or group argument; the check below finds the record under
    // SHARED_DATABASE_KEY in SHARED_DATABASE_GROUP.
    store.storeInDB(QStringLiteral("record"));
    // A second instance reads the same file.
    DesktopDeviceFeatures again = features();
    QCOMPARE(again.get(QStringLiteral("app.id")), QStringLiteral("device-1"));
    // The value was stored under a group, and a read without that group must not find it.
    QCOMPARE(again.get(QStringLiteral("handoff")), QString());
    const PlainFileKeyStore file(m_dir->filePath(PlainFileKeyStore::FILE_NAME));
    QCOMPARE(file.find(QStringLiteral("handoff"), QStringLiteral("TEAM.shared")).value,
             QStringLiteral("{\"mrktCd\":\"UK\"}"));
    QCOMPARE(file.find(DesktopDeviceFeatures::SHARED_DATABASE_KEY,
                       DesktopDeviceFeatures::SHARED_DATABASE_GROUP)
                 .value,
             QStringLiteral("record"));
    // A null value removes the entry. The file store object was made before this call and still
    // sees the removal, so find() must not answer from an old copy.
    again.insertOrUpdate(QStringLiteral("handoff"), QString(), QStringLiteral("TEAM.shared"));
    QVERIFY(file.find(QStringLiteral("handoff"), QStringLiteral("TEAM.shared")).isAbsent());
}

void tst_DesktopDeviceFeatures::keyStoreFileIsTheUsersOnly()
{
    features().insert(QStringLiteral("k"), QStringLiteral("v"));
    // The name is spelled out, so renaming the store's file makes this test fail.
    const QFileInfo file(m_dir->filePath(QStringLiteral("plain-key-store.json")));
    QVERIFY(file.exists());
    // The mask keeps the group and other bits: mode 0600 leaves nothing, while 0644 would leave
    // the two read bits.
    QCOMPARE(file.permissions() &
                 (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());
    QVERIFY(file.permissions().testFlag(QFile::ReadOwner));
    // A second write may replace the file and with it the permissions, so they are checked again,
    // through a new QFileInfo because the first one caches what it read.
    features().insert(QStringLiteral("k"), QStringLiteral("w"));
    QCOMPARE(QFileInfo(file.filePath()).permissions() & (QFile::ReadGroup | QFile::ReadOther),
             QFile::Permissions());
}

void tst_DesktopDeviceFeatures::identityTexts()
{
    DesktopDeviceFeatures device = features();
    QVERIFY(!device.getDeviceModel().isEmpty());
    // An empty code is accepted too, as a system locale may name no country.
    QCOMPARE(device.getCountryCode().size() <= 2, true);
    QVERIFY(!device.checkAppById(QStringLiteral("com.example.sibling")));
    QVERIFY(device.isMailComposerAvailable());
}

void tst_DesktopDeviceFeatures::storePageOpensThroughTheOpener()
{
    FakeUrlOpener opener;
    features().openAppInStore(QStringLiteral("https://store.example.com/app/123"));
    QCOMPARE(opener.last(), QUrl(QStringLiteral("https://store.example.com/app/123")));
}

void tst_DesktopDeviceFeatures::mailGoesToTheComposer()
{
    RecordingComposer composer;
    // The ampersand has to reach the composer as it is, not escaped as it would be in a mailto
    // address.
    features().sendMail(QStringLiteral("Subject"), QStringLiteral("Body & more"),
                        QStringLiteral("a@example.com"), QStringLiteral("c@example.com"), QString(),
                        QString());
    QCOMPARE(composer.mails.size(), 1);
    QCOMPARE(composer.mails.at(0).subject, QStringLiteral("Subject"));
    QCOMPARE(composer.mails.at(0).body, QStringLiteral("Body & more"));
    QCOMPARE(composer.mails.at(0).to, QStringLiteral("a@example.com"));
    QCOMPARE(composer.mails.at(0).cc, QStringLiteral("c@example.com"));
    QCOMPARE(composer.draftFolder, m_dir->path());
}

void tst_DesktopDeviceFeatures::createdImageIsScaledAndReplaced()
{
    DesktopDeviceFeatures device = features();
    // 400 x 200 limited to 100 gives a scale of 100 / 400 = 0.25, hence 100 x 50 below.
    const QString first = device.createAndResizeImage(filled(400, 200), 100, 90);
    QVERIFY(first.startsWith(DesktopDeviceFeatures::CREATED_IMAGES_FOLDER + QLatin1Char('/')));
    // The returned path is relative to the storage folder, so a caller has to resolve it there
    // before opening the file.
    QVERIFY(QFileInfo(first).isRelative());
    const QImage saved(m_dir->filePath(first));
    QCOMPARE(saved.size(), QSize(100, 50));
    const QString second = device.createAndResizeImage(filled(300, 300), 120, 90);
    QVERIFY(second != first);
    // Creating an image deletes the one created before, so a path kept from an earlier call no
    // longer leads to a file.
    QVERIFY(!QFile::exists(m_dir->filePath(first)));
    QCOMPARE(QImage(m_dir->filePath(second)).size(), QSize(120, 120));
    // A null image gives an empty path.
    QCOMPARE(device.createAndResizeImage(QImage(), 100, 90), QString());
}

void tst_DesktopDeviceFeatures::resizeImageShrinksTheFileInPlace()
{
    const QString path = m_dir->filePath(QStringLiteral("picked.png"));
    QVERIFY(filled(100, 400).save(path));
    // The limit applies to the longer side, here the height: 200 / 400 = 0.5, so 100 x 400 becomes
    // 50 x 200.
    features().resizeImage(path, QString(), 200, 0);
    QCOMPARE(QImage(path).size(), QSize(50, 200));
    // The image is already below 800 on both sides and must not be enlarged.
    features().resizeImage(path, QString(), 800, 0);
    QCOMPARE(QImage(path).size(), QSize(50, 200));
    // A missing source is passed over without creating a file under its name.
    features().resizeImage(m_dir->filePath(QStringLiteral("missing.png")), QString(), 200, 0);
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("missing.png"))));
}

QTEST_GUILESS_MAIN(tst_DesktopDeviceFeatures)
#include "tst_DesktopDeviceFeatures.moc"
