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
namespace engine::coro_std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro_std
#endif
