/*
 * Picks the overdue target by the first test that fails: without both market flags the account
 * notice; without enrolment or a payment PIN, or with status "N", no quick pay; otherwise quick
 * pay.
 */
#include "OverdueRoute.h"

using Target = OverdueRoute::Target;

Target OverdueRoute::decide(const State& state)
{
    if (!state.fullOrdering || !state.allowQuickPay)
        return Target::AccountNotice;
    if (!state.enrolled || state.payByChkStusCd.toUpper() == QLatin1String("N"))
        return Target::NoQuickPay;
    return state.paymentPinAvailable ? Target::QuickPay : Target::NoQuickPay;
}

QString OverdueRoute::screenOf(Target target)
{
    switch (target) {
    case Target::QuickPay:
        return QStringLiteral("QuickPayView");
    case Target::NoQuickPay:
        return QStringLiteral("NoZuvaRivView");
    case Target::AccountNotice:
        break;
    }
    return {};
}
