#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// The representative item catalogue as the bag reads it to refresh a catalogue line.
// Implemented by the offers model; without one, no line is refreshed from the catalogue.
class IRepItemLookup {
public:
    virtual ~IRepItemLookup() = default;

    // The for-sale item with exactly that line number, campaign number and campaign year, as
    // its record's fields (lineNrNm, lineNrShrtDescTxt, brchrPrcAmt, ...), or none.
    virtual std::optional<QVariantMap> getItemDataByProductId(const QString& lineNr, int campaignNr,
                                                              int campaignYear) const = 0;
};
