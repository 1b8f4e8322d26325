/*
 * Slides an overlay in and out, and removes it after its closing slide. open() hands it to the
 * OverlayHost, parks it just past the stage edge and schedules slideIn(), which reveals it and
 * announces it as activated once the tween ends. close() runs the same tween back along the same
 * axis and ends in finishClose(), which clears the flags, raises the deactivated event and
 * schedules the deletion. Both ways share m_direction, m_duration and one Tween. The busy overlay
 * shown by open() is hidden by slideIn(), or by close() if the slide-in was still waiting.
 */
#include "PopOverView.h"

#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/context/PresentationModel.h"
#include "core/events/EventBus.h"
#include "shell/events/PopOverViewEvent.h"
#include "shell/managers/IBusyOverlay.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/comp/OverlayHost.h"
#include "shell/utils/KeyboardCloser.h"
#include "shell/utils/Tween.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>

#include <cmath>

namespace {
const QUrl backgroundUrl(QStringLiteral("qrc:/qt/qml/Bexa/Shell/ui/comp/PopOverBackground.qml"));

// "AddCustomerPopOverView_QMLTYPE_12" is the QML type AddCustomerPopOverView.
QString unqualifiedClassName(const QMetaObject* meta)
{
    // The shorter form is cut as well, so "Name_QML_7" gives "Name". If nothing is left of a name,
    // the loop tries the superclass.
    static const QRegularExpression qmlSuffix(QStringLiteral("_QML(TYPE)?_\\d+$"));
    for (; meta; meta = meta->superClass()) {
        const QString name = QString::fromLatin1(meta->className()).remove(qmlSuffix);
        if (!name.isEmpty())
            return name;
    }
    return {};
}

// Null when the overlay has no context, so callers test the result.
IBusyOverlay* busyOverlay(const QObject* overlay)
{
    Context* context = Context::of(overlay);
    return context ? context->get<IBusyOverlay>() : nullptr;
}
} // namespace

PopOverView::PopOverView(QQuickItem* parent)
    : QQuickItem(parent)
{}

// Taken down with the screen that made it before its closing slide ended (the screen closed
// itself on the answer): the app must not go on counting it open, or the back key stays dead.
PopOverView::~PopOverView()
{
    if (m_isOpen)
        AppConstants::setIS_POP_OVER_VIEW_OPEN(false);
}

void PopOverView::setScreenName(const QString& name)
{
    m_screenName = name;
    Q_EMIT tagsChanged();
}

void PopOverView::setViewPageName(const QString& name)
{
    m_viewPageName = name;
    Q_EMIT tagsChanged();
}

void PopOverView::setViewSection(const QString& section)
{
    m_viewSection = section;
    Q_EMIT tagsChanged();
}

void PopOverView::setViewData(const QVariant& data)
{
    m_viewData = data;
    Q_EMIT tagsChanged();
}

void PopOverView::setViewClassName(const QString& name)
{
    m_viewClassName = name;
    Q_EMIT tagsChanged();
}

void PopOverView::setViewType(const QString& type)
{
    m_viewType = type;
    Q_EMIT tagsChanged();
}

void PopOverView::setOpenFrom(const QString& tag)
{
    m_openFrom = tag;
    Q_EMIT tagsChanged();
}

void PopOverView::setViewOpenFrom(const QString& tag)
{
    m_viewOpenFrom = tag;
    Q_EMIT tagsChanged();
}

void PopOverView::setPopData(const QVariant& data)
{
    m_popData = data;
    Q_EMIT popDataChanged();
}

void PopOverView::setCloseKeyboardOnTap(bool on)
{
    m_closeKeyboardOnTap = on;
    Q_EMIT tagsChanged();
}

// Only records the state and signals a change; the slides themselves are started by open() and
// close().
void PopOverView::setIsOpen(bool open)
{
    if (m_isOpen == open)
        return;
    m_isOpen = open;
    Q_EMIT isOpenChanged();
}

void PopOverView::componentComplete()
{
    QQuickItem::componentComplete();
    // A name set in QML wins; otherwise the type's own name is used, which recordPageLoad() later
    // reports.
    if (m_viewClassName.isEmpty())
        m_viewClassName = unqualifiedClassName(metaObject());
    addBackground();
}

void PopOverView::addBackground()
{
    QQmlEngine* engine = qmlEngine(this);
    if (!engine)
        return;
    QQmlComponent component(engine, backgroundUrl);
    // Creation is split in two so that the parents and z are in place before completeCreate()
    // finishes the bindings and runs the completion handlers. The overlay's own context lets the
    // background's bindings see what the overlay's QML sees.
    QObject* created = component.beginCreate(qmlContext(this));
    auto* background = qobject_cast<QQuickItem*>(created);
    if (!background) {
        qWarning().noquote() << "PopOverView: no background:" << component.errorString();
        // Null if creation failed, otherwise a root object that is not a QQuickItem; deleting null
        // does nothing.
        delete created;
        return;
    }
    background->setParent(this);
    background->setParentItem(this);
    // A negative z puts the background behind the overlay's other children.
    background->setZ(-1);
    component.completeCreate();
}

QSizeF PopOverView::stageSize() const
{
    // Once the overlay is in the host, the host is its parent and sets the measure; the window is
    // used only without a parent item.
    if (const QQuickItem* host = parentItem())
        return host->size();
    return window() ? window()->size() : QSizeF();
}

QString PopOverView::slideProperty() const
{
    return m_direction == DIRECTION_RIGHT_VALUE ? QStringLiteral("x") : QStringLiteral("y");
}

EventBus* PopOverView::bus() const
{
    Context* context = Context::of(this);
    return context ? &context->bus() : nullptr;
}

void PopOverView::open(const QString& direction, const QString& openFrom, double duration,
                       int delay)
{
    m_closing = false;
    AppConstants::setCURRENT_SCREEN_NAME(m_screenName);
    if (IBusyOverlay* busy = busyOverlay(this))
        busy->showBusyLoader();
    // Stays hidden through the delay, until slideIn() shows it.
    setVisible(false);
    // Must come before the stageSize() calls below, which measure the parent item.
    if (OverlayHost* host = OverlayHost::of(this))
        host->add(this);
    else
        qWarning() << "PopOverView: no overlay host; the overlay stays where its opener put it";
    setPosition(QPointF(0, 0));
    setSize(stageSize());
    if (duration != 0)
        m_duration = duration;
    // Any value other than "right" counts as "up", so m_direction holds one of just two values.
    m_direction = direction == DIRECTION_RIGHT_VALUE ? DIRECTION_RIGHT_VALUE : DIRECTION_UP_VALUE;
    if (!openFrom.isEmpty())
        setOpenFrom(openFrom);
    const QSizeF stage = stageSize();
    // Starts one full stage away from its resting place at 0: on a 400 by 800 stage, x is 400 for
    // "right" and y is 800 for "up".
    if (m_direction == DIRECTION_RIGHT_VALUE)
        setX(stage.width());
    else
        setY(stage.height());
    Scheduler& scheduler = Scheduler::current();
    // A second open() during the delay replaces the first slide-in instead of adding another. The
    // handle is kept so that close() can cancel it too; a negative delay counts as 0.
    scheduler.cancel(m_slideTimer);
    m_slideTimer = scheduler.after(qMax(0, delay), this, [this] { slideIn(); });
    recordPageLoad();
}

void PopOverView::recordPageLoad()
{
    // If viewData does not convert to a map, this starts from an empty one, and viewData then
    // holds just the page name.
    QVariantMap data = m_viewData.toMap();
    data.insert(QStringLiteral("viewPageName"), m_viewPageName);
    setViewData(data);
    Context* context = Context::of(this);
    if (IPageLoadTracker* tracker = context ? context->get<IPageLoadTracker>() : nullptr)
        tracker->track(m_viewSection, m_viewClassName, QStringLiteral("pageLoad"), data);
}

void PopOverView::slideIn()
{
    m_slideTimer = 0;
    // The overlay counts as open from the start of its slide, while the app-wide flag follows only
    // when the slide has ended. If close() comes in between, slideTo() drops the callback below,
    // so no activated event is raised and tap listening never starts.
    setIsOpen(true);
    if (IBusyOverlay* busy = busyOverlay(this))
        busy->hideBusyLoader();
    setVisible(true);
    slideTo(0, [this] {
        AppConstants::setIS_POP_OVER_VIEW_OPEN(true);
        raiseEvent(PopOverViewEvent::POP_OVERVIEW_ACTIVATED.type);
        if (m_closeKeyboardOnTap)
            listenToTaps(true);
    });
}

void PopOverView::slideTo(double target, std::function<void()> done)
{
    if (!m_slide)
        m_slide = new Tween(this);
    m_slide->stop();
    // The tween is reused, so the callback of the previous slide must go. Otherwise the end of a
    // closing slide would first run the opening callback again and mark the overlay as open in the
    // app.
    disconnect(m_slide, &Tween::finished, this, nullptr);
    m_slide->setTarget(this);
    m_slide->setPropertyName(slideProperty());
    m_slide->setTo(target);
    // Seconds to whole milliseconds: 0.25 becomes 250.
    m_slide->setDuration(int(std::lround(m_duration * 1000)));
    m_slide->setEasing(Tween::OutExpo);
    connect(m_slide, &Tween::finished, this, std::move(done));
    m_slide->start();
}

void PopOverView::close(double duration)
{
    // Further calls during the closing slide are ignored, and the duration of the first one
    // stands.
    if (m_closing)
        return;
    m_closing = true;
    if (duration != 0)
        m_duration = duration;
    if (Scheduler::current().isPending(m_slideTimer)) {
        // Closed during the open delay: the slide-in must never start on a closed overlay, and
        // the busy overlay it would have hidden goes now.
        Scheduler::current().cancel(m_slideTimer);
        m_slideTimer = 0;
        if (IBusyOverlay* busy = busyOverlay(this))
            busy->hideBusyLoader();
    }
    // Measured again rather than remembered, so a stage resized since open() is still cleared
    // completely.
    const QSizeF stage = stageSize();
    slideTo(m_direction == DIRECTION_RIGHT_VALUE ? stage.width() : stage.height(),
            [this] { finishClose(); });
}

void PopOverView::finishClose()
{
    // The flags and the event come before the overlay's own tear-down, so a failure there still
    // leaves the overlay counted as closed.
    try {
        // From here on the destructor leaves the app-wide flag alone; by the time it runs, another
        // overlay may have set it.
        setIsOpen(false);
        AppConstants::setIS_POP_OVER_VIEW_OPEN(false);
        raiseEvent(PopOverViewEvent::POP_OVERVIEW_DEACTIVATED.type);
        listenToTaps(false);
        tearDownOverlay();
    } catch (const std::exception& error) {
        qWarning() << "PopOverView: closing failed:" << error.what();
    } catch (...) {
        qWarning() << "PopOverView: closing failed";
    }
    // Outside the try block, so the overlay leaves the screen even when a step above has thrown.
    setVisible(false);
    setParentItem(nullptr);
    // Deletion has to wait: this runs inside the finished signal of the tween, which is a child of
    // the overlay and would be destroyed while still emitting.
    deleteLater();
}

void PopOverView::tearDownOverlay()
{
    // Emitted before the models are destroyed, so handlers can still use them; MobileView does it
    // the other way round.
    Q_EMIT tearDown();
    const QList<PresentationModel*> models = findChildren<PresentationModel*>();
    for (PresentationModel* model : models)
        model->destroy();
}

void PopOverView::hide()
{
    // Changes visibility alone: the open flags, the slide and the events are untouched.
    setVisible(false);
}

void PopOverView::show()
{
    setVisible(true);
}

void PopOverView::raiseEvent(const QString& type)
{
    Q_EMIT popOverViewEvent(type);
    if (EventBus* eventBus = bus())
        eventBus->dispatch(PopOverViewEvent(EventKey{PopOverViewEvent::CLASS, type}));
}

void PopOverView::listenToTaps(bool on)
{
    m_listening = on;
    setFiltersChildMouseEvents(on);
    setAcceptedMouseButtons(on ? Qt::LeftButton : Qt::NoButton);
}

bool PopOverView::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    if (m_listening &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)) {
        Q_EMIT touchedDown();
        KeyboardCloser::pressed(item, this);
    }
    // The base result is returned, so noticing a press does not keep it from the child.
    return QQuickItem::childMouseEventFilter(item, event);
}

void PopOverView::mousePressEvent(QMouseEvent* event)
{
    if (m_listening) {
        Q_EMIT touchedDown();
        KeyboardCloser::pressed(this, this);
    }
    event->ignore();
}
