#pragma once

#include "AlertElement.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The built alert: an empty card of the caller's size (in units) that the builder operations
// of the alert manager fill, element by element, in the order called. The close icon sits
// apart from the stack. Adding an input box moves the card from the centre to the top.
class AlertPopupNew : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by AlertManager.showAlertNew")
    Q_PROPERTY(double popupWidth READ popupWidth NOTIFY sizeChanged)
    Q_PROPERTY(double popupHeight READ popupHeight NOTIFY sizeChanged)
    Q_PROPERTY(bool isModal READ isModal CONSTANT)
    Q_PROPERTY(bool inputBoxAdded READ inputBoxAdded NOTIFY elementsChanged)
    Q_PROPERTY(QList<QObject*> elements READ elementObjects NOTIFY elementsChanged)
    Q_PROPERTY(AlertElement* closeIcon READ closeIcon NOTIFY elementsChanged)
public:
    AlertPopupNew(double popupWidth, double popupHeight, bool isModal, QObject* parent = nullptr);

    double popupWidth() const { return m_width; }
    double popupHeight() const { return m_height; }
    void resize(double popupWidth, double popupHeight);
    bool isModal() const { return m_isModal; }
    bool inputBoxAdded() const { return m_inputBoxAdded; }

    // Adds an element to the stack (a close icon goes apart) and returns it.
    AlertElement* add(AlertElement::Kind kind, AlertElement::Look look, WeakHandler<> handler = {});
    const QList<AlertElement*>& elements() const { return m_elements; }
    QList<QObject*> elementObjects() const;
    AlertElement* closeIcon() const { return m_closeIcon; }

    // Takes every handler away from the elements and empties their input.
    void detach();

Q_SIGNALS:
    void sizeChanged();
    void elementsChanged();

private:
    double m_width;
    double m_height;
    bool m_isModal;
    bool m_inputBoxAdded = false;
    QList<AlertElement*> m_elements;
    QPointer<AlertElement> m_closeIcon;
};
