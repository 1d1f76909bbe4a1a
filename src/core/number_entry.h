// Reads the number typed into a field of a dialog.
#pragma once

#include <optional>
#include <string_view>

namespace gravelop {

/// Takes 12, -3, 3.0, 1e2, #FF and 'A', and ignores whatever follows the value. None if the text
/// starts with no number, or with one that is not whole. The result may be beyond any integer
/// type; the caller checks its range.
std::optional<double> readWholeNumber(std::string_view text);

} // namespace gravelop
