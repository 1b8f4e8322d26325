#pragma once

#include <QImage>
#include <QObject>

// The device's photo library: whether pictures can be added to it, and adding one. The outcome
// of an add comes later as completed() or failed(message).
class PhotoLibrary : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool supportsAddBitmap() const = 0;
    virtual void addBitmap(const QImage& bitmap) = 0;

    // The installed one, else the app's.
    static PhotoLibrary& current();
    // Hands in the app's own, given by app (made on first use), for the whole process.
    static void provide(PhotoLibrary& (*app)());
    // Installs library for the whole process in place of the app's (nullptr restores it); not
    // owned.
    static void install(PhotoLibrary* library);

Q_SIGNALS:
    void completed();
    void failed(const QString& message);
};
