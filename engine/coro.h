#pragma once
// Waiting across frames with C++20 coroutines. libc++ 13 (the browser toolchain) only has
// <experimental/coroutine>; this header hides the difference.
#if __has_include(<coroutine>) && !defined(SULVAN_EXPERIMENTAL_COROUTINES)
#include <coroutine>
namespace engine::coro_std {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro_std
#else
#include <experimental/coroutine>
// clang 14 warns on every coroutine that the experimental names will go; they are all this
// toolchain has.
#if defined(__clang__) && defined(__has_warning)
#if __has_warning("-Wdeprecated-experimental-coroutine")
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
#endif
namespace engine::coro_std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro_std
#endif
