#pragma once

#include "DemoMarket.h"
#include "DemoSignIn.h"

#include <QStringList>
#include <QTest>

// How each demonstration market's start leads a representative to the sign-in: the user-type
// screen it opens on, the control there that opens the sign-in screen, and whether the
// packaged sign-in is a first login. One row per market, named by its code.
inline void addDemoRepresentativeRows(const QStringList& markets)
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("userTypeScreen");
    QTest::addColumn<QString>("signInEntry");
    QTest::addColumn<bool>("firstLogin");
    for (const QString& market : markets) {
        const bool selfAppointmentStart = market == QLatin1String("UK");
        QTest::newRow(qPrintable(market))
            << market << QString(selfAppointmentStart ? "UserTypeSelfApptView" : "UserTypeView")
            << QString(selfAppointmentStart ? "repLoginCircle" : "footerButton")
            << (market == QLatin1String("AE"));
    }
}

// The current row's market chosen and its demonstration representative signed in.
inline void signInForDemoRow(RunningApp& running, QPointingDevice* touch)
{
    QFETCH(QString, market);
    QFETCH(QString, userTypeScreen);
    QFETCH(QString, signInEntry);
    QFETCH(bool, firstLogin);
    chooseDemoMarket(running, market, userTypeScreen);
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(running, touch, firstLogin, signInEntry);
}
