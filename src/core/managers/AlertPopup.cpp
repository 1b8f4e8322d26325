/*
 * Keeps one alert's texts and listeners, and passes the view's presses to AlertManager together
 * with this alert. A press runs no listener here: listeners run only when raise is called with an
 * event key. The four text setters share assign, and so one change signal.
 */
#include "AlertPopup.h"

#include "AlertManager.h"

AlertPopup::AlertPopup(bool showAuxButton, bool showCloseButton, bool isModal, QObject* parent)
    : QObject(parent)
    , m_showAuxButton(showAuxButton)
    , m_showCloseButton(showCloseButton)
    , m_isModal(isModal)
{}

void AlertPopup::assign(QString& field, const QString& text)
{
    // An empty text can't clear a field: with "Save" set, both "" and "Save" return here without a
    // signal.
    if (text.isEmpty() || field == text)
        return;
    field = text;
    Q_EMIT textsChanged();
}

void AlertPopup::setTitle(const QString& title)
{
    assign(m_title, title);
}
void AlertPopup::setMessage(const QString& message)
{
    assign(m_message, message);
}
void AlertPopup::setAlertButtonText(const QString& text)
{
    assign(m_alertButtonText, text);
}
void AlertPopup::setAlertAuxButtonText(const QString& text)
{
    assign(m_alertAuxButtonText, text);
}

void AlertPopup::addListener(const EventKey& type, AlertListener listener)
{
    // QHash::insert replaces the value of an existing key, so a second listener for the same type
    // takes the place of the first.
    if (listener)
        m_listeners.insert(type.type, std::move(listener));
}

void AlertPopup::removeListeners()
{
    m_listeners.clear();
}

void AlertPopup::raise(const EventKey& type)
{
    // A copy: the listener may close this alert, which removes its listeners.
    const AlertListener listener = m_listeners.value(type.type);
    listener(AlertPopupEvent(type));
}

void AlertPopup::pressButton()
{
    AlertManager::press(this, AlertPopupEvent::ALERT_BTN_CLICK);
}
void AlertPopup::pressAuxButton()
{
    AlertManager::press(this, AlertPopupEvent::ALERT_AUX_BTN_CLICK);
}
void AlertPopup::pressCloseButton()
{
    AlertManager::press(this, AlertPopupEvent::ALERT_CLOSE_BTN_CLICK);
}
void AlertPopup::tapOutside()
{
    AlertManager::tapOutside(this);
}
