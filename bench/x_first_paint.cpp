// First-paint detection over plain xcb; the DAMAGE requests are written by hand because only
// the extension's protocol headers, not its client library, are part of the toolchain.
#include "x_first_paint.h"

#include <poll.h>
#include <sys/uio.h>
#include <xcb/xcbext.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <stdexcept>

namespace kalimbra::bench {

namespace {

// The first two are minor opcodes, the second byte of a DAMAGE request; the last is the report
// level that a create request carries.
constexpr std::uint8_t DAMAGE_QUERY_VERSION = 0;
constexpr std::uint8_t DAMAGE_CREATE = 1;
constexpr std::uint8_t DAMAGE_REPORT_NON_EMPTY = 3;

// Goes to the server byte for byte, so field order and widths are the wire layout: 1 + 1 + 2 + 4 +
// 4 = 12 bytes, three four-byte units.
struct QueryVersionRequest {
    std::uint8_t major, minor;
    std::uint16_t length;
    std::uint32_t majorVersion, minorVersion;
};

// The padding brings the request to 16 bytes, since X requests are whole multiples of four.
struct CreateRequest {
    std::uint8_t major, minor;
    std::uint16_t length;
    std::uint32_t damage, drawable;
    std::uint8_t level, pad[3];
};

/// Sends one fixed-size request; xcb fills in the length and owns the two slots before it.
template <typename Request>
unsigned send(xcb_connection_t* connection, Request& request, bool hasReply) {
    iovec parts[3];
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof request;
    // With no extension given, xcb writes only the major opcode, so the minor one must already be
    // in the request.
    xcb_protocol_request_t protocol{1, nullptr, request.major,
                                    static_cast<std::uint8_t>(hasReply ? 0 : 1)};
    return xcb_send_request(connection, 0, parts + 2, &protocol);
}

}  // namespace

FirstPaintWatcher::FirstPaintWatcher() {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) throw std::runtime_error("no X server");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;

    const char name[] = "DAMAGE";
    std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> extension{
        xcb_query_extension_reply(connection_,
                                  xcb_query_extension(connection_, sizeof name - 1, name), nullptr),
        &std::free};
    if (!extension || !extension->present) throw std::runtime_error("no DAMAGE extension");
    damageOpcode_ = extension->major_opcode;
    // The server assigns event codes at run time; DamageNotify is the extension's first, so this
    // number alone identifies it.
    damageFirstEvent_ = extension->first_event;

    // The server answers DAMAGE requests only from clients that announced a version.
    QueryVersionRequest query{damageOpcode_, DAMAGE_QUERY_VERSION, 0, 1, 1};
    std::free(xcb_wait_for_reply(connection_, send(connection_, query, true), nullptr));

    // Reports the creation and mapping of the root's children. Windows that already exist send no
    // creation event, so they are never watched.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
}

FirstPaintWatcher::~FirstPaintWatcher() {
    xcb_disconnect(connection_);
}

// Nothing subtracts the damage, so a window reports at most once. If it is already gone, the error
// arrives as an event of type 0, which the wait loop frees and ignores.
void FirstPaintWatcher::watch(xcb_window_t window) {
    CreateRequest create{damageOpcode_, DAMAGE_CREATE,           0, xcb_generate_id(connection_),
                         window,        DAMAGE_REPORT_NON_EMPTY, {}};
    send(connection_, create, false);
    xcb_flush(connection_);
}

std::optional<std::chrono::steady_clock::time_point> FirstPaintWatcher::waitForFirstPaint(
    std::chrono::steady_clock::time_point deadline) {
    std::set<xcb_window_t> mapped;
    for (;;) {
        // Empties xcb's own queue before sleeping: events already read from the socket would not
        // wake poll().
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const auto now = std::chrono::steady_clock::now();
            // The top bit marks an event sent by another client: 0x93 becomes 0x13, a MapNotify.
            const std::uint8_t type = event->response_type & 0x7f;
            std::optional<std::chrono::steady_clock::time_point> painted;
            if (type == XCB_CREATE_NOTIFY) {
                // Watched from creation on: a paint can follow the mapping before we see it.
                auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                if (created->parent == root_) watch(created->window);
            } else if (type == XCB_MAP_NOTIFY) {
                mapped.insert(reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
            } else if (type == damageFirstEvent_) {
                // DamageNotify: the drawable follows the type, level and sequence fields.
                xcb_window_t drawable;
                std::memcpy(&drawable, reinterpret_cast<char*>(event) + 4, sizeof drawable);
                if (mapped.count(drawable)) painted = now;
            }
            std::free(event);
            if (painted) return painted;
        }
        // A null event means either an empty queue or a broken connection, so the two are told
        // apart here.
        if (xcb_connection_has_error(connection_)) throw std::runtime_error("X connection lost");
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // Whole milliseconds only: with 0.7 ms left the count is 0 and the wait ends.
        if (left.count() <= 0) return std::nullopt;
        pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
        // The result is not needed: after an event, a timeout or a signal, the loop checks
        // everything again.
        poll(&descriptor, 1, static_cast<int>(left.count()));
    }
}

void FirstPaintWatcher::drain() {
    // A round trip: events the server sent before this reply are queued once it arrives, so the
    // loop below discards them too.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
}

}  // namespace kalimbra::bench
