/*
 * Answers the component catalogue interface by passing each request to one shared component state
 * and converting the numeric results to the interface's signed types. The object copies neither
 * the state nor the data object, so both must outlive it, and a reload is seen by everyone who
 * reads the same state.
 */
#include "payroll/rules/CBoSlozkyKatalog.h"

#include "payroll/core/CBoSlozkyStav.h"

#include <iterator>

int CBoSlozkyKatalog::CountPopisVRozsahu(quint16 od, quint16 do_) const
{
    int pocet = 0;
    quint16 kod = 0;
    // Resuming at std::next is what moves the walk on from the last hit; the loop condition
    // guarantees that a hit exists before the step is taken.
    for (auto pozice = m_slozky.FindPrvniPopis(od, do_, kod); pozice != m_slozky.EndPopis();
         pozice = m_slozky.FindDalsiPopis(std::next(pozice), od, do_, kod))
        ++pocet;
    return pocet;
}

QString CBoSlozkyKatalog::GetNazev(quint16 kod) const
{
    return m_slozky.GetNazev(kod);
}

QString CBoSlozkyKatalog::GetZkratka(quint16 kod) const
{
    return m_slozky.GetZkratka(kod);
}

qint16 CBoSlozkyKatalog::GetDefaultInformace(quint16 kod) const
{
    return qint16(m_slozky.GetDefaultInformace(kod));
}

qint32 CBoSlozkyKatalog::GetDefaultInfSumaceZaklad(quint16 kod) const
{
    // A static call: this default depends on the code alone, not on what the state has loaded.
    return qint32(CBoSlozkyStav::GetDefaultInfSumaceZaklad(kod));
}

qint32 CBoSlozkyKatalog::GetDefaultInfSumaceObdobi(const CAoObdobi& obdobi, quint16 kod) const
{
    return qint32(m_slozky.GetDefaultInfSumaceObdobi(obdobi, kod));
}

qint32 CBoSlozkyKatalog::GetDefaultInfSumace100(const CAoObdobi& obdobi, quint16 kod) const
{
    return qint32(CBoSlozkyStav::GetDefaultInfSumace100(obdobi, kod));
}

qint32 CBoSlozkyKatalog::GetDefaultInfSumace200(const CAoObdobi& obdobi, quint16 kod) const
{
    return qint32(CBoSlozkyStav::GetDefaultInfSumace200(obdobi, kod));
}

qint32 CBoSlozkyKatalog::GetDefaultInfSumace1000(const CAoObdobi& obdobi, quint16 kod) const
{
    return qint32(CBoSlozkyStav::GetDefaultInfSumace1000(obdobi, kod));
}

qint32 CBoSlozkyKatalog::GetDefaultInfSumace400(const CAoObdobi& obdobi, quint16 kod) const
{
    return qint32(CBoSlozkyStav::GetDefaultInfSumace400(obdobi, kod));
}

qint32 CBoSlozkyKatalog::GetDefaultInfKategor(quint16 kod) const
{
    return qint32(CBoSlozkyStav::GetDefaultInfKategor(kod));
}

void CBoSlozkyKatalog::Reload()
{
    // Firm and language are fixed at construction, so another firm or language needs a new object.
    m_slozky.Load(m_data, m_firma, m_jazyk);
}
