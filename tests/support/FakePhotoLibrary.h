#pragma once

#include "platform/photos/PhotoLibrary.h"

#include <QList>

// Records every picture the app adds instead of storing it, and reports only when told
// (finish()); installs itself as the app's library while it lives.
class FakePhotoLibrary : public PhotoLibrary {
    Q_OBJECT
public:
    FakePhotoLibrary();
    ~FakePhotoLibrary() override;

    bool supports = true;
    const QList<QImage>& added() const { return m_added; }

    bool supportsAddBitmap() const override { return supports; }
    void addBitmap(const QImage& bitmap) override { m_added.append(bitmap); }

    // The library's answer to the last add: completed, or failed with the message.
    void finish(bool success = true);

private:
    QList<QImage> m_added;
};
