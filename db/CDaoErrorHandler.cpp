#include "db/CDaoErrorHandler.h"

#include "db/CUiDaoErrorHandler.h"

namespace {

CDaoErrorHandler* installedHandler = nullptr;

} // namespace

CDaoErrorHandler& CDaoErrorHandler::Current()
{
    if (installedHandler)
        return *installedHandler;
    static CUiDaoErrorHandler dialogs;
    return dialogs;
}

void CDaoErrorHandler::Install(CDaoErrorHandler* handler)
{
    installedHandler = handler;
}
