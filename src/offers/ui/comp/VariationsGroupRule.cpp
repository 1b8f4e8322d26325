/*
 * Turns the text of one group's quantity box into a number, a limit check and a bus event. Typing
 * and the keypad's fallback both go through quantityTextChanged, so they have the same effects.
 */
#include "VariationsGroupRule.h"

#include "addons/events/DemoItemsViewEvents.h"
#include "configuration/model/LanguageModel.h"
#include "core/events/EventBus.h"
#include "core/utils/MarketDigits.h"

void VariationsGroupRule::wire(Context& context)
{
    m_language = context.get<LanguageModel>();
    // The first record is preselected, so data has to be set before wire runs.
    if (!data.isEmpty())
        m_selectedItem = data.first().toMap();
    emit changed();
}

void VariationsGroupRule::quantityTextChanged(const QString& text)
{
    m_boxText = text;
    bool ok = false;
    const int typed = text.trimmed().toInt(&ok);
    m_quantity = ok ? typed : 0;
    const QString errorLabel =
        m_language ? m_language->languageResourceVO().text(QStringLiteral("chk_offr_max_qty"))
                   : QString();
    m_errorText = errorLabel + QStringLiteral(":") + MarketDigits::of(prodLimit);
    bool limited = false;
    const int limit = prodLimit.trimmed().toInt(&limited);
    // With a limit of "5", 6 shows the error and 5 does not; a limit that is no whole number never
    // shows it.
    m_errorShown = limited && m_quantity > limit;
    emit changed();
    if (bus())
        bus()->dispatch(DemoItemsViewEvents(DemoItemsViewEvents::QUANTITY_CHANGE, text));
}

void VariationsGroupRule::keypadClosed()
{
    bool ok = false;
    const int typed = m_boxText.trimmed().toInt(&ok);
    if (ok && typed > 0)
        return;
    // Stores qtyInfo as the box text first, so readers woken by boxTextChanged fetch the new
    // value.
    quantityTextChanged(qtyInfo);
    emit boxTextChanged();
}

void VariationsGroupRule::select(const QVariantMap& record)
{
    m_selectedItem = record;
    emit changed();
}

void VariationsGroupRule::removeTapped()
{
    if (visibility)
        emit removeComp();
}
