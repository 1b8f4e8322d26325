#pragma once

#include "brochure/catalogue/model/vo/ProductVO.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <type_traits>

class SqlStatement;

// The product of a search row. A search's first pages list thousands of products, of which a
// user opens a few, so such a row keeps where its product is stored and what the listing read
// of it, and reads the whole product the first time it is asked for (then keeps it). A product
// set whole, or nothing, is held as set. Like the rows, read on the thread that shows them.
class SearchRowProduct {
public:
    // Where a listed product is stored, and what its row shows of it.
    struct Key {
        qint64 rowId = 0;
        double campaignNumber = -1;
        QString brochureID;
        QString spreadID;
        QString productID;
        QString productName;
    };
    // Reads the keys of rows that start with COLUMNS, in that order. Rows of one brochure and
    // spread share those texts.
    class KeyReader {
    public:
        static inline const QString COLUMNS =
            QStringLiteral("rowid, campaignNumber, brochureID, spreadID, productID, productName");
        Key read(const SqlStatement& row);

    private:
        QString shared(QByteArrayView utf8);

        QHash<QByteArray, QString> m_texts;
    };
    // Reads a listed product as it is stored now; nothing when it is no longer there.
    class Source {
    public:
        virtual ~Source() = default;
        virtual std::optional<ProductVO> product(const Key& key) const = 0;
    };

    SearchRowProduct() = default;
    SearchRowProduct& operator=(const QVariant& value);
    // A product gone from its source, or without one, is what the listing read of it.
    static SearchRowProduct listed(Key key, std::weak_ptr<const Source> source);

    bool isValid() const { return m_state && (m_state->listed || m_state->value.isValid()); }
    template <class T>
    bool canConvert() const
    {
        return m_state && (m_state->listed ? std::is_same_v<T, ProductVO>
                                           : m_state->value.template canConvert<T>());
    }
    template <class T>
    T value() const
    {
        return toVariant().value<T>();
    }
    QVariant toVariant() const;
    // A listed product's key; for one held whole, the same fields of it.
    const Key& key() const;

private:
    struct State {
        Key key;
        bool listed = false;
        std::weak_ptr<const Source> source;
        // The product, once a listed one is read.
        QVariant value;
    };

    // Shared by the row's copies, so a listed product is read once.
    std::shared_ptr<State> m_state;
};
