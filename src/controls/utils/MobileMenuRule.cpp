#include "MobileMenuRule.h"

#include "core/constants/AppConstants.h"
#include "DropDownRowRule.h"
#include "shell/ui/comp/OverlayHost.h"

#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

MobileMenuRule::MobileMenuRule(QObject* parent)
    : QObject(parent)
{}

MobileMenuRule::~MobileMenuRule()
{
    // A menu removed while open or closing must not leave the back key swallowed for good.
    if (m_state != Parked)
        AppConstants::setIsDropDownOpen(false);
}

std::optional<QVariantList> MobileMenuRule::listOf(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return listOf(value.value<QJSValue>().toVariant());
    if (value.typeId() == QMetaType::QVariantList)
        return value.toList();
    if (value.typeId() == QMetaType::QStringList)
        return QVariant(value.toStringList()).toList();
    return std::nullopt;
}

void MobileMenuRule::setDataProvider(const QVariant& list)
{
    const std::optional<QVariantList> rows = listOf(list);
    if (!rows || (m_dataProvider.isValid() && *rows == m_list))
        return;
    m_dataProvider = list;
    m_list = *rows;
    if (m_selectedIndex >= m_list.size())
        setSelectedIndex(0);
    applyRows();
}

void MobileMenuRule::setLabelField(const QString& field)
{
    if (field.isEmpty() || field == m_labelField)
        return;
    m_labelField = field;
    Q_EMIT fieldsChanged();
    applyRows();
}

void MobileMenuRule::setImageField(const QString& field)
{
    if (field.isEmpty() || field == m_imageField)
        return;
    m_imageField = field;
    Q_EMIT fieldsChanged();
}

void MobileMenuRule::setSelectedIndex(int index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    m_listIndex = index;
    Q_EMIT listIndexChanged();
}

void MobileMenuRule::setShowImage(bool on)
{
    if (on == m_showImage)
        return;
    m_showImage = on;
    Q_EMIT fieldsChanged();
}

void MobileMenuRule::setShowDateDropDown(bool on)
{
    if (on == m_showDateDropDown)
        return;
    m_showDateDropDown = on;
    Q_EMIT fieldsChanged();
}

void MobileMenuRule::setIsSort(bool on)
{
    if (on == m_isSort)
        return;
    m_isSort = on;
    applyRows();
}

void MobileMenuRule::applyRows()
{
    m_rows = m_list;
    if (m_isSort && !m_labelField.isEmpty()) {
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [this](const QVariant& a, const QVariant& b) {
                             return DropDownRowRule::itemLabel(a, m_labelField) <
                                    DropDownRowRule::itemLabel(b, m_labelField);
                         });
    }
    Q_EMIT rowsChanged();
}

void MobileMenuRule::markBuilt()
{
    m_built = true;
}

bool MobileMenuRule::beginOpen()
{
    if (!m_built || m_state != Parked)
        return false;
    setState(Open);
    AppConstants::setIsDropDownOpen(true);
    return true;
}

bool MobileMenuRule::beginClose()
{
    if (m_state != Open)
        return false;
    setState(Closing);
    return true;
}

void MobileMenuRule::closeFinished()
{
    if (m_state != Closing)
        return;
    setState(Parked);
    AppConstants::setIsDropDownOpen(false);
}

void MobileMenuRule::rowTapped(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    if (index != m_listIndex) {
        m_listIndex = index;
        Q_EMIT listIndexChanged();
    }
    const MobileDropdownEvent event(MobileDropdownEvent::ITEM_CLICK, index, m_rows.at(index));
    Q_EMIT raised(event);
    Q_EMIT dropdownItemClick(index, event.selectedItem());
}

void MobileMenuRule::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void MobileMenuRule::placeOnTop(QQuickItem* menu, QQuickItem* opener)
{
    if (!menu || !opener)
        return;
    if (OverlayHost* host = OverlayHost::of(opener)) {
        host->add(menu);
        return;
    }
    if (QQuickWindow* window = opener->window())
        menu->setParentItem(window->contentItem());
}
