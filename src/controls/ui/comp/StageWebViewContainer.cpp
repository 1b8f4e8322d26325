/*
 * Keeps a native web view aligned with a layout item and swaps it for a still image while frozen.
 * Changes of window, visibility and geometry arrive through itemChange() and geometryChange();
 * they attach or detach the view and ask for a measuring, which updatePolish() carries out later.
 * The still image lies in m_wrapper, the rearmost child, and shows once the view is off the stage.
 * Navigation freezes as the hideLoading mode says, and onComplete() or stop() ends it. After
 * dispose() has released the view, no new one is made.
 */
#include "StageWebViewContainer.h"

#include "platform/web/NativeWebView.h"
#include "StageStillImage.h"

#include <QDebug>
#include <QQmlEngine>
#include <QQuickWindow>

#include <cmath>

namespace {
// Rounds to whole pixels, halves away from zero, and floors the size at 0: an x of 10.5 becomes 11
// and a width of -3 becomes 0.
QRect stageRect(const QRectF& rect)
{
    return QRect(int(std::lround(rect.x())), int(std::lround(rect.y())),
                 int(std::lround(qMax(0.0, rect.width()))),
                 int(std::lround(qMax(0.0, rect.height()))));
}
} // namespace

StageWebViewContainer::StageWebViewContainer(QQuickItem* parent)
    : QQuickItem(parent)
    , m_wrapper(new StageStillImage(this))
{}

// Under QML the view is made here, before the element's properties are assigned.
void StageWebViewContainer::classBegin()
{
    QQuickItem::classBegin();
    view();
}

// Makes the view on first use and answers null once it has been disposed of, so callers must check
// the result.
NativeWebView* StageWebViewContainer::view()
{
    if (m_view || m_disposed)
        return m_view;
    m_view = NativeWebView::create(qmlEngine(this));
    m_view->setParent(this);
    // A new view runs scripts unless told otherwise.
    if (!m_javaScriptEnabled)
        m_view->setJavaScriptEnabled(false);
    Q_EMIT stageWebViewChanged();
    // If the container entered its window before the view existed, addedToStage() had nothing to
    // listen to or attach; it is run again for the new view.
    if (window())
        addedToStage(window());
    return m_view;
}

// Reading the property may create the view, hence the cast.
NativeWebView* StageWebViewContainer::stageWebView() const
{
    return const_cast<StageWebViewContainer*>(this)->view();
}

void StageWebViewContainer::setUrl(const QString& url)
{
    if (url.isEmpty() || !view())
        return;
    // Address and text exclude each other: setting one clears the other.
    m_url = url;
    m_text.clear();
    m_view->loadURL(url);
    Q_EMIT pageChanged();
}

void StageWebViewContainer::setText(const QString& text)
{
    if (!view())
        return;
    m_text = text;
    m_url.clear();
    m_view->loadString(text);
    Q_EMIT pageChanged();
}

QString StageWebViewContainer::title() const
{
    return m_view ? m_view->title() : QString();
}

void StageWebViewContainer::setFallback(const QImage& image)
{
    if (image.isNull())
        return;
    // A deep copy, so that later changes to a buffer the caller's image may wrap do not show here.
    m_fallback = image.copy();
    m_still = m_fallback;
    m_wrapper->setImage(m_still);
    Q_EMIT fallbackChanged();
}

bool StageWebViewContainer::setHideLoading(const QString& mode)
{
    if (!StageWebViewModus::isValid(mode)) {
        qWarning().noquote() << INVALID_HIDE_LOADING;
        return false;
    }
    if (mode != m_hideLoading) {
        m_hideLoading = mode;
        Q_EMIT hideLoadingChanged();
    }
    return true;
}

void StageWebViewContainer::setViewPort(const QRectF& rect)
{
    m_viewPort = QRectF(rect.x(), rect.y(), qMax(0.0, rect.width()), qMax(0.0, rect.height()));
    Q_EMIT viewPortChanged();
    setPosition(m_viewPort.topLeft());
    setSize(m_viewPort.size());
    requestMeasuring();
}

bool StageWebViewContainer::isHistoryBackEnabled() const
{
    return m_view && m_view->isHistoryBackEnabled();
}

bool StageWebViewContainer::isHistoryForwardEnabled() const
{
    return m_view && m_view->isHistoryForwardEnabled();
}

QString StageWebViewContainer::location() const
{
    return m_view ? m_view->location() : QString();
}

QImage StageWebViewContainer::getBitmapData()
{
    // Brings the view's rectangle up to date first, so that it matches the size of the image made
    // below.
    measure();
    const QRect rect = stageRect(m_viewPort);
    if (!m_view || rect.isEmpty())
        return {};
    QImage image(rect.size(), QImage::Format_RGB32);
    // Parts the page leaves undrawn stay black.
    image.fill(Qt::black);
    return m_view->drawViewPortToImage(image) ? image : QImage();
}

void StageWebViewContainer::historyBack()
{
    if (!m_view)
        return;
    // Has to come before the navigation, so that a snapshot shows the page being left.
    freezeAsModeSays();
    m_view->historyBack();
}

void StageWebViewContainer::historyForward()
{
    if (!m_view)
        return;
    freezeAsModeSays();
    m_view->historyForward();
}

void StageWebViewContainer::stop()
{
    if (m_view)
        m_view->stop();
    // A stopped load need not reach onComplete(), so the freeze is ended here, in every mode.
    defreeze();
}

void StageWebViewContainer::reload()
{
    if (m_view)
        m_view->reload();
}

void StageWebViewContainer::freeze(const QImage& image)
{
    if (m_frozen)
        return;
    // Taken while the page is still on the stage. If no picture can be had, the container stays
    // unfrozen and no event is raised.
    const QImage still = image.isNull() ? getBitmapData() : image;
    if (still.isNull())
        return;
    m_still = still;
    m_wrapper->setImage(m_still);
    requestMeasuring();
    // The page itself leaves the stage in the next updatePolish(), which finds this flag set.
    m_frozen = true;
    Q_EMIT frozenChanged();
    raise(NativeStageComponentEvent::FREEZE);
}

void StageWebViewContainer::defreeze()
{
    if (!m_frozen)
        return;
    // A container that is hidden or has no window gets its page back later, from setShown() or
    // addedToStage().
    if (m_shown && window())
        attachView();
    m_frozen = false;
    Q_EMIT frozenChanged();
    requestMeasuring();
    raise(NativeStageComponentEvent::DEFREEZE);
}

void StageWebViewContainer::assignFocus(const QString& direction)
{
    if (m_view)
        m_view->assignFocus(direction);
}

void StageWebViewContainer::dispose()
{
    // Hiding comes first because detachView() needs the view, which is gone further down.
    setShown(false);
    if (!m_view)
        return;
    // Events the view may raise while it is being disposed of are not passed on.
    listenToView(false);
    m_view->dispose();
    m_view->deleteLater();
    m_view = nullptr;
    // Set before the signal: a binding that reads stageWebView again calls view(), which would
    // otherwise make a new view.
    m_disposed = true;
    Q_EMIT stageWebViewChanged();
}

void StageWebViewContainer::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        if (value.window)
            addedToStage(value.window);
        else
            removedFromStage();
    } else if (change == ItemVisibleHasChanged) {
        setShown(value.boolValue);
    }
}

void StageWebViewContainer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        // The size is taken over at once; the position waits for measure(), as it is counted in
        // the scene and not in the parent.
        m_viewPort.setSize(QSizeF(qMax(0.0, newGeometry.width()), qMax(0.0, newGeometry.height())));
        Q_EMIT viewPortChanged();
    }
    requestMeasuring();
}

void StageWebViewContainer::addedToStage(QQuickWindow* window)
{
    // This can run twice for one window, from itemChange() and from view(); without the disconnect
    // followMoves() would then run twice a frame.
    QObject::disconnect(m_frames);
    m_frames =
        connect(window, &QQuickWindow::afterAnimating, this, &StageWebViewContainer::followMoves);
    listenToView(true);
    if (m_shown && !m_frozen)
        attachView();
    requestMeasuring();
}

void StageWebViewContainer::removedFromStage()
{
    QObject::disconnect(m_frames);
    listenToView(false);
    detachView();
    // Sent last, when the page is already detached, so that an owner can call dispose() in its
    // handler.
    Q_EMIT removedFromDisplay();
}

void StageWebViewContainer::setJavaScriptEnabled(bool enabled)
{
    if (enabled == m_javaScriptEnabled)
        return;
    // Kept here as well, so that view() can hand it to a view made later.
    m_javaScriptEnabled = enabled;
    if (m_view)
        m_view->setJavaScriptEnabled(enabled);
    Q_EMIT javaScriptEnabledChanged();
}

void StageWebViewContainer::listenToView(bool on)
{
    // Old connections go first, so that listening twice does not deliver an event twice.
    for (const QMetaObject::Connection& connection : std::as_const(m_viewConnections))
        QObject::disconnect(connection);
    m_viewConnections.clear();
    if (!on || !m_view)
        return;
    m_viewConnections = {
        connect(m_view, &NativeWebView::complete, this, &StageWebViewContainer::onComplete),
        connect(m_view, &NativeWebView::error, this, &StageWebViewContainer::error),
        connect(m_view, &NativeWebView::focusIn, this, &StageWebViewContainer::focusIn),
        connect(m_view, &NativeWebView::focusOut, this, &StageWebViewContainer::focusOut),
        connect(m_view, &NativeWebView::locationChanging, this,
                &StageWebViewContainer::onLocationChanging),
        connect(m_view, &NativeWebView::locationChange, this,
                &StageWebViewContainer::onLocationChange),
    };
}

void StageWebViewContainer::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (shown) {
        // This attaches a frozen container's page too; the updatePolish() asked for below takes it
        // off again.
        if (window())
            attachView();
        showWrapper(true);
        requestMeasuring();
        return;
    }
    detachView();
    showWrapper(false);
}

void StageWebViewContainer::attachView()
{
    if (m_view && window())
        m_view->setStage(window()->contentItem());
}

void StageWebViewContainer::detachView()
{
    if (m_view)
        m_view->setStage(nullptr);
}

void StageWebViewContainer::showWrapper(bool on)
{
    if (!on) {
        // The wrapper leaves the scene but stays this object's QObject child, so it lives on for
        // the next showing.
        m_wrapper->setParentItem(nullptr);
        return;
    }
    m_wrapper->setParentItem(this);
    const QList<QQuickItem*> children = childItems();
    // Keeps the still image behind the container's other children, which stay visible over it. The
    // list holds at least the wrapper itself.
    if (children.constFirst() != m_wrapper)
        m_wrapper->stackBefore(children.constFirst());
}

void StageWebViewContainer::requestMeasuring()
{
    // Several requests before the next polish lead to one measuring.
    m_measuringAsked = true;
    polish();
}

void StageWebViewContainer::updatePolish()
{
    // getBitmapData() may have measured and cleared the flag already; the detaching below is still
    // due then.
    if (m_measuringAsked)
        measure();
    // The still image shows in the page's place only while the page is off the stage.
    if (m_frozen)
        detachView();
}

void StageWebViewContainer::measure()
{
    m_measuringAsked = false;
    if (window()) {
        // The view port's corner is the place in the scene: a container at (10, 20) in an unscaled
        // parent at (0, 50) of the scene gets (10, 70).
        m_lastStagePosition = mapToScene(QPointF());
        if (m_viewPort.topLeft() != m_lastStagePosition) {
            m_viewPort.moveTopLeft(m_lastStagePosition);
            Q_EMIT viewPortChanged();
        }
    }
    if (m_view)
        m_view->setViewPort(stageRect(m_viewPort));
    if (!m_still.isNull())
        m_wrapper->setPosition(QPointF());
}

void StageWebViewContainer::followMoves()
{
    // A move of an ancestor does not reach geometryChange() here, so the scene position is
    // compared on each frame.
    if (window() && mapToScene(QPointF()) != m_lastStagePosition)
        requestMeasuring();
}

// With HIDE_PRESET and no fallback set, m_fallback is null and freeze() takes a snapshot, as with
// HIDE_AUTO. A container already frozen keeps its still image.
void StageWebViewContainer::freezeAsModeSays()
{
    if (m_hideLoading == StageWebViewModus::HIDE_AUTO)
        freeze();
    else if (m_hideLoading == StageWebViewModus::HIDE_PRESET)
        freeze(m_fallback);
}

void StageWebViewContainer::raise(const EventKey& key)
{
    const NativeStageComponentEvent event(key);
    Q_EMIT raised(event);
    if (key == NativeStageComponentEvent::FREEZE)
        Q_EMIT stageFreeze();
    else
        Q_EMIT stageDefreeze();
}

void StageWebViewContainer::onComplete()
{
    // With HIDE_OFF a freeze was asked for by hand, or in an earlier mode, and lasts until
    // defreeze() or stop().
    if (m_hideLoading != StageWebViewModus::HIDE_OFF)
        defreeze();
    Q_EMIT pageChanged();
    Q_EMIT complete();
}

void StageWebViewContainer::onLocationChanging(const QString& location)
{
    freezeAsModeSays();
    Q_EMIT locationChanging(location);
}

void StageWebViewContainer::onLocationChange(const QString& location)
{
    // Stored directly, since setUrl() would load the page again.
    m_url = location;
    m_text.clear();
    Q_EMIT pageChanged();
    Q_EMIT locationChange(location);
}
