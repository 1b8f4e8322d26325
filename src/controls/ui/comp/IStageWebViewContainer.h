#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

class NativeWebView;

// A layout element that carries the platform's embedded web view: the page follows the
// element's place on the stage, and can be frozen behind a still image while the next page
// loads.
class IStageWebViewContainer {
public:
    virtual ~IStageWebViewContainer() = default;

    virtual NativeWebView* stageWebView() const = 0;
    // An empty address is ignored; another one is loaded and clears the text.
    virtual void setUrl(const QString& url) = 0;
    virtual QString url() const = 0;
    // Loads the HTML text as a page and clears the address.
    virtual void setText(const QString& text) = 0;
    virtual QString text() const = 0;
    virtual QString title() const = 0;
    // A null image leaves the fallback as it is.
    virtual void setFallback(const QImage& image) = 0;
    virtual QImage fallback() const = 0;
    // False, with the mode unchanged, for anything but StageWebViewModus's three modes.
    virtual bool setHideLoading(const QString& mode) = 0;
    virtual QString hideLoading() const = 0;
    virtual void setViewPort(const QRectF& rect) = 0;
    virtual QRectF viewPort() const = 0;
    virtual bool isFrozen() const = 0;
    virtual bool isHistoryBackEnabled() const = 0;
    virtual bool isHistoryForwardEnabled() const = 0;
    virtual QString location() const = 0;
    // An opaque image of the viewport's size showing the page; null when none can be taken.
    virtual QImage getBitmapData() = 0;
    virtual void historyBack() = 0;
    virtual void historyForward() = 0;
    virtual void stop() = 0;
    virtual void reload() = 0;
    // Stands image (a snapshot of the page when null) in for the page.
    virtual void freeze(const QImage& image = {}) = 0;
    virtual void defreeze() = 0;
    virtual void assignFocus(const QString& direction = QStringLiteral("none")) = 0;
    virtual void dispose() = 0;
};
