#pragma once

#include <QString>

// Where the overdue band leads, by the market's quick pay and the profile's enrolment.
class OverdueRoute {
public:
    enum class Target { AccountNotice, NoQuickPay, QuickPay };

    struct State {
        bool fullOrdering = false;
        bool allowQuickPay = false;
        bool enrolled = false;
        QString payByChkStusCd;
        bool paymentPinAvailable = false;
    };

    static Target decide(const State& state);
    // The screen a target pushes; empty for the notice, which is raised instead.
    static QString screenOf(Target target);
};
