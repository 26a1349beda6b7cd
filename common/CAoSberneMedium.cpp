#include "common/CAoSberneMedium.h"

void CAoSberneMedium::AddPoplatekPasmo(const COleDateTime& platnost_od,
                                       const COleDateTime& platnost_do, qint32 castka_do,
                                       qint32 sazba)
{
    m_poplatky.push_back({Poplatek::Druh::Pasmo, platnost_od, platnost_do, castka_do, sazba});
}

void CAoSberneMedium::AddPoplatekDalsi(const COleDateTime& platnost_od,
                                       const COleDateTime& platnost_do, qint32 castka_dalsi,
                                       qint32 sazba)
{
    m_poplatky.push_back({Poplatek::Druh::Dalsi, platnost_od, platnost_do, castka_dalsi, sazba});
}
