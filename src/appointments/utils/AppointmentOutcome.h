#pragma once

#include "core/utils/Money.h"

#include <QString>
#include <QVariantMap>

#include <functional>

// What a result screen of the appointments shows for an outcome record: the confirmation when
// the record has no errCd, else the row of its code (header, body with its placeholders filled,
// controls). Bodies are HTML reduced to paragraph, bold, italic and line-break markup; values
// put into them and a service message used as the body are escaped, so an answer cannot
// bring its own markup or links.
struct AppointmentOutcome {
    enum class Flow { Self, Field };

    // What the outcome needs from the screen's surroundings.
    struct Inputs {
        // The market's text for the code ("" when it has none) and the service's message.
        QString translatedError;
        QString confirmationBody;
        // fullRepOrdering.contactNumber.
        QString contactNumber;
        // An amount in the market's currency format.
        std::function<QString(const Money&)> formatMoney;
    };

    static inline const QString SOME_ERROR = QStringLiteral("There was some error.");
    static inline const QString PAGE_NAME = QStringLiteral("Become a Rep");
    static inline const QString CONFIRMATION_PAGE_NAME =
        QStringLiteral("Become a Rep:Confirmation");

    // The header's text key, without the flow's "sa_"/"fa_" prefix ("header_current_rep").
    QString headerKey;
    QString headerDefault;
    QString body;
    bool showBack = false;
    bool showHome = false;
    bool isError = false;

    static AppointmentOutcome of(Flow flow, const QVariantMap& record, const Inputs& inputs);
    // The analytics page name of a record.
    static QString pageNameOf(const QVariantMap& record);
    // HTML with only <p>, <b>, <i> and <br> kept (attributes dropped) and its character
    // references; any other markup shows as text.
    static QString keepSimpleMarkup(const QString& html);
};
