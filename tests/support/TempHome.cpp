/*
 * Swaps HOME for the temporary folder and keeps the earlier value for restore().
 */
#include "TempHome.h"

TempHome::TempHome()
    : m_previous(qgetenv("HOME"))
{
    qputenv("HOME", m_dir.path().toUtf8());
}

TempHome::~TempHome()
{
    restore();
}

void TempHome::restore() const
{
    qputenv("HOME", m_previous);
}
