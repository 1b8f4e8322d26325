#pragma once

#include "core/model/IStoredData.h"

// The representative's item data, as the application controller follows its load.
class IOffersModel : public IStoredData {
public:
    virtual void getItemData() = 0;
    // isRepItemDataLoadAndParsed and isRepItemLoadAndParseFail: -1 unknown, 0 no, 1 yes.
    virtual int itemDataLoaded() const = 0;
    virtual void setItemDataLoaded(int loaded) = 0;
    virtual int itemLoadFailed() const = 0;
    virtual void setItemLoadFailed(int failed) = 0;
    virtual bool isRepItemRetryPopupOpened() const = 0;
    virtual void setRepItemRetryPopupOpened(bool opened) = 0;
};
