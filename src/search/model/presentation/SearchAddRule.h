#pragma once

#include <QString>

// The checks of a result row's Add button, in their order: a representative's line needs a
// customer; the quantity must be above 0 and, for a representative under full ordering, at
// most the row's limit; under full ordering the line needs an order type the row offers.
class SearchAddRule {
public:
    enum class Outcome { InvalidCustomer, InvalidQuantity, NoOrderType, Add };

    struct Input {
        bool isRep = false;
        // Full representative ordering and a representative: the row has the order-type list.
        bool orderTypes = false;
        QString customerName;
        QString quantityText;
        // -1: no limit.
        int maxQnty = -1;
        int offeredOrderTypes = 0;
        // The drop-down's position; -1 for none.
        int orderTypeIndex = -1;
    };

    struct Result {
        Outcome outcome = Outcome::Add;
        int quantity = 0;
        // The order type the line takes; -1 for none (the hand-over then takes the campaign's
        // first).
        int orderTypeIndex = -1;
    };

    // The integer value of the entry; 0 for a text that is not a number.
    static int quantityOf(const QString& text);
    static Result check(const Input& input);
};
