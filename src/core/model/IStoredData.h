#pragma once

// A model whose rows are kept on the device: the application controller loads them at start and
// empties them on a reset, each feature's model through its own interface.
class IStoredData {
public:
    virtual ~IStoredData() = default;

    virtual void getData() = 0;
    virtual void resetModel() = 0;
};
