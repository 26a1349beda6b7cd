/*
 * Spreads the set bits of a 32-bit indicator mask over twelve combo boxes and joins them again.
 * InitFromPopis fills the choices from the mask the derived page names, SetupControl gives each
 * box its list, and GetMaska rebuilds the mask from the choices and the bits that had no box.
 */
#include "forms/CBoKSlozPopisStatistika.h"

#include "common/Language.h"
#include "forms/CAoKontrolaPrvek.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

constexpr int kStatistikaNezadano = 6392;
constexpr int kPrvniTextUkazatele = 4530;

} // namespace

CBoKSlozPopisStatistika::CBoKSlozPopisStatistika(CAoSlozPopisData* data, qint32 id,
                                                 const CAoParamDDX& param)
    : CBoKSlozPopisZaklad(data, id, param)
{
    CBoKSlozPopisStatistika::SetDefaults();
}

void CBoKSlozPopisStatistika::SetDefaults()
{
    SetDefaultsZaklad();
    m_volby.fill(0);
    m_nezobrazene = 0;
}

void CBoKSlozPopisStatistika::InitNew(const CAoObdobi&, quint8 trida, quint8 podskupina,
                                      bool skupinovyRezim)
{
    InitZaklad(trida, podskupina, skupinovyRezim);
}

void CBoKSlozPopisStatistika::InitFromPopis(const CAoObdobi&, quint16 kod,
                                            const CAoPopisSlozka& definice)
{
    // The choices and leftover bits are cleared before filling, since GetMaska would otherwise mix
    // in indicators of an earlier definition.
    InitZaklad(kod, definice);
    m_volby.fill(0);
    m_nezobrazene = 0;
    const quint32 maska = MaskaDefinice(definice);
    int volba = 0;
    for (int bit = 0; bit < kPocetUkazatelu; ++bit) {
        const quint32 hodnota = quint32(1) << bit;
        if (!(maska & hodnota))
            continue;
        // Bits go to the boxes from the lowest up: mask 0x5 gives choices 1 and 4 and leaves ten
        // at 0. With bits 0 to 12 set, the thirteenth, 4096, goes to m_nezobrazene.
        if (volba < kPocetVoleb)
            m_volby[volba++] = qint32(hodnota);
        else
            m_nezobrazene |= hodnota;
    }
}

quint32 CBoKSlozPopisStatistika::GetMaska() const
{
    quint32 maska = m_nezobrazene;
    // A choice of 0 adds nothing, and the same indicator chosen twice counts once.
    for (const qint32 volba : m_volby)
        maska |= quint32(volba);
    return maska;
}

int CBoKSlozPopisStatistika::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno) || controlId < kIdPrvniVolba ||
        controlId >= kIdPrvniVolba + kPocetVoleb)
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // A list that already has items is left alone, so repeated calls do not double it.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    QString text;
    LoadStringJazyk(text, kStatistikaNezadano, 1);
    prvek->m_polozky.append(text);
    prvek->m_data.append(0);
    for (int pozice = 0; pozice < kPocetUkazatelu; ++pozice) {
        const qint32 id = CBoSlozkyStav::GetStatKategorieText(pozice);
        text.clear();
        LoadStringJazyk(text, id, 1);
        prvek->m_polozky.append(text);
        // The bit comes from the text id and not from the list position, so the list may be in any
        // order: text 4533 stands for bit 3, value 8. The ids must stay within 4530 to 4561 for
        // the shift to be valid.
        prvek->m_data.append(qint32(quint32(1) << (id - kPrvniTextUkazatele)));
    }
    return 1;
}
