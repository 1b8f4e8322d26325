#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The one rule of the on/off switch and the check boxes: a tap flips the selection and reports
// it ("selectionChange"); a selection set in code reports nothing. While not editable, taps do
// nothing.
class SelectionFlipRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool editable READ editable WRITE setEditable NOTIFY editableChanged)
public:
    static inline const QString SELECTION_CHANGE = QStringLiteral("selectionChange");

    explicit SelectionFlipRule(QObject* parent = nullptr);

    bool selected() const { return m_selected; }
    // Every assignment is announced with assigned(), also of the value already held.
    void setSelected(bool on);
    bool editable() const { return m_editable; }
    void setEditable(bool on);

    Q_INVOKABLE void tap();

Q_SIGNALS:
    void selectedChanged();
    void editableChanged();
    void assigned();
    // "selectionChange", after a tap has flipped the selection.
    void selectionChange();

private:
    bool m_selected = false;
    bool m_editable = true;
};
