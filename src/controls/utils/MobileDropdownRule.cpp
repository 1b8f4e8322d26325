#include "MobileDropdownRule.h"

#include "core/utils/MarketDigits.h"
#include "DropDownRowRule.h"
#include "MobileMenuRule.h"

MobileDropdownRule::MobileDropdownRule(QObject* parent)
    : PickerFieldRule(DEFAULT_LABEL_STYLE, parent)
{
    // Opened from the launch screen, the arrow keeps left to right at once, not at the next build.
    connect(this, &PickerFieldRule::openFromChanged, this, [this] {
        if (openFrom() == LAUNCH_VIEW)
            setArrowRightToLeft(false);
    });
}

void MobileDropdownRule::setMenu(MobileMenuRule* menu)
{
    if (menu == m_menu)
        return;
    m_menu = menu;
    Q_EMIT menuChanged();
    invalidate(true);
}

void MobileDropdownRule::setDataProvider(const QVariant& list)
{
    const std::optional<QVariantList> rows = MobileMenuRule::listOf(list);
    if (!rows || (m_hasList && *rows == m_list))
        return;
    m_dataProvider = list;
    m_list = *rows;
    m_hasList = true;
    if (m_selectedIndex >= m_list.size()) {
        m_selectedIndex = 0;
        Q_EMIT selectedIndexChanged();
    }
    Q_EMIT dataProviderChanged();
    invalidate(true);
}

void MobileDropdownRule::setLabelField(const QString& field)
{
    if (field.isEmpty() || field == m_labelField)
        return;
    m_labelField = field;
    Q_EMIT fieldsChanged();
    invalidate(true);
}

void MobileDropdownRule::setImageField(const QString& field)
{
    if (field.isEmpty() || field == m_imageField)
        return;
    m_imageField = field;
    Q_EMIT fieldsChanged();
    invalidate(true);
}

void MobileDropdownRule::setSelectedIndex(int index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    Q_EMIT selectedIndexChanged();
    invalidate(true);
}

void MobileDropdownRule::setPrompt(const QString& prompt)
{
    if (prompt == m_prompt)
        return;
    m_prompt = prompt;
    Q_EMIT promptChanged();
}

void MobileDropdownRule::setShowDateDropDown(bool on)
{
    if (on == m_showDateDropDown)
        return;
    m_showDateDropDown = on;
    Q_EMIT fieldsChanged();
}

void MobileDropdownRule::setIsSort(bool on)
{
    if (on == m_isSort)
        return;
    m_isSort = on;
    Q_EMIT isSortChanged();
}

void MobileDropdownRule::pick(int index, const QVariant& item)
{
    if (index < 0)
        return;
    setSelectedIndex(index);
    setSelectedItem(item);
    const MobileDropdownEvent event(MobileDropdownEvent::ITEM_SELECTED, index, item);
    Q_EMIT raised(event);
    Q_EMIT itemSelected(index, item);
}

void MobileDropdownRule::applyPass(bool dataChanged)
{
    if (dataChanged)
        refresh();
}

void MobileDropdownRule::refresh()
{
    handToMenu();
    // An index outside the list shows nothing new until a list long enough arrives.
    if (!m_hasList || m_selectedIndex >= m_list.size())
        return;
    if (m_selectedIndex < 0) {
        m_displayText = m_prompt;
        return;
    }
    const QVariant& item = m_list.at(m_selectedIndex);
    m_displayText = labelOf(item);
    if (DropDownRowRule::hasField(item, m_imageField))
        m_displayImage = DropDownRowRule::itemImage(item, m_imageField);
    setSelectedItem(item);
}

void MobileDropdownRule::handToMenu()
{
    if (!m_menu)
        return;
    if (m_hasList)
        m_menu->setDataProvider(m_dataProvider);
    m_menu->setLabelField(m_labelField);
    m_menu->setImageField(m_imageField);
    m_menu->setSelectedIndex(m_selectedIndex);
}

QString MobileDropdownRule::labelOf(const QVariant& item) const
{
    const QString label = DropDownRowRule::itemLabel(item, m_labelField);
    return MarketDigits::of(m_showDateDropDown ? DropDownRowRule::dateLabel(label) : label);
}

void MobileDropdownRule::setSelectedItem(const QVariant& item)
{
    m_selectedItem = item;
    Q_EMIT selectedItemChanged();
}
