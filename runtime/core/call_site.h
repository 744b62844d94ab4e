#pragma once
// Where a runtime procedure was called from, taken by a default argument at the call
// (`CallSite where = CallSite::current()`): std::source_location where the standard
// library offers it, else the compiler's built-ins. libstdc++ 12 offers
// std::source_location only to compilers with __builtin_source_location, which clang 14
// (the clang of the fuzz build) lacks.
#include <version>
#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

namespace runtime {

#if defined(__cpp_lib_source_location)
using CallSite = std::source_location;
#else
class CallSite {
public:
  static constexpr CallSite current(const char *function = __builtin_FUNCTION()) noexcept {
    CallSite site;
    site.function_ = function;
    return site;
  }
  // The bare name of the calling procedure.
  constexpr const char *function_name() const noexcept { return function_; }

private:
  const char *function_ = "";
};
#endif

} // namespace runtime
