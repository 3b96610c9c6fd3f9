#pragma once

// Placeholder translation unit so the app area has a library before the
// start-up sequence lands in it.
namespace demarrage {
inline constexpr const char *nomApplication = "Korvalis";
}
