#pragma once

#include "core/utils/Money.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class LocalDataModel;
struct RepProfileVO;

// The texts and figures of the order dashboard panel, worked out from the profile, the market
// settings, the two pending order lists and their stored rows, so the panel only shows them.
class DashboardFigures {
public:
    using Texts = std::function<QString(const QString& key)>;

    struct Settings {
        QString marketCode;
        bool showNegativeBalance = false;
        int flagHours = 0;
        QString datePattern = QStringLiteral("MM/DD");
        QString timePattern = QStringLiteral("L:NN A");
    };

    // Built once with the panel.
    struct Summary {
        QString overdueText;
        QString campaignLine;
        bool creditShown = false;
        QString creditText;
        QString balanceText;
        bool penaltyShown = false;
        QString penaltyText;
        QString penaltyNote;
    };

    struct CustomerRow {
        QString custStatus;
        QDateTime ordDate;
    };
    struct CustomerTile {
        int totalOrders = 0;
        int newCustomers = 0;
        QString mostRecent;
        bool mostRecentShown = false;
    };

    struct RepRow {
        QDateTime deadline;
        QString cmpgnNr;
        QString cmpgnYrNr;
    };
    struct RepTile {
        int totalOrders = 0;
        QString totalAmount;
        bool campaignEndShown = false;
        QString campaignEndDate;
        QString campaignEndTime;
        QString caption;
        // The deadline is nearer than the market's hours.
        bool warning = false;
    };

    static Summary summary(const RepProfileVO& profile, const Settings& settings,
                           const Texts& texts);
    static bool overdueShown(const RepProfileVO& profile);
    static CustomerTile customerTile(int listCount, const QList<CustomerRow>& rows,
                                     const Settings& settings);
    static RepTile repTile(const QList<Money>& totals, const QList<RepRow>& rows,
                           const Settings& settings, const Texts& texts, const QDateTime& now);

    // Whole hours from now to the deadline, rounded up.
    static qint64 hoursLeft(const QDateTime& deadline, const QDateTime& now);
    // Each placeholder replaced at its first occurrence in text; the values are not searched.
    static QString fillOnce(const QString& text, const QList<QPair<QString, QString>>& values);
    static QString dateText(const QDateTime& moment, const QString& pattern);
    // A total that is not a number shows as the money form of 0.
    static QString currency(const Money& amount);

    // The stored rows the tiles read; a failed statement gives none.
    static QList<CustomerRow> customerRows(LocalDataModel* local);
    static QList<RepRow> repRows(LocalDataModel* local);
};
