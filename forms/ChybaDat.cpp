/*
 * Runs a database step and turns a CDaoException into the text of a message; an exception of
 * another type passes through ChybaDat uncaught.
 */
#include "forms/ChybaDat.h"

#include "db/CDaoException.h"

std::optional<QString> ChybaDat(const std::function<void()>& krok, bool uplny)
{
    try {
        krok();
    } catch (const CDaoException& chyba) {
        return uplny ? QString::fromUtf8(chyba.what()) : TextChyby(chyba);
    }
    return std::nullopt;
}

QString TextChyby(const CDaoException& chyba)
{
    return chyba.HasErrorInfo() ? chyba.m_errors.first().description
                                : QString::fromUtf8(chyba.what());
}
