#pragma once

#include "core/model/IStoredData.h"
#include "profile/model/vo/RepProfileVO.h"

// The signed-in representative's profile record, as other features read and replace it.
class IRepProfileModel : public IStoredData {
public:
    virtual const RepProfileVO& repProfile() const = 0;
    // The signed-in representative's own profile; ends in AppDataEvent::REP_PROFILE_LOADED or
    // REP_PROFILE_LOAD_FAILURE, or in an app-wide failure event.
    virtual void loadRepProfile() = 0;
    // Replaces the record in memory; saveData keeps it.
    virtual void setRepProfile(const RepProfileVO& profile) = 0;
    virtual void saveData() = 0;
    // The quick-pay enrolment of the profile: whether enrolled, the pay-by-cheque status code
    // and whether a payment PIN is available.
    virtual bool repQPEnrlmntStatus() const = 0;
    virtual QString payByChkStusCd() const = 0;
    virtual bool pymtPinStusCdAvlblty() const = 0;
};
