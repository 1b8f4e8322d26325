import QtQuick
import Bexa.Offers

// A partially qualified offer: the plain offer row, with the forced-offer line only for an
// offer the offers screen marked forced (frcOffrInd 1).
OffersItemRenderer {
    showsMustBuy: record && Number(record.frcOffrInd) === 1
}
