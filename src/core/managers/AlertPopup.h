#pragma once

#include "core/events/AlertPopupEvent.h"
#include "WeakHandler.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

using AlertListener = WeakHandler<const AlertPopupEvent&>;

// The standard alert as the alert manager shows it: title, message, the main button, an
// optional second button and close icon, and whether it is modal (no closing by a tap outside
// the card or by the back key). The view draws it and reports presses; the alert raises
// AlertPopupEvent on itself for the listeners the manager attached.
class AlertPopup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by AlertManager.showAlert")
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString message READ message NOTIFY textsChanged)
    Q_PROPERTY(QString alertButtonText READ alertButtonText NOTIFY textsChanged)
    Q_PROPERTY(QString alertAuxButtonText READ alertAuxButtonText NOTIFY textsChanged)
    Q_PROPERTY(bool showAuxButton READ showAuxButton CONSTANT)
    Q_PROPERTY(bool showCloseButton READ showCloseButton CONSTANT)
    Q_PROPERTY(bool isModal READ isModal CONSTANT)
public:
    AlertPopup(bool showAuxButton, bool showCloseButton, bool isModal, QObject* parent = nullptr);

    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QString alertButtonText() const { return m_alertButtonText; }
    QString alertAuxButtonText() const { return m_alertAuxButtonText; }
    // Each setter ignores an empty text and the text already set.
    void setTitle(const QString& title);
    void setMessage(const QString& message);
    void setAlertButtonText(const QString& text);
    void setAlertAuxButtonText(const QString& text);

    bool showAuxButton() const { return m_showAuxButton; }
    bool showCloseButton() const { return m_showCloseButton; }
    bool isModal() const { return m_isModal; }

    // A listener that is not live is not attached.
    void addListener(const EventKey& type, AlertListener listener);
    void removeListeners();
    // Runs the listener of type, if any, with an AlertPopupEvent raised on this alert.
    void raise(const EventKey& type);

    // The view's reports: the two buttons, the close icon and a tap outside the card.
    Q_INVOKABLE void pressButton();
    Q_INVOKABLE void pressAuxButton();
    Q_INVOKABLE void pressCloseButton();
    Q_INVOKABLE void tapOutside();

Q_SIGNALS:
    void textsChanged();

private:
    void assign(QString& field, const QString& text);

    QString m_title;
    QString m_message;
    QString m_alertButtonText;
    QString m_alertAuxButtonText;
    bool m_showAuxButton;
    bool m_showCloseButton;
    bool m_isModal;
    QHash<QString, AlertListener> m_listeners;
};
