/*
 * Builds the one hub at first use and returns it.
 */
#include "SharedRecords.h"

SharedRecords& SharedRecords::hub()
{
    static SharedRecords instance;
    return instance;
}
