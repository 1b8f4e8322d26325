#pragma once

#include "KeyStoreAnswer.h"

#include <QImage>
#include <QString>
#include <QStringList>

// The device's own facilities that the app reaches through its native extension: identity,
// a key store shared with the sibling app, connection type, store pages, mail and message
// composers, image resizing and exit. Every call answers at once.
class DeviceFeatures {
public:
    virtual ~DeviceFeatures() = default;

    virtual QString getDeviceId() = 0;
    virtual QString getDeviceModel() = 0;
    virtual QString getDeviceManufacturer() = 0;
    virtual QString getCountryCode() = 0;

    // The key store: an empty text when the key holds nothing or the store did not answer.
    virtual QString get(const QString& key) = 0;
    // The key store's answer, telling "nothing stored" apart from a store that did not answer.
    virtual KeyStoreAnswer find(const QString& key) = 0;
    virtual void insert(const QString& key, const QString& value) = 0;
    // Writes the value under key in the store shared by the apps of accessGroup; an empty
    // value removes the entry.
    virtual void insertOrUpdate(const QString& key, const QString& value,
                                const QString& accessGroup) = 0;
    // Keeps the hand-off record for the sibling app; an empty value removes it.
    virtual void storeInDB(const QString& value) = 0;

    // A text naming the medium ("wifi", "cell", ...), empty when unknown.
    virtual QString checkInternetConnectionType() = 0;
    virtual QString applicationStateNew() = 0;

    virtual bool checkAppById(const QString& appId) = 0;
    virtual void openAppInStore(const QString& storeUrl) = 0;

    virtual bool isMailComposerAvailable() = 0;
    virtual void sendMail(const QString& subject, const QString& body, const QString& to,
                          const QString& cc, const QString& bcc, const QString& attachment) = 0;
    // Opens the device's message composer for the comma-separated recipients.
    virtual void sendMessage(const QString& recipients, const QString& body) = 0;

    // Saves the picture scaled to width with the given JPEG quality and answers its path
    // relative to app storage.
    virtual QString createAndResizeImage(const QImage& bitmap, int width, int quality) = 0;
    // Scales the picture file at path in place so it is at most height pixels high.
    virtual void resizeImage(const QString& path, const QString& unused, int height,
                             int unusedNumber) = 0;

    virtual void exitApp() = 0;
};
