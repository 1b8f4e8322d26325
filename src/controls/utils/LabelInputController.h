#pragma once

#include "core/events/EventBus.h"
#include "NumberKeyPadLogic.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The rules of a key-pad label: a tap opens a new number key pad over the whole application,
// every change of the pad's entry becomes the label's text, and closing the pad restores the
// fall-back text when nothing was typed or makes the entry the new fall-back. The owner hears
// updateInput and commitInput on the label; keyboardActivate and keyboardDeactivate also reach
// the bus (NumberKeyPadEvents, with the label as "target").
class LabelInputController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString displayText READ displayText WRITE setDisplayText NOTIFY displayTextChanged)
    Q_PROPERTY(QString promptText READ promptText WRITE setPromptText NOTIFY promptTextChanged)
    Q_PROPERTY(int maxChars READ maxChars WRITE setMaxChars NOTIFY maxCharsChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool keyPadOpen READ isKeyPadOpen NOTIFY keyPadOpenChanged)
    Q_PROPERTY(NumberKeyPadLogic* keyPad READ keyPad NOTIFY keyPadOpenChanged)
    Q_PROPERTY(QQuickItem* keyPadView READ keyPadView NOTIFY keyPadOpenChanged)
    Q_PROPERTY(int orientation READ orientation NOTIFY orientationChanged)
    Q_PROPERTY(QQuickItem* label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(double stageWidth READ stageWidth WRITE setStageWidth NOTIFY stageChanged)
    Q_PROPERTY(double stageHeight READ stageHeight WRITE setStageHeight NOTIFY stageChanged)
public:
    static constexpr int DEFAULT_MAX_CHARS = 100;

    explicit LabelInputController(QObject* parent = nullptr);
    ~LabelInputController() override;

    QString displayText() const { return m_displayText; }
    // A new value also becomes the label's text and, while the pad is open, its entry.
    void setDisplayText(const QString& text);
    QString promptText() const { return m_promptText; }
    void setPromptText(const QString& text);
    int maxChars() const { return m_maxChars; }
    void setMaxChars(int maxChars);
    QString text() const { return m_text; }
    bool isKeyPadOpen() const { return m_keyPad != nullptr; }
    NumberKeyPadLogic* keyPad() const { return m_keyPad; }
    QQuickItem* keyPadView() const { return m_keyPadView; }
    int orientation() const { return m_orientation; }
    QQuickItem* label() const { return m_label; }
    void setLabel(QQuickItem* label);
    double stageWidth() const { return m_stageWidth; }
    void setStageWidth(double width);
    double stageHeight() const { return m_stageHeight; }
    void setStageHeight(double height);
    // The bus for the keyboard events; by default the one serving the label's QML engine.
    void setBus(EventBus* bus) { m_bus = bus; }

    // A tap on the label: opens the key pad unless it is open already.
    Q_INVOKABLE void tap();
    // Closes an open key pad as a tap beside its keys does.
    Q_INVOKABLE void hideKeyboard();

Q_SIGNALS:
    void displayTextChanged();
    void promptTextChanged();
    void maxCharsChanged();
    void textChanged();
    void keyPadOpenChanged();
    void orientationChanged();
    void labelChanged();
    void stageChanged();
    // LabelInputEvents, raised on the label only.
    void updateInput();
    void commitInput();
    // NumberKeyPadEvents, also raised on the bus.
    void keyboardActivate();
    void keyboardDeactivate();

private:
    void openKeyPad();
    void showKeyPadView();
    void removeKeyPad();
    void onKeyPadUpdate();
    void onKeyPadClose();
    void onKeyPadCommit();
    void restorePromptOrKeepEntry(const QString& entry);
    void setText(const QString& text);
    void raiseOnBus(bool activate);
    void onStageChanged();
    int stageOrientation() const;

    QString m_displayText;
    QString m_promptText;
    QString m_text;
    int m_maxChars = DEFAULT_MAX_CHARS;
    int m_orientation = 0;
    double m_stageWidth = 0;
    double m_stageHeight = 0;
    QPointer<QQuickItem> m_label;
    QPointer<EventBus> m_bus;
    NumberKeyPadLogic* m_keyPad = nullptr;
    QPointer<QQuickItem> m_keyPadView;
};
