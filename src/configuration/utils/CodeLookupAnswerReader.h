#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// Reads the answer of "codelookup": the lists of codelookup.data.lookUpRespList, each sorted by
// its entries' numeric sequence, under the lookup key of its attribute.
class CodeLookupAnswerReader {
public:
    struct Result {
        QVariantMap lookups;
        // Empty when the answer could be read.
        QString error;
        // The JSON parser's error number, 0 for an answer that parsed but lacks the lists.
        int errorId = 0;

        bool ok() const { return error.isEmpty(); }
    };

    static Result read(const QByteArray& body);

    // "ORD_TYP" and "Ord_Typ" both give "ordtyp".
    static QString lookupKey(const QString& attributePhysicalName);
    // Ascending on the numeric value of "sequence"; entries without a number keep their order
    // after the numbered ones, as do entries of equal sequence among themselves.
    static QVariantList sortedBySequence(const QVariantList& entries);
};
