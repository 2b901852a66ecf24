#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel::cli {

// Where the inputs of --batch are in its rows, and which fields go back out.
struct BatchColumns {
    std::array<std::size_t, 4> inputs = {0, 1, 2, 3}; // distance, friction, weight 1, weight 2
    std::size_t fieldCount = 4;                       // of every row
    std::vector<std::size_t> echoed = {0, 1, 2, 3};   // the fields written back, in their order
    std::vector<std::string> names = {"distance", "friction", "weight1", "weight2"}; // of echoed
    bool fromHeader = false;
};

// The input a header name stands for (0 distance … 3 weight 2), if any.
// Case and surrounding blanks do not count, nor a blank, "_" or "-" inside:
// distance or distancia; friction or rozamiento; weight1, peso1 or masa1;
// weight2, peso2 or masa2 ("Peso 1" and "PESO_1" are peso1).
std::optional<std::size_t> inputOfHeaderName(std::string_view name);

// The columns a first row gives when it is a header: each of the four inputs
// named once, anywhere in it. Fields named as one of droppedNames (the result
// columns of a run, so that the program's own output can be read again) are
// not written back; every other field is, as it is.
std::optional<BatchColumns> headerColumns(std::span<const std::string> fields,
                                          std::span<const std::string_view> droppedNames);

} // namespace quarnel::cli
