#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The values of the label with an icon that callers set, with the ones they cannot unset: an
// empty prompt or placement and a gap of 0 are ignored. The shown text is the prompt when the
// control makes its parts, then whatever displayText says.
class LabelIconRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString displayText READ displayText WRITE setDisplayText NOTIFY displayTextChanged)
    Q_PROPERTY(QString labelPrompt READ labelPrompt WRITE setLabelPrompt NOTIFY labelPromptChanged)
    Q_PROPERTY(QString labelStyleName READ labelStyleName WRITE setLabelStyleName NOTIFY
                   labelStyleNameChanged)
    Q_PROPERTY(
        QString iconPlacement READ iconPlacement WRITE setIconPlacement NOTIFY placementChanged)
    Q_PROPERTY(int gap READ gap WRITE setGap NOTIFY placementChanged)
    Q_PROPERTY(QString shownText READ shownText NOTIFY shownTextChanged)
public:
    static inline const QString DEFAULT_LABEL_STYLE = QStringLiteral("text15TimesItalic");

    explicit LabelIconRule(QObject* parent = nullptr);

    QString displayText() const { return m_displayText; }
    void setDisplayText(const QString& text);
    QString labelPrompt() const { return m_labelPrompt; }
    void setLabelPrompt(const QString& prompt);
    // Empty means the text's default style.
    QString labelStyleName() const { return m_labelStyleName; }
    void setLabelStyleName(const QString& styleName);
    // Kept for callers; the icon always sits at the end of the box.
    QString iconPlacement() const { return m_iconPlacement; }
    void setIconPlacement(const QString& placement);
    int gap() const { return m_gap; }
    void setGap(int gap);
    QString shownText() const { return m_shownText; }

    // The control has made its parts.
    Q_INVOKABLE void partsCreated();

Q_SIGNALS:
    void displayTextChanged();
    void labelPromptChanged();
    void labelStyleNameChanged();
    void placementChanged();
    void shownTextChanged();

private:
    void setShownText(const QString& text);

    QString m_displayText;
    bool m_displayTextSet = false;
    QString m_labelPrompt;
    QString m_labelStyleName;
    QString m_iconPlacement = QStringLiteral("right");
    int m_gap = 10;
    QString m_shownText;
    bool m_created = false;
};
