/*
 * Shows and closes the app's alerts through static methods that work on one shared instance. Both
 * show methods take the same path: removeCurrent() drops the old alert, the flags are set, and the
 * new alert is stored in m_standard or m_built and announced by alertChanged and alertShown.
 * Closing clears the open flag, then lets removeCurrent() announce alertClosed and delete the
 * alert later. The builder methods each fill a Look and pass it to add(), which puts the element
 * on the open built alert.
 */
#include "AlertManager.h"

#include "LoadingManager.h"

#include <QJSEngine>

AlertManager* AlertManager::instance()
{
    static AlertManager* const theInstance = new AlertManager;
    return theInstance;
}

AlertManager* AlertManager::create(QQmlEngine*, QJSEngine*)
{
    // Without this the QML engine would own the singleton and delete it at its own end, while C++
    // callers still reach it through instance().
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

bool AlertManager::isOpen()
{
    return instance()->m_isOpen;
}
bool AlertManager::isBackActive()
{
    return instance()->m_isBackActive;
}
AlertPopup* AlertManager::alertPopup()
{
    return instance()->m_standard;
}
AlertPopupNew* AlertManager::alertPopupNew()
{
    return instance()->m_built;
}
AlertElement* AlertManager::_errorMessage()
{
    return instance()->m_errorMessage;
}

void AlertManager::setOpen(bool open)
{
    if (m_isOpen == open)
        return;
    m_isOpen = open;
    Q_EMIT isOpenChanged();
}

void AlertManager::setBackActive(bool active)
{
    if (m_isBackActive == active)
        return;
    m_isBackActive = active;
    Q_EMIT isBackActiveChanged();
}

void AlertManager::removeCurrent()
{
    QObject* removed = nullptr;
    // At most one of the two pointers is set, since both show methods pass through here before
    // storing theirs.
    if (m_standard) {
        m_standard->removeListeners();
        removed = m_standard;
    } else if (m_built) {
        m_built->detach();
        removed = m_built;
    }
    // Cleared before the signals, so a slot that asks for the current alert gets null, and one
    // that calls closeAlert() finds nothing left to remove.
    m_standard.clear();
    m_built.clear();
    if (!removed)
        return;
    Q_EMIT alertChanged();
    // The view goes first: whoever drew the alert lets go of it on alertClosed.
    Q_EMIT alertClosed(removed);
    // Deletion is deferred because the alert may be in use further up the stack: a listener run by
    // press() can close the very alert whose raise() is calling it.
    removed->deleteLater();
}

void AlertManager::closeAlert()
{
    AlertManager* self = instance();
    // isOpenChanged goes out while alertPopup() or alertPopupNew() still returns the alert;
    // alertClosed follows. With no alert open, both calls do nothing.
    self->setOpen(false);
    self->removeCurrent();
}

void AlertManager::showAlert(const QString& message, const QString& title,
                             const QString& alertButtonText, AlertListener listener,
                             bool showCloseButton, AlertListener closeListener, bool showAuxButton,
                             const QString& alertAuxButtonText, AlertListener auxListener,
                             bool isModal)
{
    AlertManager* self = instance();
    // When one alert replaces another, isOpen stays true and isOpenChanged is not emitted;
    // listeners see alertClosed for the old alert, then alertShown for the new one.
    self->removeCurrent();
    self->setOpen(true);
    self->setBackActive(!isModal);
    auto* alert = new AlertPopup(showAuxButton, showCloseButton, isModal, self);
    alert->setTitle(title);
    // The message is passed on with a line break in front: "Saved" becomes "\nSaved".
    alert->setMessage(QLatin1Char('\n') + message);
    alert->setAlertButtonText(alertButtonText);
    alert->setAlertAuxButtonText(alertAuxButtonText);
    alert->addListener(AlertPopupEvent::ALERT_BTN_CLICK, std::move(listener));
    alert->addListener(AlertPopupEvent::ALERT_CLOSE_BTN_CLICK, std::move(closeListener));
    alert->addListener(AlertPopupEvent::ALERT_AUX_BTN_CLICK, std::move(auxListener));
    // Stored after the texts and listeners are in place but before the signals, so a slot reading
    // alertPopup() gets the finished alert.
    self->m_standard = alert;
    Q_EMIT self->alertChanged();
    Q_EMIT self->alertShown(alert);
}

void AlertManager::press(AlertPopup* alert, const EventKey& type)
{
    AlertManager* self = instance();
    // A press from a view whose alert was already closed or replaced is dropped here.
    if (!alert || alert != self->m_standard)
        return;
    alert->raise(type);
    // This holds for a built alert too: showAlertNew() called by the listener leaves m_standard
    // null, so the comparison fails and the new alert stays open.
    if (alert == self->m_standard)
        closeAlert();
}

void AlertManager::tapOutside(AlertPopup* alert)
{
    // The comparison stands before isModal(), so only the alert now shown is dereferenced.
    if (alert && alert == instance()->m_standard && !alert->isModal())
        closeAlert();
}

bool AlertManager::handleBackKey()
{
    if (LoadingManager::isOpen() || !isOpen())
        return false;
    // A modal alert takes the key without closing: isBackActive() is false, yet true is returned.
    if (isBackActive())
        closeAlert();
    return true;
}

void AlertManager::showAlertNew(double popupWidth, double popupHeight, bool isModal)
{
    AlertManager* self = instance();
    self->removeCurrent();
    self->setOpen(true);
    self->setBackActive(!isModal);
    auto* alert = new AlertPopupNew(popupWidth, popupHeight, isModal, self);
    // Announced while still empty; the builder calls that follow add elements to an alert already
    // shown.
    self->m_built = alert;
    Q_EMIT self->alertChanged();
    Q_EMIT self->alertShown(alert);
}

void AlertManager::updateShowAlertNew(double popupWidth, double popupHeight)
{
    // Has no effect unless a built alert is open.
    if (AlertPopupNew* alert = alertPopupNew())
        alert->resize(popupWidth, popupHeight);
}

AlertElement* AlertManager::add(AlertElement::Kind kind, AlertElement::Look look,
                                WeakHandler<> handler)
{
    return m_built ? m_built->add(kind, std::move(look), std::move(handler)) : nullptr;
}

AlertElement* AlertManager::createTitle(const QString& text, const QString& style)
{
    AlertElement::Look look;
    look.text = text;
    look.styleName = style;
    return instance()->add(AlertElement::Kind::Title, look);
}

AlertElement* AlertManager::createTitleUnderLine(const QColor& color)
{
    AlertElement::Look look;
    look.color = color;
    return instance()->add(AlertElement::Kind::TitleUnderLine, look);
}

AlertElement* AlertManager::createErrorMessage(const QString& style, bool visible)
{
    AlertElement::Look look;
    look.styleName = style;
    // fromRgb() ignores the alpha byte, which is 0 in this number, and gives an opaque red.
    look.color = QColor::fromRgb(0xFF0000);
    look.visible = visible;
    AlertManager* self = instance();
    AlertElement* element = self->add(AlertElement::Kind::ErrorMessage, look);
    // If nothing was added, the earlier pointer is left alone. A second error line on the same
    // alert takes the place of the first in _errorMessage().
    if (element)
        self->m_errorMessage = element;
    return element;
}

AlertElement* AlertManager::createCloseIcon(const QString& style, WeakHandler<> listener)
{
    AlertElement::Look look;
    look.styleName = style;
    return instance()->add(AlertElement::Kind::CloseIcon, look, std::move(listener));
}

AlertElement* AlertManager::createMessage(const QString& text, const QString& style, const QString&)
{
    AlertElement::Look look;
    look.text = text;
    look.styleName = style;
    return instance()->add(AlertElement::Kind::Message, look);
}

AlertElement* AlertManager::createLabel(const QString& text, int, const QString& style)
{
    AlertElement::Look look;
    look.text = text;
    look.styleName = style;
    return instance()->add(AlertElement::Kind::Label, look);
}

AlertElement* AlertManager::createInputBox(QObject*, int, bool isPassword, int maxChars,
                                           WeakHandler<> listener, const QString& prompt)
{
    AlertElement::Look look;
    look.displayPassword = isPassword;
    // A negative limit becomes 0, the default: -5 gives 0, 20 stays 20.
    look.maxChar = qMax(0, maxChars);
    look.prompt = prompt;
    return instance()->add(AlertElement::Kind::InputBox, look, std::move(listener));
}

AlertElement* AlertManager::createLinkButton(const QString& label, int, bool isCentered,
                                             const QString& iconType, const QString& themeColor,
                                             WeakHandler<> listener)
{
    AlertElement::Look look;
    look.text = label;
    look.centered = isCentered;
    look.iconType = iconType;
    look.themeColor = themeColor;
    return instance()->add(AlertElement::Kind::LinkButton, look, std::move(listener));
}

AlertElement* AlertManager::createActionButton(const QVariantMap& object, int,
                                               WeakHandler<> listener, const QString& style)
{
    AlertElement::Look look;
    // A map without "label" yields an invalid variant, whose toString() is empty, so the button is
    // still added, with no text.
    look.text = object.value(QStringLiteral("label")).toString();
    look.styleName = style;
    return instance()->add(AlertElement::Kind::ActionButton, look, std::move(listener));
}
