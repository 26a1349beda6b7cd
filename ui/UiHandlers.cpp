/*
 * Installs two handlers as function statics, so the addresses handed over outlive the call.
 */
#include "ui/UiHandlers.h"

#include "ui/CUiDaoErrorHandler.h"
#include "ui/CUiUserPrompter.h"

void InstallUiHandlers()
{
    static CUiUserPrompter prompter;
    static CUiDaoErrorHandler errorHandler;
    CUserPrompter::Install(&prompter);
    CDaoErrorHandler::Install(&errorHandler);
}
