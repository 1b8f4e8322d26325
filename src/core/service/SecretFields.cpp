/*
 * Hands both questions to SendRule, checking the separately kept query values first and then the
 * address with the body.
 */
#include "SecretFields.h"

#include "platform/network/SendRule.h"
#include "ServiceRequest.h"

#include <QUrl>

bool SecretFields::isSecretName(QStringView name)
{
    return SendRule::isSecretName(name);
}

bool SecretFields::carriedBy(const ServiceRequest& request)
{
    return SendRule::queryCarriesSecret(request.query) ||
           SendRule::carriesSecret(QUrl(request.url), request.body);
}
