#include "MobileFormDropDownItemRule.h"

#include "core/utils/Utils.h"

#include <QVariantMap>

#include <cmath>

namespace {
const QString APPOINTMENT_SOURCE = QStringLiteral("APPTSRCECD");

// The index a text gives when read as a number: NaN selects the first row.
int indexOf(const QString& text)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return 0;
    return int(number);
}
} // namespace

MobileFormDropDownItemRule::MobileFormDropDownItemRule(QObject* parent)
    : MobileFormItemBase(parent)
{}

// The row that carries the code is selected. Where the lookup's sequences do not run 1..n
// (0..n for the appointment source) this differs from selecting by sequence, which would
// read back another row's code on the next save.
void MobileFormDropDownItemRule::setPreVal(const QString& value)
{
    MobileFormItemBase::setPreVal(value);
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        const QVariantMap entry = m_rows.at(row).toMap();
        if (entry.value(CODE).toString() != text())
            continue;
        const QVariant sequence = entry.value(SEQUENCE);
        if (sequence.isValid() && !sequence.isNull()) {
            const bool source =
                m_record && m_record->attribute_name.toUpper() == APPOINTMENT_SOURCE;
            const int bySequence = int(sequence.toDouble()) - (source ? 0 : 1);
            if (bySequence != row)
                Utils::log(QStringLiteral("Drop-down %1: code %2 is row %3, its sequence gives %4")
                               .arg(getName(), text())
                               .arg(row)
                               .arg(bySequence));
        }
        m_preselectedIndex = int(row);
        select(m_preselectedIndex);
        return;
    }
}

QString MobileFormDropDownItemRule::getText() const
{
    if (text().isEmpty() || !hasSelectedRow())
        return text();
    const QVariant code = m_rows.at(m_selectedIndex).toMap().value(CODE);
    return code.isValid() && !code.isNull() ? code.toString() : text();
}

void MobileFormDropDownItemRule::validate()
{
    if (required() && m_selectedIndex <= 0) {
        setValid(false);
        setError(true, errorMsg());
        return;
    }
    // Without a selected row (an empty list) the text is kept: "-1" is no value to send.
    if (m_selectedIndex >= 0)
        storeText(QString::number(m_selectedIndex));
    hideError();
}

void MobileFormDropDownItemRule::showError(const QString& message)
{
    setValid(false);
    setError(true, message.isEmpty() ? errorMsg() : message);
}

void MobileFormDropDownItemRule::hideError()
{
    setValid(true);
    setError(false, {});
}

void MobileFormDropDownItemRule::setText(const QString& text)
{
    m_textWritten = !text.isEmpty();
    MobileFormItemBase::setText(text);
}

void MobileFormDropDownItemRule::setRequired(bool required)
{
    MobileFormItemBase::setRequired(required);
    refreshShownRows();
}

void MobileFormDropDownItemRule::setData(const QVariantList& rows)
{
    m_rows = rows;
    Q_EMIT settingsChanged();
    refreshShownRows();
    invalidateProperties();
}

void MobileFormDropDownItemRule::setItemEnabled(bool enabled)
{
    m_itemEnabled = enabled;
    Q_EMIT settingsChanged();
}

QString MobileFormDropDownItemRule::labelStyleName() const
{
    return Utils::getStyleReplacement(QStringLiteral("text15TimesItalic"));
}

void MobileFormDropDownItemRule::pick(int index)
{
    select(index);
    storeText(QString::number(index));
    validate();
}

// The first pass stands for the control's creation: it then shows the preselected row, the row
// the text reads as, or the first row. Later passes after a non-empty text do the same.
void MobileFormDropDownItemRule::commitProperties()
{
    const bool first = !m_complete;
    m_complete = true;
    if (first && !m_rows.isEmpty()) {
        if (m_preselectedIndex >= 0 || !text().isEmpty())
            selectFromText();
        else
            select(0);
        if (m_selectedIndex >= m_rows.size())
            select(0);
    } else if (m_textWritten) {
        selectFromText();
    }
    m_textWritten = false;
}

void MobileFormDropDownItemRule::selectFromText()
{
    select(m_preselectedIndex >= 0 ? m_preselectedIndex : indexOf(text()));
}

void MobileFormDropDownItemRule::select(int index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    Q_EMIT displayChanged();
}

void MobileFormDropDownItemRule::refreshShownRows()
{
    m_shownRows = m_rows;
    if (required() && !m_shownRows.isEmpty()) {
        QVariantMap first = m_shownRows.constFirst().toMap();
        const QString label = first.value(LABEL).toString();
        if (!label.contains(QLatin1Char('*')))
            first.insert(LABEL, label + QStringLiteral(" *"));
        m_shownRows.replace(0, first);
    }
    Q_EMIT displayChanged();
}

void MobileFormDropDownItemRule::setError(bool shown, const QString& text)
{
    m_errorShown = shown;
    m_errorText = text;
    Q_EMIT displayChanged();
}

bool MobileFormDropDownItemRule::hasSelectedRow() const
{
    return m_selectedIndex >= 0 && m_selectedIndex < m_rows.size();
}
