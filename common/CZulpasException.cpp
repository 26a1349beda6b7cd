#include "common/CZulpasException.h"

#include "platform/StringTable.h"

QString CZulpasException::GetErrorMessage() const
{
    return m_messageId != 0 ? platform::tr(m_messageId) : QString();
}

const char* CZulpasException::what() const noexcept
{
    return "CZulpasException";
}

void ThrowZulpasException()
{
    // One instance made at start; the catcher receives it and frees nothing.
    static const CZulpasException instance(false, CZulpasException::kMessageId);
    throw instance;
}
