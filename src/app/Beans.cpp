#include "Beans.h"

#include "Context.h"

void Beans::populate(Context& context)
{
    Q_UNUSED(context);
    // Core services and local storage.

    // Configuration and service catalogue.

    // Application shell and navigation.

    // Configurable forms.

    // Launch, outage, upgrade and sync.
}
