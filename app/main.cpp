#include "app/CZulpas40App.h"

#include <cstdlib>
#include <exception>

namespace {
std::terminate_handler previousTerminateHandler = nullptr;

// An unexpected termination still runs the previous handler, then ends with -1.
[[noreturn]] void terminateHandler()
{
    if (previousTerminateHandler)
        previousTerminateHandler();
    std::_Exit(-1);
}
} // namespace

int main(int argc, char** argv)
{
    previousTerminateHandler = std::set_terminate(terminateHandler);
    CZulpas40App application(argc, argv);
    if (!application.InitInstance())
        return 1;
    return CZulpas40App::exec();
}
