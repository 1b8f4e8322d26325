#pragma once

// The contract of every presentation model: its owner calls destroy() when the owner itself is
// torn down; the model then releases what it holds and asks the container to forget it.
class IPresentationModel {
public:
    virtual ~IPresentationModel() = default;
    virtual void destroy() = 0;
};
