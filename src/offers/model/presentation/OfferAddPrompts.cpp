/*
 * Builds the alerts and the tracking record for an add, without keeping state between calls. Texts
 * come from the language resources, and each confirming answer passes through guarded before it
 * reaches the caller's callback.
 */
#include "OfferAddPrompts.h"

#include "configuration/model/LanguageModel.h"
#include "core/managers/AlertManager.h"
#include "core/utils/MarketDigits.h"
#include "shell/managers/IPageLoadTracker.h"

#include <QPointer>
#include <QStringList>

namespace {
QString textOf(const LanguageModel* language, const QString& key)
{
    // Without a language model the key itself is shown.
    return language ? language->languageResourceVO().text(key) : key;
}

// The callbacks usually capture their owner as a raw pointer. The QPointer turns null when the
// owner is deleted, so an alert answered after that calls nothing; an empty callback is skipped
// too.
AlertListener guarded(QObject* owner, const std::function<void()>& then)
{
    QPointer<QObject> alive(owner);
    return [alive, then] {
        if (alive && then)
            then();
    };
}
} // namespace

void OfferAddPrompts::askQuantity(QObject* owner, const LanguageModel* language, int total,
                                  const std::function<void()>& confirmed)
{
    QString message = textOf(language, QStringLiteral("mdqr_body"));
    const QString placeholder = QStringLiteral("{qtyAdded}");
    // Only the first placeholder is replaced: in "Add {qtyAdded} items" it is found at 4 and its
    // 10 characters give way to the total. A text without it is shown unchanged.
    const int at = message.indexOf(placeholder);
    if (at >= 0)
        message.replace(at, placeholder.size(), MarketDigits::of(QString::number(total)));
    AlertManager::showAlert(message, textOf(language, QStringLiteral("mdqr_header")),
                            textOf(language, QStringLiteral("mdqr_btn_confirm")),
                            guarded(owner, confirmed), true, {}, true,
                            textOf(language, QStringLiteral("mdqr_btn_err_cancel")));
}

// Declining calls nothing back, so the caller's state stays as it was before the question.
void OfferAddPrompts::askNewOrder(QObject* owner, const LanguageModel* language,
                                  const std::function<void()>& yes)
{
    AlertManager::showAlert(textOf(language, QStringLiteral("mdno_body")),
                            textOf(language, QStringLiteral("mdno_header")),
                            textOf(language, QStringLiteral("mdno_btn_yes")), guarded(owner, yes),
                            true, {}, true, textOf(language, QStringLiteral("mdno_btn_no")));
}

void OfferAddPrompts::trackAdd(IPageLoadTracker* tracker, const QString& view, const QString& kind,
                               const QString& pageName, const QList<OfferWishlistItemVO>& items)
{
    if (!tracker)
        return;
    QStringList products;
    // Lines "123" and "456" become ";123,;456"; the quantities are not recorded.
    for (const OfferWishlistItemVO& item : items)
        products.append(QStringLiteral(";") + item.lineNr);
    // For the kind "Offers" the joined name is "OrderSummary:ContinueCheckout:Offers:Added".
    const QStringList link{QStringLiteral("OrderSummary:ContinueCheckout"), kind,
                           QStringLiteral("Added")};
    tracker->track(QStringLiteral("Orders"), view, QStringLiteral("trackClick"),
                   {{QStringLiteral("viewPageName"), pageName},
                    {QStringLiteral("products"), products.join(QLatin1Char(','))},
                    {QStringLiteral("nameofTypeAdded"), kind},
                    {QStringLiteral("linkName"), link.join(QLatin1Char(':'))}});
}
