#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The rules of the app's number key pad: the digits typed so far, their limit, the key layout
// of each orientation, and every way of dismissing the pad. From its making until it closes the
// pad marks AppConstants::isNumKeyPadOpen and hears every device key first, closing on it and
// swallowing it; the back-key handler clearing that flag closes the pad as well.
class NumberKeyPadLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A key-pad label makes its key pad when it opens.")
    Q_PROPERTY(QString displayText READ displayText WRITE setDisplayText NOTIFY displayTextChanged)
    Q_PROPERTY(int maxChars READ maxChars WRITE setMaxChars NOTIFY maxCharsChanged)
    Q_PROPERTY(int orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)
    Q_PROPERTY(int columns READ columns NOTIFY orientationChanged)
    Q_PROPERTY(QStringList keys READ keys NOTIFY orientationChanged)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
public:
    static inline const QString DELETE_KEY = QStringLiteral("delete");
    static inline const QString DONE_KEY = QStringLiteral("done");
    static inline const QString BLANK_KEY = QStringLiteral("blank");
    static constexpr int DEFAULT_MAX_CHARS = 10;

    // The twelve key names row by row: 3 columns in portrait (0), 6 in landscape (above 0).
    static QStringList keysFor(int orientation);
    static int columnsFor(int orientation) { return orientation > 0 ? 6 : 3; }

    explicit NumberKeyPadLogic(QObject* parent = nullptr);
    ~NumberKeyPadLogic() override;

    QString displayText() const { return m_displayText; }
    void setDisplayText(const QString& text);
    int maxChars() const { return m_maxChars; }
    void setMaxChars(int maxChars);
    int orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    int columns() const { return columnsFor(m_orientation); }
    QStringList keys() const { return keysFor(m_orientation); }
    bool isOpen() const { return m_open; }

    // A key touched down; names are compared without regard to case.
    Q_INVOKABLE void press(const QString& key);
    // A touch beside the keys, a device key, or the owner asking the pad to close.
    Q_INVOKABLE void close();
    // The owner took the pad away after its done key.
    void dismiss();

Q_SIGNALS:
    void displayTextChanged();
    void maxCharsChanged();
    void orientationChanged();
    void openChanged();
    // NumberKeyPadEvents: the entry changed; the done key; close the pad.
    void updateInput();
    void valueCommit();
    void keypadClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void typeDigit(QChar digit);
    void deleteLast();
    void markClosed();
    void onOverlayFlagsChanged();

    QString m_displayText;
    int m_maxChars = DEFAULT_MAX_CHARS;
    int m_orientation = 0;
    bool m_open = true;
};
