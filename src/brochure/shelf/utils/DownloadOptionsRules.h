#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

// The rules of the download options sheet: the mini row, the brochures that still need a
// download with their number and total size, and the all-brochures row.
// QML: DownloadOptionsRules.totalSizeText(carousel.brochures)
class DownloadOptionsRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Hidden only for a mini size of exactly "0 KB".
    Q_INVOKABLE static bool showsMiniRow(const QString& downloadSizeMini);
    // Cancelled, or neither downloaded nor downloading in full.
    Q_INVOKABLE static bool isRemaining(const QVariantMap& brochure);
    Q_INVOKABLE static int remainingCount(const QVariantList& brochures);
    // The small and large sizes (kilobytes) of the remaining brochures, each addition truncated:
    // "" under 1024, "x.xx MB" under 1,048,576, else "x.xx GB", as the market writes numbers.
    Q_INVOKABLE static QString totalSizeText(const QVariantList& brochures);
    // With the setting on and more than one brochure, and a count other than 1.
    Q_INVOKABLE static bool showsAllBrochuresRow(int enableAllBrochureDownload,
                                                 const QVariantList& brochures);
    // The first "{numOfBrochure}" replaced by the count.
    Q_INVOKABLE static QString allBrochuresLabel(const QString& text, int count);
};
