/*
 * Builds up an alert's content one element at a time, with the close icon held apart from the list
 * that gives the stacking order. Elements are created as children of the alert and so are
 * destroyed with it.
 */
#include "AlertPopupNew.h"

AlertPopupNew::AlertPopupNew(double popupWidth, double popupHeight, bool isModal, QObject* parent)
    : QObject(parent)
    , m_width(popupWidth)
    , m_height(popupHeight)
    , m_isModal(isModal)
{}

void AlertPopupNew::resize(double popupWidth, double popupHeight)
{
    if (m_width == popupWidth && m_height == popupHeight)
        return;
    m_width = popupWidth;
    m_height = popupHeight;
    Q_EMIT sizeChanged();
}

AlertElement* AlertPopupNew::add(AlertElement::Kind kind, AlertElement::Look look,
                                 WeakHandler<> handler)
{
    auto* element = new AlertElement(kind, std::move(look), this);
    element->setHandler(std::move(handler));
    if (kind == AlertElement::Kind::CloseIcon) {
        // A second close icon replaces the first. deleteLater leaves the old one alive until the
        // event loop runs again, in case its own code is still on the call stack.
        if (m_closeIcon)
            m_closeIcon->deleteLater();
        m_closeIcon = element;
    } else {
        m_elements.append(element);
    }
    // Set before elementsChanged, which is also the notify signal of inputBoxAdded; it is not
    // reset afterwards.
    if (kind == AlertElement::Kind::InputBox)
        m_inputBoxAdded = true;
    Q_EMIT elementsChanged();
    return element;
}

QList<QObject*> AlertPopupNew::elementObjects() const
{
    // QList<AlertElement*> does not convert to the QList<QObject*> that the property exposes,
    // hence the copy.
    QList<QObject*> objects;
    objects.reserve(m_elements.size());
    for (AlertElement* element : m_elements)
        objects.append(element);
    return objects;
}

void AlertPopupNew::detach()
{
    for (AlertElement* element : std::as_const(m_elements))
        element->detach();
    if (m_closeIcon)
        m_closeIcon->detach();
}
