/*
 * Registers itself as the photo library and turns each finish() into one signal, without checking
 * for an earlier add.
 */
#include "FakePhotoLibrary.h"

FakePhotoLibrary::FakePhotoLibrary()
{
    PhotoLibrary::install(this);
}

FakePhotoLibrary::~FakePhotoLibrary()
{
    PhotoLibrary::install(nullptr);
}

void FakePhotoLibrary::finish(bool success)
{
    if (success)
        Q_EMIT completed();
    else
        Q_EMIT failed(QStringLiteral("the library refused the picture"));
}
