/*
 * Routes the static calls to one process-wide HandedIn.
 */
#include "PhotoLibrary.h"

#include "platform/system/HandedIn.h"

namespace {
HandedIn<PhotoLibrary>& handles()
{
    // Built at the first call, so static initialisers elsewhere may already use it.
    static HandedIn<PhotoLibrary> handed;
    return handed;
}
} // namespace

PhotoLibrary& PhotoLibrary::current()
{
    return handles().current("PhotoLibrary");
}

void PhotoLibrary::provide(PhotoLibrary& (*app)())
{
    handles().provide(app);
}

void PhotoLibrary::install(PhotoLibrary* library)
{
    handles().install(library);
}
