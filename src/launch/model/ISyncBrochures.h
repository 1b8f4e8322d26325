#pragma once

// The brochure list as the sync's brochure step needs it. Implemented by the brochure model;
// without one the device holds no brochure.
class ISyncBrochures {
public:
    virtual ~ISyncBrochures() = default;

    virtual bool holdsBrochures() const = 0;
    // Refreshes the held brochures; ends with BrochureModelEvents::BROCHURE_LOAD_COMPLETE.
    virtual void loadBrochures() = 0;
};
