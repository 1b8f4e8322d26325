#pragma once

#include "MobileDropdownEvent.h"
#include "MobileMenuRule.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantList>

// The rules of the drop-down field: which row is chosen, what the field shows (the chosen
// row's label, a date in date mode, or the prompt) and when the user's choice is reported.
// Changes are kept at once and applied at the next property pass, as one refresh. Only a tap on
// a row of the field's menu reports a choice ("item_selected"); values set in code never do.
class MobileDropdownRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MobileMenuRule* menu READ menu WRITE setMenu NOTIFY menuChanged)
    Q_PROPERTY(
        QVariant dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    Q_PROPERTY(QString labelField READ labelField WRITE setLabelField NOTIFY fieldsChanged)
    Q_PROPERTY(QString imageField READ imageField WRITE setImageField NOTIFY fieldsChanged)
    Q_PROPERTY(
        int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QVariant selectedItem READ selectedItem NOTIFY selectedItemChanged)
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY promptChanged)
    Q_PROPERTY(
        bool showDateDropDown READ showDateDropDown WRITE setShowDateDropDown NOTIFY fieldsChanged)
    Q_PROPERTY(QString labelStyleName READ labelStyleName WRITE setLabelStyleName NOTIFY
                   labelStyleNameChanged)
    Q_PROPERTY(bool isRightAlign READ isRightAlign WRITE setIsRightAlign NOTIFY isRightAlignChanged)
    Q_PROPERTY(double displayLabelXPos READ displayLabelXPos WRITE setDisplayLabelXPos NOTIFY
                   displayLabelXPosChanged)
    Q_PROPERTY(QString openFrom READ openFrom WRITE setOpenFrom NOTIFY openFromChanged)
    Q_PROPERTY(bool isSort READ isSort WRITE setIsSort NOTIFY isSortChanged)
    Q_PROPERTY(QString displayText READ displayText NOTIFY shownChanged)
    Q_PROPERTY(QString displayImage READ displayImage NOTIFY shownChanged)
    Q_PROPERTY(QString shownStyleName READ shownStyleName NOTIFY shownChanged)
    Q_PROPERTY(bool labelAlignedLeft READ labelAlignedLeft NOTIFY shownChanged)
    Q_PROPERTY(bool labelXPosSet READ labelXPosSet NOTIFY shownChanged)
    Q_PROPERTY(double labelXPos READ labelXPos NOTIFY shownChanged)
    Q_PROPERTY(bool arrowRightToLeft READ arrowRightToLeft NOTIFY arrowRightToLeftChanged)
public:
    static inline const QString DEFAULT_LABEL_STYLE = QStringLiteral("text14HelveticaNormal");
    // The launch screen's view identifier: it lays itself out left to right in every market.
    static inline const QString LAUNCH_VIEW = QStringLiteral("launch_view");

    explicit MobileDropdownRule(QObject* parent = nullptr);

    MobileMenuRule* menu() const { return m_menu; }
    void setMenu(MobileMenuRule* menu);

    QVariant dataProvider() const { return m_dataProvider; }
    // A missing list, or the list already set, is ignored; an index at or beyond the new
    // list's length becomes 0.
    void setDataProvider(const QVariant& list);
    QString labelField() const { return m_labelField; }
    void setLabelField(const QString& field);
    QString imageField() const { return m_imageField; }
    void setImageField(const QString& field);
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    QVariant selectedItem() const { return m_selectedItem; }
    QString prompt() const { return m_prompt; }
    // Shown at the next change of list, index or fields, not before.
    void setPrompt(const QString& prompt);
    bool showDateDropDown() const { return m_showDateDropDown; }
    void setShowDateDropDown(bool on);
    QString labelStyleName() const { return m_labelStyleName; }
    void setLabelStyleName(const QString& styleName);
    bool isRightAlign() const { return m_isRightAlign; }
    // Any assignment, of either value, aligns the shown label to the left.
    void setIsRightAlign(bool on);
    double displayLabelXPos() const { return m_displayLabelXPos; }
    void setDisplayLabelXPos(double x);
    QString openFrom() const { return m_openFrom; }
    void setOpenFrom(const QString& tag);
    bool isSort() const { return m_isSort; }
    void setIsSort(bool on);

    QString displayText() const { return m_displayText; }
    QString displayImage() const { return m_displayImage; }
    QString shownStyleName() const { return m_shownStyleName; }
    bool labelAlignedLeft() const { return m_labelAlignedLeft; }
    bool labelXPosSet() const { return m_labelXPosSet; }
    double labelXPos() const { return m_labelXPos; }
    bool arrowRightToLeft() const { return m_arrowRightToLeft; }

    // The field builds its parts: the arrow takes the direction of that moment.
    Q_INVOKABLE void build();
    // The field's answer to a tap on a row of its menu: the row becomes the choice and is
    // reported with "item_selected", also when it was the choice already.
    Q_INVOKABLE void pick(int index, const QVariant& item);

Q_SIGNALS:
    void menuChanged();
    void dataProviderChanged();
    void fieldsChanged();
    void selectedIndexChanged();
    void selectedItemChanged();
    void promptChanged();
    void labelStyleNameChanged();
    void isRightAlignChanged();
    void displayLabelXPosChanged();
    void openFromChanged();
    void isSortChanged();
    void shownChanged();
    void arrowRightToLeftChanged();
    // "item_selected", for the field's listeners in QML.
    void itemSelected(int selectedIndex, const QVariant& selectedItem);
    void raised(const MobileDropdownEvent& event);

private:
    // The property pass: the changes kept since the last one are applied together.
    void commit();
    void invalidate(bool dataChanged);
    void refresh();
    void handToMenu();
    QString labelOf(const QVariant& item) const;
    void setSelectedItem(const QVariant& item);
    void setArrowRightToLeft(bool on);

    QPointer<MobileMenuRule> m_menu;
    QVariant m_dataProvider;
    QVariantList m_list;
    bool m_hasList = false;
    QString m_labelField;
    QString m_imageField;
    int m_selectedIndex = -1;
    QVariant m_selectedItem;
    QString m_prompt;
    bool m_showDateDropDown = false;
    QString m_labelStyleName = DEFAULT_LABEL_STYLE;
    bool m_isRightAlign = false;
    bool m_rightAlignAssigned = false;
    double m_displayLabelXPos = 0;
    bool m_displayLabelXPosAssigned = false;
    QString m_openFrom;
    bool m_isSort = false;

    QString m_displayText;
    QString m_displayImage;
    QString m_shownStyleName = DEFAULT_LABEL_STYLE;
    bool m_labelAlignedLeft = false;
    bool m_labelXPosSet = false;
    double m_labelXPos = 0;
    bool m_arrowRightToLeft = false;

    bool m_passPending = false;
    bool m_dataChanged = false;
};
