#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/DruhPomeru.h"

quint8 MapTypUcastiKod(quint8 typ)
{
    const bool bit0 = (typ & 0x01) != 0;
    const bool bit1 = (typ & 0x02) != 0;
    if (!bit0 && !bit1)
        return 0;
    if (bit0 && !bit1)
        return 1;
    if (bit0 && bit1)
        return 3;
    return (typ & 0x04) != 0 ? 2 : 4;
}

quint8 CAoPracPomerS::GetTypUcasti(const CAoObdobi& obdobi) const
{
    return IsObdobiOd2009(obdobi) ? quint8(zapoc_mucast & 0x07) : 0;
}

bool CAoPracPomerS::IsDruhUcasti1(const CAoObdobi& obdobi) const
{
    return IsObdobiOd2009(obdobi) && MapTypUcastiKod(GetTypUcasti(obdobi)) == 1;
}

qint32 CAoPracPomerS::GetProcMinMzdy() const
{
    return proc_mm > 10000 ? 0 : 10000 - qint32(proc_mm);
}

bool CAoPracPomerS::IsPriznak40() const
{
    return (zapoc_mesice & 0x0040) != 0 && (zapoc_mesice & 0x0001) == 0;
}

bool CAoPracPomerS::IsPriznak80() const
{
    return (zapoc_mesice & 0x0080) != 0 && (zapoc_mesice & 0x0002) == 0;
}

bool CAoPracPomerS::IsUcastNemDomaci() const
{
    return (zapoc_mesice & 0x0020) == 0 && !IsPriznak40();
}
