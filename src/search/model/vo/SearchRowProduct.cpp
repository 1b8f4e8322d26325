/*
 * Holds a search row's product either whole, as it was set, or as a key that toVariant turns into
 * the product on first request. The key reader makes keys from listing rows, and listed joins a
 * key to its source. Copies share one state, so a read through one fills them all, while an
 * assignment gives only the assigned copy a new state.
 */
#include "SearchRowProduct.h"

#include "core/storage/db/SqlStatement.h"

#include <utility>

namespace {
SearchRowProduct::Key keyOf(const QVariant& value)
{
    // Only an exact ProductVO passes, which is what makes the cast below valid; anything else gets
    // a default key with campaignNumber -1.
    if (value.metaType() != QMetaType::fromType<ProductVO>())
        return {};
    const auto& product = *static_cast<const ProductVO*>(value.constData());
    return {0,
            product.campaignNumber,
            product.brochureID,
            product.spreadID,
            product.productID,
            product.productName};
}

ProductVO productOfKey(const SearchRowProduct::Key& key)
{
    ProductVO product;
    product.campaignNumber = key.campaignNumber;
    product.brochureID = key.brochureID;
    product.spreadID = key.spreadID;
    product.productID = key.productID;
    product.productName = key.productName;
    return product;
}
// The texts of a product as its record reads them: a NULL one is the record's empty default.
QString listedText(QByteArrayView utf8)
{
    return utf8.isEmpty() ? QStringLiteral("") : QString::fromUtf8(utf8);
}
} // namespace

QString SearchRowProduct::KeyReader::shared(QByteArrayView utf8)
{
    // The lookup wraps the row's bytes without copying them; the insert below takes a deep copy,
    // because the hash key must outlive the row.
    const auto known = m_texts.constFind(QByteArray::fromRawData(utf8.data(), utf8.size()));
    if (known != m_texts.cend())
        return *known;
    return *m_texts.insert(utf8.toByteArray(), listedText(utf8));
}

SearchRowProduct::Key SearchRowProduct::KeyReader::read(const SqlStatement& row)
{
    return {row.integerAt(0),          row.realAt(1),
            shared(row.utf8At(2)),     shared(row.utf8At(3)),
            listedText(row.utf8At(4)), listedText(row.utf8At(5))};
}

SearchRowProduct& SearchRowProduct::operator=(const QVariant& value)
{
    // Made before the old state goes: value may be that state's own.
    std::shared_ptr<State> state;
    if (value.isValid())
        state = std::make_shared<State>(State{keyOf(value), false, {}, value});
    m_state = std::move(state);
    return *this;
}

SearchRowProduct SearchRowProduct::listed(Key key, std::weak_ptr<const Source> source)
{
    SearchRowProduct product;
    product.m_state = std::make_shared<State>(State{std::move(key), true, std::move(source), {}});
    return product;
}

QVariant SearchRowProduct::toVariant() const
{
    if (!m_state)
        return {};
    State& state = *m_state;
    if (!state.listed || state.value.isValid())
        return state.value;
    const std::shared_ptr<const Source> source = state.source.lock();
    std::optional<ProductVO> stored = source ? source->product(state.key) : std::nullopt;
    // The fallback is kept too: once the source is gone or finds nothing, later calls return the
    // five listed fields and do not ask again.
    state.value = QVariant::fromValue(stored ? std::move(*stored) : productOfKey(state.key));
    return state.value;
}

const SearchRowProduct::Key& SearchRowProduct::key() const
{
    static const Key none;
    return m_state ? m_state->key : none;
}
