#pragma once

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class LocalDataModel;

// The offers a screen lists, read from the stored offers as plain rows (column names as keys,
// offerItems as the list of lines). Every value is bound, never pasted into the statement.
struct OfferQuery {
    // At least one.
    QStringList sections;
    // Empty: any class.
    QStringList classes;
    bool onlyAvailable = false;
    // {selectedCmpgnYrNr, selectedCmpgnNr}: only offers starting in exactly that campaign.
    QVariantMap campaign;
    // Timed offers by nearest expiry, then quantity offers by smallest quantity; a row that is
    // both is listed in both parts. Otherwise newest campaign first, then by list order.
    bool instant = false;

    // A database error gives an empty list.
    QVariantList run(LocalDataModel& database) const;

private:
    QVariantList select(LocalDataModel& database, const QString& extraCondition,
                        const QString& order, bool* ok) const;
};
