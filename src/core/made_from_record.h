// What is drawn, written or spoken from a calculation kept in the journal is made from a file that
// anyone may have edited: a piece that cannot be made is left out, for that calculation alone,
// and never ends the program.
#pragma once

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/failure.h"

namespace kalimbra {

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

/// What `make` returns, or nothing when it throws (a standard exception, or a failure of the
/// number layer). A `make` that may already return nothing
/// (an optional) gives that optional, not an optional of it.
template <class Make>
auto madeFromRecord(Make&& make) noexcept {
    using Made = std::invoke_result_t<Make>;
    using Result = std::conditional_t<detail::IsOptional<Made>::value, Made, std::optional<Made>>;
    try {
        return Result{std::forward<Make>(make)()};
    } catch (const std::exception&) {
        return Result{};
    } catch (const Failure&) {
        return Result{};
    }
}

}  // namespace kalimbra
