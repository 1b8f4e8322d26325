#pragma once

#include "core/events/EventKey.h"
#include "core/time/Scheduler.h"

#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

class Tween;

// The rules of one spread page, portrait or landscape: single against double tap (225 ms),
// the tap data of the hot-spot test, zoom by double tap and pinch with its masks and widths,
// and where the icons, loaders and the legal-information icon go. The page's QML draws what
// these say and reports taps, pinch updates and the image's own size.
class SpreadPageLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The page item the page's events are raised on.
    Q_PROPERTY(QObject* eventSource MEMBER m_source NOTIFY layoutChanged)
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY layoutChanged)
    Q_PROPERTY(double imageWidth READ imageWidth WRITE setImageWidth NOTIFY layoutChanged)
    Q_PROPERTY(double imageHeight READ imageHeight WRITE setImageHeight NOTIFY layoutChanged)
    Q_PROPERTY(double scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY layoutChanged)
    Q_PROPERTY(double aspectRatio READ aspectRatio WRITE setAspectRatio NOTIFY layoutChanged)
    Q_PROPERTY(int showBrochureLegalInfo READ showBrochureLegalInfo WRITE setShowBrochureLegalInfo
                   NOTIFY layoutChanged)
    Q_PROPERTY(QVariantMap entry READ entry WRITE setEntry NOTIFY entryChanged)
    Q_PROPERTY(QString spreadType READ spreadType NOTIFY entryChanged)
    Q_PROPERTY(int isDownloaded READ isDownloaded NOTIFY entryChanged)
    // The image's own, unscaled size (the page box, the fitted picture, then the masks).
    Q_PROPERTY(double layoutWidth READ layoutWidth WRITE setLayoutWidth NOTIFY layoutChanged)
    Q_PROPERTY(double layoutHeight READ layoutHeight WRITE setLayoutHeight NOTIFY layoutChanged)
    // Loaders show: the spread is on its way (-1) or its download icon was tapped.
    Q_PROPERTY(bool loading READ loading NOTIFY entryChanged)
    // Download icons or loaders show: taps on the content go nowhere.
    Q_PROPERTY(bool blocked READ blocked NOTIFY entryChanged)
    Q_PROPERTY(double scale READ scale WRITE setScale NOTIFY zoomChanged)
    Q_PROPERTY(bool zoomed READ zoomed NOTIFY zoomChanged)
    Q_PROPERTY(bool panning READ panning NOTIFY zoomChanged)
    Q_PROPERTY(double originX READ originX NOTIFY zoomChanged)
    // "", "left" or "right": the half a portrait spread is zoomed on.
    Q_PROPERTY(QString zoomedHalf READ zoomedHalf NOTIFY zoomChanged)
    Q_PROPERTY(double contentWidth READ contentWidth NOTIFY zoomChanged)
    Q_PROPERTY(double scrollWidth READ scrollWidth NOTIFY zoomChanged)
    // Where the children go; they follow both the entry and the page box.
    Q_PROPERTY(QVariantList downloadIconXs READ downloadIconXs NOTIFY placesChanged)
    Q_PROPERTY(QVariantList loaderXs READ loaderXs NOTIFY placesChanged)
    Q_PROPERTY(QVariantMap mediaIcons READ mediaIcons NOTIFY placesChanged)
    Q_PROPERTY(QVariantMap legalIcon READ legalIcon NOTIFY placesChanged)
public:
    static constexpr int TIME_OUT = 225;
    static constexpr int ZOOM_MS = 200;
    static constexpr double ZOOM_SCALE = 2;
    static constexpr double MIN_PINCH_SCALE = 0.8;
    static inline const QString LEFT = QStringLiteral("left");
    static inline const QString RIGHT = QStringLiteral("right");
    static inline const QString PORTRAIT_LEFT = QStringLiteral("portraitLeft");
    static inline const QString PORTRAIT_RIGHT = QStringLiteral("portraitRight");
    static inline const QString LANDSCAPE_SIDE = QStringLiteral("landscape");

    explicit SpreadPageLogic(QObject* parent = nullptr);
    ~SpreadPageLogic() override;

    // The image size in the page box before its picture loads: landscape the box; portrait the
    // box width or height at the spread's ratio (A, or A / 2 for a one-page cover or back),
    // never narrower than the box.
    static QSizeF imageSize(const QString& mode, const QString& spreadType, double boxWidth,
                            double boxHeight, double aspectRatio);
    static bool isOnePage(const QString& spreadType);

    QString mode() const { return m_mode; }
    void setMode(const QString& mode);
    double imageWidth() const { return m_imageWidth; }
    void setImageWidth(double width);
    double imageHeight() const { return m_imageHeight; }
    void setImageHeight(double height);
    double scaleFactor() const { return m_scaleFactor; }
    void setScaleFactor(double factor);
    double aspectRatio() const { return m_aspectRatio; }
    void setAspectRatio(double ratio);
    int showBrochureLegalInfo() const { return m_showLegal; }
    void setShowBrochureLegalInfo(int show);
    QVariantMap entry() const { return m_entry; }
    void setEntry(const QVariantMap& entry);
    QString spreadType() const;
    int isDownloaded() const;
    double layoutWidth() const { return m_layoutWidth; }
    void setLayoutWidth(double width);
    double layoutHeight() const { return m_layoutHeight; }
    void setLayoutHeight(double height);
    bool loading() const;
    bool blocked() const;
    double scale() const { return m_scale; }
    void setScale(double scale);
    bool zoomed() const { return m_zoomed; }
    bool panning() const { return m_panning; }
    double originX() const { return m_originX; }
    QString zoomedHalf() const { return m_zoomedHalf; }
    double contentWidth() const { return m_contentWidth; }
    double scrollWidth() const { return m_scrollWidth; }

    // The image's size in the page box when it is first laid out.
    Q_INVOKABLE QSizeF initialImageSize() const;
    // The picture fitted into the page box with its shape kept, rounded down.
    Q_INVOKABLE QSizeF fittedSize(double pictureWidth, double pictureHeight) const;
    // Layout of the children, in page coordinates.
    QVariantList downloadIconXs() const;
    Q_INVOKABLE double downloadIconY() const { return m_imageHeight / 1.5; }
    QVariantList loaderXs() const;
    // {left: bool, right: bool} for portrait, {single: bool} for landscape.
    QVariantMap mediaIcons() const;
    Q_INVOKABLE double mediaIconX(bool right) const;
    Q_INVOKABLE double mediaIconY(double iconHeight) const;
    // {visible, x, y} of the legal-information icon's group.
    QVariantMap legalIcon() const;

    // A tap on a download icon: while no loader shows, loaders come and the spread is asked for.
    Q_INVOKABLE void downloadIconTapped();
    // A tap on the content at x, y in the image's own coordinates.
    Q_INVOKABLE void tap(double x, double y);
    // A tap on a multimedia icon: portrait at the icon's x in the page, y within the icon.
    Q_INVOKABLE void mediaTap(double iconX, double x, double y);
    // One update of a pinch: the factor relative to the previous update, the position in the
    // image's own coordinates, and whether it is the first or the last of the pinch.
    Q_INVOKABLE void pinchUpdate(double factor, double x, bool first, bool last);
    // The owner is done with it (QML's own destroy() would delete the object itself).
    Q_INVOKABLE void tearDown();

Q_SIGNALS:
    void layoutChanged();
    void entryChanged();
    void zoomChanged();
    void placesChanged();
    // The page's image shows one half ("right" keeps the left half) or all again ("").
    void maskRequested(const QString& mask);

private:
    void raise(const EventKey& key, const QVariant& data = {});
    void singleTap(QPointF at);
    void raiseTap(QPointF at, const QString& side);
    void doubleTap(double x);
    void prepareZoom(double x);
    void zoomTo(double scale);
    void zoomEnded();
    void resetZoom();
    void widthsBack();
    bool canZoom() const { return isDownloaded() > 0 && !m_destroyed; }
    bool answersTaps() const;

    QPointer<QObject> m_source;
    QString m_mode = QStringLiteral("portrait");
    double m_imageWidth = 0;
    double m_imageHeight = 0;
    double m_scaleFactor = 1;
    // A: width over height of a two-page spread, as the app knows it when the page is made.
    double m_aspectRatio = 1.465;
    int m_showLegal = 1;
    QVariantMap m_entry;
    double m_layoutWidth = 0;
    double m_layoutHeight = 0;
    bool m_downloadTapped = false;
    double m_scale = 1;
    bool m_zoomed = false;
    bool m_panning = false;
    double m_originX = 0;
    QString m_zoomedHalf;
    double m_contentWidth = 0;
    double m_scrollWidth = 0;
    bool m_isMediaClick = false;
    bool m_destroyed = false;
    bool m_pending = false;
    QPointF m_pendingAt;
    Scheduler::Handle m_timer = 0;
    Tween* m_tween = nullptr;
};
