/*
 * Logs each launched address, including those it then answers with false.
 */
#include "FakeUrlOpener.h"

FakeUrlOpener::FakeUrlOpener()
{
    UrlOpener::install(this);
}

FakeUrlOpener::~FakeUrlOpener()
{
    UrlOpener::install(nullptr);
}

bool FakeUrlOpener::launch(const QUrl& url)
{
    m_opened.append(url);
    return m_accepts;
}
