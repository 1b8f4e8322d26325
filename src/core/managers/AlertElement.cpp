/*
 * Signals changes of an alert element's text and visibility, and runs the caller's handler: on
 * focus-out for an input box, on a tap for the other kinds.
 */
#include "AlertElement.h"

AlertElement::AlertElement(Kind kind, Look look, QObject* parent)
    : QObject(parent)
    , m_kind(kind)
    , m_look(std::move(look))
{}

void AlertElement::setText(const QString& text)
{
    if (m_look.text == text)
        return;
    m_look.text = text;
    Q_EMIT changed();
}

void AlertElement::setVisible(bool visible)
{
    if (m_look.visible == visible)
        return;
    m_look.visible = visible;
    Q_EMIT changed();
}

void AlertElement::detach()
{
    // The handler goes before the text, so nothing that reacts to the changed signal can still run
    // it.
    m_handler = {};
    if (m_kind == Kind::InputBox)
        setText({});
}

void AlertElement::tap()
{
    if (m_kind != Kind::InputBox)
        run();
}

void AlertElement::focusOut()
{
    if (m_kind == Kind::InputBox)
        run();
}

void AlertElement::run()
{
    // A copy: the handler may close the alert, which detaches it.
    const WeakHandler<> handler = m_handler;
    handler();
}
