/*
 * Reads the substitute lines from the availability model at each call and hands them to QML as
 * variants, keeping no copy. A line comes back from the screen as a variant, is unwrapped by
 * SubstituteLineRule and goes on to the options screen as its data. wire() must run first; a
 * service it did not find makes the calls return empty values or do nothing.
 */
#include "OutOfStockItemsListViewPM.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "search/model/IItemAvailabilityDetailModel.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/ViewNavigator.h"
#include "SubstituteLineRule.h"

using M = OutOfStockItemsListViewPM;

void M::wire(Context& context)
{
    m_model = context.get<IItemAvailabilityDetailModel>();
    m_config = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_views = context.get<GlobalViewManager>();
}

QString M::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

QVariantList M::items() const
{
    QVariantList lines;
    const auto details = m_model ? m_model->substituteProductDetailsVO() : std::nullopt;
    for (const SubstituteItemVO& item : details ? details->items : QList<SubstituteItemVO>())
        lines.append(QVariant::fromValue(item));
    return lines;
}

QVariantMap M::rowProperties() const
{
    return SubstituteLineRule::propertiesOf(m_config, m_language);
}

void M::openItem(const QVariant& line) const
{
    const std::optional<SubstituteItemVO> item = SubstituteLineRule::lineOf(line);
    ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr;
    // Both are needed before the push: the options screen is given the line itself, not its
    // position in the list.
    if (!item || !stack)
        return;
    stack->pushView(QStringLiteral("ProductOptionsView"),
                    QVariantMap{{QStringLiteral("itemDetails"), QVariant::fromValue(*item)}});
}

void M::back() const
{
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->popView();
}
