#pragma once
// The rows of the pattern at each order of a module, as the music clock counts them: a skip
// marker ("+++") counts as an order of no rows, an end marker ("---") ends the list.
#include <vector>

namespace openmpt
{
class module;
}

std::vector<int> MeasureOrderLengths(const openmpt::module& module);
