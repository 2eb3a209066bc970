// Watches an X server from outside a program: when its first top-level window is drawn into.
#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <optional>

namespace kalimbra::bench {

/// A connection that sees every top-level window being created, mapped and drawn into
/// (through the DAMAGE extension), without touching the program that owns them.
class FirstPaintWatcher {
  public:
    FirstPaintWatcher();
    ~FirstPaintWatcher();
    FirstPaintWatcher(const FirstPaintWatcher&) = delete;
    FirstPaintWatcher& operator=(const FirstPaintWatcher&) = delete;

    /// Waits until a mapped top-level window receives its first drawing; the moment it
    /// happened, or nothing when the deadline passes first.
    std::optional<std::chrono::steady_clock::time_point> waitForFirstPaint(
        std::chrono::steady_clock::time_point deadline);

    /// Throws away every pending event, so the next wait starts from a quiet server.
    void drain();

  private:
    void watch(xcb_window_t window);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    std::uint8_t damageOpcode_ = 0;
    std::uint8_t damageFirstEvent_ = 0;
};

}  // namespace kalimbra::bench
