/*
 * Takes a screen through its life: it enters the display once, may be covered and uncovered, and
 * is torn down once. componentComplete() and itemChange() both lead to maybeEnterDisplay(), which
 * waits until the QML is complete and a window is there, in whichever order they come. The flags
 * m_entered, m_covered and m_tornDown keep these steps from repeating. Once listening starts on
 * entry, presses are reported to KeyboardCloser and still travel on to the items they were meant
 * for.
 */
#include "MobileView.h"

#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/context/PresentationModel.h"
#include "shell/utils/KeyboardCloser.h"

#include <QQuickWindow>

MobileView::MobileView(QQuickItem* parent)
    : QQuickItem(parent)
{}

MobileView::~MobileView()
{
    // Reached with the flag unset when the view is deleted without tearDownView(): the models are
    // still destroyed, but tearDown is not emitted from here.
    if (!m_tornDown) {
        m_tornDown = true;
        destroyPresentationModels();
    }
}

void MobileView::setScreenName(const QString& name)
{
    if (m_screenName == name)
        return;
    m_screenName = name;
    Q_EMIT screenNameChanged();
}

void MobileView::setViewPageName(const QString& name)
{
    m_viewPageName = name;
    Q_EMIT flagsChanged();
}

void MobileView::setViewSection(const QString& section)
{
    m_viewSection = section;
    Q_EMIT flagsChanged();
}

void MobileView::setViewData(const QVariant& data)
{
    m_viewData = data;
    Q_EMIT flagsChanged();
}

void MobileView::setNavData(const QVariant& data)
{
    m_navData = data;
    Q_EMIT navDataChanged();
}

void MobileView::setIsMenuShow(bool on)
{
    m_isMenuShow = on;
    Q_EMIT flagsChanged();
}

void MobileView::setIsBackActive(bool on)
{
    m_isBackActive = on;
    Q_EMIT flagsChanged();
}

void MobileView::setIsMenuReset(bool on)
{
    m_isMenuReset = on;
    Q_EMIT flagsChanged();
}

void MobileView::setViewAutoOrient(bool on)
{
    m_viewAutoOrient = on;
    Q_EMIT flagsChanged();
}

void MobileView::setCloseKeyboardOnTap(bool on)
{
    // enterDisplay() reads this once, so a change after the screen has entered neither starts nor
    // stops the tap listening.
    m_closeKeyboardOnTap = on;
    Q_EMIT flagsChanged();
}

void MobileView::setActionBarVisible(bool on)
{
    m_actionBarVisible = on;
    Q_EMIT flagsChanged();
}

void MobileView::setKeepAliveWhenCovered(bool on)
{
    m_keepAliveWhenCovered = on;
    Q_EMIT flagsChanged();
}

void MobileView::coverView()
{
    if (m_covered || m_tornDown)
        return;
    m_covered = true;
    Q_EMIT coveredChanged();
}

// enterDisplay() does not run again for a screen that comes back, so the current screen name has
// to be set here.
void MobileView::uncoverView()
{
    if (!m_covered)
        return;
    m_covered = false;
    // Back on the display, as the screen that is shown.
    AppConstants::setCURRENT_SCREEN_NAME(m_screenName);
    Q_EMIT coveredChanged();
}

void MobileView::componentComplete()
{
    QQuickItem::componentComplete();
    m_complete = true;
    maybeEnterDisplay();
}

void MobileView::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // The window is null when the item leaves a scene; only an arrival counts.
    if (change == ItemSceneChange && value.window)
        maybeEnterDisplay();
}

void MobileView::maybeEnterDisplay()
{
    if (m_entered || m_tornDown || !m_complete || !window())
        return;
    // Set before the calls below, so a scene change they cause cannot enter a second time.
    m_entered = true;
    enterDisplay();
    Q_EMIT entered();
}

void MobileView::enterDisplay()
{
    AppConstants::setCURRENT_SCREEN_NAME(m_screenName);
    window()->reportContentOrientationChange(m_viewAutoOrient ? Qt::PrimaryOrientation
                                                              : Qt::PortraitOrientation);
    if (m_closeKeyboardOnTap)
        listenToTaps(true);
}

void MobileView::tearDownView()
{
    if (m_tornDown)
        return;
    // Set first, so a nested call returns at once and onTearDown handlers already read isTornDown
    // as true.
    m_tornDown = true;
    listenToTaps(false);
    destroyPresentationModels();
    Q_EMIT tearDown();
}

void MobileView::destroyPresentationModels()
{
    const QList<PresentationModel*> models = findChildren<PresentationModel*>();
    for (PresentationModel* model : models)
        model->destroy();
}

void MobileView::listenToTaps(bool on)
{
    m_listening = on;
    // The filter sees presses aimed at child items; the accepted button brings in those that land
    // on the view itself.
    setFiltersChildMouseEvents(on);
    setAcceptedMouseButtons(on ? Qt::LeftButton : Qt::NoButton);
}

bool MobileView::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    if (m_listening &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin))
        KeyboardCloser::pressed(item, this);
    return QQuickItem::childMouseEventFilter(item, event);
}

void MobileView::mousePressEvent(QMouseEvent* event)
{
    if (m_listening)
        KeyboardCloser::pressed(this, this);
    event->ignore();
}
