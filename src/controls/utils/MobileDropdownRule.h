#pragma once

#include "controls/events/MobileDropdownEvent.h"
#include "MobileMenuRule.h"
#include "PickerFieldRule.h"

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
class MobileDropdownRule : public PickerFieldRule {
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
    Q_PROPERTY(bool isSort READ isSort WRITE setIsSort NOTIFY isSortChanged)
    Q_PROPERTY(QString displayImage READ displayImage NOTIFY shownChanged)
public:
    static inline const QString DEFAULT_LABEL_STYLE = QStringLiteral("text14HelveticaNormal");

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
    bool isSort() const { return m_isSort; }
    void setIsSort(bool on);

    QString displayImage() const { return m_displayImage; }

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
    void isSortChanged();
    // "item_selected", for the field's listeners in QML.
    void itemSelected(int selectedIndex, const QVariant& selectedItem);
    void raised(const MobileDropdownEvent& event);

private:
    void applyPass(bool dataChanged) override;
    void refresh();
    void handToMenu();
    QString labelOf(const QVariant& item) const;
    void setSelectedItem(const QVariant& item);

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
    bool m_isSort = false;

    QString m_displayImage;
};
