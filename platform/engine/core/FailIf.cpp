/*
 * Emits an already formatted check failure at error level, prefixed "file:line:".
 */
#include "platform/engine/core/FailIf.h"

namespace wl::check {

void FailLine(std::string_view file, int line, const std::string& message) {
    Log::Emit(LogLevel::Error, fmt::format("{}:{}: {}", file, line, message));
}

}  // namespace wl::check
