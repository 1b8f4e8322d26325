#pragma once

// Whether the representative item catalogue waits on its retry alert, which holds back the
// sync. Implemented by the offers model; without one the alert is never open.
class IItemCatalogueState {
public:
    virtual ~IItemCatalogueState() = default;

    virtual bool isRepItemRetryPopupOpened() const = 0;
};
