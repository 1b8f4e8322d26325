#pragma once

#include "WeakHandler.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One element of a built alert, as a builder operation of the alert manager added it: its kind
// and what the view shows of it. An element may carry the caller's tap (or, for an input box,
// focus-out) handler; the manager takes it away when the alert closes, so a late tap on a
// closing view calls nothing. An input box keeps the text entered, which is emptied on close.
class AlertElement : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Elements are added by the AlertManager builder operations")
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QString styleName READ styleName CONSTANT)
    Q_PROPERTY(QColor color READ color CONSTANT)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY changed)
    Q_PROPERTY(bool displayPassword READ displayPassword CONSTANT)
    Q_PROPERTY(int maxChar READ maxChar CONSTANT)
    Q_PROPERTY(QString prompt READ prompt CONSTANT)
    Q_PROPERTY(bool centered READ centered CONSTANT)
    Q_PROPERTY(QString iconType READ iconType CONSTANT)
    Q_PROPERTY(QString themeColor READ themeColor CONSTANT)
public:
    enum class Kind {
        Title,
        TitleUnderLine,
        ErrorMessage,
        CloseIcon,
        Message,
        Label,
        InputBox,
        LinkButton,
        ActionButton,
    };
    Q_ENUM(Kind)

    struct Look {
        QString text;
        QString styleName;
        QColor color;
        bool visible = true;
        bool displayPassword = false;
        int maxChar = 0;
        QString prompt;
        bool centered = false;
        QString iconType;
        QString themeColor;
    };

    AlertElement(Kind kind, Look look, QObject* parent = nullptr);

    Kind kind() const { return m_kind; }
    QString text() const { return m_look.text; }
    void setText(const QString& text);
    QString styleName() const { return m_look.styleName; }
    QColor color() const { return m_look.color; }
    bool isVisible() const { return m_look.visible; }
    void setVisible(bool visible);
    bool displayPassword() const { return m_look.displayPassword; }
    int maxChar() const { return m_look.maxChar; }
    QString prompt() const { return m_look.prompt; }
    bool centered() const { return m_look.centered; }
    QString iconType() const { return m_look.iconType; }
    QString themeColor() const { return m_look.themeColor; }

    void setHandler(WeakHandler<> handler) { m_handler = std::move(handler); }
    bool hasHandler() const { return bool(m_handler); }
    // Takes the handler away and empties what was entered.
    void detach();

    // The view reports a tap (a focus-out for an input box).
    Q_INVOKABLE void tap();
    Q_INVOKABLE void focusOut();

Q_SIGNALS:
    void changed();

private:
    void run();

    Kind m_kind;
    Look m_look;
    WeakHandler<> m_handler;
};
