#pragma once

#include "PhotoLibrary.h"

#include <QString>

// The desktop's photo library: the user's pictures folder, in a sub-folder of the app. Every
// picture gets a new file name, so a save never overwrites an earlier one. The outcome is
// reported after the call returns, as a device's library would.
class DesktopPhotoLibrary : public PhotoLibrary {
    Q_OBJECT
public:
    static inline const QString FOLDER = QStringLiteral("Bexa");

    using PhotoLibrary::PhotoLibrary;

    bool supportsAddBitmap() const override;
    void addBitmap(const QImage& bitmap) override;

    // The folder pictures go to; a test may point it elsewhere.
    QString folder() const;
    void setFolder(const QString& folder) { m_folder = folder; }

private:
    QString m_folder;
};
