#pragma once

#include <string_view>

namespace sendrovi::detail {

// The built-in network's weights file as base64 text with line breaks; empty when none is
// built in. NNUENetwork::embedded() decodes it.
std::string_view embeddedNetworkBase64();

} // namespace sendrovi::detail
