#pragma once

#include <QString>

// The upgrade's state, as the set-up sequence and the first screens drive and read it.
class IAppUpgradeModel {
public:
    virtual ~IAppUpgradeModel() = default;

    virtual bool isAppUpgrading() const = 0;
    virtual void setIsAppUpgrading(bool upgrading) = 0;
    // The step the set-up was at, for the upgrade's error log.
    virtual void setErrorStage(const QString& stage) = 0;
    // What went wrong at that step, for the same log.
    virtual void setErrorDesc(const QString& description) = 0;
    virtual void setIsErrorLogRequestCreated(bool created) = 0;
    virtual bool isRepDataNotDoneAfterAppUpgrade() const = 0;
    virtual void setIsRepDataNotDoneAfterAppUpgrade(bool notDone) = 0;
    // Non-zero: the stored data predates this version and the settings file is read again.
    virtual int checkSetupDone() = 0;
    virtual void loadAppConfigrationXML() = 0;
};
