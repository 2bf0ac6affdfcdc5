// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// SONAVIA_ADDRESS_SANITIZER is defined in builds with AddressSanitizer, whichever compiler made
// them: gcc says so with __SANITIZE_ADDRESS__, clang only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define SONAVIA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SONAVIA_ADDRESS_SANITIZER 1
#endif
#endif
