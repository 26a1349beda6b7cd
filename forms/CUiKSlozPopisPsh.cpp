/*
 * Assembles the definition sheet from seven page members in one of three modes: group settings, a
 * new component or an existing one. The pages all receive a pointer to the same m_data, the
 * sheet's page list and its context, and PridatStranky then adds them as tabs. GetStranky hands
 * out pointers to the controllers inside those pages, so the sheet must outlive their use.
 */
#include "forms/CUiKSlozPopisPsh.h"

#include "payroll/base/CAoPopisSlozka.h"

// Sets m_bSkupina before the body runs, because PridatStranky leaves out m_stranka1 by it. That
// page is still constructed, being a plain member, but it gets no tab.
CUiKSlozPopisPsh::CUiKSlozPopisPsh(Skupina, const CAoObdobi& obdobi, quint8 trida,
                                   quint8 podskupina, int titulek, qint32 zapocty, int prvniStranka,
                                   QWidget* rodic, const CBoFormKontext& kontext)
    : CUiXKontrolaPsh(titulek, rodic, prvniStranka, kontext), m_bSkupina(true),
      m_stranka1(obdobi, &m_data, trida, podskupina, GetPageList(), Kontext()),
      m_stranka2(obdobi, &m_data, trida, podskupina, GetPageList(), Kontext(), true),
      m_stranka3(obdobi, &m_data, trida, podskupina, GetPageList(), Kontext(), true),
      m_stranka4(obdobi, &m_data, trida, podskupina, GetPageList(), Kontext(), true),
      m_stranka5(obdobi, &m_data, trida, podskupina, GetPageList(), Kontext(), true, zapocty),
      m_stranka6(obdobi, &m_data, trida, podskupina, GetPageList(), Kontext()),
      m_stranka7(obdobi, &m_data, trida, podskupina, GetPageList(), Kontext(), true)
{
    // Runs after the seven page constructors, since members are built before the body; a page
    // constructor therefore can't count on this Clear.
    m_data.Clear();
    PridatStranky();
}

CUiKSlozPopisPsh::CUiKSlozPopisPsh(Nova, const CAoObdobi& obdobi, quint8 trida, quint8 podskupina,
                                   int titulek, int prvniStranka, QWidget* rodic,
                                   const CBoFormKontext& kontext)
    : CUiXKontrolaPsh(titulek, rodic, prvniStranka, kontext),
      m_stranka1(obdobi, &m_data, trida, podskupina, GetPageList(), Kontext()),
      m_stranka2(obdobi, &m_data, trida, podskupina, GetPageList(), Kontext(), false),
      m_stranka3(obdobi, &m_data, trida, podskupina, GetPageList(), Kontext(), false),
      m_stranka4(obdobi, &m_data, trida, podskupina, GetPageList(), Kontext(), false),
      m_stranka5(obdobi, &m_data, trida, podskupina, GetPageList(), Kontext(), false, 0),
      m_stranka6(obdobi, &m_data, trida, podskupina, GetPageList(), Kontext()),
      m_stranka7(obdobi, &m_data, trida, podskupina, GetPageList(), Kontext(), false)
{
    m_data.Clear();
    PridatStranky();
}

CUiKSlozPopisPsh::CUiKSlozPopisPsh(const CAoObdobi& obdobi, quint16 kod,
                                   const CAoPopisSlozka& definice, int titulek, int prvniStranka,
                                   QWidget* rodic, const CBoFormKontext& kontext)
    : CUiXKontrolaPsh(titulek, rodic, prvniStranka, kontext),
      m_stranka1(obdobi, &m_data, kod, definice, GetPageList(), Kontext()),
      m_stranka2(obdobi, &m_data, kod, definice, GetPageList(), Kontext()),
      m_stranka3(obdobi, &m_data, kod, definice, GetPageList(), Kontext()),
      m_stranka4(obdobi, &m_data, kod, definice, GetPageList(), Kontext()),
      m_stranka5(obdobi, &m_data, kod, definice, GetPageList(), Kontext()),
      m_stranka6(obdobi, &m_data, kod, definice, GetPageList(), Kontext()),
      m_stranka7(obdobi, &m_data, kod, definice, GetPageList(), Kontext())
{
    // The usage data arrives only after the pages have been constructed, so a page must not expect
    // it in its constructor.
    m_data.LoadPouziti(kod, Kontext());
    PridatStranky();
    SetNavigace(true);
}

void CUiKSlozPopisPsh::PridatStranky()
{
    // Wide enough for all seven tabs side by side.
    resize(700, 500);
    if (!m_bSkupina)
        AddPage(&m_stranka1);
    AddPage(&m_stranka2);
    AddPage(&m_stranka3);
    AddPage(&m_stranka4);
    // The page numbers don't give the tab order: m_stranka7 stands between m_stranka4 and
    // m_stranka5. Group settings end up with six tabs, the other two modes with seven.
    AddPage(&m_stranka7);
    AddPage(&m_stranka5);
    AddPage(&m_stranka6);
}

CBoSlozPopisZapis::Stranky CUiKSlozPopisPsh::GetStranky()
{
    CBoSlozPopisZapis::Stranky stranky;
    // In group settings zakladni and vychozi keep whatever a fresh Stranky holds, although
    // m_stranka6 has a tab there too.
    if (!m_bSkupina) {
        stranky.zakladni = &m_stranka1.GetKontroler();
        stranky.vychozi = &m_stranka6.GetKontroler();
    }
    stranky.ucetnictvi = &m_stranka2.GetKontroler();
    stranky.rozpocet = &m_stranka3.GetKontroler();
    stranky.statistiky = &m_stranka4.GetKontroler();
    stranky.zapocty = &m_stranka5.GetKontroler();
    stranky.statistika104 = &m_stranka7.GetKontroler();
    return stranky;
}
