// Engine errors stop at the user-interface boundary: every slot and event
// handler that calls the engine runs its work through RunGuarded, so an
// exception is shown to the user and the event loop goes on.
#pragma once

#include <QObject>
#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/error/Exception.h"

namespace platform {

// How a CException is shown. The program installs the engine's explanation
// (ShowExceptionMessage); the default shows the exception's own message.
using ExceptionReporter = std::function<void(const CException&)>;

// Installs the reporter (an empty one: the default); returns the previous one.
ExceptionReporter SetExceptionReporter(ExceptionReporter reporter);

// Runs a slot's work. A CException is shown through the reporter, any other
// std::exception with its text; nothing goes further. False when it raised.
bool RunGuarded(const std::function<void()>& work);

// Shows a caught exception as RunGuarded does; anything that is no
// std::exception is shown as an unknown error.
void ReportException(const std::exception_ptr& error);

namespace detail {

template <typename Slot, typename Receiver, typename... Args>
constexpr bool kTakes = std::is_member_function_pointer_v<Slot> ? std::is_invocable_v<Slot&, Receiver*, Args&...>
                                                                : std::is_invocable_v<Slot&, Args&...>;

// Calls the slot with the arguments of the sequence.
template <typename Slot, typename Receiver, typename Args, size_t... at>
void CallWith(Slot& slot, Receiver* receiver, Args& args, std::index_sequence<at...>) {
  if constexpr (std::is_member_function_pointer_v<Slot>) {
    (receiver->*slot)(std::get<at>(args)...);
  } else {
    slot(std::get<at>(args)...);
  }
}

// Calls the slot with as many of the signal's arguments as it takes, from the first.
template <size_t count, typename Slot, typename Receiver, typename... Args>
void InvokeSlot(Slot& slot, Receiver* receiver, std::tuple<Args&...>& args) {
  constexpr auto takes = []<size_t... at>(std::index_sequence<at...>) {
    return kTakes<Slot, Receiver, std::remove_reference_t<std::tuple_element_t<at, std::tuple<Args&...>>>...>;
  }
  (std::make_index_sequence<count>{});
  if constexpr (takes) {
    CallWith(slot, receiver, args, std::make_index_sequence<count>{});
  } else {
    static_assert(count > 0, "the slot takes none of the signal's arguments in order");
    if constexpr (count > 0) InvokeSlot<count - 1>(slot, receiver, args);
  }
}

}  // namespace detail

// Connects the sender's signal to the receiver's slot (a member function of
// the receiver, or a callable that the receiver's life bounds) so that the
// slot runs through RunGuarded. The slot takes the signal's first arguments,
// as many as it declares.
template <typename Sender, typename Signal, typename Receiver, typename Slot>
QMetaObject::Connection ConnectGuarded(const Sender* sender, Signal signal, Receiver* receiver, Slot slot) {
  return QObject::connect(sender, signal, receiver, [receiver, slot](auto&&... args) mutable {
    std::tuple<std::remove_reference_t<decltype(args)>&...> all(args...);
    RunGuarded([&] { detail::InvokeSlot<sizeof...(args)>(slot, receiver, all); });
  });
}

}  // namespace platform
