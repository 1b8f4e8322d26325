#include "support/QmlMessageGuard.h"

// Linked into every test program, so a test that drives Qt Quick without the shared settle
// helpers is watched too.
namespace {
[[maybe_unused]] const bool armed = QmlMessageGuard::arm();
} // namespace
