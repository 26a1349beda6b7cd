#pragma once

#include <stdexcept>

// Raised where an operation cannot go on as asked and its caller is to abandon the work: the
// message (if any) has already been shown.
class CNotSupportedException : public std::runtime_error
{
public:
    CNotSupportedException() : std::runtime_error("operation not supported") {}
};
