#pragma once

// The web ordering view, whose native web view a reset forgets.
class IZantModel {
public:
    virtual ~IZantModel() = default;

    virtual void setWebViewCreated(bool created) = 0;
};
