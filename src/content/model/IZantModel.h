#pragma once

// The web ordering view's model: whether the current view's web view has been given its first
// page. A reset and a customer's new representative forget it.
class IZantModel {
public:
    virtual ~IZantModel() = default;

    virtual bool isWebViewCreated() const = 0;
    virtual void setWebViewCreated(bool created) = 0;
};
