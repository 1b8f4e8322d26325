#pragma once

#include <QString>

// The text for a service error code, in the user's market and language. Implemented by the
// translations model. The answer is never empty when fallback is not: without a text of its
// own the code gives the fallback (the message the service sent).
class IErrorTexts {
public:
    virtual ~IErrorTexts() = default;

    // userKind: 1 representative, 0 customer, -1 the generic text; context: a form field name.
    virtual QString getErrorMsgByCode(const QString& code, const QString& fallback,
                                      int userKind = -1, const QString& context = {}) const = 0;
};
