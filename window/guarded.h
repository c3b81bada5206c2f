// The edge between Qt's event delivery, which is not exception-safe, and the program's handlers:
// an error that a handler lets out stops there, is shown in the general error report, and the
// program goes on with the state it had.
#pragma once

#include <QApplication>
#include <concepts>
#include <exception>
#include <utility>

#include "messages.h"

namespace barvohm {

// Runs program code from an event override.
template <std::invocable Code>
void runGuarded(Code&& code) noexcept {
    try {
        std::forward<Code>(code)();
    } catch (const std::exception& error) {
        showErrorReport(QApplication::activeWindow(), QString::fromUtf8(error.what()));
    }
}

// A slot for connect() that runs the handler guarded; it takes as many of the signal's arguments
// as the handler does.
template <typename Handler>
auto guarded(Handler handler) {
    return [handler = std::move(handler)]<typename... Args>(
        Args && ... args) requires std::invocable<const Handler&, Args...> {
        runGuarded([&] { handler(std::forward<Args>(args)...); });
    };
}

}  // namespace barvohm
