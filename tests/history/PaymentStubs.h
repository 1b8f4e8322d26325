#pragma once

#include "core/context/Bean.h"
#include "core/utils/Money.h"
#include "history/model/IPaymentModel.h"
#include "history/model/IQuickPayModel.h"
#include "profile/model/IRepProfileModel.h"

#include <QList>
#include <QPair>

// The profile as the payment screens read it, its loads counted.
class ProfileStub : public Bean, public IRepProfileModel {
public:
    const RepProfileVO& repProfile() const override { return profile; }
    // Only counts: the profile stays as the test set it, and nothing signals that a load has
    // finished.
    void loadRepProfile() override { ++loads; }
    void setRepProfile(const RepProfileVO& record) override { profile = record; }
    void saveData() override {}
    void getData() override {}
    void resetModel() override {}
    bool repQPEnrlmntStatus() const override { return true; }
    QString payByChkStusCd() const override { return {}; }
    bool pymtPinStusCdAvlblty() const override { return true; }

    RepProfileVO profile;
    int loads = 0;
};

// Records what would be sent.
class QuickPayStub : public Bean, public IQuickPayModel {
public:
    // Reports success for any amount and PIN, so a refused payment cannot be played through this
    // stub.
    bool doQuickPayment(const Money& amount, const QString& pin) override
    {
        sent.append({amount, pin});
        return true;
    }
    QList<QPair<Money, QString>> sent;
};

// Keeps each request map in call order and accepts it unchecked.
class PaymentStub : public Bean, public IPaymentModel {
public:
    bool makePayment(const QVariantMap& request) override
    {
        sent.append(request);
        return true;
    }
    QList<QVariantMap> sent;
};
