#include "common/CAoUzivCiselnik.h"

#include "platform/StringTable.h"

CAoUzivCiselnik::CAoUzivCiselnik(quint8 uzc_ciselnik, quint16 uzc_kod, const QString& uzc_text,
                                 const QString& uzc_stat, const QString& czm_vkod, quint8 zruseno)
    : uzc_ciselnik(uzc_ciselnik), uzc_kod(uzc_kod), uzc_text(uzc_text), uzc_stat(uzc_stat),
      czm_vkod(czm_vkod), zruseno(zruseno)
{
}

CAoUzivCiselnik CAoUzivCiselnik::FromTextId(quint8 uzc_ciselnik, quint16 uzc_kod,
                                            const QString& uzc_stat, int textId,
                                            const QString& czm_vkod, quint8 zruseno)
{
    return CAoUzivCiselnik(uzc_ciselnik, uzc_kod, platform::tr(textId), uzc_stat, czm_vkod,
                           zruseno);
}

QString CAoUzivCiselnik::GetZkratka() const
{
    return uzc_stat.section(u';', 0, 0);
}
