/*
 * Answers device queries from public fields that a test may change between calls, and logs each
 * call as text before doing anything else. The operations get, find, insert and insertOrUpdate ask
 * failsNow right after logging, so a call that is made to fail still shows up in the log. Actions
 * without an answer, such as sendMail or exitApp, leave nothing but their log entry.
 */
#include "FakeDeviceFeatures.h"

#include "core/controllers/ANEController.h"

FakeDeviceFeatures::FakeDeviceFeatures()
{
    ANEController::install(this);
}

FakeDeviceFeatures::~FakeDeviceFeatures()
{
    ANEController::install(static_cast<DeviceFeatures*>(nullptr));
}

void FakeDeviceFeatures::record(const QString& operation, const QStringList& arguments)
{
    // Without arguments the list joins to nothing, giving "exitApp()". Commas inside an argument
    // are not escaped: key a with value "b,c" is logged as "insert(a,b,c)".
    calls.append(operation + QLatin1Char('(') + arguments.join(u',') + QLatin1Char(')'));
}

int FakeDeviceFeatures::count(const QString& operation) const
{
    // The bracket ends the name, so counting "get" does not also count "getDeviceId()".
    const QString prefix = operation + QLatin1Char('(');
    return int(std::count_if(calls.cbegin(), calls.cend(),
                             [&prefix](const QString& call) { return call.startsWith(prefix); }));
}

QString FakeDeviceFeatures::getDeviceId()
{
    record(QStringLiteral("getDeviceId"));
    return deviceId;
}

QString FakeDeviceFeatures::getDeviceModel()
{
    record(QStringLiteral("getDeviceModel"));
    return model;
}

QString FakeDeviceFeatures::getDeviceManufacturer()
{
    record(QStringLiteral("getDeviceManufacturer"));
    return manufacturer;
}

QString FakeDeviceFeatures::getCountryCode()
{
    record(QStringLiteral("getCountryCode"));
    return countryCode;
}

bool FakeDeviceFeatures::failsNow()
{
    // Each call uses up one planned failure: with keyStoreFailures at 2, the next two operations
    // fail and the third works again.
    if (keyStoreFailures <= 0)
        return false;
    --keyStoreFailures;
    return true;
}

QString FakeDeviceFeatures::get(const QString& key)
{
    record(QStringLiteral("get"), {key});
    if (failsNow())
        return {};
    // A planned failure and a missing key both read as empty text here; find is the call that
    // tells them apart.
    return keyStore.value(QString()).value(key);
}

KeyStoreAnswer FakeDeviceFeatures::find(const QString& key)
{
    record(QStringLiteral("find"), {key});
    if (failsNow())
        return KeyStoreAnswer::failed(QStringLiteral("the fake store does not answer"));
    // As in the real stores, an empty value is no entry.
    const QString value = keyStore.value(QString()).value(key);
    if (value.isEmpty())
        return KeyStoreAnswer::absent();
    return KeyStoreAnswer::found(value);
}

void FakeDeviceFeatures::insert(const QString& key, const QString& value)
{
    record(QStringLiteral("insert"), {key, value});
    if (failsNow())
        return;
    // An empty value is stored as it is, and find then reports that key as absent.
    keyStore[QString()][key] = value;
}

void FakeDeviceFeatures::insertOrUpdate(const QString& key, const QString& value,
                                        const QString& accessGroup)
{
    record(QStringLiteral("insertOrUpdate"), {key, value, accessGroup});
    if (failsNow())
        return;
    // An empty value deletes the entry. Entries go under the given access group, while get and
    // find read the group with the empty name, so a value saved under a named group is not visible
    // to them.
    if (value.isEmpty())
        keyStore[accessGroup].remove(key);
    else
        keyStore[accessGroup][key] = value;
}

void FakeDeviceFeatures::storeInDB(const QString& value)
{
    record(QStringLiteral("storeInDB"), {value});
    keyStore[QStringLiteral("db")][QString()] = value;
}

QString FakeDeviceFeatures::checkInternetConnectionType()
{
    record(QStringLiteral("checkInternetConnectionType"));
    return connectionType;
}

QString FakeDeviceFeatures::applicationStateNew()
{
    record(QStringLiteral("applicationStateNew"));
    return applicationState;
}

bool FakeDeviceFeatures::checkAppById(const QString& appId)
{
    record(QStringLiteral("checkAppById"), {appId});
    return installedApps.contains(appId);
}

void FakeDeviceFeatures::openAppInStore(const QString& storeUrl)
{
    record(QStringLiteral("openAppInStore"), {storeUrl});
}

bool FakeDeviceFeatures::isMailComposerAvailable()
{
    record(QStringLiteral("isMailComposerAvailable"));
    return mailComposerAvailable;
}

void FakeDeviceFeatures::sendMail(const QString& subject, const QString& body, const QString& to,
                                  const QString& cc, const QString& bcc, const QString& attachment)
{
    record(QStringLiteral("sendMail"), {subject, body, to, cc, bcc, attachment});
}

void FakeDeviceFeatures::sendMessage(const QString& recipients, const QString& body)
{
    record(QStringLiteral("sendMessage"), {recipients, body});
}

QString FakeDeviceFeatures::createAndResizeImage(const QImage& bitmap, int width, int quality)
{
    // The image is logged by its size: a 640 by 480 bitmap with width 200 and quality 80 gives
    // "createAndResizeImage(640x480,200,80)".
    record(QStringLiteral("createAndResizeImage"),
           {QStringLiteral("%1x%2").arg(bitmap.width()).arg(bitmap.height()),
            QString::number(width), QString::number(quality)});
    return createdImagePath;
}

void FakeDeviceFeatures::resizeImage(const QString& path, const QString& unused, int height,
                                     int unusedNumber)
{
    record(QStringLiteral("resizeImage"),
           {path, unused, QString::number(height), QString::number(unusedNumber)});
}

void FakeDeviceFeatures::exitApp()
{
    record(QStringLiteral("exitApp"));
}
