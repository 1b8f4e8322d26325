/*
 * Answers the app's device questions from Qt and the operating system, and hands keys, mail and
 * links to helper objects. Paths are built from m_storageFolder, which is called anew each time,
 * so a changed folder takes effect at the next call. The key store gets the same function and
 * therefore follows the same folder.
 */
#include "DesktopDeviceFeatures.h"

#include "KeychainKeyStore.h"
#include "platform/links/UrlOpener.h"
#include "platform/mail/MailComposer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLocale>
#include <QNetworkInformation>
#include <QSaveFile>
#include <QSysInfo>
#include <QUuid>

namespace {
const QString firmwareVendorFile = QStringLiteral("/sys/class/dmi/id/sys_vendor");

// The suffix of path picks the image format. The picture goes to a temporary file that replaces
// path only at commit, so a failed write leaves the earlier file as it was.
bool saveImage(const QImage& image, const QString& path, int quality)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, QFileInfo(path).suffix().toLatin1());
    writer.setQuality(quality);
    return writer.write(image) && file.commit();
}
} // namespace

namespace {
// Used when the constructor is given no factory. The store is made when the returned function is
// called, not here.
KeyStoreChoice::SecretServiceFactory sessionSecretService()
{
    return [](const QString& service, int timeoutMs) {
        return std::make_unique<KeychainKeyStore>(service, timeoutMs);
    };
}
} // namespace

// storageFolder is copied into m_storageFolder first and moved into m_keyStore second. Members are
// initialised in the order the class declares them, so swapping the two declarations would copy
// from a function already moved away.
DesktopDeviceFeatures::DesktopDeviceFeatures(std::function<QString()> storageFolder,
                                             std::function<void(const QString&)> log,
                                             KeyStoreChoice::SecretServiceFactory secretService)
    : m_storageFolder(storageFolder)
    , m_keyStore(std::move(storageFolder),
                 secretService ? std::move(secretService) : sessionSecretService(), std::move(log))
{}

QString DesktopDeviceFeatures::filePath(const QString& name) const
{
    return QDir(m_storageFolder()).filePath(name);
}

QString DesktopDeviceFeatures::getDeviceId()
{
    // A stored file that is empty or holds only white space counts as no id, and a new id takes
    // its place.
    QFile stored(filePath(DEVICE_ID_FILE));
    if (stored.open(QIODevice::ReadOnly)) {
        const QString id = QString::fromUtf8(stored.readAll()).trimmed();
        if (!id.isEmpty())
            return id;
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // QSaveFile does not create folders, and on a first start the storage folder may not exist
    // yet.
    QDir().mkpath(m_storageFolder());
    QSaveFile file(stored.fileName());
    if (file.open(QIODevice::WriteOnly)) {
        file.write(id.toUtf8());
        file.commit();
    }
    return id;
}

QString DesktopDeviceFeatures::getDeviceModel()
{
    return QSysInfo::prettyProductName();
}

QString DesktopDeviceFeatures::getDeviceManufacturer()
{
    QFile vendor(firmwareVendorFile);
    if (!vendor.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(vendor.readAll()).trimmed();
}

QString DesktopDeviceFeatures::getCountryCode()
{
    // The code comes from the system's locale settings, not from the device's location: de_DE
    // gives "DE".
    return QLocale::territoryToCode(QLocale::system().territory());
}

QString DesktopDeviceFeatures::get(const QString& key)
{
    return find(key).value;
}

KeyStoreAnswer DesktopDeviceFeatures::find(const QString& key)
{
    return m_keyStore.find(key, {});
}

void DesktopDeviceFeatures::insert(const QString& key, const QString& value)
{
    m_keyStore.setValue(key, value, {});
}

void DesktopDeviceFeatures::insertOrUpdate(const QString& key, const QString& value,
                                           const QString& accessGroup)
{
    m_keyStore.setValue(key, value, accessGroup);
}

void DesktopDeviceFeatures::storeInDB(const QString& value)
{
    // The record has a group of its own, while get, find and insert use the app's own group, so a
    // key named "record" there is a different entry.
    m_keyStore.setValue(SHARED_DATABASE_KEY, value, SHARED_DATABASE_GROUP);
}

QString DesktopDeviceFeatures::checkInternetConnectionType()
{
    // Qt keeps one network backend for the whole process, so it is loaded on the first call only.
    // Where no backend can tell the medium, the instance stays null and the answer is empty.
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::TransportMedium);
    const QNetworkInformation* info = QNetworkInformation::instance();
    if (!info)
        return {};
    switch (info->transportMedium()) {
    case QNetworkInformation::TransportMedium::WiFi:
        return QStringLiteral("wifi");
    case QNetworkInformation::TransportMedium::Cellular:
        return QStringLiteral("cell");
    case QNetworkInformation::TransportMedium::Ethernet:
        return QStringLiteral("ethernet");
    case QNetworkInformation::TransportMedium::Bluetooth:
        return QStringLiteral("bluetooth");
    case QNetworkInformation::TransportMedium::Unknown:
        break;
    }
    return {};
}

QString DesktopDeviceFeatures::applicationStateNew()
{
    switch (QGuiApplication::applicationState()) {
    case Qt::ApplicationActive:
        return QStringLiteral("active");
    case Qt::ApplicationInactive:
        return QStringLiteral("inactive");
    case Qt::ApplicationSuspended:
        return QStringLiteral("suspended");
    case Qt::ApplicationHidden:
        return QStringLiteral("hidden");
    }
    return {};
}

bool DesktopDeviceFeatures::checkAppById(const QString&)
{
    return false;
}

void DesktopDeviceFeatures::openAppInStore(const QString& storeUrl)
{
    UrlOpener::current().openUrl(QUrl(storeUrl));
}

bool DesktopDeviceFeatures::isMailComposerAvailable()
{
    return true;
}

void DesktopDeviceFeatures::sendMail(const QString& subject, const QString& body, const QString& to,
                                     const QString& cc, const QString& bcc, const QString&)
{
    // MailMessage takes the recipient first, unlike this method's parameters. The fields are given
    // by position, so their order here matters.
    MailComposer::current().compose(MailMessage{to, subject, body, cc, bcc}, m_storageFolder());
}

void DesktopDeviceFeatures::sendMessage(const QString&, const QString&) {}

QString DesktopDeviceFeatures::createAndResizeImage(const QImage& bitmap, int width, int quality)
{
    if (bitmap.isNull() || width <= 0)
        return {};
    // Runs only after the arguments are checked, so a null picture or a width of 0 leaves the
    // previous picture in place. The folder is removed with all its content and made again for the
    // new file.
    QDir folder(filePath(CREATED_IMAGES_FOLDER));
    folder.removeRecursively();
    QDir().mkpath(folder.path());
    const QString name = CREATED_IMAGES_FOLDER + QLatin1Char('/') +
                         QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".jpg");
    // The height follows the width, so 2000 x 1500 at width 400 becomes 400 x 300. A picture
    // narrower than width is enlarged.
    const QImage scaled = bitmap.scaledToWidth(width, Qt::SmoothTransformation);
    return saveImage(scaled, filePath(name), quality) ? name : QString();
}

void DesktopDeviceFeatures::resizeImage(const QString& path, const QString&, int height, int)
{
    const QImage image(path);
    // Unlike createAndResizeImage, this only ever shrinks: at height 600 a 1200 x 900 picture
    // becomes 800 x 600, while one 600 high is not rewritten. A file that cannot be read as an
    // image gives a null picture and is left alone.
    if (image.isNull() || height <= 0 || image.height() <= height)
        return;
    // A quality of -1 asks the image writer for its default.
    saveImage(image.scaledToHeight(height, Qt::SmoothTransformation), path, -1);
}

void DesktopDeviceFeatures::exitApp()
{
    // Only tells the event loop to end, so code after this call still runs until control returns
    // to the loop.
    QCoreApplication::exit(0);
}
