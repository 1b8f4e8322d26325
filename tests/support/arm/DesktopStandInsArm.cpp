#include "app/DesktopStandIns.h"

// Linked into every test, fuzz and benchmark program: they start no app, and run with the
// desktop's stand-ins as the app does unless a test installs its own.
namespace {
[[maybe_unused]] const bool installed = (DesktopStandIns::install(), true);
} // namespace
