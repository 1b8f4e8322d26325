#pragma once

#include "controls/consts/StageWebViewModus.h"
#include "controls/events/NativeStageComponentEvent.h"
#include "IStageWebViewContainer.h"
#include "platform/web/NativeWebView.h"

#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class StageStillImage;

// Places the platform's embedded web view on a screen as if it were part of the layout: the
// page covers the container's place on the stage and follows it through layout changes and
// slides, comes and goes with the container, and can be frozen: a still image (a snapshot or
// the preset fallback) stands in for the page while the next one loads, as hideLoading says.
// The view's six events are raised again on the container after its own handling.
class StageWebViewContainer : public QQuickItem, public IStageWebViewContainer {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY pageChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY pageChanged)
    Q_PROPERTY(QString title READ title NOTIFY pageChanged)
    Q_PROPERTY(QString location READ location NOTIFY pageChanged)
    Q_PROPERTY(bool isHistoryBackEnabled READ isHistoryBackEnabled NOTIFY pageChanged)
    Q_PROPERTY(bool isHistoryForwardEnabled READ isHistoryForwardEnabled NOTIFY pageChanged)
    Q_PROPERTY(QImage fallback READ fallback WRITE setFallback NOTIFY fallbackChanged)
    Q_PROPERTY(QString hideLoading READ hideLoading WRITE setHideLoading NOTIFY hideLoadingChanged)
    Q_PROPERTY(QRectF viewPort READ viewPort WRITE setViewPort NOTIFY viewPortChanged)
    Q_PROPERTY(bool frozen READ isFrozen NOTIFY frozenChanged)
    Q_PROPERTY(NativeWebView* stageWebView READ stageWebView NOTIFY stageWebViewChanged)
    Q_PROPERTY(bool javaScriptEnabled READ isJavaScriptEnabled WRITE setJavaScriptEnabled NOTIFY
                   javaScriptEnabledChanged)
public:
    static inline const QString INVALID_HIDE_LOADING =
        QStringLiteral("invalid value for property hideLoading in StageWebViewContainer");

    explicit StageWebViewContainer(QQuickItem* parent = nullptr);

    NativeWebView* stageWebView() const override;
    void setUrl(const QString& url) override;
    QString url() const override { return m_url; }
    void setText(const QString& text) override;
    QString text() const override { return m_text; }
    QString title() const override;
    void setFallback(const QImage& image) override;
    QImage fallback() const override { return m_fallback.copy(); }
    // Refuses anything but the three modes (case included): logs INVALID_HIDE_LOADING, keeps
    // the mode and answers false, since no error can be thrown across to QML.
    bool setHideLoading(const QString& mode) override;
    QString hideLoading() const override { return m_hideLoading; }
    // Moves the container to the rectangle's x and y; a negative size counts as 0.
    // Keeps a copy (negative sizes as 0) and puts the container there; its size follows too,
    // since here the page is drawn in the container's own place, not over the stage.
    void setViewPort(const QRectF& rect) override;
    QRectF viewPort() const override { return m_viewPort; }
    bool isFrozen() const override { return m_frozen; }
    bool isHistoryBackEnabled() const override;
    bool isHistoryForwardEnabled() const override;
    QString location() const override;
    Q_INVOKABLE QImage getBitmapData() override;
    Q_INVOKABLE void historyBack() override;
    Q_INVOKABLE void historyForward() override;
    Q_INVOKABLE void stop() override;
    Q_INVOKABLE void reload() override;
    Q_INVOKABLE void freeze(const QImage& image = {}) override;
    Q_INVOKABLE void defreeze() override;
    Q_INVOKABLE void assignFocus(const QString& direction = QStringLiteral("none")) override;
    Q_INVOKABLE void dispose() override;

    // Whether the pages loaded from now on run their scripts (true by default).
    void setJavaScriptEnabled(bool enabled);
    bool isJavaScriptEnabled() const { return m_javaScriptEnabled; }
    // Whether the container is shown: false once made invisible or disposed.
    bool isShown() const { return m_shown; }

Q_SIGNALS:
    void pageChanged();
    void fallbackChanged();
    void hideLoadingChanged();
    void viewPortChanged();
    void frozenChanged();
    void stageWebViewChanged();
    void javaScriptEnabledChanged();
    // The container has left the display (its window is gone): owners dispose of the page here.
    void removedFromDisplay();
    // NativeStageComponentEvent FREEZE and DEFREEZE, for C++ and for QML.
    void raised(const NativeStageComponentEvent& event);
    void stageFreeze();
    void stageDefreeze();
    // The web view's own events, passed on.
    void complete();
    void error(const QString& message);
    void focusIn();
    void focusOut();
    void locationChanging(const QString& location);
    void locationChange(const QString& location);

protected:
    void classBegin() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    NativeWebView* view();
    void addedToStage(QQuickWindow* window);
    void removedFromStage();
    void listenToView(bool on);
    void setShown(bool shown);
    void attachView();
    void detachView();
    void showWrapper(bool on);
    void requestMeasuring();
    void measure();
    void followMoves();
    void freezeAsModeSays();
    void raise(const EventKey& key);

    void onComplete();
    void onLocationChanging(const QString& location);
    void onLocationChange(const QString& location);

    QPointer<NativeWebView> m_view;
    bool m_disposed = false;
    StageStillImage* m_wrapper = nullptr;
    QString m_url;
    QString m_text;
    bool m_shown = true;
    bool m_javaScriptEnabled = true;
    bool m_frozen = false;
    QString m_hideLoading = StageWebViewModus::HIDE_OFF;
    QImage m_fallback;
    QImage m_still;
    QRectF m_viewPort;
    QPointF m_lastStagePosition;
    bool m_measuringAsked = false;
    QMetaObject::Connection m_frames;
    QList<QMetaObject::Connection> m_viewConnections;
};
