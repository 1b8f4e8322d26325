/*
 * Drives a QML web page item by property and method names and passes its signals on as the view's
 * own. page() makes the item on first use; loading and history calls go through it, while queries,
 * scripts and focus touch only a page that already exists. Stage and viewport are stored and
 * applied by place(), so they may be set before there is a page. The session profile and the list
 * of live views are shared by the whole process, and clearCookies() uses both to make every view
 * start afresh.
 */
#include "DesktopNativeWebView.h"

#include "PageRequestGuard.h"

#include <QDebug>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QUrl>

namespace {
const QUrl pageUrl(QStringLiteral("qrc:/qt/qml/Bexa/Platform/web/DesktopWebEngineView.qml"));
// Over everything else on the stage, as a native view would be.
constexpr qreal pageZ = 1e6;

QPointer<QObject>& sessionProfile()
{
    // The pointer turns null by itself when the engine that owns the profile is destroyed, so a
    // stale profile is not reused.
    static QPointer<QObject> profile;
    return profile;
}

// The secret that marks a page's own calls: 128 bits from the system's generator.
QString newCallKey()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex());
}

// Never destroyed: a view that outlives the program's static objects still leaves the list.
QList<DesktopNativeWebView*>& liveViews()
{
    static auto* views = new QList<DesktopNativeWebView*>;
    return *views;
}

// Reuses the session's profile only within the engine that made it. A page in another engine gets
// a new profile, which takes over the shared pointer, while the former one lives on as a child of
// its own engine.
QObject* profileFor(QQmlEngine* engine)
{
    QPointer<QObject>& profile = sessionProfile();
    if (profile && qmlEngine(profile) == engine)
        return profile;
    QQmlComponent component(engine);
    component.setData("import QtWebEngine\nWebEngineProfile { offTheRecord: true }\n", QUrl());
    profile = component.create();
    // create() leaves ownership with the caller, so the engine is made the parent and the profile
    // is deleted with it.
    if (profile)
        profile->setParent(engine);
    return profile;
}
} // namespace

void DesktopNativeWebView::clearCookies()
{
    // Only the pointer is cleared. The dropped pages are deleted later and may still refer to the
    // old profile until then.
    sessionProfile() = nullptr;
    for (DesktopNativeWebView* view : std::as_const(liveViews()))
        view->dropPage();
}

DesktopNativeWebView::DesktopNativeWebView(QQmlEngine* engine, QObject* parent)
    : NativeWebView(parent)
    , m_engine(engine)
{
    liveViews().append(this);
}

DesktopNativeWebView::~DesktopNativeWebView()
{
    liveViews().removeOne(this);
}

// The next use makes a new page, in the session's profile of that time.
void DesktopNativeWebView::dropPage()
{
    if (!m_page)
        return;
    // Deletion waits for the event loop, so the page is hidden at once. The delay also lets a page
    // be dropped from within one of its own signals. Clearing m_page now lets page() build a new
    // one without waiting.
    m_page->setVisible(false);
    m_page->deleteLater();
    m_page = nullptr;
}

QQuickItem* DesktopNativeWebView::page()
{
    // m_unavailable makes a failure or a dispose() final: later calls get null without another
    // attempt or another warning.
    if (m_page || m_unavailable)
        return m_page;
    if (!m_engine) {
        m_unavailable = true;
        qWarning().noquote() << "DesktopNativeWebView: no QML engine, the web view stays empty";
        return nullptr;
    }
    QQmlComponent component(m_engine, pageUrl);
    // Creation is split in two so that the profile and the call key are in place before
    // completeCreate() finishes the bindings and runs the completion handlers.
    QObject* created = component.beginCreate(m_engine->rootContext());
    if (created) {
        // If no profile could be made, the page keeps the one it has, and the guard below is asked
        // for that one.
        if (QObject* profile = profileFor(m_engine))
            created->setProperty("profile", QVariant::fromValue(profile));
        created->setProperty("callKey", newCallKey());
        component.completeCreate();
    }
    m_page = qobject_cast<QQuickItem*>(created);
    // A page is opened only in a profile whose requests follow the send rule.
    PageRequestGuard* guard =
        m_page ? PageRequestGuard::guard(m_page->property("profile").value<QObject*>()) : nullptr;
    if (m_page && !guard) {
        delete created;
        m_page = nullptr;
        m_unavailable = true;
        qWarning().noquote() << "DesktopNativeWebView: the page's profile takes no guard";
        return nullptr;
    }
    if (!m_page) {
        // Reached when nothing was created, where deleting null does nothing, and when the root
        // object is not a visual item and has to be freed.
        delete created;
        m_unavailable = true;
        qWarning().noquote() << "DesktopNativeWebView: the web engine is not available:"
                             << component.errorString();
        return nullptr;
    }
    m_page->setProperty("requestGuard", QVariant::fromValue<QObject*>(guard));
    // This parent decides deletion only. Where the page is drawn depends on its parent item, which
    // place() sets to the stage.
    m_page->setParent(this);
    m_page->setZ(pageZ);
    // setJavaScriptEnabled() may have been called before there was a page, so the stored choice is
    // applied here, ahead of any load.
    applyJavaScriptSetting();
    // The page is known here only as a QQuickItem, so its signals are connected by signature text.
    // A signal renamed in the QML shows up as a warning at run time, not as a compile error.
    connect(m_page, SIGNAL(pageLoaded()), this, SLOT(onPageLoaded()));
    connect(m_page, SIGNAL(pageFailed(QString)), this, SLOT(onPageFailed(QString)));
    connect(m_page, SIGNAL(pageNavigating(QString)), this, SLOT(onPageNavigating(QString)));
    connect(m_page, SIGNAL(pageFocusChanged(bool)), this, SLOT(onPageFocusChanged(bool)));
    connect(m_page, SIGNAL(urlChanged()), this, SLOT(onPageUrlChanged()));
    connect(m_page, SIGNAL(pageCall(QString)), this, SLOT(onPageCall(QString)));
    place();
    return m_page;
}

// Makes the page if there is none, so even stop() or a history call on an unused view creates one.
void DesktopNativeWebView::call(const char* method)
{
    if (QQuickItem* view = page())
        QMetaObject::invokeMethod(view, method);
}

void DesktopNativeWebView::loadURL(const QString& url)
{
    if (QQuickItem* view = page())
        view->setProperty("url", QUrl(url));
}

void DesktopNativeWebView::loadString(const QString& html)
{
    if (QQuickItem* view = page())
        QMetaObject::invokeMethod(view, "loadHtml", Q_ARG(QString, html), Q_ARG(QUrl, QUrl()));
}

QString DesktopNativeWebView::title() const
{
    return m_page ? m_page->property("title").toString() : QString();
}

QString DesktopNativeWebView::location() const
{
    return m_page ? m_page->property("url").toUrl().toString() : QString();
}

bool DesktopNativeWebView::isHistoryBackEnabled() const
{
    return m_page && m_page->property("canGoBack").toBool();
}

bool DesktopNativeWebView::isHistoryForwardEnabled() const
{
    return m_page && m_page->property("canGoForward").toBool();
}

void DesktopNativeWebView::historyBack()
{
    call("goBack");
}

void DesktopNativeWebView::historyForward()
{
    call("goForward");
}

void DesktopNativeWebView::stop()
{
    call("stop");
}

void DesktopNativeWebView::reload()
{
    call("reload");
}

// The direction is ignored: the page takes the focus as a whole, and only while it has a stage.
void DesktopNativeWebView::assignFocus(const QString& direction)
{
    Q_UNUSED(direction)
    if (m_page && m_stage)
        m_page->forceActiveFocus();
}

void DesktopNativeWebView::setViewPort(const QRect& rect)
{
    m_viewPort = rect;
    place();
}

void DesktopNativeWebView::setStage(QQuickItem* stage)
{
    m_stage = stage;
    place();
}

// Brings the page in line with the stored stage and viewport. It runs after the page is made and
// after a change of either, so the setters may come in any order.
void DesktopNativeWebView::place()
{
    if (!m_page)
        return;
    if (m_stage && m_page->parentItem() != m_stage)
        m_page->setParentItem(m_stage);
    m_page->setPosition(m_viewPort.topLeft());
    m_page->setSize(m_viewPort.size());
    // Off the stage the page stays parented, so its renderer and history survive.
    m_page->setVisible(m_stage != nullptr);
}

bool DesktopNativeWebView::drawViewPortToImage(QImage& image)
{
    if (!m_page || !m_stage || !m_page->isVisible() || !m_stage->window() || image.isNull())
        return false;
    QQuickWindow* window = m_stage->window();
    const QImage frame = window->grabWindow();
    if (frame.isNull())
        return false;
    const qreal ratio = window->effectiveDevicePixelRatio();
    // The grabbed frame is in device pixels, the viewport in stage pixels. At ratio 2, a 300x200
    // viewport with its page at (10, 20) is read as 600x400 from (20, 40), then drawn back at
    // 300x200.
    const QRectF source(m_page->mapToScene(QPointF()) * ratio, m_viewPort.size() * ratio);
    QPainter painter(&image);
    painter.drawImage(QRectF(QPointF(), m_viewPort.size()), frame, source);
    return true;
}

void DesktopNativeWebView::dispose()
{
    m_stage = nullptr;
    dropPage();
    // dropPage() alone would let the next load make a new page; this flag prevents that.
    m_unavailable = true;
}

void DesktopNativeWebView::setJavaScriptEnabled(bool enabled)
{
    m_javaScriptEnabled = enabled;
    applyJavaScriptSetting();
}

void DesktopNativeWebView::runScript(const QString& script)
{
    // QML functions with untyped parameters take them as QVariant, so the string is passed as one
    // for the call to match.
    if (m_page)
        QMetaObject::invokeMethod(m_page, "runScript", Q_ARG(QVariant, script));
}

// A page whose scripts are off (a text, a stored picture) reaches no other local file either.
void DesktopNativeWebView::applyJavaScriptSetting()
{
    QObject* settings = m_page ? m_page->property("settings").value<QObject*>() : nullptr;
    if (!settings)
        return;
    settings->setProperty("javascriptEnabled", m_javaScriptEnabled);
    settings->setProperty("localContentCanAccessFileUrls", m_javaScriptEnabled);
}

void DesktopNativeWebView::onPageLoaded()
{
    Q_EMIT complete();
}

void DesktopNativeWebView::onPageFailed(const QString& message)
{
    Q_EMIT error(message);
}

void DesktopNativeWebView::onPageNavigating(const QString& location)
{
    Q_EMIT locationChanging(location);
}

void DesktopNativeWebView::onPageFocusChanged(bool focused)
{
    if (focused)
        Q_EMIT focusIn();
    else
        Q_EMIT focusOut();
}

void DesktopNativeWebView::onPageUrlChanged()
{
    // The page's signal carries no address, so the new one is read back from the page.
    Q_EMIT locationChange(location());
}

void DesktopNativeWebView::onPageCall(const QString& address)
{
    Q_EMIT pageCall(address);
}
