#pragma once

#include "ControllerPart.h"

#include <QList>
#include <QString>

#include <functional>

class AppConfigModel;
class CodeLookupConfigModel;
class CounterModel;
class ErrorModel;
class LanguageModel;
class ServiceURLModel;
struct UserVO;

// The start-up load of local data: the user record, then, on a set-up device, every model's
// stored data in a fixed order, the debug log switch, the market list, the full-ordering
// models, the brochures, the shipped settings file, the market codes and the analytics market.
// Models of the features above the shell load through the interface each offers (IStoredData);
// a feature not built yet is skipped.
class LocalDataLoader : public ControllerPart {
    Q_OBJECT
public:
    using ControllerPart::ControllerPart;

    void wire(Context& context) override;

    // Throws SetupFailure when the stored market settings cannot be read.
    void getLocalData();

Q_SIGNALS:
    // A model's load has run, in the fixed order (bean ids).
    void modelLoaded(const QString& beanId);

private:
    struct Step {
        QString beanId;
        std::function<void()> run;
    };

    template <class Model>
    Step feature(const QString& beanId);
    void run(const QList<Step>& steps);
    void resetUnfinishedBrochures(const UserVO& user);
    void setAnalyticsMarket(const UserVO& user);

    QList<Step> m_setUpModels;
    QList<Step> m_fullOrderingModels;
};
