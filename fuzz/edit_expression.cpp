// The evaluator: any text computes or answers the error value.
#include "edit/engine/expression.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)edit::EvalExpressionText(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
