#pragma once

#include "core/events/Event.h"

// One image saved by the device's native image extension: the request and its outcome.
// localPath is an absolute folder path ending in "/".
class NativeImageLoadEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("NativeImageLoadEvent");

    static inline const EventKey NATIVE_DOWNLOAD_STARTED{CLASS,
                                                         QStringLiteral("native_download_started")};
    static inline const EventKey NATIVE_DOWNLOAD_COMPLETE{
        CLASS, QStringLiteral("native_download_complete")};
    static inline const EventKey NATIVE_DOWNLOAD_FAIL{CLASS,
                                                      QStringLiteral("native_download_fail")};

    NativeImageLoadEvent(const EventKey& key, const QString& imageURL, const QString& imageName,
                         const QString& localPath, bool isSmallImage = false)
        : Event(key, {}, true, false)
    {
        setField(QStringLiteral("imageURL"), imageURL);
        setField(QStringLiteral("imageName"), imageName);
        setField(QStringLiteral("localPath"), localPath);
        setField(QStringLiteral("isSmallImage"), isSmallImage);
    }
    // A received event read as this class; the fields travel with every copy.
    explicit NativeImageLoadEvent(const Event& event)
        : Event(event)
    {}
    // The same request with another outcome type.
    NativeImageLoadEvent withType(const EventKey& key) const
    {
        return NativeImageLoadEvent(key, imageURL(), imageName(), localPath(), isSmallImage());
    }

    QString imageURL() const { return field(QStringLiteral("imageURL")).toString(); }
    QString imageName() const { return field(QStringLiteral("imageName")).toString(); }
    QString localPath() const { return field(QStringLiteral("localPath")).toString(); }
    bool isSmallImage() const { return field(QStringLiteral("isSmallImage")).toBool(); }
};
