#include "PhotoLibrary.h"

#include "DesktopPhotoLibrary.h"

namespace {
PhotoLibrary* installed = nullptr;

DesktopPhotoLibrary& desktopLibrary()
{
    static DesktopPhotoLibrary library;
    return library;
}
} // namespace

PhotoLibrary& PhotoLibrary::current()
{
    return installed ? *installed : desktopLibrary();
}

void PhotoLibrary::install(PhotoLibrary* library)
{
    installed = library;
}
