/*
 * Turns one pending-order line into the texts, colours and flags its row draws, and carries out
 * the row's two actions, removal and the large image. The methods are static and keep no state:
 * the line comes in as a QVariant, labels and market flags come in maps, and a missing key reads
 * as an empty text or false. Both actions end in an event raised on the row object, removal only
 * after its dialog is confirmed.
 */
#include "CustPendingOrderDetailItemRule.h"

#include "core/managers/AlertManager.h"
#include "core/records/JsConv.h"
#include "core/storage/AppStorage.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/ShownImageSource.h"
#include "core/utils/Utils.h"
#include "customers/events/CustPendingOrderModelEvent.h"
#include "customers/model/vo/CustPendingOrderItemVO.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/utils/ComponentEvents.h"

#include <QFileInfo>
#include <QUrl>

namespace {
// textKey and removeFlag are keys to look up in the settings, not values to show. A null
// removeFlag means the status alone does not bring up the remove control.
struct Availability {
    const char* code;
    const char* textKey;
    const char* color;
    const char* indicator;
    const char* removeFlag;
};

constexpr Availability AVAILABILITIES[] = {
    {"GRY", "outOfStockTxt", "#666666", "grey", "mustRemovePAIGrey"},
    {"GRN", "availableTxt", "#5CB801", "green", nullptr},
    {"RED", "restockingSoonTxt", "#F30129", "red", "mustRemovePAIRed"},
    {"YLW", "limitedStockTxt", "#F5C815", "yellow", nullptr},
};

// The match is exact and case-sensitive: "GRN" finds the second entry, while "grn" or an empty
// code gives null. The pointer leads into the constant table, so it stays valid.
const Availability* availabilityOf(const QString& code)
{
    for (const Availability& entry : AVAILABILITIES) {
        if (code == QLatin1String(entry.code))
            return &entry;
    }
    return nullptr;
}
} // namespace

QVariantMap CustPendingOrderDetailItemRule::rowOf(const QVariant& value,
                                                  const QVariantMap& settings)
{
    if (!value.canConvert<CustPendingOrderItemVO>())
        return {};
    const auto line = value.value<CustPendingOrderItemVO>();
    const auto setting = [&settings](const char* key) {
        return settings.value(QLatin1String(key)).toString();
    };
    // Campaign number and year are joined with a hyphen, as in 5-2024, before MarketDigits gets
    // them. Only the quantity puts a space after its label, so the item, campaign and page labels
    // have to bring their own. Page 0 and an empty brochure price give an empty text instead of a
    // zero.
    QVariantMap row{
        {QStringLiteral("lineText"), setting("itemTxt") + MarketDigits::of(line.lineNr)},
        {QStringLiteral("campaignText"),
         setting("campaignTxt") +
             MarketDigits::of(JsConv::numberToText(line.itemCampaignNr) + u'-' +
                              JsConv::numberToText(line.itemCampaignYear))},
        {QStringLiteral("description"), line.lineNrDesc},
        {QStringLiteral("pageText"), line.pageNumber == 0
                                         ? QString()
                                         : setting("pgTxt") + MarketDigits::count(line.pageNumber)},
        {QStringLiteral("brochurePrice"),
         line.brchrPrcAmt.isEmpty() ? QString() : Utils::getLocaleCurrency(line.brchrPrcAmt)},
        {QStringLiteral("quantityText"), setting("qtyText") + u' ' + MarketDigits::count(line.qty)},
        {QStringLiteral("priceText"), Utils::getLocaleCurrency(line.itemTotalPrice)},
        {QStringLiteral("message"), line.validationError},
        {QStringLiteral("imageSource"), ShownImageSource::of(line.imagePath)}};
    // An unknown code still fills all three status entries, with empty strings, so QML does not
    // meet an undefined value.
    const Availability* availability = availabilityOf(line.avlbltyCd);
    row.insert(QStringLiteral("statusText"),
               availability ? setting(availability->textKey) : QString());
    row.insert(QStringLiteral("statusColor"),
               availability ? QLatin1String(availability->color) : QLatin1String(""));
    row.insert(QStringLiteral("indicator"),
               availability ? QLatin1String(availability->indicator) : QLatin1String(""));
    // With code RED and mustRemovePAIRed true the remove control shows even on a valid line; with
    // GRN only an invalid line shows it. The key is tested for null before it is looked up.
    const bool mustGo = availability && availability->removeFlag &&
                        settings.value(QLatin1String(availability->removeFlag)).toBool();
    // Only 1 counts as valid; 0 or another number draws the row disabled, marked invalid and
    // removable.
    const bool valid = line.validItem == 1;
    row.insert(QStringLiteral("removeShown"), mustGo || !valid);
    row.insert(QStringLiteral("drawnEnabled"), valid);
    row.insert(QStringLiteral("invalidShown"), !valid);
    return row;
}

QString CustPendingOrderDetailItemRule::largeImageUrl(const QString& imagePath)
{
    // The address is resolved twice: here to turn away images outside app storage, and again after
    // the replacement, because the edited address is a new one.
    if (AppStorage::pathOfAddress(imagePath).isEmpty())
        return {};
    QString large = imagePath;
    const qsizetype small = large.indexOf(QLatin1String("/small/"));
    // 7 is the length of "/small/". Only the first one changes, so "/small/a/small/1.png" becomes
    // "/large/a/small/1.png". An address without it goes on unchanged and yields the stored image
    // itself if that file exists.
    if (small >= 0)
        large.replace(small, 7, QStringLiteral("/large/"));
    const QString path = AppStorage::pathOfAddress(large);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    return QUrl::fromLocalFile(path).toString();
}

void CustPendingOrderDetailItemRule::confirmRemoval(QObject* row, const QVariant& line,
                                                    const QVariantMap& texts)
{
    const auto text = [&texts](const char* key) {
        return texts.value(QLatin1String(key)).toString();
    };
    // The answer can come after this method has returned, so the listener holds its own copy of
    // the line.
    AlertManager::showAlert(
        text("alertBody"), text("alertHeader"), text("btnRemoveTxt"),
        AlertListener(row,
                      [row, line] {
                          ComponentEvents::raise(
                              row, CustPendingOrderModelEvent(
                                       CustPendingOrderModelEvent::REMOVE_PENDING_ORDER_ITEM,
                                       QVariantMap{{QStringLiteral("itemVO"), line}}));
                      }),
        true, {}, true, text("btnCancelTxt"));
}

bool CustPendingOrderDetailItemRule::openLargeImage(QObject* row, const QVariant& value)
{
    if (!row || !value.canConvert<CustPendingOrderItemVO>())
        return false;
    const auto line = value.value<CustPendingOrderItemVO>();
    const QString url = largeImageUrl(line.imagePath);
    // The refusals come before the event is built, so false means that nothing was raised.
    if (url.isEmpty())
        return false;
    InAppBrowserEvent event(InAppBrowserEvent::OPEN_BROWSER, line.lineNrDesc, url);
    event.setField(InAppBrowserEvent::VIEW_PAGE_NAME, QStringLiteral("Brochures:BrochureView"));
    event.setField(InAppBrowserEvent::VIEW_PAGE_SECTION, QStringLiteral("Brochures"));
    ComponentEvents::raise(row, event);
    return true;
}
