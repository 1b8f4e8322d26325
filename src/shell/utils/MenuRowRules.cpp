/*
 * Turns a menu row's Type into strings and URLs that QML can bind to. The functions keep no look
 * of their own: direction and counters come from AppConstants at the moment of the call, so a
 * result does not follow a later change by itself. For a badge, the entry gives the Type,
 * currentCounts takes the numbers, countFor picks one and the int overload of badgeText formats
 * it.
 */
#include "MenuRowRules.h"

#include "core/constants/AppConstants.h"
#include "core/storage/Assets.h"
#include "shell/consts/ViewConstants.h"
#include "shell/model/vo/MenuEntry.h"

#include <QHash>
#include <QQmlEngine>

#include <climits>

namespace {
using VC = ViewConstants;

bool isBadgeType(const QString& type)
{
    return type == VC::MESSAGE_VIEW || type == VC::SPECIAL_OFFER_VIEW ||
           type == VC::DEALS_CENTRAL || type == VC::ORDER_DASHBOARD_VIEW;
}

// A counter that was never set counts as 0.
int counter(const QVariant& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    // The number is clamped while still a double, because casting one outside the int range is
    // undefined: 1e12 becomes INT_MAX. Text that is no number gives 0.
    return ok ? int(qBound(double(INT_MIN), number, double(INT_MAX))) : 0;
}
} // namespace

QString MenuRowRules::rendererKind(const QString& type)
{
    if (type == VC::TYPE_REP_PROFILE)
        return PROFILE_ROW;
    if (type.isEmpty() || isBadgeType(type))
        return LABEL_ROW;
    return ICON_ROW;
}

QString MenuRowRules::iconStyle(const QString& type)
{
    static const QHash<QString, QString> icons{
        {VC::TYPE_SETTINGS, QStringLiteral("iconSetting")},
        {VC::TYPE_ABOUT, QStringLiteral("iconAbout")},
        {VC::TYPE_LOCKAPP, QStringLiteral("iconUnlock")},
        {VC::TYPE_MY_FAVORITES, QStringLiteral("iconMyFavorites")},
        {VC::TYPE_SELF_APPT, QStringLiteral("iconSelfAppt")},
        {VC::TYPE_SHARE_APP, QStringLiteral("iconShareApp")},
        {VC::TYPE_SIGN_OUT, QStringLiteral("iconSignOut")},
    };
    return icons.value(type);
}

QString MenuRowRules::arrowStyle()
{
    return AppConstants::IS_RTL() ? QStringLiteral("iconLeftArrow")
                                  : QStringLiteral("iconRightArrow");
}

MenuRowRules::Counts MenuRowRules::currentCounts()
{
    return {counter(AppConstants::MESSAGE_COUNTER()), counter(AppConstants::OFFERS_COUNTER()),
            counter(AppConstants::DEALS_COUNTER()), counter(AppConstants::ORDER_COUNTER())};
}

int MenuRowRules::countFor(const QString& type, const Counts& counts)
{
    if (type == VC::MESSAGE_VIEW)
        return counts.messages;
    if (type == VC::SPECIAL_OFFER_VIEW)
        return counts.offers;
    if (type == VC::DEALS_CENTRAL)
        return counts.deals;
    if (type == VC::ORDER_DASHBOARD_VIEW)
        return counts.orders;
    return 0;
}

QString MenuRowRules::badgeText(int count)
{
    // 999 is still shown in full; 1000 is the first count shown as "999..".
    if (count > 999)
        return QStringLiteral("999..");
    return count > 0 ? QString::number(count) : QString();
}

QString MenuRowRules::badgeText(const QVariant& entry)
{
    const QVariantMap row = entry.toMap();
    // A value that is no map converts to an empty one and leaves here too, before the counters are
    // read.
    if (!row.value(MenuEntry::IS_NOTIFICATION).toBool())
        return {};
    return badgeText(countFor(row.value(MenuEntry::TYPE).toString(), currentCounts()));
}

MenuRowRules* MenuRowRules::create(QQmlEngine*, QJSEngine*)
{
    static MenuRowRules* rules = new MenuRowRules;
    // Repeated calls return the same object, so no engine may delete it; C++ ownership prevents
    // that.
    QQmlEngine::setObjectOwnership(rules, QQmlEngine::CppOwnership);
    return rules;
}

QUrl MenuRowRules::photoUrl(const QString& address)
{
    if (Assets::isPackagedPath(address)) {
        const QString where = Assets::location(address);
        // A location such as ":/a.png" is a Qt resource path, which as a URL is "qrc:/a.png".
        return where.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + where)
                                                  : QUrl::fromLocalFile(where);
    }
    // A colon at index 1 follows a drive letter, so "C:/a.png" is opened as a file, while "https:"
    // has it at 5 and is kept.
    if (address.indexOf(QLatin1Char(':')) > 1)
        return QUrl(address);
    return address.isEmpty() ? QUrl() : QUrl::fromLocalFile(address);
}
