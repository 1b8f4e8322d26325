/*
 * Turns a confirmation summary into the finished texts of the deals confirmation screen and
 * handles its continue link. setSummary() does all the work in one pass, calling buildDateTexts()
 * and buildLines(), and announces every property with a single signal. The getters return stored
 * results, so the date and time stay those of the last pass. The models come from wire(), and a
 * summary may arrive before or after it.
 */
#include "DealsConfirmationRule.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/time/Clock.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Money.h"
#include "core/utils/Utils.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QDateTime>

namespace {
QString firstReplaced(QString text, const QString& placeholder, const QString& value)
{
    // Replaces the first occurrence and leaves any repeat as it is; a text without the placeholder
    // comes back unchanged.
    const qsizetype at = text.indexOf(placeholder);
    return at < 0 ? text : text.replace(at, placeholder.size(), value);
}
} // namespace

void DealsConfirmationRule::wire(Context& context)
{
    m_language = context.get<LanguageModel>();
    m_appConfig = context.get<AppConfigModel>();
    m_tracker = context.get<IPageLoadTracker>();
    m_views = context.get<GlobalViewManager>();
    // A summary set before the wiring is worked out again with the texts and settings.
    if (m_summary.isValid())
        setSummary(m_summary);
}

QString DealsConfirmationRule::text(const QString& key) const
{
    // Before wiring, the key itself stands in for the text.
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

void DealsConfirmationRule::buildDateTexts(QString* date, QString* time) const
{
    // The defaults live in this function because settings may point at them until both texts are
    // formatted.
    const AppConfigVO fallback;
    const AppConfigVO* settings =
        m_appConfig && m_appConfig->settings() ? m_appConfig->settings() : &fallback;
    // One reading of the clock serves both texts, so date and time cannot fall on different sides
    // of midnight.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(Clock::current().nowMs());
    *date = Utils::getFormattedDate(now, settings->dateFormatString);
    *time = Utils::getFormattedTime(now, settings->timePattern());
}

void DealsConfirmationRule::setSummary(const QVariant& summary)
{
    m_summary = summary;
    const QVariantMap fields = summary.toMap();
    QString date;
    QString time;
    buildDateTexts(&date, &time);
    m_heading = text(QStringLiteral("de_tab_deal_of_day")) + QStringLiteral(" - ") + date;
    m_message = firstReplaced(firstReplaced(text(QStringLiteral("dec_view_conf_msg")),
                                            QStringLiteral("{decOrdDt}"), date),
                              QStringLiteral("{decOrdTime}"), time);
    // A missing or non-numeric total converts to 0 and hides the totals.
    m_showsTotals = fields.value(QStringLiteral("totalProducts")).toInt() >= 1;
    m_totalProducts = MarketDigits::of(fields.value(QStringLiteral("totalProducts")).toString());
    m_totalUnits = MarketDigits::of(fields.value(QStringLiteral("totalUnits")).toString());
    const Money price = fields.value(QStringLiteral("totalPrice")).value<Money>();
    m_totalPrice = Utils::getLocaleCurrency(price.isValid() ? price : Money());
    // This assignment replaces the whole map, so it has to come before buildLines(), which adds
    // the page name to it.
    m_viewData = {{QStringLiteral("totalPrice"), (price.isValid() ? price : Money()).toFixed(2)}};
    buildLines(fields);
    emit changed();
}

void DealsConfirmationRule::buildLines(const QVariantMap& summary)
{
    // setSummary() can run more than once, as it does from wire(), and the lines would pile up
    // without this.
    m_soldOutLines.clear();
    m_quantityLines.clear();
    const QString lead = summary.value(QStringLiteral("productName")).toString() +
                         QLatin1Char(' ') + text(QStringLiteral("dec_conf_connector_in")) +
                         QLatin1Char(' ');
    const QVariantList refused = summary.value(QStringLiteral("selectedVariants")).toList();
    for (const QVariant& entry : refused) {
        const QVariantMap variant = entry.toMap();
        const QString line = lead + variant.value(QStringLiteral("attributeValue")).toString();
        // The comparison is exact, so "Sold out" or a missing status puts the line into the
        // quantity list.
        if (variant.value(QStringLiteral("orderStatus")).toString() == SOLD_OUT)
            m_soldOutLines.append(line);
        else
            m_quantityLines.append(line);
    }
    // One refused variant is enough for the second page name, whatever its status.
    m_pageName = SECTION + (refused.isEmpty() ? QStringLiteral(":Confirmation")
                                              : QStringLiteral(":confirmation sold out"));
    m_viewData.insert(QStringLiteral("viewPageName"), m_pageName);
}

void DealsConfirmationRule::continueShopping()
{
    const QVariantMap fields = m_summary.toMap();
    // Batch 1 opens tab 0; every other value opens tab 1, as does a missing one, which reads as 0.
    const int tab = fields.value(QStringLiteral("batchId")).toInt() == 1 ? 0 : 1;
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->pushView(
            QStringLiteral("DealsView"),
            QVariantMap{{QStringLiteral("selectedDealTabIndex"), tab}});
    // The click is tracked even when there is no navigator to push the view.
    if (m_tracker)
        m_tracker->track(
            SECTION, QStringLiteral("DealsConfirmationView"), QStringLiteral("trackClick"),
            {{QStringLiteral("viewPageName"), m_pageName},
             {QStringLiteral("linkName"), SECTION + QStringLiteral(":Continue shopping")},
             {QStringLiteral("productId"), fields.value(QStringLiteral("dealId"))}});
}
