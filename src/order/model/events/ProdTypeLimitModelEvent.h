/*
 * Holds the two keys that end IProdTypeLimitModel::loadProdTypeLimit; after either one
 * getProdTypeLimitVO still answers, with the record {type, 999, 0} where no limit is stored.
 */
#pragma once

#include "core/events/Event.h"

// Outcomes of the product-type limits load.
class ProdTypeLimitModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("ProdTypeLimitModelEvent");

    static inline const EventKey GET_PROD_TYPE_LIMIT_SUCCESS{
        CLASS, QStringLiteral("get_prod_type_limit_success")};
    static inline const EventKey GET_PROD_TYPE_LIMIT_FAILURE{
        CLASS, QStringLiteral("get_prod_type_limit_failure")};

    explicit ProdTypeLimitModelEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
