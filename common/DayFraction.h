#pragma once

// Half a second as a fraction of a day: added before truncating a day count held as a double,
// so that a value a rounding error below a whole minute, hour or day still counts as that one.
inline constexpr double kHalfSecond = 1.0 / 172800.0;
