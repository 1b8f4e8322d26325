#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the drop-down and date picker fields share: the shown label's style, alignment and
// position, where the field was opened from and its arrow's direction. Changes are kept at once
// and applied together at the next property pass, where the field refreshes its own content.
class PickerFieldRule : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString labelStyleName READ labelStyleName WRITE setLabelStyleName NOTIFY
                   labelStyleNameChanged)
    Q_PROPERTY(bool isRightAlign READ isRightAlign WRITE setIsRightAlign NOTIFY isRightAlignChanged)
    Q_PROPERTY(double displayLabelXPos READ displayLabelXPos WRITE setDisplayLabelXPos NOTIFY
                   displayLabelXPosChanged)
    Q_PROPERTY(QString openFrom READ openFrom WRITE setOpenFrom NOTIFY openFromChanged)
    Q_PROPERTY(QString displayText READ displayText NOTIFY shownChanged)
    Q_PROPERTY(QString shownStyleName READ shownStyleName NOTIFY shownChanged)
    Q_PROPERTY(bool labelAlignedLeft READ labelAlignedLeft NOTIFY shownChanged)
    Q_PROPERTY(bool labelXPosSet READ labelXPosSet NOTIFY shownChanged)
    Q_PROPERTY(double labelXPos READ labelXPos NOTIFY shownChanged)
    Q_PROPERTY(bool arrowRightToLeft READ arrowRightToLeft NOTIFY arrowRightToLeftChanged)
public:
    // The launch screen's view identifier: it lays itself out left to right in every market.
    static inline const QString LAUNCH_VIEW = QStringLiteral("launch_view");

    QString labelStyleName() const { return m_labelStyleName; }
    // An empty value is ignored.
    void setLabelStyleName(const QString& styleName);
    bool isRightAlign() const { return m_isRightAlign; }
    // Any assignment, of either value, aligns the shown label to the left.
    void setIsRightAlign(bool on);
    double displayLabelXPos() const { return m_displayLabelXPos; }
    void setDisplayLabelXPos(double x);
    QString openFrom() const { return m_openFrom; }
    void setOpenFrom(const QString& tag);

    QString displayText() const { return m_displayText; }
    QString shownStyleName() const { return m_shownStyleName; }
    bool labelAlignedLeft() const { return m_labelAlignedLeft; }
    bool labelXPosSet() const { return m_labelXPosSet; }
    double labelXPos() const { return m_labelXPos; }
    bool arrowRightToLeft() const { return m_arrowRightToLeft; }

    // The field builds its parts: the arrow takes the direction of that moment.
    Q_INVOKABLE void build();

Q_SIGNALS:
    void labelStyleNameChanged();
    void isRightAlignChanged();
    void displayLabelXPosChanged();
    void openFromChanged();
    void shownChanged();
    void arrowRightToLeftChanged();

protected:
    PickerFieldRule(const QString& defaultLabelStyle, QObject* parent);

    // Asks for a property pass; contentChanged says the field's own content must be refreshed.
    void invalidate(bool contentChanged);
    // The field's part of the pass, before the label's look is taken over.
    virtual void applyPass(bool contentChanged) = 0;
    void setArrowRightToLeft(bool on);

    QString m_displayText;

private:
    void commit();

    QString m_labelStyleName;
    bool m_isRightAlign = false;
    bool m_rightAlignAssigned = false;
    double m_displayLabelXPos = 0;
    bool m_displayLabelXPosAssigned = false;
    QString m_openFrom;

    QString m_shownStyleName;
    bool m_labelAlignedLeft = false;
    bool m_labelXPosSet = false;
    double m_labelXPos = 0;
    bool m_arrowRightToLeft = false;

    bool m_contentChanged = false;
    bool m_passPending = false;
};
